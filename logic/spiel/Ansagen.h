// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told, in UTF-8: the controls' names that the
// screen does not show, and what is said once after each step of the game,
// all written for the ear (see Vorlesetext.h): no mark that is read out as
// a word, no number that is misread.
// A pupil who cannot see the window learns from these alone what a seeing
// pupil reads off the labels and the faces.

#include <string>

#include "Einstellungen.h"
#include "Spiel.h"

namespace lesoplan {

// The task box: what it holds in the exercise.
[[nodiscard]] std::string aufgabeBeschreibung(const Uebung& uebung);

// The answer field: the digits or, in the writing exercise, the words.
[[nodiscard]] std::string antwortfeldName(const Uebung& uebung);

// One short sentence: what to do there.
[[nodiscard]] std::string antwortfeldBeschreibung(const Uebung& uebung);

// The task box as one text, whatever its lines, written for the ear.
[[nodiscard]] std::string aufgabeVorlesen(const Spiel& spiel);

// The score labels, from the first task on; the labels themselves stay
// empty until the first answer.
[[nodiscard]] std::string richtigName(const Spiel& spiel);
[[nodiscard]] std::string falschName(const Spiel& spiel);

// The feedback picture: «Frage», «richtig» or «falsch»; empty before the
// first task.
[[nodiscard]] std::string bildName(Bild bild);

// Said after Ok: right or wrong, in the writing exercise what was wrong,
// and the scores.
[[nodiscard]] std::string ansageNachAntwort(const Spiel& spiel);
// Said after «Ergebnis zeigen»: the right answer, in the writing exercise
// its words.
[[nodiscard]] std::string ansageNachLoesung(const Spiel& spiel);
// Said when a task appears: the task box as one text.
[[nodiscard]] std::string ansageNeueAufgabe(const Spiel& spiel);

// Said for a fault in a settings file, which the box shows in full: it is
// for the teacher, and the pupil need not sit through its path and lines
// at every start.
[[nodiscard]] std::string ansageEinstellungsfehler();

} // namespace lesoplan
