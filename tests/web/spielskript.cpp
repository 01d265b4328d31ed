// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's side of the test that plays the browser edition against
// the desktop game: the session of the desktop, driven by a fixed random
// script and a fixed script of answers as the window would hand them in,
// with every kind of mistake. It writes, as JSON, the random script, the
// answers of each exercise and the lines the game shows after each of
// them; web/pruefen/gleichheit.mjs plays the same answers through the page
// and requires the same lines.
//   web_spielskript [ANTWORTEN]    (ANTWORTEN per exercise, 150 unless given)
// Fails (exit status 1, with the kind on stderr) where the script met a
// kind of verdict not at all, so that it keeps testing every kind.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Ansicht.h"
#include "rueckmeldung/Gesichtsrueckmeldung.h"
#include "rueckmeldung/Tafelrueckmeldung.h"
#include "Sitzung.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"

namespace {

using namespace lesoplan;

// A fixed stream of numbers, the same on every machine.
class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t saat) : stand_(saat) {}
    std::uint32_t operator()()
    {
        stand_ = stand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(stand_ >> 33);
    }
    std::size_t unter(std::size_t grenze) { return (*this)() % grenze; }

private:
    std::uint64_t stand_;
};

std::string json(const std::string& text)
{
    std::string ergebnis = "\"";
    for (const char zeichen : text) {
        switch (zeichen) {
        case '"':
            ergebnis += "\\\"";
            break;
        case '\\':
            ergebnis += "\\\\";
            break;
        case '\n':
            ergebnis += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(zeichen) < 0x20) {
                constexpr std::string_view Hex = "0123456789abcdef";
                const auto wert = static_cast<unsigned char>(zeichen);
                ergebnis += "\\u00";
                ergebnis += Hex[wert >> 4U];
                ergebnis += Hex[wert & 0xFU];
            } else {
                ergebnis += zeichen;
            }
        }
    }
    return ergebnis + "\"";
}

// One event as the page hands it in: `art` one of antwort (Enter), ok,
// naechste, zeigen, hoeren; `text` the answer.
struct Schritt {
    std::string art;
    std::string text;
};

// The session as the page drives it, carrying out the effects the way the
// page does: a voice asked for is the probe voice, ready at once after the
// event that asked for it; what it is to say is noted.
class Spieler {
public:
    explicit Spieler(const Uebung& uebung, std::function<int(int)> zufall)
    {
        sitzung_.zufallsquelleSetzen(std::move(zufall));
        Befehlsoptionen optionen;
        optionen.uebung = uebung;
        auto wirkungen = sitzung_.vorbereiten(Einstellungen{}, optionen);
        ausfuehren(wirkungen);
        ausfuehren(sitzung_.einstellen(Einstellungen{}, optionen));
        ausfuehren(sitzung_.starten());
        stimmeMelden();
    }

    // The line the page shows after the event: the task box, the verdict,
    // the counters, the kind, the face, the table and what was said.
    std::string zeile(const std::string& vorsatz)
    {
        const Ansicht ansicht = sitzung_.ansicht();
        std::string aufgabe;
        for (const auto& z : ansicht.aufgabenZeilen) {
            aufgabe += (aufgabe.empty() ? "" : " / ") + z;
        }
        std::string tafel = "-";
        if (const auto teil = ansicht.rueckmeldung.teil<Tafelansicht>()) {
            tafel = teil->satz + " [" + teil->antwort + "/" + teil->richtig + "]";
        }
        const auto gesicht = ansicht.rueckmeldung.teil<Gesichtsansicht>();
        const auto& urteil = sitzung_.spiel().letztesUrteil();
        std::string ergebnis = vorsatz + ": aufgabe=" + aufgabe + " | ergebnis=" + ansicht.ergebnis +
                               " | richtig=" + ansicht.richtig + " | falsch=" + ansicht.falsch +
                               " | art=" + (urteil ? std::string(fehlerartKennung(urteil->art)) : std::string()) +
                               " | bild=" + std::string(bildKennung(gesicht ? gesicht->bild : Bild::Keines)) +
                               " | tafel=" + tafel + " | gesagt=" + (gesagt_ ? *gesagt_ : "-");
        gesagt_.reset();
        return ergebnis;
    }

