// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <functional>

#include "KurzText.h"
#include "Stellenbereich.h"

namespace lesoplan {

// A uniform integer source: given a bound m of at least 1 it yields 0 to m - 1.
template <typename Q>
// clang-format off
concept Zufallsquelle = requires(Q quelle, int grenze) {
    { quelle(grenze) } -> std::convertible_to<int>;
};
// clang-format on

namespace detail {
constexpr int HoechstesNullbudget = 8;

inline char zufallsZiffer(int wurf)
{
    return static_cast<char>('1' + wurf);
}
} // namespace detail

// The lengths the classic game draws: two dice of 0 to 5 and 2, so that
// seven digits come up most often.
inline constexpr Stellenbereich KlassischeStellen{2, 12};
namespace detail {
inline constexpr int Wuerfelseiten = 6;
static_assert(KlassischeStellen.von + 2 * (Wuerfelseiten - 1) == KlassischeStellen.bis);
} // namespace detail

// For callers that have no events to dispatch while a task is drawn.
inline constexpr auto KeineEreignisse = [] {};

// Draws a task: 2 to 12 digits, the first never 0, the rest zeros except for a
// random count of non-zero digits at random places.
//
// `nachrichtenVerteilen` runs on every try of a placement and may run code
// that draws a task of its own, whose words set `worteGebildet` (the task
// source, Aufgabenquelle, does). Once it is found set, this generation
// finishes at once: every remaining placement takes the first position
// drawn, even one already holding a digit.
namespace detail {
// Everything of a drawing after its length `n`: zero budget, first digit
// and placements, with the events and the flag as ZufallsZahl describes.
template <Zufallsquelle Q, std::invocable V>
KurzText ziffernZiehen(Q& zufall, int n, V& nachrichtenVerteilen, const bool& worteGebildet)
{
    const int nullbudget = zufall(HoechstesNullbudget + 1);

    KurzText zahl;
    zahl.anhaengen(zufallsZiffer(zufall(9)));
    for (int i = 1; i < n; ++i) {
        zahl.anhaengen('0');
    }

    for (int platzierung = 0; platzierung < n - 1 - nullbudget; ++platzierung) {
        std::size_t stelle = 0;
        do {
            stelle = static_cast<std::size_t>(zufall(n - 1)) + 1;
            std::invoke(nachrichtenVerteilen);
        } while (zahl[stelle] != '0' && !worteGebildet);
        zahl.setzen(stelle, zufallsZiffer(zufall(9)));
    }
    return zahl;
}
} // namespace detail

template <Zufallsquelle Q, std::invocable V>
KurzText ZufallsZahl(Q&& zufall, V&& nachrichtenVerteilen, bool& worteGebildet)
{
    worteGebildet = false;
    const int a = zufall(detail::Wuerfelseiten);
    const int b = zufall(detail::Wuerfelseiten);
    return detail::ziffernZiehen(zufall, KlassischeStellen.von + a + b, nachrichtenVerteilen, worteGebildet);
}

} // namespace lesoplan
