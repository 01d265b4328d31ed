// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What lesoplan-worte and its worksheet program agree on. The worksheet
// needs Qt's PDF writer, and loading Qt would slow every other call of
// lesoplan-worte by some 15 ms, so the sheet is made by a program of its own
// that lesoplan-worte hands over to:
//
//   lesoplan-arbeitsblatt N KEIM DATEI SCHREIBWEISE STELLEN ART [LINEATUR]
//
// with KEIM and DATEI each "-" when not given (the clock; standard output),
// SCHREIBWEISE "spiel" or "duden", STELLEN "VON-BIS" or "-" for the game's
// own lengths, ART the kind of sheet: "lesen", "diktat" or "worte", and
// LINEATUR "1" to "4" for the lines of those school years' exercise books,
// or "-" or nothing for a single line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Aufgabenquelle.h"
#include "Einstellungen.h"
#include "Stellenbereich.h"

namespace arbeitsblatt {

inline constexpr std::size_t WenigsteAufgaben = 1;
inline constexpr std::size_t MeisteAufgaben = 40;
inline constexpr std::size_t StandardAufgaben = 20;

inline constexpr std::string_view Programm = "lesoplan-arbeitsblatt";
inline constexpr std::string_view Ohne = "-";

// The game's words, or the standard spelling that a teacher hands out
// (lesoplan::Wortschreibung).
inline constexpr std::string_view SchreibweiseSpiel = "spiel";
inline constexpr std::string_view SchreibweiseDuden = "duden";

// Words to write in digits (the sheet without further option), a dictation
// with empty lines (--diktat), digits to write in words (--worte).
inline constexpr std::string_view ArtLesen = "lesen";
inline constexpr std::string_view ArtDiktat = "diktat";
inline constexpr std::string_view ArtWorte = "worte";

// Why `anzahl` different tasks cannot be drawn, or nothing: a sheet never
// asks the same task twice.
[[nodiscard]] inline std::optional<std::string> zuWenigeZahlen(std::size_t anzahl,
                                                               std::optional<lesoplan::Stellenbereich> stellen)
{
    const lesoplan::Stellenbereich bereich = lesoplan::aufgabenstellen(stellen);
    const std::uint64_t moeglich = lesoplan::MoeglicheZahlen(bereich);
    if (moeglich >= anzahl) {
        return std::nullopt;
    }
    // The range may come from --stellen or from the settings file.
    const std::string laenge = bereich.von == bereich.bis
                                   ? std::to_string(bereich.von) + (bereich.von == 1 ? " Stelle" : " Stellen")
                                   : std::to_string(bereich.von) + " bis " + std::to_string(bereich.bis) + " Stellen";
    return "mit " + laenge + " gibt es nur " + std::to_string(moeglich) + " verschiedene Zahlen, zu wenige für " +
           std::to_string(anzahl) + " Aufgaben ohne Wiederholung";
}

inline constexpr int ExitFehler = 1;
inline constexpr int ExitAufruf = 2;

} // namespace arbeitsblatt
