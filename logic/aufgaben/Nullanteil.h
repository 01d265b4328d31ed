// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How many zeros the tasks of a teacher's range hold: «wenige», «einige»
// (for a range the default) or «viele», the classic game's budget, which
// was made for 2 to 12 digits and gives short tasks that are nearly all
// round numbers.

#include <optional>
#include <string_view>

namespace lesoplan {

enum class Nullanteil { Wenige, Einige, Viele };

[[nodiscard]] constexpr std::optional<Nullanteil> nullanteilLesen(std::string_view text)
{
    if (text == "wenige") {
        return Nullanteil::Wenige;
    }
    if (text == "einige") {
        return Nullanteil::Einige;
    }
    if (text == "viele") {
        return Nullanteil::Viele;
    }
    return std::nullopt;
}

[[nodiscard]] constexpr std::string_view alsText(Nullanteil anteil)
{
    switch (anteil) {
    case Nullanteil::Wenige:
        return "wenige";
    case Nullanteil::Einige:
        break;
    case Nullanteil::Viele:
        return "viele";
    }
    return "einige";
}

} // namespace lesoplan
