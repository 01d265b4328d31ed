// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Angabentafel.h"
#include "Einstellungen.h"

namespace lesoplan {

// What the game's options ask for, as values: the front end reads them
// (the desktop from its command line, Befehlszeile.h); the session merges
// them into the settings, and they win over the settings file.
struct Befehlsoptionen {
    std::optional<Stellenbereich> stellen;
    // Tasks from 1 to this number; replaces the file's range like `stellen`.
    std::optional<std::uint64_t> zahlenraum;
    std::optional<Nullanteil> nullen;
    bool duden = false;
    // The Duden's words with «ss» for «ß», as Swiss schools write them.
    bool schweiz = false;
    // The exercise named by its option, such as «--hoeren» (alleUebungen()).
    std::optional<Uebung> uebung;
    // Darker instructions and labels.
    bool kontrast = false;
    // How the voice says the tasks: its pace, each new task twice as in a
    // dictation, the places in order («zwanzigeins»).
    std::optional<Sprechtempo> sprechtempo;
    bool diktat = false;
    bool zehneins = false;
    // The task box at reading size, or as it always was.
    std::optional<Schrift> schrift;
    // How large the windows are drawn, in per cent.
    std::optional<int> groesse;
    // Where the record goes, as an absolute path in UTF-8.
    std::optional<std::string> protokoll;
    // Missed numbers come back, also in the reading game.
    bool wiederholen = false;
    // The place-value table after a wrong number, also in the reading game.
    bool stellenwerttafel = false;
    // Every setting the command line chose, as the table of settings reads
    // it: also those of an option without a field here.
    std::vector<Befehlswahl> angaben;

    // The settings file's values with these options over them.
    void anwenden(Einstellungen& einstellungen) const;
};

} // namespace lesoplan
