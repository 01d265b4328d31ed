// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ortszeit.h"

namespace lesoplan {

Ortszeit ortszeit(std::int64_t sekunden)
{
    const auto zeitpunkt = static_cast<std::time_t>(sekunden);
    Ortszeit zeit;
    localtime_r(&zeitpunkt, &zeit.teile);
    zeit.abstand = zeit.teile.tm_gmtoff;
    return zeit;
}

} // namespace lesoplan
