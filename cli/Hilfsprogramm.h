// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Hands this process over to one of Lesoplan's own programs, found beside
// this one in the build and in the package's own folder once installed,
// and only ever by an absolute path. Returns only when that fails, with
// what went wrong in German.
[[nodiscard]] std::string hilfsprogrammStarten(std::string_view name, const std::vector<std::string>& argumente);
