// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zufallsgenerator.h"

#include <chrono>

namespace lesoplan {

void Zufallsgenerator::Randomize()
{
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    const auto tageszeit = std::chrono::duration_cast<std::chrono::microseconds>(jetzt % std::chrono::days{1});
    // The microseconds of a day need more than 32 bits; seed with all of them.
    const auto mikrosekunden = static_cast<std::uint64_t>(tageszeit.count());
    std::seed_seq keim{static_cast<std::uint32_t>(mikrosekunden), static_cast<std::uint32_t>(mikrosekunden >> 32)};
    generator_.seed(keim);
}

int Zufallsgenerator::operator()(int grenze)
{
    if (grenze < 1) {
        return 0;
    }
    return std::uniform_int_distribution<int>{0, grenze - 1}(generator_);
}

} // namespace lesoplan
