// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

namespace lesoplan {

// The user the program runs as, as the system's user database knows him:
// his login name and his home folder, each as the database has it. Nothing
// when the database knows no such user or leaves that entry out.
[[nodiscard]] std::optional<std::string> kontoname();
[[nodiscard]] std::optional<std::string> kontoheimordner();

} // namespace lesoplan
