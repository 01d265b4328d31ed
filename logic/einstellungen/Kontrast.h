// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How well text stands out from its background, measured as WCAG 2.1 does:
// (L1 + 0.05) / (L2 + 0.05) of the lighter and the darker colour's relative
// luminance. 4.5:1 is what normal text needs to be read with low vision.

#include <cstdint>

namespace lesoplan {

struct Rgb {
    std::uint8_t rot;
    std::uint8_t gruen;
    std::uint8_t blau;
};

// From 0 (black) to 1 (white).
[[nodiscard]] double relativeLeuchtdichte(Rgb farbe);

// From 1 (the same colour) to 21 (black on white), either way round.
[[nodiscard]] double kontrastverhaeltnis(Rgb a, Rgb b);

inline constexpr double MindestkontrastText = 4.5;

} // namespace lesoplan
