// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arbeitsblatt {

// Writes `daten` to the file named `pfad`, a name of any bytes, and returns
// the German reason when that fails.
//
// A missing or regular file gets the data under a temporary name in the
// same folder, which takes the file's name only once complete, so a failed
// write never leaves half a file; a replaced file keeps its mode. Anything
// else (a device, a pipe, /dev/stdout) is written to directly: replacing it
// would break it. A symbolic link is followed only when it belongs to the
// user or to root, so that a link planted in a shared folder cannot choose
// the file that gets replaced.
[[nodiscard]] std::optional<std::string> inDateiSchreiben(const std::string& pfad, std::string_view daten);

} // namespace arbeitsblatt
