// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How large the game's windows are drawn, in per cent of their classic
// size: for a projector or for weak eyes. The same for the settings file,
// the command line and the keys that make the window larger or smaller.

#include <array>
#include <optional>
#include <string_view>

namespace lesoplan {

inline constexpr int KlassischeGroesse = 100;
inline constexpr int GroessteGroesse = 300;

// The steps that Ctrl++ and Ctrl+− go through.
inline constexpr std::array<int, 7> Groessenstufen{100, 125, 150, 175, 200, 250, 300};

// "150", also "150%" or "150 %", from 100 to 300; otherwise nothing.
[[nodiscard]] constexpr std::optional<int> groesseLesen(std::string_view text)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && leer(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && leer(text.back())) {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.back() == '%') {
        text.remove_suffix(1);
        while (!text.empty() && leer(text.back())) {
            text.remove_suffix(1);
        }
    }
    // Four digits are already too many; more could overflow.
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    int wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (c - '0');
    }
    if (wert < KlassischeGroesse || wert > GroessteGroesse) {
        return std::nullopt;
    }
    return wert;
}

// The next step above `groesse`, or the largest.
[[nodiscard]] constexpr int groessereStufe(int groesse)
{
    for (const int stufe : Groessenstufen) {
        if (stufe > groesse) {
            return stufe;
        }
    }
    return Groessenstufen.back();
}

// The next step below `groesse`, or the classic size.
[[nodiscard]] constexpr int kleinereStufe(int groesse)
{
    for (std::size_t i = Groessenstufen.size(); i > 0; --i) {
        if (Groessenstufen[i - 1] < groesse) {
            return Groessenstufen[i - 1];
        }
    }
    return Groessenstufen.front();
}

} // namespace lesoplan
