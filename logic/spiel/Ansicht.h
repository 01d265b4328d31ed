// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everything the main window shows of the game at one moment, as one value:
// a window shows the whole of it from one place after every step, and no
// handler needs to know which part a step changed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rueckmeldung/Rueckmeldeteile.h"
#include "Spiel.h"

namespace lesoplan {

// The control that says the task again: shown where the listening exercise
// was chosen, locked with the reason as its hint once there is no voice.
struct Hoerknopfansicht {
    bool sichtbar = false;
    bool moeglich = true;
    std::string hinweis;
    friend bool operator==(const Hoerknopfansicht&, const Hoerknopfansicht&) = default;
};

struct Ansicht {
    // The task box's lines, and which task they belong to: a new task is
    // shown afresh even where its lines are those of the last one.
    std::vector<std::string> aufgabenZeilen;
    std::uint64_t aufgabe = 0;
    std::string ergebnis;
    std::string richtig;
    std::string falsch;

    bool okMoeglich = false;
    bool naechsteMoeglich = false;
    bool loesungSichtbar = false;
    bool loesungMoeglich = true;

    // The exercise's instructions and the answer field's length. While a
    // missed number has come back and is not yet answered, the second line
    // says so instead.
    std::string anweisung;
    std::string zweiteAnweisung;
    std::size_t antwortgrenze = 0;
    // The answer is typed in words, in the field that wraps them, not in
    // the classic one.
    bool antwortInWorten = false;

    // What each feedback form the settings ask for shows: the face, the
    // place-value table … (rueckmeldung/Rueckmeldungen.h).
    Rueckmeldeteile rueckmeldung;

    // What a screen reader learns that the screen shows by its place.
    std::string aufgabeBeschreibung;
    std::string antwortfeldName;
    std::string antwortfeldBeschreibung;
    std::string aufgabeVorlesen;
    std::string richtigName;
    std::string falschName;

    // Left as the window was made until the settings are known or the
    // voice is found missing (Sitzung).
    std::optional<Hoerknopfansicht> hoerknopf;

    friend bool operator==(const Ansicht&, const Ansicht&) = default;
};

[[nodiscard]] Ansicht ansichtVon(const Spiel& spiel);

} // namespace lesoplan
