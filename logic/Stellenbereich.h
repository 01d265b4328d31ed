// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Zahlargument.h"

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

// «VON-BIS» or a single count; nothing unless 1 <= VON <= BIS <= 18.
[[nodiscard]] inline std::optional<Stellenbereich> stellenbereichLesen(std::string_view text)
{
    const std::size_t strich = text.find('-');
    const auto von = alsZahl<int>(text.substr(0, strich));
    const auto bis = strich == std::string_view::npos ? von : alsZahl<int>(text.substr(strich + 1));
    if (!von || !bis || *von < WenigsteStellen || *von > *bis || *bis > MeisteStellen) {
        return std::nullopt;
    }
    return Stellenbereich{*von, *bis};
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
