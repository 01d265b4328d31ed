// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace lesoplan {

// The arguments the program was started with, after its own name, in
// UTF-8 as every text of the programs: on POSIX `argv` as it is; where the
// system keeps the command line in UTF-16 (Windows), read from there, so
// that «zwölf» arrives whole whatever the code page of `argv` could hold.
[[nodiscard]] std::vector<std::string> aufrufargumente(int argc, char** argv);

} // namespace lesoplan
