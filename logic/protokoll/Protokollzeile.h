// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One line of a pupil's record as a spreadsheet reads it: UTF-8, fields
// separated by «;» and quoted where they must be (RFC 4180), lines ended by
// CR LF. German Excel and LibreOffice Calc take «;» as the list separator
// and the comma as the decimal sign, so the seconds are written «3,5».

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lesoplan {

struct Protokolleintrag {
    // ISO 8601 with the offset from UTC, e.g. «2026-03-02T08:15:30+01:00».
    std::string zeit;
    std::string name;
    // The exercise's name: «lesen», «hoeren», «schreiben» or another's.
    std::string uebung;
    // «Lesoplan» or «Duden».
    std::string schreibweise;
    // The task's digits in groups of three, «12 345».
    std::string aufgabe;
    // As the pupil typed it.
    std::string antwort;
    bool richtig = false;
    // The kind of mistake's name; empty when right.
    std::string fehlerart;
    // 1 for the first answer to a task, 2 for the next …
    int versuch = 1;
    // Whether the right answer had been shown before this answer.
    bool loesungGezeigt = false;
    // From the task shown to this answer, in tenths of a second.
    std::int64_t zehntelsekunden = 0;
    // Whether the task is a number missed before that has come back: its
    // tries count afresh from 1. The last column, which records written
    // before it lack; they read as no repeat.
    bool wiederholung = false;

    friend bool operator==(const Protokolleintrag&, const Protokolleintrag&) = default;
};

// The header line, with its line end.
[[nodiscard]] std::string_view protokollkopf();

// The byte order mark that makes Excel read the file as UTF-8, not as the
// code page of the PC; it stands before the header only.
inline constexpr std::string_view ProtokollBom = "\xEF\xBB\xBF";

// One field as written: quoted when it holds «;», a quote or a line break.
// A text that a spreadsheet would take for a formula (it begins with «=»,
// «+», «-», «@», a tab or CR) gets an apostrophe in front, and so does one
// that begins with an apostrophe, so that reading it back is exact.
[[nodiscard]] std::string protokollfeld(std::string_view text);

// The whole line with its line end.
[[nodiscard]] std::string protokollzeile(const Protokolleintrag& eintrag);

// The local time of `sekunden` since 1970 as `Zeit` shows it.
[[nodiscard]] std::string protokollzeit(std::int64_t sekunden);

// What reading a record gives: its lines, and whether it was one at all.
struct GelesenesProtokoll {
    std::vector<Protokolleintrag> eintraege;
    // Empty when the text is a record; otherwise why not, in German.
    std::string fehler;
    // Lines that could not be read (a damaged line in the middle); they are
    // left out, each on its own: the lines after it are read as ever. A
    // last line without its line end is a line being written when the game
    // stopped: it is left out without counting, and abgerissen tells.
    std::size_t schadhafteZeilen = 0;
    bool abgerissen = false;
    // What a spreadsheet made of the file and the reading undid, in German,
    // each a few words («aus Windows-1252 gelesen»); empty for a record as
    // the game writes it. None of it changes a figure.
    std::vector<std::string> angepasst;
};

// Reads a record's text. A text whose first line is not the header is no
// record; the header without its last column «Wiederholung», as records
// had it before, is one, and so is a header with further columns after it,
// which are passed over in every line.
//
// What a spreadsheet writes when the record was opened and saved again is
// read too: Windows-1252 instead of UTF-8, «,» or a tab between the
// fields, lines ended by CR alone, every field quoted or none, the truth
// values WAHR and FALSCH (or TRUE and FALSE) for «richtig» and «falsch»,
// and tasks with their digits not or otherwise grouped. A text that is
// neither UTF-8 nor Windows-1252 is no record.
[[nodiscard]] GelesenesProtokoll protokollLesen(std::string_view text);

} // namespace lesoplan
