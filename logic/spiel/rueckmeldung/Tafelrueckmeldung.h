// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "Rueckmeldeform.h"

namespace lesoplan {

// The place-value table after a wrong number: both numbers as plain
// digits, and the one sentence on the kind of slip.
struct Tafelansicht {
    std::string richtig;
    std::string antwort;
    std::string satz;
    friend bool operator==(const Tafelansicht&, const Tafelansicht&) = default;
};

// After a wrong number, the pupil's digits above the right ones, each
// under its place, the places where they differ marked (abweichendeStellen
// in Stellenwerte.h), with a sentence on the kind of slip: the exercise's
// own (Uebungsform::tafelsatz). Shown until the next task or a right
// answer, where the settings ask for it (Rueckmeldung=).
class Tafelrueckmeldung : public Rueckmeldeform {
public:
    [[nodiscard]] bool gewaehlt(const Einstellungen& einstellungen) const override;
    void eintragen(const Spiel& spiel, Rueckmeldeteile& teile) const override;
    // The sentence: the table shows the slip by its places, the sentence
    // says what it was, for a listener too.
    [[nodiscard]] std::string ansage(const Spiel& spiel) const override;
};

} // namespace lesoplan
