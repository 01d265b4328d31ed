// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "KurzText.h"

namespace lesoplan {

[[nodiscard]] constexpr bool istZiffer(char zeichen)
{
    return zeichen >= '0' && zeichen <= '9';
}

// The digits 0 to 9 of the text, in their order; everything else is dropped.
[[nodiscard]] KurzText NurZiffern(const KurzText& text);

// The digits of the text in groups of three counted from the right, with the
// separator between neighbouring groups. Past 255 characters the end is cut.
[[nodiscard]] KurzText Gliedern(const KurzText& text, char trenner);

// The decimal value of the digits, in 16-bit arithmetic that wraps. Each
// character counts as its code minus 48, tested or not.
[[nodiscard]] std::int16_t GruppenWert(std::string_view ziffern);

} // namespace lesoplan
