// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <stdexcept>

// A settings file that is there but cannot be read.
class Dateifehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the settings file at `pfad`, if there is one, line by line and drops
// every line: nothing in it is used yet. Throws Dateifehler when the file
// cannot be opened or read, or holds a line of 4096 bytes or more.
void ablageDurchlesen(const QString& pfad);
