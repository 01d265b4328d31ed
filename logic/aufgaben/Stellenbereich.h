// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lesoplan {

// Up to the Billiarden: beyond them the words of one task fill several
// lines of a worksheet, and no school year gets there.
inline constexpr int WenigsteStellen = 1;
inline constexpr int MeisteStellen = 18;

// How many digits a task may have, both ends included: «1-3» for a class
// that knows the numbers up to 999. The same for the teacher's settings
// file and for the command line.
struct Stellenbereich {
    int von = WenigsteStellen;
    int bis = MeisteStellen;

    friend constexpr bool operator==(const Stellenbereich&, const Stellenbereich&) = default;
};

// Why a text is no range of digits.
enum class Stellenfehler {
    Form,        // not one or two counts: «drei», «3-», «3-4-5»
    Grenzen,     // a count below 1 or above 18
    Reihenfolge, // the greater count first: «6-3»
};

// A range, or why not.
struct Stellenlesung {
    std::optional<Stellenbereich> bereich;
    Stellenfehler fehler = Stellenfehler::Form;
};

namespace detail {

// Blanks around the counts and the dash, as a teacher may write them.
[[nodiscard]] constexpr std::string_view ohneRand(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Digits alone, of any number of leading zeros; a count too big to hold is
// as wrong as 19.
[[nodiscard]] constexpr std::optional<int> stellenzahl(std::string_view text)
{
    text = ohneRand(text);
    if (text.empty()) {
        return std::nullopt;
    }
    int wert = 0;
    for (const char zeichen : text) {
        if (zeichen < '0' || zeichen > '9') {
            return std::nullopt;
        }
        wert = wert > MeisteStellen ? wert : wert * 10 + (zeichen - '0');
    }
    return wert;
}

// The dashes that stand between the counts: the hyphen-minus of the
// keyboard, and in UTF-8 the hyphens, the figure dash, the en and em dash
// that word processors put in, and the minus sign.
inline constexpr std::array<std::string_view, 7> Striche = {"-",      "\u2010", "\u2011", "\u2012",
                                                            "\u2013", "\u2014", "\u2212"};

} // namespace detail

// «VON-BIS» or a single count, with blanks around them if need be; a range
// unless 1 <= VON <= BIS <= 18. The same for the teacher's settings file and
// for every command line.
[[nodiscard]] constexpr Stellenlesung stellenbereichPruefen(std::string_view text)
{
    std::size_t strich = std::string_view::npos;
    std::size_t strichlaenge = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (const std::string_view moeglich : detail::Striche) {
            if (text.substr(i).starts_with(moeglich)) {
                if (strich != std::string_view::npos) {
                    return {}; // a second dash
                }
                strich = i;
                strichlaenge = moeglich.size();
                break;
            }
        }
    }
    const auto von = detail::stellenzahl(text.substr(0, strich));
    const auto bis = strich == std::string_view::npos ? von : detail::stellenzahl(text.substr(strich + strichlaenge));
    if (!von || !bis) {
        return {};
    }
    if (*von < WenigsteStellen || *bis > MeisteStellen) {
        return {std::nullopt, Stellenfehler::Grenzen};
    }
    if (*von > *bis) {
        return {std::nullopt, Stellenfehler::Reihenfolge};
    }
    return {Stellenbereich{*von, *bis}, Stellenfehler::Form};
}

[[nodiscard]] constexpr std::optional<Stellenbereich> stellenbereichLesen(std::string_view text)
{
    return stellenbereichPruefen(text).bereich;
}

// The form that stellenbereichLesen reads back, as a teacher would write it.
[[nodiscard]] inline std::string alsText(Stellenbereich stellen)
{
    if (stellen.von == stellen.bis) {
        return std::to_string(stellen.von);
    }
    return std::to_string(stellen.von) + "-" + std::to_string(stellen.bis);
}

} // namespace lesoplan
