// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "KurzText.h"
#include "Stellenbereich.h"
#include "ZufallsZahl.h"

namespace lesoplan {

// The game's task with a length that a teacher chose: the length is drawn
// uniformly from the range, then zero budget, first digit and placements
// follow exactly as in ZufallsZahl, flag and events included.
template <Zufallsquelle Q, std::invocable V>
KurzText ZufallsZahlMitStellen(Q&& zufall, Stellenbereich stellen, V&& nachrichtenVerteilen, bool& worteGebildet)
{
    worteGebildet = false;
    const int n = stellen.von + zufall(stellen.bis - stellen.von + 1);
    return detail::ziffernZiehen(zufall, n, nachrichtenVerteilen, worteGebildet);
}

// How many different tasks the generator can draw within the range: after
// the first digit, n digits keep at least n - 1 - HoechstesNullbudget
// non-zero ones, so «1000000000» is never drawn.
[[nodiscard]] constexpr std::uint64_t moeglicheZahlen(Stellenbereich stellen)
{
    std::uint64_t summe = 0;
    for (int n = stellen.von; n <= stellen.bis; ++n) {
        // Places after the first, choose m of them, 9 digits each.
        const int plaetze = n - 1;
        std::uint64_t auswahl = 1; // plaetze choose m
        std::uint64_t ziffern = 1; // 9^m
        for (int m = 0; m <= plaetze; ++m) {
            if (m >= plaetze - detail::HoechstesNullbudget) {
                summe += 9 * auswahl * ziffern;
            }
            auswahl = auswahl * static_cast<std::uint64_t>(plaetze - m) / static_cast<std::uint64_t>(m + 1);
            ziffern *= 9;
        }
    }
    return summe;
}

} // namespace lesoplan
