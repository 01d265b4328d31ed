// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <ctime>

namespace lesoplan {

// A moment in the machine's time zone, as TZ sets it.
struct Ortszeit {
    // For std::strftime.
    std::tm teile{};
    // How far the local time is ahead of UTC then, in seconds; negative
    // west of Greenwich.
    long abstand = 0;
};

// `sekunden` since 1970-01-01 00:00 UTC in local time. Safe in any thread.
[[nodiscard]] Ortszeit ortszeit(std::int64_t sekunden);

} // namespace lesoplan
