// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever a settings file holds, reading it ends, gives the same twice,
// and reports in valid UTF-8 that names the file; lines outside [Aufgaben]
// are never looked at.

#include <string>

#include "Einstellungen.h"
#include "Pruefen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text = fuzz::alsText(daten, groesse);
    constexpr std::string_view Datei = "ABLAGE.INI";
    const lesoplan::Auswertung auswertung = lesoplan::einstellungenAuswerten(text, Datei);
    PRUEFEN(fuzz::gueltigesUtf8(auswertung.meldung));
    PRUEFEN(auswertung.meldung.empty() || auswertung.meldung.starts_with(Datei));

    const lesoplan::Auswertung nochmal = lesoplan::einstellungenAuswerten(text, Datei);
    PRUEFEN(nochmal.einstellungen == auswertung.einstellungen && nochmal.meldung == auswertung.meldung);

    // Without a section header, all of it is in another section.
    if (text.find('[') == std::string_view::npos) {
        const lesoplan::Auswertung anderswo =
            lesoplan::einstellungenAuswerten("[Anderes]\n" + std::string(text), Datei);
        PRUEFEN(anderswo.einstellungen == lesoplan::Einstellungen{});
        PRUEFEN(anderswo.meldung.empty());
    }
    return 0;
}
