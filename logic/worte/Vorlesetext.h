// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is given to say, in UTF-8: written for the ear.
//
// A screen reader with its default settings reads colons, semicolons,
// brackets, quotation marks, slashes, dashes and equals signs out as words
// («Doppelpunkt»), so they become the pause of a comma or go. A number in digits is said right only where
// nothing sticks to it: Orca keeps the groups of a number together while
// each next word is all digits, and espeak-ng reads a number with a full
// stop after it as an ordinal («7.» as «siebte»). So no number is followed
// by a full stop, and a comma after one stands apart: «12 000 305 , 0
// richtig». A text that ends in a number ends with such a comma too, for
// Orca would end it with a full stop. Line breaks become blanks, runs of
// blanks one.

#include <string>
#include <string_view>

namespace lesoplan {

[[nodiscard]] std::string vorlesetext(std::string_view utf8);

} // namespace lesoplan
