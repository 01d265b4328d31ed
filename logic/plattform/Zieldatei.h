// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Hilfsprozess.h"

namespace lesoplan {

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

// Once at the start of the writing program: SIGINT, SIGTERM and SIGHUP
// remove a temporary file of inDateiSchreiben before they end the program
// as they would have; a write past the file size limit (ulimit -f) fails
// with «Die Datei ist zu groß» instead of ending it. A signal the caller
// ignores stays ignored.
void beiAbbruchAufraeumen();

// After a writer of `pfad` with the process id `prozess` ended by a signal
// it could not catch (SIGKILL): removes what it left under a temporary
// name beside the file, which keeps its old content.
void vorlaeufigeEntfernen(const std::string& pfad, Prozessnummer prozess);

} // namespace lesoplan
