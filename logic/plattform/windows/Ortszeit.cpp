// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ortszeit.h"

#include <ctime>

namespace lesoplan {

// The C library of Windows takes the time zone from TZ where it is set (in
// its own form, «CET-1CEST»), else from Windows' settings, and knows only
// that zone's present rules for summer time, not those of earlier years.
// Its tm has no offset: the local time read as UTC, less the moment, is it.
Ortszeit ortszeit(std::int64_t sekunden)
{
    const auto zeitpunkt = static_cast<__time64_t>(sekunden);
    Ortszeit zeit;
    if (::_localtime64_s(&zeit.teile, &zeitpunkt) != 0) {
        // Before 1970 and after 3000 it has no local time: UTC then.
        ::_gmtime64_s(&zeit.teile, &zeitpunkt);
        return zeit;
    }
    std::tm alsUtc = zeit.teile;
    zeit.abstand = static_cast<long>(::_mkgmtime64(&alsUtc) - zeitpunkt);
    return zeit;
}

} // namespace lesoplan
