// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A printable A4 worksheet: numbers in German words to write in digits, and
// its answer key.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Arbeitsblattaufruf.h"

namespace arbeitsblatt {

// One task as the game shows it, in UTF-8: the number grouped with blanks
// («12 000 305») and its words.
struct Aufgabe {
    std::string zahl;
    std::string worte;
};

// Draws the tasks with the game's generator; the same seed, the same tasks.
std::vector<Aufgabe> ziehen(std::size_t anzahl, std::optional<std::uint32_t> keim);

// The sheet, then on a new page the key. Needs a QGuiApplication for fonts.
QByteArray alsPdf(const std::vector<Aufgabe>& aufgaben);

// Writes the PDF into the file (see inDateiSchreiben), or without a file to
// standard output. Returns what went wrong, in German, or nothing.
std::optional<std::string> speichern(const QByteArray& pdf, const std::optional<std::string>& datei);

} // namespace arbeitsblatt
