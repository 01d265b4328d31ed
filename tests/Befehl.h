// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the lesoplan-worte program as a teacher's script would, each test in
// a folder of its own.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "Zwischenordner.h"

namespace {

struct Lauf {
    std::string ausgabe;
    std::string fehler;
    int status;
};

std::string lesen(const std::filesystem::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// Whether the test may do what only root may: run commands as other users,
// give files away, make device nodes, mount file systems of its own.
inline bool alsRoot()
{
    return ::geteuid() == 0;
}

class WorteBefehl : public testing::Test {
protected:
    void SetUp() override
    {
        // A fresh folder of its own, whatever the test is called: the names
        // of parameterised tests hold slashes. Where the test may run
        // commands as other users (only root may), they must reach it.
        ordner_.emplace("lesoplan-worte-test", alsRoot() ? ablageFuerAlle() : std::filesystem::temp_directory_path());
        ASSERT_FALSE(ordner_->pfad().empty());
        verzeichnis_ = ordner_->pfad();
    }
    void TearDown() override
    {
        fuerAndere_.reset();
        ordner_.reset();
    }

    [[nodiscard]] const std::filesystem::path& verzeichnis() const { return verzeichnis_; }

    // Arguments are passed to the shell in single quotes; the tests use none.
    Lauf starten(const std::string& argumente, const std::string& eingabe = {})
    {
        const auto ein = verzeichnis_ / "ein";
        const auto aus = verzeichnis_ / "aus";
        const auto err = verzeichnis_ / "err";
        std::ofstream(ein, std::ios::binary) << eingabe;
        const std::string befehl = std::string("'") + LESOPLAN_WORTE + "' " + argumente + " <'" + ein.string() +
                                   "' >'" + aus.string() + "' 2>'" + err.string() + "'";
        const int roh = std::system(befehl.c_str());
        return {lesen(aus), lesen(err), WIFEXITED(roh) ? WEXITSTATUS(roh) : -1};
    }

    // Runs a shell command line in the test's folder, with {worte} for the
    // program; takes its standard output and error unless the line sends
    // them elsewhere, and gives it `eingabe` unless the line gives another.
    // Messages are asked for in an English locale: they must be German
    // whatever the machine's language.
    Lauf zeile(std::string befehl, const std::string& eingabe = {})
    {
        const std::string programm = "'" + programm_ + "'";
        for (auto stelle = befehl.find("{worte}"); stelle != std::string::npos; stelle = befehl.find("{worte}")) {
            befehl.replace(stelle, 7, programm);
        }
        std::ofstream(verzeichnis_ / "ein", std::ios::binary) << eingabe;
        const std::string ganz = "cd '" + verzeichnis_.string() +
                                 "' && export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 LANGUAGE=en && ( " + befehl +
                                 " ) <ein >aus 2>err";
        const int roh = std::system(ganz.c_str());
        return {lesen(verzeichnis_ / "aus"), lesen(verzeichnis_ / "err"), WIFEXITED(roh) ? WEXITSTATUS(roh) : -1};
    }

    // What runs a command as that user (by number: setpriv needs no entry
    // in /etc/passwd). Another user may not reach the build folder (a clone
    // in a home folder is private), nor a $TMPDIR that only its owner may
    // enter, so from here on {worte} is a copy, with its worksheet program,
    // in a folder that everyone can pass through, as the test's own folder
    // is then (ablageFuerAlle); each user gets a runtime folder of their own
    // there for Qt, and an empty settings folder there instead of the
    // build's, which would be reported as unreadable.
    std::string als(uid_t nutzer)
    {
        namespace fs = std::filesystem;
        if (nutzer == 0) {
            return "";
        }
        if (!fuerAndere_) {
            fuerAndere_.emplace("lesoplan-worte-programme", ablageFuerAlle());
            const fs::path& ablage = fuerAndere_->pfad();
            if (!ablage.empty()) {
                const fs::path worte = LESOPLAN_WORTE;
                for (const char* name : {"lesoplan-worte", "lesoplan-arbeitsblatt"}) {
                    if (fs::exists(worte.parent_path() / name)) {
                        fs::copy_file(worte.parent_path() / name, ablage / name);
                    }
                }
                fs::create_directory(ablage / "keine-einstellungen");
                fs::permissions(ablage, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
                programm_ = (ablage / "lesoplan-worte").string();
            }
        }
        if (fuerAndere_->pfad().empty()) {
            return "false && ";
        }
        const std::string n = std::to_string(nutzer);
        const fs::path laufzeit = fuerAndere_->pfad() / ("laufzeit-" + n);
        if (!fs::exists(laufzeit)) {
            fs::create_directory(laufzeit);
            if (::chown(laufzeit.c_str(), nutzer, nutzer) != 0) {
                ADD_FAILURE() << laufzeit << ": " << std::strerror(errno);
            }
        }
        const std::string einstellungen = (fuerAndere_->pfad() / "keine-einstellungen").string();
        return "setpriv --reuid=" + n + " --regid=" + n + " --clear-groups env XDG_RUNTIME_DIR='" + laufzeit.string() +
               "' XDG_CONFIG_HOME='" + einstellungen + "' XDG_CONFIG_DIRS='" + einstellungen + "' ";
    }

private:
    std::optional<Zwischenordner> ordner_;
    std::filesystem::path verzeichnis_;
    std::string programm_ = LESOPLAN_WORTE;
    std::optional<Zwischenordner> fuerAndere_;
};

// Device nodes of the test's own, in its folder, that behave like the
// machine's /dev/null and /dev/full (which a test run as root must not
// touch: a program that wrongly replaces its output file would replace
// them). Only root may make device nodes; for anyone else, who cannot
// replace the machine's, links to them do as well.
inline void geraeteAnlegen(const std::filesystem::path& ordner)
{
    if (!alsRoot()) {
        std::filesystem::create_symlink("/dev/null", ordner / "nichts");
        std::filesystem::create_symlink("/dev/full", ordner / "voll");
        return;
    }
    ASSERT_EQ(::mknod((ordner / "nichts").c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0) << std::strerror(errno);
    ASSERT_EQ(::mknod((ordner / "voll").c_str(), S_IFCHR | 0666, ::makedev(1, 7)), 0) << std::strerror(errno);
}

#ifdef PDFTOTEXT
// A PDF's text as pdftotext reads it, by default in its layout; empty if
// it cannot be read.
inline std::string pdfText(const std::filesystem::path& pdf, const char* art = "-layout")
{
    const std::string befehl = std::string("'") + PDFTOTEXT + "' " + art + " '" + pdf.string() + "' - 2>/dev/null";
    std::string text;
    if (FILE* rohr = popen(befehl.c_str(), "r")) {
        std::array<char, 4096> puffer{};
        std::size_t gelesen = 0;
        while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
            text.append(puffer.data(), gelesen);
        }
        pclose(rohr);
    }
    return text;
}
#endif

} // namespace
