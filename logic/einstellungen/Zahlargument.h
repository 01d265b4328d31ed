// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <optional>
#include <string_view>

// A whole command-line argument as a number of that type, or nothing when
// anything but the number is in it.
template <typename Zahl>
std::optional<Zahl> alsZahl(std::string_view text)
{
    Zahl wert{};
    const char* ende = text.data() + text.size();
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || fehler != std::errc{} || stelle != ende) {
        return std::nullopt;
    }
    return wert;
}
