// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The writing exercise's judgement of the words a pupil typed for a task
// given in digits, and what he is told about a wrong answer.

#include <string>
#include <string_view>

#include "Einstellungen.h"
#include "KurzText.h"

namespace lesoplan {

struct Schreibbewertung {
    bool richtig = false;
    // For a wrong answer one or two sentences in UTF-8 that say what is
    // wrong, and where if the words give a place; empty for a right one.
    std::string hinweis;

    friend bool operator==(const Schreibbewertung&, const Schreibbewertung&) = default;
};

// `antwort` (UTF-8) for the task `zahl` (its digits, grouped or not). Right
// are the task's words in `schreibweise`, with any blanks between the words
// and either case of the first letter; in the game's own spelling the
// Duden's forms count as right too, but not the other way round.
[[nodiscard]] Schreibbewertung ZahlwortBewerten(std::string_view antwort, const KurzText& zahl,
                                                Wortschreibung schreibweise);

} // namespace lesoplan
