// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace lesoplan {

// The numbers of the standard channels, and of every open file the
// functions here take: the C library's file numbers, which every system
// Lesoplan runs on knows.
inline constexpr int Standardeingabe = 0;
inline constexpr int Standardausgabe = 1;
inline constexpr int Standardfehler = 2;

// Holds standard input, output and error that the caller left closed
// (`2>&-`), the first thing a program does: otherwise the next file it opens
// gets that number, and a warning meant for standard error lands in a
// settings file, a PDF or the connection to the display.
//
// Each closed one is opened on /dev/null the wrong way round (input for
// writing, output for reading), so that it still behaves as closed: a read
// or a write fails with «Ungültiger Dateideskriptor» as before, only the
// number is taken. Where a system tells text channels from binary ones, all
// three are made binary: the programs write UTF-8 and PDF bytes as they are.
void standardkanaeleBelegen() noexcept;

// From now on a write past the file size limit (ulimit -f) fails with
// EFBIG, «Die Datei ist zu groß», instead of ending the program.
void dateigrenzeAlsFehler() noexcept;

// Whether `kanal` is a terminal, where someone waits for each line.
[[nodiscard]] bool istTerminal(int kanal) noexcept;

// Reads what `kanal` has to give now, up to `groesse` bytes: a terminal or a
// pipe partner returns what it has sent so far, without waiting for a whole
// block. Goes on after interruptions. Returns how many bytes, 0 at the end;
// on failure 0 and its errno value in `fehler`, which is 0 otherwise.
[[nodiscard]] std::size_t kanalLesen(int kanal, char* ziel, std::size_t groesse, int& fehler) noexcept;

// Writes all of `daten` to the open file `datei`, going on after partial
// writes and interruptions. Returns 0, or the errno value of the failure.
[[nodiscard]] int allesSchreiben(int datei, std::string_view daten) noexcept;

} // namespace lesoplan
