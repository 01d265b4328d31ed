// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The name of a session's record file: the pupil's name, made safe for any
// file system a school uses, and the local time the session began.

#include <cstdint>
#include <string>
#include <string_view>

namespace lesoplan {

// Longest name kept, in bytes, so that the file name fits everywhere.
inline constexpr std::size_t LaengsterDateiname = 64;

// `name` (UTF-8) with every character that a file system of Linux, Windows
// or macOS would refuse or read otherwise (slashes, «:*?"<>|», control
// characters, blanks, a leading dot) as «_». Letters with umlauts stay.
// Nothing usable left gives «Schueler».
[[nodiscard]] std::string dateinameSicher(std::string_view name);

// «NAME_JJJJ-MM-TT_HH-MM-SS» for `sekunden` since 1970, in local time.
[[nodiscard]] std::string protokollstamm(std::string_view name, std::int64_t sekunden);

} // namespace lesoplan
