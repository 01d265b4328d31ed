// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every exercise the game knows, in the order the help names them.

#include <vector>

#include "Einstellungen.h"
#include "Uebungsform.h"

namespace lesoplan {

[[nodiscard]] const std::vector<const Uebungsform*>& alleUebungen();
// The exercise for `uebung`; the classic game for a value no exercise has.
[[nodiscard]] const Uebungsform& uebungsform(Uebung uebung);
// The spelling the exercise's words are shown, said and judged in: the
// teacher's, else the exercise's own.
[[nodiscard]] Wortschreibung wortschreibung(const Einstellungen& einstellungen);

} // namespace lesoplan
