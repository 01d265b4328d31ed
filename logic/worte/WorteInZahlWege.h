// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "WorteInZahl.h"

// The two ways WorteInZahl reads a text. Nearly every text it is given is
// well formed, as a writer writes it; those are read straight from their
// bytes. Everything else, and whatever earns a reason or a hint, is read
// by the careful way, which knows every spelling, space and slip. Both give
// the same result for every text the straight way takes.
namespace lesoplan::detail {

// Reads the words straight from the UTF-8 bytes: lower-case words with «ä»,
// «ö», «ü», «ß», the power words from «Million» up with their capital and
// between blanks, ASCII blanks only, no slip of grammar, and of the ways of
// writing only those of the two writers, and writes all of its reading
// into `lesung`. Gives false for every other text, which the careful way
// has to read; `lesung` is then undefined.
[[nodiscard]] bool geradeLesen(std::string_view utf8, Zahlwortlesung& lesung);

// Reads any text, with the reason why it is no number word.
[[nodiscard]] Zahlwortlesung sorgfaeltigLesen(std::string_view utf8);

} // namespace lesoplan::detail
