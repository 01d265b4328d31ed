// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a task is said: in which sentences, and how fast each.

#include <string>
#include <vector>

#include "Einstellungen.h"
#include "KurzText.h"

namespace lesoplan {

// One sentence for the voice, in UTF-8; the voice pauses between them.
struct Satz {
    std::string text;
    Sprechtempo tempo = Sprechtempo::Normal;
    friend bool operator==(const Satz&, const Satz&) = default;
};

// The sentences for the task `zahl`. Said once, the number is one sentence
// with a pause after each group. A new task in a dictation is said twice,
// as a teacher dictates: whole, then group by group, slowly, so that each
// can be written down before the next. A repeat is said once.
[[nodiscard]] std::vector<Satz> vortrag(const KurzText& zahl, const Einstellungen& einstellungen, bool neueAufgabe);

} // namespace lesoplan
