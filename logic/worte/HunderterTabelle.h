// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "KurzText.h"
#include "Lexikon.h"

namespace lesoplan::detail {

// The words for 0 to 999, formed the long way: hundreds, then a number
// below twenty, or units before their tens.
constexpr KurzText hunderterBilden(std::size_t n)
{
    KurzText s;
    if (n >= 100 && n <= 199) {
        s += EinWort;
        s += HundertWort;
    } else if (n >= 200) {
        s += Einer[n / 100];
        s += HundertWort;
    }
    const std::size_t r = n % 100;
    if (r < 20) {
        s += Einer[r];
    } else {
        const std::size_t u = r % 10;
        if (u == 1) {
            s += EinWort;
        } else if (u >= 2) {
            s += Einer[u];
        }
        if (u != 0) {
            s += UndWort;
        }
        s += Zehner[r / 10];
    }
    return s;
}

// All thousand results side by side, worked out by the compiler, so that a
// conversion only looks its groups up.
class HunderterTabelle {
public:
    static constexpr std::size_t Laengstes = 29; // 727, 737 … 797
    static_assert(Laengstes <= KurzText::Polster);

    consteval HunderterTabelle()
    {
        std::size_t stand = 0;
        for (std::size_t n = 0; n < 1000; ++n) {
            const KurzText wort = hunderterBilden(n);
            anfang_[n] = static_cast<std::uint16_t>(stand);
            for (const char zeichen : wort.ansicht()) {
                zeichen_[stand++] = zeichen;
            }
        }
        anfang_[1000] = static_cast<std::uint16_t>(stand);
    }

    [[nodiscard]] constexpr std::string_view operator[](std::size_t n) const
    {
        return {zeichen_.data() + anfang_[n], static_cast<std::size_t>(anfang_[n + 1] - anfang_[n])};
    }

private:
    // The padding lets every entry be copied with one fixed-size copy.
    std::array<char, 1000 * Laengstes + KurzText::Polster> zeichen_{};
    std::array<std::uint16_t, 1001> anfang_{};
};

inline constexpr HunderterTabelle Hunderte{};

} // namespace lesoplan::detail
