// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cerrno>
#include <string>

#include "Dateiart.h"

// The system's answers in German. Every function of this folder that can
// fail gives an errno value, on every system the same numbers of <cerrno>.
namespace lesoplan {

// An exceeded disk quota: EDQUOT where <cerrno> has it; MinGW's C library
// has none, and there it is a number no other errno value takes.
#ifdef EDQUOT
inline constexpr int Kontingentueberschritten = EDQUOT;
#else
inline constexpr int Kontingentueberschritten = 10122;
#endif

// The reason of a failed system call (an errno value) in German, whatever
// the machine's language: the programs never set a locale, and a teacher
// should not read «No space left on device». An uncommon reason falls back
// to the system's own text.
[[nodiscard]] std::string Systemfehler(int nummer);

// Why a name that is something other than a plain file cannot be read or
// written as one: «Ist ein Verzeichnis», «Ist eine benannte Pipe (FIFO),
// keine Datei» and the like.
[[nodiscard]] std::string keineGewoehnlicheDatei(Dateiart art);

} // namespace lesoplan
