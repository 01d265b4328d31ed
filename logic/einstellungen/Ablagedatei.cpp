// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ablagedatei.h"

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "Dateien.h"
#include "Pfadtext.h"
#include "SichtbarerText.h"
#include "Systemfehler.h"

namespace lesoplan {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> variable(const char* name)
{
    const char* wert = std::getenv(name);
    return wert == nullptr ? std::nullopt : std::optional<std::string>(wert);
}

bool brauchbar(const std::optional<std::string>& pfad)
{
    return pfad && !pfad->empty() && pfad->front() == '/';
}

std::string nichtLesbar(const fs::path& pfad)
{
    return "Kann Datei " + sichtbar(pfad.string(), GezeigtePfadzeichen) + " nicht öffnen";
}

// The message of a file that cannot be opened, and why.
std::string nichtLesbar(const fs::path& pfad, std::string& grund, std::string warum)
{
    grund = std::move(warum);
    return nichtLesbar(pfad);
}

std::string zuGross(const fs::path& pfad)
{
    return "Datei " + sichtbar(pfad.string(), GezeigtePfadzeichen) + " ist zu groß";
}

// The whole file, or the message why not. The name is looked at before it is
// opened, since opening a pipe would wait for a writer and opening a device
// can do things; the open file is looked at again, in case the name was
// swapped meanwhile.
std::string inhaltLesen(const fs::path& pfad, std::string& inhalt, std::string& grund)
{
    Dateiinfo info;
    if (const int fehler = dateiAnsehen(pfad, info); fehler != 0) {
        return nichtLesbar(pfad, grund, Systemfehler(fehler));
    }
    if (info.art != Dateiart::Gewoehnlich) {
        return nichtLesbar(pfad, grund, keineGewoehnlicheDatei(info.art));
    }
    if (info.groesse > GroessteAblage) {
        return zuGross(pfad);
    }
    Lesedatei datei;
    if (int fehler = datei.oeffnen(pfad); fehler != 0 || (fehler = datei.info(info)) != 0) {
        return nichtLesbar(pfad, grund, Systemfehler(fehler));
    }
    if (info.art != Dateiart::Gewoehnlich) {
        return nichtLesbar(pfad, grund, keineGewoehnlicheDatei(info.art));
    }
    if (info.groesse > GroessteAblage) {
        return zuGross(pfad);
    }
    // The size as the file says, and one byte more to see whether it grew
    // since; then room up to one byte past the limit, which tells a file
    // that grew too large.
    inhalt.resize(static_cast<std::size_t>(info.groesse) + 1);
    std::size_t gelesen = 0;
    while (gelesen <= GroessteAblage) {
        if (gelesen == inhalt.size()) {
            inhalt.resize(GroessteAblage + 1);
        }
        int fehler = 0;
        const std::size_t teil = datei.lesen(inhalt.data() + gelesen, inhalt.size() - gelesen, fehler);
        if (fehler != 0) {
            return nichtLesbar(pfad, grund, Systemfehler(fehler));
        }
        if (teil == 0) {
            break;
        }
        gelesen += teil;
    }
    if (gelesen > GroessteAblage) {
        return zuGross(pfad);
    }
    inhalt.resize(gelesen);
    return {};
}

} // namespace

Umgebung Umgebung::desProzesses()
{
    return Umgebung{variable("HOME"), variable("XDG_CONFIG_HOME"), variable("XDG_CONFIG_DIRS")};
}