    // What the page's controls allow, as they show it.
    void spielen(const Schritt& schritt)
    {
        const Ansicht ansicht = sitzung_.ansicht();
        if (ansicht.hoerknopf) {
            hoerknopf_ = *ansicht.hoerknopf;
        }
        if (schritt.art == "antwort") {
            ausfuehren(sitzung_.antwortGeaendert(schritt.text));
            ausfuehren(sitzung_.eingabetaste(schritt.text));
        } else if (schritt.art == "ok") {
            ausfuehren(sitzung_.antwortGeaendert(schritt.text));
            if (sitzung_.ansicht().okMoeglich) {
                ausfuehren(sitzung_.antworten(schritt.text));
            }
        } else if (schritt.art == "naechste") {
            if (ansicht.naechsteMoeglich) {
                ausfuehren(sitzung_.naechsteZahl());
            }
        } else if (schritt.art == "zeigen") {
            if (ansicht.loesungSichtbar && ansicht.loesungMoeglich) {
                ausfuehren(sitzung_.loesungZeigen());
            }
        } else if (schritt.art == "hoeren") {
            if (hoerknopf_.sichtbar && hoerknopf_.moeglich) {
                ausfuehren(sitzung_.wiederholen());
            }
        }
        stimmeMelden();
    }

    [[nodiscard]] const Sitzung& sitzung() const { return sitzung_; }

private:
    void ausfuehren(const Wirkungen& wirkungen)
    {
        for (const auto& wirkung : wirkungen) {
            if (const auto* sprechen = std::get_if<wirkung::Sprechen>(&wirkung)) {
                gesagt_ = sprechen->worte;
            } else if (std::holds_alternative<wirkung::StimmeVorbereiten>(wirkung) ||
                       std::holds_alternative<wirkung::StimmeBereithalten>(wirkung)) {
                ++stimmeGefragt_;
            }
        }
    }

    // The probe voice answers each request once the event is handled.
    void stimmeMelden()
    {
        while (stimmeGefragt_ > 0) {
            --stimmeGefragt_;
            ausfuehren(sitzung_.stimmeBereit());
        }
    }

    Sitzung sitzung_;
    Hoerknopfansicht hoerknopf_;
    std::optional<std::string> gesagt_;
    int stimmeGefragt_ = 0;
};

