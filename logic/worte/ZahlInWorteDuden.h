// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "KurzText.h"

namespace lesoplan {

// The words of the text's digits (up to 60) as the Duden writes them, for
// worksheets a teacher hands out: a number below a million is one word
// («eintausendeins»), «ein» before «tausend» («einhunderteintausend»),
// «eine» before a power word («einhunderteine Millionen»), «Sextillion» for
// 10^36, and one blank between a power word and its neighbours, none at the
// end. The game's own words (ZahlInWorte) keep their spelling.
//
// One line of Windows-1252 characters, which may be longer than a KurzText;
// cp1252::nachUtf8 makes it UTF-8 for anything outside the logic.
// Texts without digits, with more than 60 digits and zero get the same
// words as from the game's writer. Replaces what `zeile` held.
void ZahlInWorteDuden(const KurzText& text, std::string& zeile);

[[nodiscard]] std::string ZahlInWorteDuden(const KurzText& text);

} // namespace lesoplan
