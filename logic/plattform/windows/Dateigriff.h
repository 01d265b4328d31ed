// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Looking at files through their handles, for the Windows implementations
// of Dateien.h and Zieldatei.h.

#include <filesystem>

#include <windows.h>

#include "Dateien.h"

namespace lesoplan::windows {

// What the open `griff` is. 0 or the errno value.
[[nodiscard]] int artBestimmen(HANDLE griff, Dateiinfo& info) noexcept;

// A handle that only looks at `pfad`, its last link followed or not; to be
// closed by the caller, INVALID_HANDLE_VALUE on failure.
[[nodiscard]] HANDLE ansehenOeffnen(const std::filesystem::path& pfad, bool verknuepfungFolgen) noexcept;

// Whether both handles are the same file of the same volume.
[[nodiscard]] bool dieselbeDatei(HANDLE eine, HANDLE andere) noexcept;

} // namespace lesoplan::windows
