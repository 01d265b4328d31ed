// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollsammlung.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "Dateien.h"
#include "SichtbarerText.h"
#include "Systemfehler.h"

namespace lesoplan {

namespace {

namespace fs = std::filesystem;

std::string gezeigt(const fs::path& pfad)
{
    return "«" + sichtbar(pfad.string(), GezeigtePfadzeichen) + "»";
}

// The whole file, or why not. Only a plain file is opened, so that a pipe
// or a device in the folder cannot hold the teacher up.
std::string dateiLesen(const fs::path& pfad, std::string& inhalt)
{
    Dateiinfo vorher;
    if (const int fehler = dateiAnsehen(pfad, vorher); fehler != 0) {
        return Systemfehler(fehler);
    }
    if (vorher.art != Dateiart::Gewoehnlich) {
        return keineGewoehnlicheDatei(vorher.art);
    }
    Lesedatei datei;
    if (const int fehler = datei.oeffnen(pfad); fehler != 0) {
        return Systemfehler(fehler);
    }
    Dateiinfo info;
    if (const int fehler = datei.info(info); fehler != 0) {
        return Systemfehler(fehler);
    }
    if (info.art != Dateiart::Gewoehnlich) {
        return keineGewoehnlicheDatei(info.art);
    }
    if (info.groesse > GroessteProtokolldatei) {
        return "zu groß für ein Protokoll";
    }
    inhalt.resize(static_cast<std::size_t>(info.groesse));
    std::size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
        int fehler = 0;
        const std::size_t teil = datei.lesen(inhalt.data() + gelesen, inhalt.size() - gelesen, fehler);
        if (fehler != 0) {
            return Systemfehler(fehler);
        }
        if (teil == 0) {
            break;
        }
        gelesen += teil;
    }
    inhalt.resize(gelesen);
    return {};
}

// Reads one file into the collection; gives why it is no record, or
// nothing.
std::string einlesen(const fs::path& pfad, Protokollsammlung& sammlung)
{
    std::string inhalt;
    if (std::string fehler = dateiLesen(pfad, inhalt); !fehler.empty()) {
        return fehler;
    }
    if (inhalt.empty()) {
        return "die Datei ist leer";
    }
    GelesenesProtokoll gelesen = protokollLesen(inhalt);
    if (!gelesen.fehler.empty()) {
        return gelesen.fehler;
    }
    if (gelesen.schadhafteZeilen > 0) {
        sammlung.warnungen.push_back(gezeigt(pfad) + ": " + std::to_string(gelesen.schadhafteZeilen) +
                                     (gelesen.schadhafteZeilen == 1 ? " beschädigte Zeile" : " beschädigte Zeilen") +
                                     " übergangen");
    }
    if (gelesen.abgerissen) {
        sammlung.warnungen.push_back(gezeigt(pfad) + ": die letzte Zeile ist unvollständig und übergangen");
    }
    if (!gelesen.angepasst.empty()) {
        std::string wie;
        for (const std::string& anpassung : gelesen.angepasst) {
            wie += (wie.empty() ? "" : ", ") + anpassung;
        }
        sammlung.warnungen.push_back(gezeigt(pfad) + ": von einer Tabellenkalkulation umgeschrieben (" + wie +
                                     "), so zurückgelesen");
    }
    if (!gelesen.eintraege.empty()) {
        sammlung.sitzungen.push_back({pfad, std::move(gelesen.eintraege)});
    }
    return {};
}

} // namespace

Protokollsammlung protokolleSammeln(const fs::path& pfad)
{
    Protokollsammlung sammlung;
    Dateiinfo info;
    if (const int fehler = dateiAnsehen(pfad, info); fehler != 0) {
        sammlung.fehler = "Kann " + gezeigt(pfad) + " nicht lesen: " + Systemfehler(fehler);
        return sammlung;
    }
    if (info.art != Dateiart::Ordner) {
        if (const std::string fehler = einlesen(pfad, sammlung); !fehler.empty()) {
            sammlung.fehler = gezeigt(pfad) + " ist kein Protokoll: " + fehler;
        }
        return sammlung;
    }
    std::vector<fs::path> dateien;
    std::error_code fehler;
    for (fs::directory_iterator eintrag(pfad, fehler), ende; !fehler && eintrag != ende; eintrag.increment(fehler)) {
        std::error_code art;
        if (!eintrag->is_directory(art)) {
            dateien.push_back(eintrag->path());
        }
    }
    if (fehler) {
        sammlung.fehler = "Kann den Ordner " + gezeigt(pfad) + " nicht lesen: " + Systemfehler(fehler.value());
        return sammlung;
    }
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& datei : dateien) {
        if (const std::string grund = einlesen(datei, sammlung); !grund.empty()) {
            sammlung.warnungen.push_back(gezeigt(datei) + " übergangen: " + grund);
        }
    }
    if (sammlung.sitzungen.empty()) {
        sammlung.fehler = "Im Ordner " + gezeigt(pfad) + " ist kein Protokoll mit Antworten";
    }
    return sammlung;
}

std::vector<std::string> namenIn(const std::vector<Protokollsitzung>& sitzungen)
{
    std::set<std::string> namen;
    for (const Protokollsitzung& sitzung : sitzungen) {
        for (const Protokolleintrag& eintrag : sitzung.eintraege) {
            namen.insert(eintrag.name);
        }
    }
    return {namen.begin(), namen.end()};
}

} // namespace lesoplan
