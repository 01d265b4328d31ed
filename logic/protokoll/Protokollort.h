// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a record goes and whose it is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lesoplan {

// The folder of the setting: «~» or «~/…» in the home folder, anything
// else as it stands. Nothing when it names another user's home («~anna»)
// or is relative, or «~» is asked for and no home is known.
[[nodiscard]] std::optional<std::filesystem::path> protokollordnerAufloesen(std::string_view eingestellt,
                                                                            const std::optional<std::string>& home);

// Where what could not be written goes: $XDG_DATA_HOME/lesoplan/Protokolle,
// without an absolute $XDG_DATA_HOME ~/.local/share/lesoplan/Protokolle.
[[nodiscard]] std::filesystem::path protokollersatzordner(const std::optional<std::string>& xdgDataHome,
                                                          const std::optional<std::string>& home);

// The login name of the user the game runs as.
[[nodiscard]] std::string anmeldename();

// The home folder: $HOME, else the user database's.
[[nodiscard]] std::optional<std::string> heimordner();

} // namespace lesoplan
