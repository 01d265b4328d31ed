// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lesoplan {

// Holds standard input, output and error that the caller left closed
// (`2>&-`), the first thing a program does: otherwise the next file it opens
// gets that number, and a warning meant for standard error lands in a
// settings file, a PDF or the connection to the display.
//
// Each closed one is opened on /dev/null the wrong way round (input for
// writing, output for reading), so that it still behaves as closed: a read
// or a write fails with «Ungültiger Dateideskriptor» as before, only the
// number is taken.
void standardkanaeleBelegen() noexcept;

} // namespace lesoplan
