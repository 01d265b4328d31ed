// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A session's record file. Each line is on the disk before the next answer
// can be given: written with one system call and synced, so that a killed
// game or a pulled plug loses at most the line being written. A file is
// never overwritten, and never made writable for everybody.
//
// When the folder cannot take a line (a server gone, a full disk, a file
// size limit), the lines it lacks go at once into a file of the same name
// in the replacement folder, so that a game killed during the outage loses
// nothing already answered; once the folder has them all again, that copy
// is removed. A write past the file size limit fails as a full disk does,
// instead of ending the game.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Dateien.h"

namespace lesoplan {

class Protokolldatei {
public:
    // Makes `stamm`.csv in `ordner` (or `stamm`_2.csv … when that exists)
    // and writes the header. Whether that worked, offen() tells and
    // startmeldung() says why not. Lines that cannot be written in `ordner`
    // go to `ersatzordner` at once.
    Protokolldatei(std::filesystem::path ordner, std::string stamm, std::filesystem::path ersatzordner);
    ~Protokolldatei();
    Protokolldatei(const Protokolldatei&) = delete;
    Protokolldatei& operator=(const Protokolldatei&) = delete;

    [[nodiscard]] bool offen() const { return aktiv_; }
    // In German, naming the folder; empty when the file was made.
    [[nodiscard]] const std::string& startmeldung() const { return startmeldung_; }
    // The file being written; empty while there is none.
    [[nodiscard]] const std::filesystem::path& pfad() const { return pfad_; }

    // Appends one line (with its line end) and writes every line not yet
    // written. When the file has gone from its folder (a server gone, a
    // folder removed), the whole session is written into a new file as soon
    // as the folder takes one again.
    void anhaengen(std::string zeile);
    // Tries once more; what still could not be written goes to the
    // replacement folder. Gives a German message saying where, or that it
    // was lost; empty when all is in its place. Later calls do nothing.
    [[nodiscard]] std::string abschliessen();

    // How many lines wait to be written.
    [[nodiscard]] std::size_t ausstehend() const { return zeilen_.size() - geschrieben_; }
    // Where the lines the folder lacks are kept meanwhile; empty while it
    // has them all.
    [[nodiscard]] const std::filesystem::path& ersatzpfad() const { return ersatzpfad_; }
    // For the teacher, in German, once each time it changes: where the
    // lines are kept since the folder failed, or that it has them all
    // again; empty when nothing changed since the last call.
    [[nodiscard]] std::string neueMeldung();

private:
    bool anlegen(const std::filesystem::path& ordner, std::string& fehler);
    bool anlegenIn(Anhangdatei& datei, const std::filesystem::path& ordner, std::filesystem::path& pfad,
                   std::string& fehler);
    bool nachziehen();
    // Whether the replacement file holds every line the folder lacks.
    bool ersatzNachziehen();
    void ersatzEntfernen();
    void schliessen();

    std::filesystem::path ordner_;
    std::string stamm_;
    std::filesystem::path ersatzordner_;
    std::filesystem::path pfad_;
    std::string startmeldung_;
    bool aktiv_ = false;
    // A line that failed half-way is cut off again, so that no later line
    // follows a torn one.
    Anhangdatei datei_;
    std::vector<std::string> zeilen_;
    // How many of zeilen_ are in the open file.
    std::size_t geschrieben_ = 0;
    // Why the folder took no line, for the teacher.
    std::string grund_;
    // The lines from ersatzAb_ to ersatzBis_ are in the replacement file.
    std::unique_ptr<Anhangdatei> ersatz_;
    std::filesystem::path ersatzpfad_;
    std::size_t ersatzAb_ = 0;
    std::size_t ersatzBis_ = 0;
    // Why the replacement folder took no file; empty when it is no folder.
    std::string ersatzgrund_;
    std::string meldung_;
    // What meldung_ last said, so that it is not said again.
    std::string gemeldet_;
};

} // namespace lesoplan