std::string worteVon(const std::string& ziffern)
{
    GesammelteZeilen zeilen;
    ZahlInWorte(KurzText::ausUtf8(ziffern), zeilen);
    std::string worte;
    for (const auto& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const auto stelle = text.find(alt);
    if (stelle != std::string::npos) {
        text.replace(stelle, alt.size(), neu);
    }
    return text;
}

// The task's digits with one of them changed, never to a leading zero.
std::string andereZiffern(const std::string& ziffern, std::size_t stelle, Wuerfel& wuerfel)
{
    std::string andere = ziffern;
    if (andere.empty()) {
        return "1";
    }
    const auto ziffer = static_cast<std::size_t>(andere[stelle] - '0');
    andere[stelle] = static_cast<char>('0' + (ziffer + 1 + wuerfel.unter(8)) % 10);
    if (andere[0] == '0' && andere.size() > 1) {
        andere[0] = '1';
    }
    return andere;
}

// A number in digits: grouped by blanks or dots, another one, one digit
// too few or too many, two swapped, a letter among them.
std::string ziffernAntwort(const std::string& ziffern, Wuerfel& wuerfel)
{
    const std::size_t stelle = ziffern.empty() ? 0 : wuerfel.unter(ziffern.size());
    switch (wuerfel.unter(6)) {
    case 0: {
        std::string gegliedert;
        for (std::size_t i = 0; i < ziffern.size(); ++i) {
            if (i > 0 && (ziffern.size() - i) % 3 == 0) {
                gegliedert += wuerfel.unter(2) == 0 ? " " : ".";
            }
            gegliedert += ziffern[i];
        }
        return gegliedert;
    }
    case 1:
        return andereZiffern(ziffern, stelle, wuerfel);
    case 2:
        return ziffern.size() > 1 ? ziffern.substr(0, stelle) + ziffern.substr(stelle + 1) : "7";
    case 3:
        return ziffern + "0";
    case 4:
        return ziffern.size() > 1 ? ziffern.substr(1, 1) + ziffern.substr(0, 1) + ziffern.substr(2) : "9";
    default:
        return ziffern.substr(0, stelle) + "a" + ziffern.substr(stelle);
    }
}

// «einshundert», «einsundzwanzig», «hundertein»: the first «ein» as
// «eins», or the first «eins» as «ein».
std::string einsform(const std::string& worte)
{
    const auto ein = worte.find("ein");
    if (ein == std::string::npos) {
        return worte;
    }
    if (worte.compare(ein, 4, "eins") == 0) {
        return worte.substr(0, ein + 3) + worte.substr(ein + 4);
    }
    return worte.substr(0, ein + 3) + "s" + worte.substr(ein + 3);
}

// Words for a number: digits instead, no number word, another number,
// a capital or a blank where none belongs, «zwei Million», «eine Millionen».
std::string worteAntwort(const std::string& ziffern, const std::string& worte, Wuerfel& wuerfel)
{
    const std::size_t stelle = ziffern.empty() ? 0 : wuerfel.unter(ziffern.size());
    switch (wuerfel.unter(9)) {
    case 0:
        return ziffern;
    case 1:
        return "zwölfzig";
    case 2:
        return worte + " und";
    case 3:
        return worteVon(andereZiffern(ziffern, stelle, wuerfel));
    case 4:
        return worte.empty() ? worte : static_cast<char>(worte[0] - 'a' + 'A') + worte.substr(1);
    case 5:
        return worte.find("Millionen") != std::string::npos ? ersetzt(worte, "Millionen", "Million")
                                                            : ersetzt(worte, "Million ", "Millionen ");
    case 6:
        return ersetzt(ersetzt(worte, "hundert", " hundert "), "tausend", " tausend ");
    case 7:
        return einsform(worte);
    default:
        return ersetzt(worte, "Million", "million");
    }
}

// The pupil's next event, from the task as it stands: right answers and
// mistakes of every kind the exercise knows, by Enter or by Ok, and the
// buttons.
Schritt naechsterSchritt(const Sitzung& sitzung, Wuerfel& wuerfel, bool hoeren)
{
    const Spiel& spiel = sitzung.spiel();
    const bool inWorten = sitzung.antwortInWorten();
    const std::string ziffern = spiel.zahl().alsUtf8();
    std::string worte;
    for (const auto& zeile : spiel.worte()) {
        worte += zeile;
    }
    const std::string weg = wuerfel.unter(2) == 0 ? "antwort" : "ok";
    switch (wuerfel.unter(hoeren ? 13 : 12)) {
    case 0:
    case 1:
        return {weg, inWorten ? worte : ziffern};
    case 2:
        return {"naechste", ""};
    case 3:
        return {"zeigen", ""};
    case 4:
        return {weg, ""};
    case 12:
        return {"hoeren", ""};
    default:
        return {weg, inWorten ? worteAntwort(ziffern, worte, wuerfel) : ziffernAntwort(ziffern, wuerfel)};
    }
}

template <typename T, typename Schreiben>
void jsonListe(const std::vector<T>& liste, Schreiben schreiben)
{
    std::cout << "[";
    bool erste = true;
    for (const T& eintrag : liste) {
        std::cout << (erste ? "\n" : ",\n");
        erste = false;
        schreiben(eintrag);
    }
    std::cout << "]";
}

// One exercise played: its steps as JSON; returns the kinds of verdict met.
std::set<std::string> uebungSpielen(const Uebung& uebung, const std::vector<int>& zufall, int antworten,
                                    Wuerfel& antwortwuerfel)
{
    std::set<std::string> arten;
    auto naechster = std::make_shared<std::size_t>(0);
    Spieler spieler(uebung, [&zufall, naechster](int grenze) {
        const int wurf = zufall[(*naechster)++ % zufall.size()];
        return grenze > 0 ? wurf % grenze : 0;
    });
    const std::string name{uebung.name()};
    std::vector<Schritt> schritte;
    std::vector<std::string> zeilen{spieler.zeile(name + " 0 start")};
    for (int i = 1; i <= antworten; ++i) {
        const Schritt schritt = naechsterSchritt(spieler.sitzung(), antwortwuerfel, uebung == Uebung::Hoeren);
        spieler.spielen(schritt);
        schritte.push_back(schritt);
        zeilen.push_back(spieler.zeile(name + " " + std::to_string(i) + " " + schritt.art + " " + schritt.text));
        if (const auto& urteil = spieler.sitzung().spiel().letztesUrteil()) {
            arten.insert(std::string{uebung == Uebung::Schreiben ? "schreiben " : "ziffern "} +
                         std::string(fehlerartKennung(urteil->art)));
        }
    }
    std::cout << "{\"uebung\": " << json(name) << ", \"schritte\": ";
    jsonListe(schritte, [](const Schritt& schritt) {
        std::cout << "{\"art\": " << json(schritt.art) << ", \"text\": " << json(schritt.text) << "}";
    });
    std::cout << ",\n\"zeilen\": ";
    jsonListe(zeilen, [](const std::string& zeile) { std::cout << json(zeile); });
    std::cout << "}";
    return arten;
}

} // namespace

