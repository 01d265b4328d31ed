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

} // namespace lesoplan
