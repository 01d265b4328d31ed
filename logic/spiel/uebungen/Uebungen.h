// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every exercise the game knows, in the order the help names them: the one
// list of them. The values of «Uebung=», the options and their help are
// taken from it, so that an exercise is added by its class and its line in
// alleUebungen().

#include <string_view>
#include <vector>

#include "Einstellungen.h"
#include "Uebungsform.h"

namespace lesoplan {

[[nodiscard]] const std::vector<const Uebungsform*>& alleUebungen();
// The exercise for `uebung`; the classic game for a value no exercise has.
[[nodiscard]] const Uebungsform& uebungsform(Uebung uebung);
// The exercise whose name is `name`, as the settings and options give it;
// none for a name no exercise has.
[[nodiscard]] const Uebungsform* uebungsformNamens(std::string_view name);
// The spelling the exercise's words are shown, said and judged in: the
// teacher's, else the exercise's own.
[[nodiscard]] Wortschreibung wortschreibung(const Einstellungen& einstellungen);

} // namespace lesoplan
