// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Angabentafel.h"
#include "Einstellungen.h"

// What the game's command line asks for. Its options win over the
// settings file.
struct Befehlszeile {
    std::optional<lesoplan::Stellenbereich> stellen;
    // Tasks from 1 to this number; replaces the file's range like `stellen`.
    std::optional<std::uint64_t> zahlenraum;
    std::optional<lesoplan::Nullanteil> nullen;
    bool duden = false;
    // The Duden's words with «ss» for «ß», as Swiss schools write them.
    bool schweiz = false;
    // The exercise named by its option, such as «--hoeren» (alleUebungen()).
    std::optional<lesoplan::Uebung> uebung;
    // Darker instructions and labels.
    bool kontrast = false;
    // How the voice says the tasks: its pace, each new task twice as in a
    // dictation, the places in order («zwanzigeins»).
    std::optional<lesoplan::Sprechtempo> sprechtempo;
    bool diktat = false;
    bool zehneins = false;
    // The task box at reading size, or as it always was.
    std::optional<lesoplan::Schrift> schrift;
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
    std::vector<lesoplan::Befehlswahl> angaben;

    void anwenden(lesoplan::Einstellungen& einstellungen) const;
};

// The command line read, or the exit status and the text for the program
// to print before it ends: the help or version on standard output (status
// 0), a usage error on standard error (status 2).
struct Befehlszeilenergebnis {
    Befehlszeile befehlszeile;
    std::optional<int> ende;
    std::string text;
};

// `argumente` as QCoreApplication gives them, without Qt's own options.
[[nodiscard]] Befehlszeilenergebnis befehlszeileLesen(const QStringList& argumente);

// Whether the raw arguments ask only for the help or the version, which
// need no display: that answer, else nothing.
[[nodiscard]] std::optional<Befehlszeilenergebnis> hilfeOhneAnzeige(int argc, char** argv);
