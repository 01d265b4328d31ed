// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ruled lines that pupils know from their exercise books. The books of
// the first four school years are ruled as Lineatur 1 to 4 (DIN 16552-1):
//   1: four lines 5 mm apart, for the ascenders, the small letters and the
//      descenders of a beginner's hand;
//   2: the same four lines 4 mm apart;
//   3: only the two lines of the small letters, 3.5 mm apart;
//   4: one line to write on, the lines 10 mm apart: the line above bounds
//      the row, as on the ruled pages of year 4, where the line one writes
//      on is the top of the next row.
// Between two systems of lines of 1 to 3 there is room enough that the
// descenders of one line and the ascenders of the next do not meet.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace arbeitsblatt {

struct Lineatur {
    // The lines of one system, in millimetres below its top.
    std::array<double, 4> linien{};
    std::size_t linienzahl = 0;
    // Which of them the letters stand on.
    std::size_t grundlinie = 0;
    // Where the room of the system ends, descenders and all.
    double unten = 0;
    // From the top of one system to the top of the next.
    double abstand = 0;
    // How much line a pupil of those years needs for a letter or a digit:
    // the larger the small letters, the wider the hand.
    double mmJeBuchstabe = 0;
    // Its systems share their lines: the last line of one is the first of
    // the next, and tasks follow one another on that rhythm.
    bool geteilteLinien = false;

    // The first line a system draws that the one above has not drawn.
    [[nodiscard]] constexpr std::size_t ersteEigeneLinie() const { return geteilteLinien ? 1 : 0; }
};

// Without a Lineatur: one line with 10 mm of room above it, as the sheets
// have always had.
inline constexpr Lineatur OhneLineatur{{10, 0, 0, 0}, 1, 0, 10, 12, 4.5};

inline constexpr std::array<Lineatur, 4> Lineaturen{{
    {{0, 5, 10, 15}, 4, 2, 15, 23, 6.0},
    {{0, 4, 8, 12}, 4, 2, 12, 18, 5.0},
    // Above and below its two lines the ascenders and the descenders need
    // as much room again each.
    {{3.5, 7, 0, 0}, 2, 1, 10.5, 12.5, 4.5},
    // Its rows are 10 mm high without helper lines, less than the 12 mm a
    // line of a sheet without a Lineatur takes; a year-4 hand writes as
    // large as the row lets it, so that a task gets no less room than there.
    {{0, 10, 0, 0}, 2, 1, 10, 10, 5.5, true},
}};

inline constexpr int WenigsteLineatur = 1;
inline constexpr int MeisteLineatur = 4;

// "1" to "4", or nothing.
[[nodiscard]] inline std::optional<int> lineaturnummerLesen(std::string_view text)
{
    if (text.size() == 1 && text[0] >= '0' + WenigsteLineatur && text[0] <= '0' + MeisteLineatur) {
        return text[0] - '0';
    }
    return std::nullopt;
}

// The Lineatur of that number, or without one.
[[nodiscard]] inline const Lineatur& lineaturZu(std::optional<int> nummer)
{
    return nummer ? Lineaturen.at(static_cast<std::size_t>(*nummer - WenigsteLineatur)) : OhneLineatur;
}

} // namespace arbeitsblatt
