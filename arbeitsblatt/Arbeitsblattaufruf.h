// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What lesoplan-worte and its worksheet program agree on. The worksheet
// needs Qt's PDF writer, and loading Qt would slow every other call of
// lesoplan-worte by some 15 ms, so the sheet is made by a program of its own
// that lesoplan-worte hands over to:
//
//   lesoplan-arbeitsblatt N KEIM DATEI SCHREIBWEISE STELLEN ART [LINEATUR [VORLESEN]]
//
// with KEIM and DATEI each "-" when not given (the clock; standard output),
// SCHREIBWEISE "spiel" or "duden", STELLEN "VON-BIS" or "-" for the game's
// own lengths, ART the kind of sheet: "lesen", "diktat" or "worte", and
// LINEATUR "1" to "4" for the lines of those school years' exercise books,
// or "-" or nothing for a single line, and VORLESEN how a dictation is read
// aloud (arbeitsblatt::alsText of a Vorlesart; "-" or nothing as usual). Sheets whose tasks lesoplan-worte
// has chosen (a class set, a sheet from a pupil's mistakes) come as
//
//   lesoplan-arbeitsblatt --blaetter DATEI SCHREIBWEISE ART LINEATUR KEIM BLATT …
//
// with each BLATT one argument (blattArgument), and the overview of a
// folder of records as
//
//   lesoplan-arbeitsblatt --auswertung ORDNER DATEI

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The settings' choice of numbers as one argument of the worksheet
// program: the range of digits or «bis» and the Zahlenraum, each with «/»
// and the zeros where they are set; «-» for the classic game's.
[[nodiscard]] inline std::string zahlenwahlText(const lesoplan::Einstellungen& zahlen)
{
    std::string text = zahlen.zahlenraum ? "bis" + std::to_string(*zahlen.zahlenraum)
                       : zahlen.stellen  ? lesoplan::alsText(*zahlen.stellen)
                                         : std::string(Ohne);
    if (zahlen.nullen) {
        text += "/" + std::string(lesoplan::alsText(*zahlen.nullen));
    }
    return text;
}

// What zahlenwahlText wrote, into `zahlen`; false for anything else.
[[nodiscard]] inline bool zahlenwahlLesen(std::string_view text, lesoplan::Einstellungen& zahlen)
{
    if (const std::size_t strich = text.find('/'); strich != std::string_view::npos) {
        zahlen.nullen = lesoplan::nullanteilLesen(text.substr(strich + 1));
        if (!zahlen.nullen) {
            return false;
        }
        text = text.substr(0, strich);
    }
    if (text == Ohne) {
        return true;
    }
    if (text.starts_with("bis")) {
        zahlen.zahlenraum = lesoplan::zahlenraumLesen(text.substr(3));
        return zahlen.zahlenraum.has_value();
    }
    zahlen.stellen = lesoplan::stellenbereichLesen(text);
    return zahlen.stellen.has_value();
}

// Why `anzahl` different tasks cannot be drawn, or nothing: a sheet never
// asks the same task twice.
[[nodiscard]] inline std::optional<std::string> zuWenigeZahlen(std::size_t anzahl,
                                                               const lesoplan::Einstellungen& zahlen)
{
    const std::uint64_t moeglich = lesoplan::Aufgabenquelle(zahlen).moeglicheAufgaben();
    if (moeglich >= anzahl) {
        return std::nullopt;
    }
    const std::string ende = " gibt es nur " + std::to_string(moeglich) + " verschiedene Zahlen, zu wenige für " +
                             std::to_string(anzahl) + " Aufgaben ohne Wiederholung";
    if (zahlen.zahlenraum) {
        return "im Zahlenraum bis " + std::to_string(*zahlen.zahlenraum) + ende;
    }
    // The range may come from --stellen or from the settings file.
    const lesoplan::Stellenbereich bereich = lesoplan::aufgabenstellen(zahlen.stellen);
    const std::string laenge = bereich.von == bereich.bis
                                   ? std::to_string(bereich.von) + (bereich.von == 1 ? " Stelle" : " Stellen")
                                   : std::to_string(bereich.von) + " bis " + std::to_string(bereich.bis) + " Stellen";
    return "mit " + laenge + ende;
}

inline constexpr std::string_view ModusBlaetter = "--blaetter";
inline constexpr std::string_view ModusAuswertung = "--auswertung";

// A class set has at most this many sheets.
inline constexpr std::size_t MeisteBlaetter = 100;

// One sheet chosen by lesoplan-worte: its number in a class set, the
// pupil's name, and its tasks' digits.
struct Blattangabe {
    std::optional<std::size_t> nummer;
    std::string name;
    std::vector<std::string> ziffern;
    friend bool operator==(const Blattangabe&, const Blattangabe&) = default;
};

// A name as one line: what would break a line or the argument (control
// characters) becomes a blank.
[[nodiscard]] inline std::string einzeilig(std::string_view name)
{
    std::string zeile(name);
    std::replace_if(
        zeile.begin(), zeile.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, ' ');
    return zeile;
}

// «NUMMER<TAB>NAME<TAB>ZIFFERN ZIFFERN …», NUMMER "-" for none.
[[nodiscard]] inline std::string blattArgument(const Blattangabe& blatt)
{
    std::string argument = blatt.nummer ? std::to_string(*blatt.nummer) : std::string(Ohne);
    argument += '\t' + einzeilig(blatt.name) + '\t';
    for (std::size_t i = 0; i < blatt.ziffern.size(); ++i) {
        argument += (i == 0 ? "" : " ") + blatt.ziffern[i];
    }
    return argument;
}

[[nodiscard]] inline std::optional<Blattangabe> blattArgumentLesen(std::string_view argument)
{
    const std::size_t erster = argument.find('\t');
    const std::size_t zweiter = erster == std::string_view::npos ? erster : argument.find('\t', erster + 1);
    if (zweiter == std::string_view::npos) {
        return std::nullopt;
    }
    Blattangabe blatt;
    const std::string_view nummer = argument.substr(0, erster);
    if (nummer != Ohne) {
        if (nummer.empty() || nummer.size() > 3 || nummer.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        blatt.nummer = static_cast<std::size_t>(std::stoul(std::string(nummer)));
    }
    blatt.name = argument.substr(erster + 1, zweiter - erster - 1);
    std::string_view rest = argument.substr(zweiter + 1);
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view zahl = rest.substr(0, blank);
        if (zahl.empty() || zahl.size() > 18 || zahl.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        blatt.ziffern.emplace_back(zahl);
        rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
    }
    if (blatt.ziffern.empty() || blatt.ziffern.size() > MeisteAufgaben) {
        return std::nullopt;
    }
    return blatt;
}

inline constexpr int ExitFehler = 1;
inline constexpr int ExitAufruf = 2;

} // namespace arbeitsblatt
