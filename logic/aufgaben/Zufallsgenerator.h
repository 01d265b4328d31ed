// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace lesoplan {

// The program's one random source.
class Zufallsgenerator {
public:
    void saeen(std::uint32_t keim) { generator_.seed(keim); }

    // Seeds from the current time of day.
    void Randomize();
    // With `keim` where one is given, so that the same seed gives the same
    // tasks; from the time of day otherwise.
    void saeen(std::optional<std::uint32_t> keim)
    {
        if (keim) {
            saeen(*keim);
        } else {
            Randomize();
        }
    }

    // 0 to grenze - 1, each alike; 0 for a bound below 1.
    int operator()(int grenze);

private:
    std::mt19937 generator_;
};

} // namespace lesoplan