int main(int argc, char** argv)
{
    const int antworten = argc > 1 ? static_cast<int>(std::strtol(argv[1], nullptr, 10)) : 150;
    if (antworten <= 0) {
        std::cerr << "web_spielskript: die Zahl der Antworten muss größer als null sein\n";
        return 2;
    }
    // The random script, taken modulo each bound and begun anew after its
    // end, as the page's ?zufall= takes it.
    constexpr std::size_t Wuerfe = 997;
    Wuerfel zufallswuerfel(20260104);
    std::vector<int> zufall;
    zufall.reserve(Wuerfe);
    for (std::size_t i = 0; i < Wuerfe; ++i) {
        zufall.push_back(static_cast<int>(zufallswuerfel() % 1000000));
    }

    std::set<std::string> arten;
    std::cout << "{\"zufall\": [";
    for (std::size_t i = 0; i < zufall.size(); ++i) {
        std::cout << (i == 0 ? "" : ",") << zufall[i];
    }
    std::cout << "],\n\"uebungen\": [";
    Wuerfel antwortwuerfel(42);
    const std::vector<Uebung> uebungen{Uebung::Lesen, Uebung::Hoeren, Uebung::Schreiben};
    for (std::size_t i = 0; i < uebungen.size(); ++i) {
        std::cout << (i == 0 ? "\n" : ",\n");
        arten.merge(uebungSpielen(uebungen[i], zufall, antworten, antwortwuerfel));
    }
    std::cout << "]}\n";

    int status = 0;
    for (const char* art :
         {"ziffern Keiner", "ziffern FalscheZahl", "schreiben Keiner", "schreiben FalscheZahl", "schreiben InZiffern",
          "schreiben KeinZahlwort", "schreiben Grammatik", "schreiben Schreibweise"}) {
        if (!arten.contains(art)) {
            std::cerr << "web_spielskript: kein Urteil der Art «" << art << "» im Skript\n";
            status = 1;
        }
    }
    return status;
}
