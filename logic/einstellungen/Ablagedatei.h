// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Einstellungen.h"

// Finding and reading the settings file ABLAGE.INI. Nothing here ever writes
// to a settings file or its folder.
namespace lesoplan {

inline constexpr std::string_view Ablagename = "ABLAGE.INI";

// No real settings file comes near this; a bigger one is refused unread, so
// that a mistake cannot hold up the start.
inline constexpr std::uintmax_t GroessteAblage = std::uintmax_t{1} << 20;

// The environment variables the lookup depends on; absent when not set.
struct Umgebung {
    std::optional<std::string> home;
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> xdgConfigDirs;

    [[nodiscard]] static Umgebung desProzesses();
};

// Where settings files are looked for, in the order they are read: lesoplan
// in each folder of $XDG_CONFIG_DIRS (default /etc/xdg), the school's, its
// last folder first; then beside the executable; then the teacher's own,
// $XDG_CONFIG_HOME/lesoplan (default ~/.config/lesoplan). What a later file
// says wins. Relative paths, in the variables or as `programmordner`, are
// skipped, so that the current folder never decides which file is read.
[[nodiscard]] std::vector<std::filesystem::path> ablageOrte(const std::filesystem::path& programmordner,
                                                            const Umgebung& umgebung);

// The places of ablageOrte where something of that name is: also a folder
// or a broken link, which is then reported rather than passed over.
[[nodiscard]] std::vector<std::filesystem::path> ablagenFinden(const std::filesystem::path& programmordner,
                                                               const Umgebung& umgebung);

// What came of reading one settings file.
struct Ablage {
    // The file that was read; empty when there was none.
    std::filesystem::path pfad;
    // The defaults when the file could not be read.
    Einstellungen einstellungen;
    // The file could not be read at all: «Kann Datei … nicht öffnen» or
    // «Datei … ist zu groß». Otherwise empty.
    std::string dateifehler;
    // Why the file could not be opened or read, in German («Ist ein
    // Verzeichnis», «Keine Berechtigung»); empty for the other file errors.
    // Kept apart, since the game's classic message box shows the message
    // without it.
    std::string dateigrund;
    // Lines in [Aufgaben] that were not understood (Auswertung::meldung).
    std::string inhaltsfehler;
    // The line that set the range of digits (Auswertung::stellenZeile).
    std::size_t stellenZeile = 0;
    // The keys the file sets (Auswertung::angaben).
    std::vector<Angabe> angaben;

    // Each message to show, UTF-8, without a closing full stop; a file that
    // could not be opened with its reason after a colon, unless `mitGrund`
    // is false, as for the game's classic message box.
    [[nodiscard]] std::vector<std::string> meldungen(bool mitGrund = true) const;
};

// Reads the settings file at `pfad`. Nothing there is no error; anything there
// that is not a plain file that can be read (a folder, a pipe, a device, a
// broken link or a loop of links) is reported as not openable. The size is
// checked before anything is read.
[[nodiscard]] Ablage ablageLesen(const std::filesystem::path& pfad);

// What came of reading every settings file found.
struct Ablagen {
    // Key by key from all files (einstellungenSchichten).
    Einstellungen einstellungen;
    // Each file found, in the order read.
    std::vector<Ablage> dateien;
    // The file and line that set the range of digits in the end; empty and
    // 0 when no file sets it.
    std::filesystem::path stellenPfad;
    std::size_t stellenZeile = 0;

    // Every file's messages (Ablage::meldungen), in the order read.
    [[nodiscard]] std::vector<std::string> meldungen(bool mitGrund = true) const;
};

// ablagenFinden, then ablageLesen of each file found, and their settings
// laid on top of each other.
[[nodiscard]] Ablagen ablagenSuchenUndLesen(const std::filesystem::path& programmordner, const Umgebung& umgebung);

} // namespace lesoplan
