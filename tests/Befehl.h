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

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

class WorteBefehl : public testing::Test {
protected:
    void SetUp() override
    {
        // A fresh folder of its own, whatever the test is called: the names
        // of parameterised tests hold slashes.
        std::string muster = (std::filesystem::temp_directory_path() / "lesoplan-worte-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        verzeichnis_ = muster;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(verzeichnis_);
        if (!fuerAndere_.empty()) {
            std::filesystem::remove_all(fuerAndere_);
        }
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
    // in a home folder is private), so from here on {worte} is a copy, with
    // its worksheet program, in a folder that everyone can enter; each user
    // gets a runtime folder of their own there for Qt, and an empty settings
    // folder there instead of the build's, which would be reported as
    // unreadable.
    std::string als(uid_t nutzer)
    {
        namespace fs = std::filesystem;
        if (nutzer == 0) {
            return "";
        }
        if (fuerAndere_.empty()) {
            std::string muster = (fs::temp_directory_path() / "lesoplan-worte-programme-XXXXXX").string();
            if (::mkdtemp(muster.data()) == nullptr) {
                ADD_FAILURE() << muster << ": " << std::strerror(errno);
                return "false && ";
            }
            fuerAndere_ = muster;
            const fs::path worte = LESOPLAN_WORTE;
            for (const char* name : {"lesoplan-worte", "lesoplan-arbeitsblatt"}) {
                if (fs::exists(worte.parent_path() / name)) {
                    fs::copy_file(worte.parent_path() / name, fuerAndere_ / name);
                }
            }
            fs::create_directory(fuerAndere_ / "keine-einstellungen");
            fs::permissions(fuerAndere_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            programm_ = (fuerAndere_ / "lesoplan-worte").string();
        }
        const std::string n = std::to_string(nutzer);
        const fs::path laufzeit = fuerAndere_ / ("laufzeit-" + n);
        if (!fs::exists(laufzeit)) {
            fs::create_directory(laufzeit);
            if (::chown(laufzeit.c_str(), nutzer, nutzer) != 0) {
                ADD_FAILURE() << laufzeit << ": " << std::strerror(errno);
            }
        }
        const std::string einstellungen = (fuerAndere_ / "keine-einstellungen").string();
        return "setpriv --reuid=" + n + " --regid=" + n + " --clear-groups env XDG_RUNTIME_DIR='" + laufzeit.string() +
               "' XDG_CONFIG_HOME='" + einstellungen + "' XDG_CONFIG_DIRS='" + einstellungen + "' ";
    }

private:
    std::filesystem::path verzeichnis_;
    std::string programm_ = LESOPLAN_WORTE;
    std::filesystem::path fuerAndere_;
};

// Whether the test may do what only root may: run commands as other users,
// give files away, make device nodes, mount file systems of its own.
inline bool alsRoot()
{
    return ::geteuid() == 0;
}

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

} // namespace
