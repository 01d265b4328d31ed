// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's overview of a class's records: for each pupil how much was
// practised, how much was right at once, which kinds of mistakes and which
// numbers; for the class which kinds of mistakes are common and who makes
// them most.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "Protokollsammlung.h"

namespace lesoplan {

// A name and how often.
using Haeufigkeit = std::pair<std::string, std::size_t>;

// How many numbers most often wrong, and how many pupils per kind of
// mistake, the overview names.
inline constexpr std::size_t GezeigteFalscheZahlen = 5;
inline constexpr std::size_t GezeigteSchueler = 3;

struct Schuelerbild {
    std::string name;
    std::size_t sitzungen = 0;
    // A task is each first try: later tries at it, and a missed number
    // that came back, are the same task.
    std::size_t aufgaben = 0;
    std::size_t antworten = 0;
    std::size_t sofortRichtig = 0;
    // How many wrong answers of each kind, in the order of Klassenbild::arten.
    std::vector<std::size_t> fehler;
    // The tasks answered wrong most often, most first, at most
    // GezeigteFalscheZahlen.
    std::vector<Haeufigkeit> oftFalsch;

    // The share of tasks right at the first try, 0 to 1; 0 without tasks.
    [[nodiscard]] double anteilSofortRichtig() const;
};

struct Klassenbild {
    // Sorted by name.
    std::vector<Schuelerbild> schueler;
    // The kinds of mistakes: those the game tells apart, in its order, then
    // any other a record names.
    std::vector<std::string> arten;
    // Per kind: how many in the whole class, and the pupils with most of
    // it (at most GezeigteSchueler, none with nought).
    std::vector<std::size_t> summen;
    std::vector<std::vector<Haeufigkeit>> meiste;
    // What reading the records passed over or read back otherwise, one
    // German line each (Protokollsammlung::warnungen): the overview says it
    // beside its figures.
    std::vector<std::string> hinweise;
};

[[nodiscard]] Klassenbild klasseAuswerten(const std::vector<Protokollsitzung>& sitzungen);
// The same, with the collection's warnings as hinweise.
[[nodiscard]] Klassenbild klasseAuswerten(const Protokollsammlung& sammlung);

// One row per pupil, as a spreadsheet with German settings reads it (the
// records' own form: UTF-8, «;», CR LF, the decimal comma). Hinweise
// follow after an empty row, one a row under the heading «Hinweis».
[[nodiscard]] std::string klassenbildAlsCsv(const Klassenbild& bild);

// «83,3 %».
[[nodiscard]] std::string prozent(double anteil);

} // namespace lesoplan
