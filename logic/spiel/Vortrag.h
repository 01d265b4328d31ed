// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a task is said: in which sentences, and how fast each.

#include <chrono>
#include <string>
#include <vector>

#include "Einstellungen.h"
#include "KurzText.h"

namespace lesoplan {

// One sentence for the voice, in UTF-8, and how long the voice waits
// after it before the next.
struct Satz {
    std::string text;
    Sprechtempo tempo = Sprechtempo::Normal;
    std::chrono::milliseconds pauseDanach{0};
    friend bool operator==(const Satz&, const Satz&) = default;
};

// The wait after a group of a number said at `tempo`. speech-dispatcher
// with espeak-ng adds its own silence at the end and start of a sentence,
// about 0.33 s at the normal pace and 0.54 s when slow, so that a pupil
// hears about half a second between groups at the normal pace and 0.85 s
// when slow: time to write a group down, as in a dictation.
[[nodiscard]] std::chrono::milliseconds gruppenpause(Sprechtempo tempo);

// The sentences for the task `zahl`: each group of a thousand on its own,
// with a pause after it, for espeak-ng pauses only briefly at a comma and
// reads other marks out where a user has it read punctuation. A new task
// in a dictation is said twice, as a teacher dictates: whole, then group
// by group, slowly, so that each can be written down before the next. A
// repeat is said once.
[[nodiscard]] std::vector<Satz> vortrag(const KurzText& zahl, const Einstellungen& einstellungen, bool neueAufgabe);

// The same sentences for a pupil whose screen reader talks through the
// same voice: the groups of the number said whole as one sentence again,
// joined by commas, for the screen reader would otherwise say what it has
// to say in the pauses between them. A dictation's slow groups stay apart.
[[nodiscard]] std::vector<Satz> amStueck(const std::vector<Satz>& saetze);

} // namespace lesoplan
