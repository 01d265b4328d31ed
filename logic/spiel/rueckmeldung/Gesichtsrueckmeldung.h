// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Rueckmeldeform.h"

namespace lesoplan {

// The picture, and how often it has been drawn: each drawing paints over
// the last, as the classic canvas did, also with the same face.
struct Gesichtsansicht {
    Bild bild = Bild::Keines;
    std::uint64_t zeichnungen = 0;
    friend bool operator==(const Gesichtsansicht&, const Gesichtsansicht&) = default;
};

// The picture as a front end or a script names it: "keines", "frage",
// "lachen" or "trauer".
[[nodiscard]] std::string_view bildKennung(Bild bild);

// The classic feedback: a question disc while a task waits, a smiling or
// a frowning face after an answer. Always shown; the game decides which
// face, as the classic game did.
class Gesichtsrueckmeldung : public Rueckmeldeform {
public:
    [[nodiscard]] bool gewaehlt(const Einstellungen& einstellungen) const override;
    void eintragen(const Spiel& spiel, Rueckmeldeteile& teile) const override;
    // «Richtig!» or «Falsch.» begins every answer's message already.
    [[nodiscard]] std::string ansage(const Spiel& spiel) const override;
};

} // namespace lesoplan
