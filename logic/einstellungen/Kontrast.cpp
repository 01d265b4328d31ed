// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kontrast.h"

#include <algorithm>
#include <cmath>

namespace lesoplan {

namespace {

// sRGB's transfer curve undone: the share of light a channel gives.
double linear(std::uint8_t kanal)
{
    const double wert = kanal / 255.0;
    return wert <= 0.04045 ? wert / 12.92 : std::pow((wert + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLeuchtdichte(Rgb farbe)
{
    return 0.2126 * linear(farbe.rot) + 0.7152 * linear(farbe.gruen) + 0.0722 * linear(farbe.blau);
}

double kontrastverhaeltnis(Rgb a, Rgb b)
{
    const double la = relativeLeuchtdichte(a);
    const double lb = relativeLeuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace lesoplan
