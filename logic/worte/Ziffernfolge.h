// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A number's digits said one by one, group by group, in UTF-8: «9 050 908»
// is «neun, null fünf null, neun null acht». A pupil who writes a number
// in words and cannot see it hears it this way: its words would give the
// answer away. The groups are those of the text, split at anything that is
// not a digit.

#include <string>

#include "KurzText.h"

namespace lesoplan {

[[nodiscard]] std::string ziffernfolge(const KurzText& zahl);

} // namespace lesoplan
