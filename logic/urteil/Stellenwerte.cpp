// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Stellenwerte.h"

#include <algorithm>
#include <array>

namespace lesoplan {

namespace {

struct Macht {
    std::string_view kuerzel; // without the Z or H in front
    std::string_view name;    // the units' name of this power
};

// The units of each power of a thousand; tens and hundreds put «Z» and «H»
// or «Zehn» and «Hundert» in front.
constexpr std::array<Macht, StellenwerteHoechstens / 3> Maechte = {{
    {"E", "Einer"},
    {"T", "Tausender"},
    {"M", "Millionen"},
    {"Mrd", "Milliarden"},
    {"B", "Billionen"},
    {"Brd", "Billiarden"},
}};

} // namespace

std::string stellenKuerzel(std::size_t stelle)
{
    if (stelle >= StellenwerteHoechstens) {
        return {};
    }
    const std::string_view einheit = Maechte[stelle / 3].kuerzel;
    if (stelle == 1) {
        return "Z";
    }
    if (stelle == 2) {
        return "H";
    }
    constexpr std::array<std::string_view, 3> vorsatz = {"", "Z", "H"};
    return std::string(vorsatz[stelle % 3]) + std::string(einheit);
}

std::string stellenName(std::size_t stelle)
{
    if (stelle >= StellenwerteHoechstens) {
        return {};
    }
    if (stelle == 1) {
        return "Zehner";
    }
    if (stelle == 2) {
        return "Hunderter";
    }
    const std::string_view name = Maechte[stelle / 3].name;
    constexpr std::array<std::string_view, 3> vorsatz = {"", "Zehn", "Hundert"};
    std::string ganz(vorsatz[stelle % 3]);
    // «Zehntausender», but «Zehnmillionen» written small after the prefix.
    if (ganz.empty()) {
        ganz = name;
    } else {
        ganz += static_cast<char>(name.front() - 'A' + 'a');
        ganz += name.substr(1);
    }
    return ganz;
}

std::vector<std::size_t> abweichendeStellen(std::string_view richtig, std::string_view antwort)
{
    const std::size_t stellen = std::min(std::max(richtig.size(), antwort.size()), StellenwerteHoechstens);
    std::vector<std::size_t> anders;
    for (std::size_t stelle = 0; stelle < stellen; ++stelle) {
        if (zifferAnStelle(richtig, stelle) != zifferAnStelle(antwort, stelle)) {
            anders.push_back(stelle);
        }
    }
    return anders;
}

} // namespace lesoplan
