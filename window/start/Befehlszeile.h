// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

#include "Befehlsoptionen.h"
#include "Einstellungen.h"

// What the game's command line asks for (Befehlsoptionen.h). Its options
// win over the settings file.
using Befehlszeile = lesoplan::Befehlsoptionen;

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
