// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What makes one kind of feedback differ from another: whether the
// settings ask for it, what it shows of the game as it stands, and what a
// listener hears of it after an answer. The game keeps the verdict, the
// phase and the picture; a form holds no state of its own and reads them
// from the game whenever the view state is made.

#include <string>

#include "Einstellungen.h"
#include "Rueckmeldeteile.h"
#include "Spiel.h"

namespace lesoplan {

class Rueckmeldeform {
public:
    virtual ~Rueckmeldeform() = default;

    // Whether the window shows it under these settings.
    [[nodiscard]] virtual bool gewaehlt(const Einstellungen& einstellungen) const = 0;
    // Its part of the view state as the game stands, set into `teile`;
    // nothing where it shows nothing now.
    virtual void eintragen(const Spiel& spiel, Rueckmeldeteile& teile) const = 0;
    // What a screen reader says of it after an answer, besides the verdict
    // and the scores; empty where it shows nothing to be told.
    [[nodiscard]] virtual std::string ansage(const Spiel& spiel) const = 0;
};

} // namespace lesoplan
