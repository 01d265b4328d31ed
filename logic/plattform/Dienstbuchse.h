// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace lesoplan {

// Whether a service of this machine listens on the local socket (AF_UNIX)
// at `pfad`, asked without waiting: one that does not take the connection
// at once counts as not there, and so does a name too long for a socket.
// The services asked for (speech-dispatcher, PulseAudio, PipeWire) are
// those of Linux; a system without them simply has nothing there.
[[nodiscard]] bool buchseAntwortet(std::string_view pfad);

} // namespace lesoplan
