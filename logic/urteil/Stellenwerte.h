// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The places of a number as German schoolbooks head the columns of their
// place-value table: E, Z, H for units, tens and hundreds, then the same
// three for each power, T for the thousands, M for the millions, Mrd for
// the milliards …

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lesoplan {

// How many places the table can head: up to the Billiarden.
inline constexpr std::size_t StellenwerteHoechstens = 18;

// The short heading of place `stelle` (0 the units), e.g. «ZT»; empty past
// the last place the table knows.
[[nodiscard]] std::string stellenKuerzel(std::size_t stelle);
// The place's whole name as it is read out, e.g. «Zehntausender».
[[nodiscard]] std::string stellenName(std::size_t stelle);

// The digit of `ziffern` (a plain digit string) at `stelle`, or '\0' where
// the number has no such place.
[[nodiscard]] constexpr char zifferAnStelle(std::string_view ziffern, std::size_t stelle)
{
    return stelle < ziffern.size() ? ziffern[ziffern.size() - 1 - stelle] : '\0';
}

// The places (0 the units) at which two plain digit strings differ, each
// digit under its place: where one has a digit and the other another one
// or none. Only places the table heads count; ascending. The table frames
// these places, and the sentence beside it names them, so that the two
// always say the same.
[[nodiscard]] std::vector<std::size_t> abweichendeStellen(std::string_view richtig, std::string_view antwort);

} // namespace lesoplan