std::vector<fs::path> ablageOrte(const fs::path& programmordner, const Umgebung& umgebung)
{
    // The names are joined as strings, as `/` would join them, and made
    // paths once: each step of `/` runs the C++ library's own code for
    // strings, which nothing else of the game's start needs in memory.
    const auto darin = [](const std::string& ordner, std::string_view name) {
        std::string pfad = ordner;
        if (!pfad.empty() && pfad.back() != '/') {
            pfad += '/';
        }
        pfad += name;
        return pfad;
    };
    std::vector<fs::path> orte;
    const std::string ordner =
        umgebung.xdgConfigDirs && !umgebung.xdgConfigDirs->empty() ? *umgebung.xdgConfigDirs : "/etc/xdg";
    std::string_view rest(ordner);
    while (!rest.empty()) {
        const std::size_t trenner = rest.find(':');
        const std::optional<std::string> einer(std::string(rest.substr(0, trenner)));
        rest.remove_prefix(trenner == std::string_view::npos ? rest.size() : trenner + 1);
        if (brauchbar(einer)) {
            // The first folder of the list is the most important one.
            orte.insert(orte.begin(), pfadAusUtf8(darin(darin(*einer, "lesoplan"), Ablagename)));
        }
    }
    if (programmordner.is_absolute()) {
        orte.emplace_back(pfadAusUtf8(darin(programmordner.string(), Ablagename)));
    }
    if (brauchbar(umgebung.xdgConfigHome)) {
        orte.emplace_back(pfadAusUtf8(darin(darin(*umgebung.xdgConfigHome, "lesoplan"), Ablagename)));
    } else if (brauchbar(umgebung.home)) {
        orte.emplace_back(pfadAusUtf8(darin(darin(darin(*umgebung.home, ".config"), "lesoplan"), Ablagename)));
    }
    return orte;
}

std::vector<fs::path> ablagenFinden(const fs::path& programmordner, const Umgebung& umgebung)
{
    std::vector<fs::path> gefunden;
    for (const fs::path& ort : ablageOrte(programmordner, umgebung)) {
        Dateiinfo info;
        // Only a name that is plainly not there is passed over; a folder
        // that may not be searched could hide the file meant.
        if (const int fehler = dateiAnsehen(ort, info, false); fehler != ENOENT && fehler != ENOTDIR) {
            gefunden.push_back(ort);
        }
    }
    return gefunden;
}

std::vector<std::string> Ablage::meldungen(bool mitGrund) const
{
    std::vector<std::string> alle;
    if (!dateifehler.empty()) {
        alle.push_back(dateigrund.empty() || !mitGrund ? dateifehler : dateifehler + ": " + dateigrund);
    }
    if (!inhaltsfehler.empty()) {
        alle.push_back(inhaltsfehler);
    }
    return alle;
}

Ablage ablageLesen(const fs::path& pfad)
{
    Ablage ablage;
    Dateiinfo info;
    if (const int fehler = dateiAnsehen(pfad, info, false); fehler == ENOENT || fehler == ENOTDIR) {
        return ablage;
    }
    ablage.pfad = pfad;
    std::string inhalt;
    ablage.dateifehler = inhaltLesen(pfad, inhalt, ablage.dateigrund);
    if (ablage.dateifehler.empty()) {
        Auswertung auswertung = einstellungenAuswerten(inhalt, pfad.string());
        ablage.einstellungen = auswertung.einstellungen;
        ablage.inhaltsfehler = std::move(auswertung.meldung);
        ablage.stellenZeile = auswertung.stellenZeile;
        ablage.angaben = std::move(auswertung.angaben);
    }
    return ablage;
}

std::vector<std::string> Ablagen::meldungen(bool mitGrund) const
{
    std::vector<std::string> alle;
    for (const Ablage& datei : dateien) {
        std::vector<std::string> eigene = datei.meldungen(mitGrund);
        alle.insert(alle.end(), std::make_move_iterator(eigene.begin()), std::make_move_iterator(eigene.end()));
    }
    return alle;
}

Ablagen ablagenSuchenUndLesen(const fs::path& programmordner, const Umgebung& umgebung)
{
    Ablagen ablagen;
    std::vector<std::vector<Angabe>> schichten;
    for (const fs::path& pfad : ablagenFinden(programmordner, umgebung)) {
        ablagen.dateien.push_back(ablageLesen(pfad));
        const Ablage& datei = ablagen.dateien.back();
        schichten.push_back(datei.angaben);
        if (datei.stellenZeile != 0) {
            ablagen.stellenPfad = datei.pfad;
            ablagen.stellenZeile = datei.stellenZeile;
        }
    }
    ablagen.einstellungen = einstellungenSchichten(schichten);
    return ablagen;
}

} // namespace lesoplan
