// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klassenauswertung.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string_view>
#include <unordered_map>

#include "Protokollfuehrung.h"
#include "Urteil.h"
#include "Ziffernfehler.h"

namespace lesoplan {

namespace {

// The kinds as the game writes them into a record, in the order a teacher
// reads them: the digit slips first. Kinds told apart later come after
// all of these, so that each column of an older table keeps its place.
std::vector<std::string> spielarten()
{
    const auto name = [](Ziffernfehler art) { return std::string(fehlerartName(art)); };
    std::vector<std::string> arten;
    for (const Ziffernfehler art :
         {Ziffernfehler::Zahlendreher, Ziffernfehler::NullFehlt, Ziffernfehler::NullZuViel,
          Ziffernfehler::StelleVerschoben, Ziffernfehler::ZifferFalsch, Ziffernfehler::AndereZahl}) {
        arten.push_back(name(art));
    }
    Urteil inZiffern;
    inZiffern.art = Fehlerart::InZiffern;
    Urteil rechtschreibung;
    rechtschreibung.art = Fehlerart::KeinZahlwort;
    arten.emplace_back(fehlerartFuerProtokoll(inZiffern));
    arten.emplace_back(fehlerartFuerProtokoll(rechtschreibung));
    for (const Ziffernfehler art : {Ziffernfehler::ZiffernVertauscht, Ziffernfehler::NullVerschoben,
                                    Ziffernfehler::ZweiFehler, Ziffernfehler::Buchstaben}) {
        arten.push_back(name(art));
    }
    return arten;
}

struct Zaehlung {
    Schuelerbild bild;
    std::unordered_map<std::string, std::size_t> falsch;
    const Protokollsitzung* letzteSitzung = nullptr;
};

bool mehrZuerst(const Haeufigkeit& a, const Haeufigkeit& b)
{
    return a.second != b.second ? a.second > b.second : a.first < b.first;
}

// A pupil's name read by a spreadsheet as it stands, never as a formula.
std::string feld(std::string_view text)
{
    return protokollfeld(text);
}

} // namespace

double Schuelerbild::anteilSofortRichtig() const
{
    return aufgaben == 0 ? 0.0 : static_cast<double>(sofortRichtig) / static_cast<double>(aufgaben);
}

std::string prozent(double anteil)
{
    const auto zehntel = static_cast<long long>(std::llround(anteil * 1000.0));
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10) + " %";
}

// One pass that fills every figure of the overview.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Klassenbild klasseAuswerten(const std::vector<Protokollsitzung>& sitzungen)
{
    Klassenbild klasse;
    klasse.arten = spielarten();
    std::unordered_map<std::string, std::size_t> artNummer;
    for (std::size_t i = 0; i < klasse.arten.size(); ++i) {
        artNummer.emplace(klasse.arten[i], i);
    }
    std::map<std::string, Zaehlung> schueler;
    for (const Protokollsitzung& sitzung : sitzungen) {
        for (const Protokolleintrag& eintrag : sitzung.eintraege) {
            Zaehlung& z = schueler[eintrag.name];
            if (z.letzteSitzung != &sitzung) {
                z.letzteSitzung = &sitzung;
                ++z.bild.sitzungen;
            }
            ++z.bild.antworten;
            // A missed number come back is the same task again.
            if (eintrag.versuch <= 1 && !eintrag.wiederholung) {
                ++z.bild.aufgaben;
                z.bild.sofortRichtig += eintrag.richtig ? 1 : 0;
            }
            if (eintrag.richtig) {
                continue;
            }
            ++z.falsch[eintrag.aufgabe];
            auto [art, neu] = artNummer.emplace(eintrag.fehlerart, klasse.arten.size());
            if (neu) {
                klasse.arten.push_back(eintrag.fehlerart);
            }
            if (z.bild.fehler.size() <= art->second) {
                z.bild.fehler.resize(art->second + 1);
            }
            ++z.bild.fehler[art->second];
        }
    }
    klasse.summen.assign(klasse.arten.size(), 0);
    klasse.meiste.assign(klasse.arten.size(), {});
    for (auto& [name, z] : schueler) {
        z.bild.name = name;
        z.bild.fehler.resize(klasse.arten.size());
        std::vector<Haeufigkeit> falsch(z.falsch.begin(), z.falsch.end());
        const auto gezeigt = std::min(falsch.size(), GezeigteFalscheZahlen);
        std::partial_sort(falsch.begin(), falsch.begin() + static_cast<std::ptrdiff_t>(gezeigt), falsch.end(),
                          mehrZuerst);
        falsch.resize(gezeigt);
        z.bild.oftFalsch = std::move(falsch);
        for (std::size_t art = 0; art < klasse.arten.size(); ++art) {
            klasse.summen[art] += z.bild.fehler[art];
            if (z.bild.fehler[art] > 0) {
                klasse.meiste[art].emplace_back(name, z.bild.fehler[art]);
            }
        }
        klasse.schueler.push_back(std::move(z.bild));
    }
    for (std::vector<Haeufigkeit>& meiste : klasse.meiste) {
        std::sort(meiste.begin(), meiste.end(), mehrZuerst);
        meiste.resize(std::min(meiste.size(), GezeigteSchueler));
    }
    return klasse;
}

Klassenbild klasseAuswerten(const Protokollsammlung& sammlung)
{
    Klassenbild bild = klasseAuswerten(sammlung.sitzungen);
    bild.hinweise = sammlung.warnungen;
    return bild;
}

std::string klassenbildAlsCsv(const Klassenbild& bild)
{
    constexpr std::string_view Ende = "\r\n";
    std::string text(ProtokollBom);
    text += "Name;Sitzungen;Aufgaben;Antworten;Beim ersten Versuch richtig (%)";
    for (const std::string& art : bild.arten) {
        text += ";" + feld(art);
    }
    text += ";Oft falsch";
    text += Ende;
    for (const Schuelerbild& s : bild.schueler) {
        std::string anteil = prozent(s.anteilSofortRichtig());
        anteil.resize(anteil.size() - 2);
        text += feld(s.name) + ";" + std::to_string(s.sitzungen) + ";" + std::to_string(s.aufgaben) + ";" +
                std::to_string(s.antworten) + ";" + anteil;
        for (const std::size_t anzahl : s.fehler) {
            text += ";" + std::to_string(anzahl);
        }
        std::string oft;
        for (const auto& [zahl, mal] : s.oftFalsch) {
            oft += (oft.empty() ? "" : ", ") + zahl + " (" + std::to_string(mal) + "×)";
        }
        text += ";" + feld(oft) + std::string(Ende);
    }
    if (!bild.hinweise.empty()) {
        text += Ende;
        text += "Hinweis";
        text += Ende;
        for (const std::string& hinweis : bild.hinweise) {
            text += feld(hinweis) + std::string(Ende);
        }
    }
    return text;
}

} // namespace lesoplan
