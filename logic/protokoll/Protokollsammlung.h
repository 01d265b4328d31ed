// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The records a teacher hands to the overview or to a sheet of mistakes:
// one file, or every record in a folder. What is not a record, or is
// damaged, is passed over with a warning that names it; nothing is ever
// written.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Protokollzeile.h"

namespace lesoplan {

// No record of a school year comes near this: 10 000 answers take about
// one MiB. A bigger file is no record and is not read.
inline constexpr std::uintmax_t GroessteProtokolldatei = std::uintmax_t{64} << 20;

// One session as its record file tells it.
struct Protokollsitzung {
    std::filesystem::path datei;
    std::vector<Protokolleintrag> eintraege;
};

struct Protokollsammlung {
    // Each record with at least one answer, in the order of the file names.
    std::vector<Protokollsitzung> sitzungen;
    // One German line each, naming the file, without a full stop: what
    // was passed over (files, lines) and what was read back from a
    // spreadsheet's form. The overview prints them.
    std::vector<std::string> warnungen;
    // Why nothing could be read at all (no such file or folder, no record
    // in it); empty otherwise.
    std::string fehler;
};

// Reads `pfad`, a record or a folder of records; sub-folders are not
// entered. A folder without any record is an error, and so is a single
// file that is none.
[[nodiscard]] Protokollsammlung protokolleSammeln(const std::filesystem::path& pfad);

// The names of the pupils in the records, each once, sorted.
[[nodiscard]] std::vector<std::string> namenIn(const std::vector<Protokollsitzung>& sitzungen);

} // namespace lesoplan
