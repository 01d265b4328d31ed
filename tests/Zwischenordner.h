// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' temporary folders: each made fresh, and removed with all it
// holds when the test is done. They lie in $TMPDIR, except those that other
// users must reach: a $TMPDIR that only its owner may enter (as pam_tmpdir
// or a private /tmp gives) would keep those users out of anything in it.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "Systemhilfen.h"

namespace {

// Whether anyone may pass through the folder and every folder above it.
inline bool fuerAlleDurchlaessig(const std::filesystem::path& ordner)
{
#ifdef _WIN32
    // Windows has no permission to pass through a folder: its permissions
    // say who may list and open what is in it.
    return std::filesystem::is_directory(ordner);
#else
    for (std::filesystem::path stufe = ordner;; stufe = stufe.parent_path()) {
        struct stat info {};
        if (::stat(stufe.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || (info.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (stufe == stufe.root_path()) {
            return true;
        }
    }
#endif
}

// Where to make folders that other users must reach: $TMPDIR if they may
// pass through it, else the nearest folder above it that they may pass
// through and this process may write in (for a 0700 /tmp/tmp.XXXX or
// /tmp/user/1000 that is /tmp). Empty if there is none.
inline std::filesystem::path ablageFuerAlle()
{
    std::error_code fehler;
    const std::filesystem::path tmp = std::filesystem::canonical(std::filesystem::temp_directory_path(), fehler);
    if (fehler) {
        return {};
    }
#ifdef _WIN32
    // Other users reach a folder there as its permissions say.
    return tmp;
#else
    for (std::filesystem::path stufe = tmp;; stufe = stufe.parent_path()) {
        if (fuerAlleDurchlaessig(stufe) && ::access(stufe.c_str(), W_OK | X_OK) == 0) {
            return stufe;
        }
        if (stufe == stufe.root_path()) {
            return {};
        }
    }
#endif
}

// A new folder `name`-XXXXXX in `ablage`, that only its owner may enter
// until the test opens it; gone with all it holds when this ends. Its path
// is empty, and the test has failed, if it could not be made.
class Zwischenordner {
public:
    explicit Zwischenordner(const std::string& name,
                            const std::filesystem::path& ablage = std::filesystem::temp_directory_path())
    {
        if (ablage.empty()) {
            ADD_FAILURE() << "no folder for " << name << ": none on the way to $TMPDIR ("
                          << std::filesystem::temp_directory_path() << ") lets other users pass and this user write";
            return;
        }
        std::string muster = (ablage / (name + "-XXXXXX")).string();
        if (!ordnerAusMuster(muster)) {
            ADD_FAILURE() << muster << ": " << std::strerror(errno);
            return;
        }
        pfad_ = muster;
    }
    ~Zwischenordner()
    {
        if (pfad_.empty()) {
            return;
        }
        std::error_code fehler;
        std::filesystem::remove_all(pfad_, fehler);
        if (fehler) {
            ADD_FAILURE() << "cannot remove " << pfad_ << ": " << fehler.message();
        }
    }
    Zwischenordner(const Zwischenordner&) = delete;
    Zwischenordner& operator=(const Zwischenordner&) = delete;
    Zwischenordner(Zwischenordner&&) = delete;
    Zwischenordner& operator=(Zwischenordner&&) = delete;

    [[nodiscard]] const std::filesystem::path& pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

} // namespace
