// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the platform library promises beyond what the record's, the
// settings' and the worksheet's tests see through it: a record file never
// goes through a link or over a file, a line written half is cut off again,
// and a pipe is opened without waiting.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Dateien.h"
#include "Standardkanaele.h"
#include "Zwischenordner.h"

namespace {

namespace fs = std::filesystem;
using lesoplan::Anhangdatei;

std::string inhalt(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), {}};
}

TEST(Anhangdatei, NeverGoesThroughALinkNorOverAFile)
{
    const Zwischenordner ordner("anhang");
    const fs::path pfad = ordner.pfad() / "Anna.csv";
    const fs::path ziel = ordner.pfad() / "ziel";
    const fs::path nirgends = ordner.pfad() / "nirgends";
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
    };
    const std::vector<Fall> faelle{
        {"a file", [&] { std::ofstream(pfad) << "alt"; }},
        {"a link to a file", [&] { fs::create_symlink(ziel, pfad); }},
        // Followed, it would make the file wherever the link points.
        {"a dangling link", [&] { fs::create_symlink(nirgends, pfad); }},
        {"a link to itself", [&] { fs::create_symlink(pfad.filename(), pfad); }},
    };
    for (const Fall& fall : faelle) {
        std::ofstream(ziel) << "fremd";
        try {
            fall.anlegen();
        } catch (const fs::filesystem_error& fehler) {
#ifdef _WIN32
            // Windows lets only administrators (or its developer mode)
            // make symbolic links.
            std::cout << "Windows: " << fall.name << " not made: " << fehler.what() << "\n";
            continue;
#else
            throw;
#endif
        }
        Anhangdatei datei;
        EXPECT_EQ(datei.anlegen(pfad), EEXIST) << fall.name;
        EXPECT_FALSE(datei.offen()) << fall.name;
        EXPECT_EQ(inhalt(ziel), "fremd") << fall.name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(nirgends))) << fall.name;
        fs::remove(pfad);
    }
}

TEST(Anhangdatei, APieceThatFailsHalfWayIsCutOffAgain)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit of the process (ulimit -f) that would stop a write half way";
#else
    const Zwischenordner ordner("anhang");
    const fs::path pfad = ordner.pfad() / "Anna.csv";
    Anhangdatei datei;
    ASSERT_EQ(datei.anlegen(pfad), 0);
    ASSERT_EQ(datei.anhaengen("kopf\n"), 0);
    // The file may grow by three bytes more: the next line is written in
    // part, then the write fails.
    lesoplan::dateigrenzeAlsFehler();
    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit eng = vorher;
    eng.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    const int fehler = datei.anhaengen("eine lange Zeile\n");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &vorher), 0);
    EXPECT_EQ(fehler, EFBIG);
    EXPECT_EQ(inhalt(pfad), "kopf\n");
    EXPECT_EQ(datei.anhaengen("zwei\n"), 0);
    EXPECT_EQ(inhalt(pfad), "kopf\nzwei\n");
#endif
}

TEST(Anhangdatei, TellsWhenItsNameNamesAnotherFile)
{
    const Zwischenordner ordner("anhang");
    const fs::path pfad = ordner.pfad() / "Anna.csv";
    const fs::path weg = ordner.pfad() / "weg.csv";
    Anhangdatei datei;
    ASSERT_EQ(datei.anlegen(pfad), 0);
    EXPECT_TRUE(datei.heisstNoch(pfad));
    fs::rename(pfad, weg);
    EXPECT_FALSE(datei.heisstNoch(pfad)) << "the name is gone";
    std::ofstream(pfad) << "neu";
    EXPECT_FALSE(datei.heisstNoch(pfad)) << "another file has the name";
    EXPECT_TRUE(datei.heisstNoch(weg));
}

TEST(Lesedatei, OpensAPipeWithoutWaitingForAWriter)
{
#ifdef _WIN32
    // Windows' pipes have their names in a file system of their own; the
    // server is there, but no one writes.
    const fs::path rohr = L"\\\\.\\pipe\\lesoplan-test-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE server =
        ::CreateNamedPipeW(rohr.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    struct Schliessen {
        HANDLE griff;
        ~Schliessen() { ::CloseHandle(griff); }
    } schliessen{server};
#else
    const Zwischenordner ordner("lesen");
    const fs::path rohr = ordner.pfad() / "rohr";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
#endif
    lesoplan::Lesedatei datei;
    auto geoeffnet = std::async(std::launch::async, [&] { return datei.oeffnen(rohr); });
    if (geoeffnet.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
#ifndef _WIN32
        // A writer lets the waiting open go on, so that the test can end.
        const int schreiber = ::open(rohr.c_str(), O_WRONLY | O_CLOEXEC);
        geoeffnet.wait();
        ::close(schreiber);
#endif
        FAIL() << "opening a pipe waits for a writer";
    }
    ASSERT_EQ(geoeffnet.get(), 0);
    lesoplan::Dateiinfo info;
    ASSERT_EQ(datei.info(info), 0);
    EXPECT_EQ(info.art, lesoplan::Dateiart::Pipe);
}

} // namespace
