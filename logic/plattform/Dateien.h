// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Looking at, reading and appending to files as the programs need it: a
// pipe or a device is never opened by mistake, and a new file is never made
// through a link that someone planted. Every failure is an errno value for
// Systemfehler.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Dateiart.h"

namespace lesoplan {

struct Dateiinfo {
    Dateiart art = Dateiart::Sonstige;
    // In bytes; of a plain file only.
    std::uintmax_t groesse = 0;
};

// What `pfad` names, its links followed, or with `verknuepfungFolgen` false
// a last link itself. Returns 0 or the errno value: ENOENT or ENOTDIR when
// nothing is there.
[[nodiscard]] int dateiAnsehen(const std::filesystem::path& pfad, Dateiinfo& info, bool verknuepfungFolgen = true);

// A file open for reading, closed with the object. Opening neither waits
// for the writer of a pipe nor makes a terminal the program's own, so that
// a name that turns out to be no plain file does no harm before info()
// tells what it is.
class Lesedatei {
public:
    Lesedatei() = default;
    ~Lesedatei();
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;

    // 0 or the errno value.
    [[nodiscard]] int oeffnen(const std::filesystem::path& pfad);
    // What the open file is, whatever its name has become meanwhile.
    [[nodiscard]] int info(Dateiinfo& info) const;
    // Up to `groesse` bytes, going on after interruptions: how many, 0 at
    // the end; on failure 0 and the errno value in `fehler`, else 0 there.
    [[nodiscard]] std::size_t lesen(char* ziel, std::size_t groesse, int& fehler) const;

private:
    int datei_ = -1;
};

// A file that only grows, line by line, each line on the disk before the
// call returns. Closed with the object.
class Anhangdatei {
public:
    Anhangdatei() = default;
    ~Anhangdatei();
    Anhangdatei(const Anhangdatei&) = delete;
    Anhangdatei& operator=(const Anhangdatei&) = delete;

    // Makes the new file `pfad`, read and written by the user and his group
    // (the umask takes away more), and opens it: never over anything of
    // that name, a link included. Returns 0 or the errno value, EEXIST when
    // the name is taken.
    [[nodiscard]] int anlegen(const std::filesystem::path& pfad);
    [[nodiscard]] bool offen() const { return datei_ >= 0; }
    // Writes `daten` at the end with one call and syncs it to the disk. On
    // failure cuts the file back to its size after the last piece that was
    // written whole, so that nothing torn stays behind. Returns 0 or the
    // errno value.
    [[nodiscard]] int anhaengen(std::string_view daten);
    // Whether `pfad` still names the open file: written to a file removed
    // with its folder, a line would be lost without an error.
    [[nodiscard]] bool heisstNoch(const std::filesystem::path& pfad) const;
    void schliessen();

private:
    int datei_ = -1;
    // The file's size after its last complete piece.
    std::uintmax_t groesse_ = 0;
};

// Makes each missing folder of `ordner`, readable by the user alone.
// Whether `ordner` is a folder afterwards.
[[nodiscard]] bool ordnerAnlegen(const std::filesystem::path& ordner);

// Removes the file `pfad`, if it can.
void dateiEntfernen(const std::filesystem::path& pfad);

} // namespace lesoplan
