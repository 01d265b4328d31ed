// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The German number words, once for every part of the program: the words
// below a thousand, the power words of each spelling, and which ways of
// writing belong to which spelling. The writers, the reader and the
// exercises take their words and forms from here, so that a spelling is
// added or changed in this one place.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "KurzText.h"

namespace lesoplan {

using namespace literale;

// Whose spelling the words follow: the game's own, the Duden's, or the
// Duden's as Swiss schools write it, with «ss» for «ß».
enum class Wortschreibung { Lesoplan, Duden, Schweiz };

// Whether the words are the Duden's, with «ß» or with «ss».
[[nodiscard]] constexpr bool dudenWorte(Wortschreibung schreibweise)
{
    return schreibweise != Wortschreibung::Lesoplan;
}

// -- The words below a thousand, alike in every spelling.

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

inline constexpr KurzText HundertWort = "hundert"_kt;
inline constexpr KurzText TausendWort = "tausend"_kt;
// The units word 1 before «hundert», «tausend» and inside «einundzwanzig»,
// and before the power words from «Million» up.
inline constexpr KurzText EinWort = "ein"_kt;
inline constexpr KurzText EineWort = "eine"_kt;
inline constexpr KurzText UndWort = "und"_kt;
inline constexpr KurzText NullWort = "null"_kt;

// -- The power words of each spelling.

// The power of a thousand at its index: 1 «tausend», 2 «Million», 3
// «Milliarde» and so on up to 19 (10^57).
inline constexpr std::size_t Stufenzahl = 20;

struct Stufenwort {
    KurzText einzahl;  // after a group of value 1
    KurzText mehrzahl; // after a group of value 2 to 999
};

namespace detail {
// clang-format off
inline constexpr std::array<Stufenwort, Stufenzahl> LesoplanStufenwoerter = {{
    {""_kt, ""_kt},
    {TausendWort, TausendWort},
    {"Million"_kt,     "Millionen"_kt},     {"Milliarde"_kt,     "Milliarden"_kt},
    {"Billion"_kt,     "Billionen"_kt},     {"Billiarde"_kt,     "Billiarden"_kt},
    {"Trillion"_kt,    "Trillionen"_kt},    {"Trilliarde"_kt,    "Trilliarden"_kt},
    {"Quadrillion"_kt, "Quadrillionen"_kt}, {"Quadrilliarde"_kt, "Quadrilliarden"_kt},
    {"Quintillion"_kt, "Quintillionen"_kt}, {"Quintilliarde"_kt, "Quintilliarden"_kt},
    {"Hexillion"_kt,   "Hexillionen"_kt},   {"Hexilliarde"_kt,   "Hexilliarden"_kt},
    {"Septillion"_kt,  "Septillionen"_kt},  {"Septilliarde"_kt,  "Septilliarden"_kt},
    {"Oktillion"_kt,   "Oktillionen"_kt},   {"Oktilliarde"_kt,   "Oktilliarden"_kt},
    {"Nonillion"_kt,   "Nonillionen"_kt},   {"Nonilliarde"_kt,   "Nonilliarden"_kt},
}};
// clang-format on

// The Duden names 10^36 and 10^39 with the Latin «sex», not the Greek
// «hex»; every other power word is the game's.
consteval std::array<Stufenwort, Stufenzahl> dudenStufenwoerter()
{
    std::array<Stufenwort, Stufenzahl> woerter = LesoplanStufenwoerter;
    woerter[12] = {"Sextillion"_kt, "Sextillionen"_kt};
    woerter[13] = {"Sextilliarde"_kt, "Sextilliarden"_kt};
    return woerter;
}
inline constexpr std::array<Stufenwort, Stufenzahl> DudenStufenwoerter = dudenStufenwoerter();
} // namespace detail

// The power words as the spelling names them, without blanks.
[[nodiscard]] constexpr const std::array<Stufenwort, Stufenzahl>& stufenwoerter(Wortschreibung schreibweise)
{
    return dudenWorte(schreibweise) ? detail::DudenStufenwoerter : detail::LesoplanStufenwoerter;
}

// Whether the spellings name the power at index d differently.
[[nodiscard]] constexpr bool stufenwortStrittig(std::size_t d)
{
    return !(stufenwoerter(Wortschreibung::Lesoplan)[d].einzahl == stufenwoerter(Wortschreibung::Duden)[d].einzahl);
}

// -- The game's pieces: its power words with the blanks its writer puts
// around them, the only blanks it writes («tausend » after the thousands,
// « Million » between the groups).

namespace detail {
consteval std::array<KurzText, Stufenzahl> spielstufen(bool einzahl)
{
    std::array<KurzText, Stufenzahl> stufen{};
    for (std::size_t d = 1; d < Stufenzahl; ++d) {
        const Stufenwort& wort = LesoplanStufenwoerter[d];
        if (d >= 2) {
            stufen[d].anhaengen(' ');
        }
        stufen[d] += einzahl ? wort.einzahl : wort.mehrzahl;
        stufen[d].anhaengen(' ');
    }
    return stufen;
}
} // namespace detail

// After a group of value 1.
inline constexpr std::array<KurzText, Stufenzahl> StufeEinzahl = detail::spielstufen(true);
// After a group of value 2 to 999.
inline constexpr std::array<KurzText, Stufenzahl> StufeMehrzahl = detail::spielstufen(false);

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

// -- Ways of writing a number, and which spelling each belongs to.

// The ways of writing that the reader accepts and notes, so that an exercise
// can count them right or wrong.
enum class Merkmal : std::uint8_t {
    // Forms of the game's own writer.
    LeerzeichenNachTausend, // «zweitausend dreihundert»
    EinsVorStufenwort,      // «einhunderteinstausend», «einhunderteins Millionen»
    Hexillion,              // «Hexillion», «Hexilliarde» for 10^36 and 10^39
    // Forms of standard German as the Duden writes it.
    ZusammenNachTausend, // «zweitausenddreihundert»
    EinVorStufenwort,    // «einhunderteintausend», «einhunderteine Millionen»
    Sextillion,          // «Sextillion», «Sextilliarde»
    // Neither writer's, all the same clear.
    OhneEin,               // «hundert», «tausend» without «ein»
    UndEingeschoben,       // «hundertundeins», «tausendundeins»
    SsStattSz,             // «dreissig»
    StufenwortKlein,       // «zwölf millionen»
    Grossbuchstabe,        // a capital inside the number words, the text's first letter aside
    LeerzeichenImZahlwort, // a blank inside a number below a million other than after «tausend»: «zwei hundert»
    StufenwortAngehaengt,  // a power word from «Million» up without its blanks: «zwölfmillionen»
    // Found by the writing exercise, not by the reader: «ß» where Swiss
    // schools write «ss», «dreißig».
    Eszett,
};
inline constexpr std::size_t Merkmalzahl = 14;

namespace detail {
inline constexpr std::array<Merkmal, 3> LesoplanFormen = {Merkmal::LeerzeichenNachTausend, Merkmal::EinsVorStufenwort,
                                                          Merkmal::Hexillion};
inline constexpr std::array<Merkmal, 3> DudenFormen = {Merkmal::ZusammenNachTausend, Merkmal::EinVorStufenwort,
                                                       Merkmal::Sextillion};
inline constexpr std::array<Merkmal, 4> SchweizerFormen = {Merkmal::ZusammenNachTausend, Merkmal::EinVorStufenwort,
                                                           Merkmal::Sextillion, Merkmal::SsStattSz};
} // namespace detail

// The forms in which a spelling's words differ from the other's: what its
// writer writes and the other's never does. The Swiss spelling has the
// Duden's and its «ss».
[[nodiscard]] constexpr std::span<const Merkmal> eigeneFormen(Wortschreibung schreibweise)
{
    switch (schreibweise) {
    case Wortschreibung::Duden:
        return detail::DudenFormen;
    case Wortschreibung::Schweiz:
        return detail::SchweizerFormen;
    case Wortschreibung::Lesoplan:
        break;
    }
    return detail::LesoplanFormen;
}

[[nodiscard]] constexpr bool istEigeneForm(Wortschreibung schreibweise, Merkmal merkmal)
{
    const std::span<const Merkmal> formen = eigeneFormen(schreibweise);
    return std::find(formen.begin(), formen.end(), merkmal) != formen.end();
}

} // namespace lesoplan
