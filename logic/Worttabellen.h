// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>

#include "KurzText.h"

namespace lesoplan {

using namespace literale;

// The words for 0 to 19; index 0 is empty.
// clang-format off
inline constexpr std::array<KurzText, 20> Einer = {
    ""_kt,        "eins"_kt,     "zwei"_kt,     "drei"_kt,     "vier"_kt,
    "fünf"_kt,    "sechs"_kt,    "sieben"_kt,   "acht"_kt,     "neun"_kt,
    "zehn"_kt,    "elf"_kt,      "zwölf"_kt,    "dreizehn"_kt, "vierzehn"_kt,
    "fünfzehn"_kt, "sechzehn"_kt, "siebzehn"_kt, "achtzehn"_kt, "neunzehn"_kt,
};
// clang-format on

// The tens 10 to 90 at index 1 to 9; 10 to 19 are taken from Einer instead.
// clang-format off
inline constexpr std::array<KurzText, 10> Zehner = {
    ""_kt,        "zehn"_kt,    "zwanzig"_kt, "dreißig"_kt, "vierzig"_kt,
    "fünfzig"_kt, "sechzig"_kt, "siebzig"_kt, "achtzig"_kt, "neunzig"_kt,
};
// clang-format on

// Powers of a thousand after a group of value 1. They bring their own blanks,
// the only blanks the conversion writes.
// clang-format off
inline constexpr std::array<KurzText, 20> StufeEinzahl = {
    ""_kt,
    "tausend "_kt,
    " Million "_kt,       " Milliarde "_kt,
    " Billion "_kt,       " Billiarde "_kt,
    " Trillion "_kt,      " Trilliarde "_kt,
    " Quadrillion "_kt,   " Quadrilliarde "_kt,
    " Quintillion "_kt,   " Quintilliarde "_kt,
    " Hexillion "_kt,     " Hexilliarde "_kt,
    " Septillion "_kt,    " Septilliarde "_kt,
    " Oktillion "_kt,     " Oktilliarde "_kt,
    " Nonillion "_kt,     " Nonilliarde "_kt,
};
// clang-format on

// The same after a group of value 2 to 999.
// clang-format off
inline constexpr std::array<KurzText, 20> StufeMehrzahl = {
    ""_kt,
    "tausend "_kt,
    " Millionen "_kt,     " Milliarden "_kt,
    " Billionen "_kt,     " Billiarden "_kt,
    " Trillionen "_kt,    " Trilliarden "_kt,
    " Quadrillionen "_kt, " Quadrilliarden "_kt,
    " Quintillionen "_kt, " Quintilliarden "_kt,
    " Hexillionen "_kt,   " Hexilliarden "_kt,
    " Septillionen "_kt,  " Septilliarden "_kt,
    " Oktillionen "_kt,   " Oktilliarden "_kt,
    " Nonillionen "_kt,   " Nonilliarden "_kt,
};
// clang-format on

namespace detail {
template <std::size_t N>
consteval bool passtIn(const std::array<KurzText, N>& tabelle, std::size_t kapazitaet)
{
    return std::all_of(tabelle.begin(), tabelle.end(),
                       [kapazitaet](const KurzText& eintrag) { return eintrag.laenge() <= kapazitaet; });
}
} // namespace detail

static_assert(detail::passtIn(Einer, 15));
static_assert(detail::passtIn(Zehner, 10));
static_assert(detail::passtIn(StufeEinzahl, 20));
static_assert(detail::passtIn(StufeMehrzahl, 20));

} // namespace lesoplan
