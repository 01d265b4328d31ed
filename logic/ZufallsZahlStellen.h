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
    const int nullbudget = zufall(detail::HoechstesNullbudget + 1);

    KurzText zahl;
    zahl.anhaengen(detail::zufallsZiffer(zufall(9)));
    for (int i = 1; i < n; ++i) {
        zahl.anhaengen('0');
    }

    for (int platzierung = 0; platzierung < n - 1 - nullbudget; ++platzierung) {
        std::size_t stelle = 0;
        do {
            stelle = static_cast<std::size_t>(zufall(n - 1)) + 1;
            std::invoke(nachrichtenVerteilen);
        } while (zahl[stelle] != '0' && !worteGebildet);
        zahl.setzen(stelle, detail::zufallsZiffer(zufall(9)));
    }
    return zahl;
}

// How many different tasks the generator can draw within the range: after
// the first digit, n digits keep at least n - 1 - HoechstesNullbudget
// non-zero ones, so «1000000000» is never drawn.
[[nodiscard]] constexpr std::uint64_t MoeglicheZahlen(Stellenbereich stellen)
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
