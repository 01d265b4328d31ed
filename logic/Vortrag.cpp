// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vortrag.h"

#include "Sprechtext.h"
#include "uebungen/Uebungen.h"

namespace lesoplan {

std::vector<Satz> vortrag(const KurzText& zahl, const Einstellungen& einstellungen, bool neueAufgabe)
{
    if (zahl.leer()) {
        return {};
    }
    const Wortschreibung schreibweise = wortschreibung(einstellungen);
    const std::vector<std::string> gruppen = sprechgruppen(zahl, schreibweise, einstellungen.sprechweise);
    std::vector<Satz> saetze{{sprechtext(zahl, schreibweise, einstellungen.sprechweise), einstellungen.sprechtempo}};
    if (neueAufgabe && einstellungen.diktat == Diktat::Zweimal) {
        for (const std::string& gruppe : gruppen) {
            saetze.push_back({gruppe, Sprechtempo::Langsam});
        }
    }
    return saetze;
}

} // namespace lesoplan
