// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a pupil of eight reads about a wrong answer in the writing exercise:
// one or two short sentences that say how to write it right, and the part
// of the answer they are about, which the answer field selects. The
// commonest misspellings («dreizig», «sechszig», «vierneunzig»,
// «zwanzigvier») get a sentence of their own; everything else the
// verdict's sentence without the counted character, which a child does not
// count. urteilstext (Meldungen.h) keeps the full text for a teacher.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Urteil.h"

namespace lesoplan {

// A part of the answer: its first character counted from 0 and how many
// characters it has (for German text also its place in a QString). An
// empty part is a place, such as the end where a word is missing.
struct Markierung {
    std::size_t zeichen = 0;
    std::size_t laenge = 0;

    friend bool operator==(const Markierung&, const Markierung&) = default;
};

struct Kinderhinweis {
    // UTF-8; empty for a right answer.
    std::string text;
    std::optional<Markierung> markierung;
    // The marked part as typed, and what a screen reader is told of it:
    // «Markiert ist «m» in «millionen».»
    std::string markiert;
    std::string markierungAnsage;

    friend bool operator==(const Kinderhinweis&, const Kinderhinweis&) = default;
};

// The hint for `urteil`, the verdict on `antwort` (UTF-8) in the writing
// exercise.
[[nodiscard]] Kinderhinweis kinderhinweisGeben(std::string_view antwort, const Urteil& urteil);

} // namespace lesoplan
