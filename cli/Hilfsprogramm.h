// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Hilfsprozess.h"

// How one of Lesoplan's own programs ran.
struct Hilfslauf {
    // Why it could not start, in German; empty when it ran.
    std::string hindernis;
    lesoplan::Prozessnummer prozess = -1;
    lesoplan::Prozessende ende{};
};

// Runs one of Lesoplan's own programs, found beside this one in the build
// and in the package's own folder once installed, and only ever by an
// absolute path, with this program's standard files, and waits for its
// end. SIGINT, SIGTERM and SIGHUP that reach this program meanwhile are
// passed on to it, so that it can clean up what it leaves unfinished.
[[nodiscard]] Hilfslauf hilfsprogrammAusfuehren(std::string_view name, const std::vector<std::string>& argumente);
