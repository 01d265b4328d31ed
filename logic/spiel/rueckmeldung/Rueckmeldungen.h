// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every kind of feedback the game knows, in the order the view state
// holds their parts: the one list of them. A form is added by its class
// and its line in alleRueckmeldeformen(), and, where it shows something,
// by its widget in the window.

#include <string>
#include <vector>

#include "Rueckmeldeform.h"
#include "Rueckmeldeteile.h"

namespace lesoplan {

[[nodiscard]] const std::vector<const Rueckmeldeform*>& alleRueckmeldeformen();
// The parts of every form the game's settings ask for, as the game stands.
[[nodiscard]] Rueckmeldeteile rueckmeldeteileVon(const Spiel& spiel);
// What those forms tell a listener after an answer, one after the other,
// each with a blank in front; empty where none tells anything.
[[nodiscard]] std::string rueckmeldeansage(const Spiel& spiel);

} // namespace lesoplan
