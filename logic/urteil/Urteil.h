// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What an exercise found about one answer, as data: right or wrong, the
// kind of mistake and where it is. The sentences a pupil reads are made
// from it in one place (Meldungen.h), so that a window, a record or a
// table of places can each take what it needs without reading German.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Einstellungen.h"
#include "WorteInZahl.h"
#include "Ziffernfehler.h"

namespace lesoplan {

// What is wrong with an answer, in the order an exercise looks for it.
enum class Fehlerart : std::uint8_t {
    Keiner, // the answer is right
    // The answer stands for another number than the task's, in every
    // exercise; which kind of slip it is, is in `ziffern`. Where digits
    // are asked for, letters among them are such a slip too.
    FalscheZahl,
    // The writing exercise: no number read from the words.
    InZiffern,    // digits typed where words were asked for
    KeinZahlwort, // the reader's reason is in `lesefehler`
    // The writing exercise: the right number in a form that is not accepted.
    Grammatik,    // a slip such as «zwei Million», in `grammatik`
    Schreibweise, // a way of writing in `merkmal`; without one, no telling which
};

struct Urteil {
    bool richtig = false;
    Fehlerart art = Fehlerart::Keiner;
    // The task's digits and the answer's, without blanks or dots; the
    // answer's are empty where no number was read from it.
    std::string erwartet;
    std::string gegeben;
    // For another number: the kind of slip and the places it concerns.
    Ziffernbefund ziffern;
    // Where in the answer the words go wrong, where the reader tells it.
    std::optional<Textstelle> stelle;
    // The writing exercise: the spelling that was asked for, and what was
    // found against it.
    Wortschreibung schreibweise = Wortschreibung::Lesoplan;
    std::optional<Merkmal> merkmal;
    std::optional<Lesefehler> lesefehler;
    std::optional<Grammatikhinweis> grammatik;
    // The power word a mistake is about as a pupil looks it up, «Million»
    // or «Milliarde», where the mistake is in one.
    std::string stufenwort;

    explicit operator bool() const { return richtig; }
};

// The verdict on the digits `gegeben` for the task's digits `erwartet`
// (digits only, neither with blanks): right when they are the same, else
// another number and the kind of slip.
// The kind by its name in the code, "Keiner", "FalscheZahl" …, as a front
// end or a script names it.
[[nodiscard]] std::string_view fehlerartKennung(Fehlerart art);

[[nodiscard]] Urteil ziffernBeurteilen(std::string_view erwartet, std::string_view gegeben);

// The verdict on an answer typed where digits are asked for, as typed
// (UTF-8), for the task's digits `erwartet`. Only its digits count,
// whatever stands between them; a wrong answer with letters in it, such as
// «zwölf», is «Buchstaben»: the number was written in words.
[[nodiscard]] Urteil ziffernantwortBeurteilen(std::string_view erwartet, std::string_view getippt);

} // namespace lesoplan
