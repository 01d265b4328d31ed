// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A printable A4 worksheet and its answer key: numbers in German words to
// write in digits, a dictation, or numbers in digits to write in words.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arbeitsblattaufruf.h"
#include "Einstellungen.h"
#include "Lineatur.h"
#include "Stellenbereich.h"
#include "Vorlesart.h"

namespace arbeitsblatt {

// One task as the game shows it, in UTF-8: the number grouped with blanks
// («12 000 305») and its words.
struct Aufgabe {
    std::string zahl;
    std::string worte;
};

// Draws different tasks from the game's task source, with the spelling
// given and the numbers that `zahlen` chooses (its digits, Zahlenraum and
// zeros); the same seed, the same tasks. There must be at least `anzahl`
// numbers to draw (zuWenigeZahlen).
std::vector<Aufgabe> ziehen(std::size_t anzahl, std::optional<std::uint32_t> keim,
                            lesoplan::Wortschreibung schreibweise = lesoplan::Wortschreibung::Lesoplan,
                            const lesoplan::Einstellungen& zahlen = {});

// The tasks of these digits (without blanks), in that order.
std::vector<Aufgabe> aufgabenZu(const std::vector<std::string>& ziffern,
                                lesoplan::Wortschreibung schreibweise = lesoplan::Wortschreibung::Lesoplan);

enum class Blattart {
    Lesen,  // the words printed, lines to write the digits on
    Diktat, // numbered empty lines; the key holds what the teacher reads aloud
    Worte,  // the digits printed, lines long enough for their words
};

// ArtLesen, ArtDiktat or ArtWorte of the argument protocol, or nothing.
[[nodiscard]] inline std::optional<Blattart> blattartLesen(std::string_view text)
{
    if (text == ArtLesen) {
        return Blattart::Lesen;
    }
    if (text == ArtDiktat) {
        return Blattart::Diktat;
    }
    if (text == ArtWorte) {
        return Blattart::Worte;
    }
    return std::nullopt;
}

// The sheet, its tasks spread evenly over as few pages as they need, each
// page with name, date and its number; then on pages of its own the key,
// with the words too on a dictation's and on a sheet of words. The lines to
// write on are ruled as the Lineatur of that number (1 to 4), or without
// one as a single line. A dictation's key says how to read it aloud where
// that is set (`vorlesart`). Needs a QGuiApplication for fonts.
QByteArray alsPdf(const std::vector<Aufgabe>& aufgaben, Blattart art = Blattart::Lesen,
                  std::optional<int> lineatur = std::nullopt, const Vorlesart& vorlesart = {});

// One sheet of several in one file: its tasks, and whose it is.
struct Blatt {
    std::vector<Aufgabe> aufgaben;
    // Its number in a class set, beside the title of each of its pages and
    // on its key; none for a sheet on its own.
    std::optional<std::size_t> nummer;
    // The pupil's name, on the name line and on the key; empty leaves the
    // line to write on.
    std::string name;
};

// The sheets one after the other, each as alsPdf draws one, then all their
// keys, each titled with its sheet's number and name.
QByteArray alsPdf(const std::vector<Blatt>& blaetter, Blattart art = Blattart::Lesen,
                  std::optional<int> lineatur = std::nullopt, const Vorlesart& vorlesart = {});

// Gives the PDF the date it says it was made, `sekunden` after the start
// of 1970 in UTC, so that the same sheet is the same file byte for byte.
// Qt's PDF writer takes its date from the clock and has no way to be told
// another; this replaces that date with one of the same length, which
// leaves every offset in the file as it is. Returns false when the PDF
// holds no date in the form the writer uses with TZ=UTC, or the time has
// no four-digit year.
[[nodiscard]] bool erstellungszeitSetzen(QByteArray& pdf, std::int64_t sekunden);

// Writes the PDF into the file (see inDateiSchreiben), or without a file to
// standard output. Returns what went wrong, in German, or nothing.
std::optional<std::string> speichern(const QByteArray& pdf, const std::optional<std::string>& datei);

} // namespace arbeitsblatt
