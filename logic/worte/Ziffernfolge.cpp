// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ziffernfolge.h"

#include <array>
#include <string_view>

#include "Ziffern.h"

namespace lesoplan {

std::string ziffernfolge(const KurzText& zahl)
{
    static constexpr std::array<std::string_view, 10> Namen = {"null", "eins",  "zwei",   "drei", "vier",
                                                               "fünf", "sechs", "sieben", "acht", "neun"};
    std::string ergebnis;
    bool neueGruppe = false;
    for (const char zeichen : zahl.ansicht()) {
        if (!istZiffer(zeichen)) {
            neueGruppe = !ergebnis.empty();
            continue;
        }
        if (!ergebnis.empty()) {
            ergebnis += neueGruppe ? ", " : " ";
        }
        neueGruppe = false;
        ergebnis += Namen[static_cast<std::size_t>(zeichen - '0')];
    }
    return ergebnis;
}

} // namespace lesoplan
