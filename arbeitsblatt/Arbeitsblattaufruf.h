// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What lesoplan-worte and its worksheet program agree on. The worksheet
// needs Qt's PDF writer, and loading Qt would slow every other call of
// lesoplan-worte by some 15 ms, so the sheet is made by a program of its own
// that lesoplan-worte hands over to:
//
//   lesoplan-arbeitsblatt N KEIM DATEI
//
// with KEIM and DATEI each "-" when not given (the clock; standard output).

#include <cstddef>
#include <string_view>

namespace arbeitsblatt {

inline constexpr std::size_t WenigsteAufgaben = 1;
inline constexpr std::size_t MeisteAufgaben = 40;
inline constexpr std::size_t StandardAufgaben = 20;

inline constexpr std::string_view Programm = "lesoplan-arbeitsblatt";
inline constexpr std::string_view Ohne = "-";

inline constexpr int ExitFehler = 1;
inline constexpr int ExitAufruf = 2;

} // namespace arbeitsblatt
