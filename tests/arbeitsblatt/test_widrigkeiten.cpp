// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lesoplan-worte and its worksheet program where the world is against them:
// closed standard files, signals in the middle of a write, tight limits,
// files that must not be replaced. Each ends with its German message and
// an honest status, and leaves the old file as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Befehl.h"

namespace {

namespace fs = std::filesystem;

const std::string Alt = "der alte Inhalt";

std::vector<std::string> inhaltVon(const fs::path& ordner)
{
    std::vector<std::string> namen;
    std::transform(fs::directory_iterator(ordner), fs::directory_iterator(), std::back_inserter(namen),
                   [](const fs::directory_entry& eintrag) { return eintrag.path().filename().string(); });
    std::sort(namen.begin(), namen.end());
    return namen;
}

// A user besides root, by number: setpriv needs no entry in /etc/passwd.
constexpr uid_t Lehrerin = 61002;

// A traced program's leak check cannot stop the world; the trace is what
// this test is about.
const std::string OhneLeckpruefung = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ";

// strace delivers the signal as the worksheet program makes its data
// durable: the sheet is written under its temporary name, not yet renamed.
std::string beimSichern(const std::string& signal)
{
    return OhneLeckpruefung + "strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:signal=" + signal + " ";
}

class Widrigkeiten : public WorteBefehl {
protected:
    void altesBlatt() { std::ofstream(verzeichnis() / "blatt.pdf") << Alt; }
};

struct Abbruch {
    const char* name;
    std::string befehl;
    int status;
    std::string meldung;
    // The worksheet program started on its own, as lesoplan-worte starts
    // it, with no one to clean up after it.
    bool alleine = false;
};

// The worksheet program lies beside lesoplan-worte.
std::string arbeitsblattprogramm()
{
    return "'" + (fs::path(LESOPLAN_WORTE).parent_path() / "lesoplan-arbeitsblatt").string() + "'";
}

void PrintTo(const Abbruch& fall, std::ostream* aus)
{
    *aus << fall.befehl;
}

class Abbrueche : public Widrigkeiten, public testing::WithParamInterface<Abbruch> {};

struct Zeitpunkt {
    const char* name;
    std::string umgebung;
    std::string datum;
};

void PrintTo(const Zeitpunkt& fall, std::ostream* aus)
{
    *aus << fall.umgebung;
}

class Erstellungsdaten : public Widrigkeiten, public testing::WithParamInterface<Zeitpunkt> {};

} // namespace

// A sheet for standard output that the caller closed is refused, not
// written into whatever file took its number.
TEST_F(Widrigkeiten, AClosedStandardOutputGetsNoSheetButTheReason)
{
    const Lauf lauf = zeile("{worte} --arbeitsblatt 2 >&-");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler,
              "lesoplan-worte: Schreiben auf die Standardausgabe misslungen: Ungültiger Dateideskriptor\n");
    EXPECT_EQ(inhaltVon(verzeichnis()), (std::vector<std::string>{"aus", "ein", "err"}));
}

// While it runs, a standard file that was closed is held by /dev/null, so
// that no file the program opens can take its number.
TEST_F(Widrigkeiten, ClosedStandardFilesAreHeldByDevNullWhileTheProgramRuns)
{
    ASSERT_EQ(::mkfifo((verzeichnis() / "rohr").c_str(), 0600), 0);
    const Lauf lauf = zeile(
        "{worte} <rohr >&- 2>&- & p=$!; exec 3>rohr; "
        "for i in $(seq 100); do [ \"$(readlink /proc/$p/fd/2)\" = /dev/null ] && break; sleep 0.1; done; "
        "readlink /proc/$p/fd/1 /proc/$p/fd/2 >gehalten; exec 3>&-; wait $p");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lesen(verzeichnis() / "gehalten"), "/dev/null\n/dev/null\n");
}

// Whatever ends the worksheet program while it writes, the old file stays
// whole and no temporary file is left beside it.
TEST_P(Abbrueche, LeaveTheOldFileWholeAndNothingBeside)
{
    altesBlatt();
    const Lauf lauf =
        zeile(GetParam().befehl + (GetParam().alleine ? arbeitsblattprogramm() + " 30 2 blatt.pdf spiel - lesen"
                                                      : "{worte} --arbeitsblatt 30 --seed 2 --ausgabe blatt.pdf"));
    EXPECT_EQ(lauf.status, GetParam().status);
    EXPECT_EQ(lauf.fehler, GetParam().meldung);
    EXPECT_EQ(lesen(verzeichnis() / "blatt.pdf"), Alt);
    EXPECT_EQ(inhaltVon(verzeichnis()), (std::vector<std::string>{"aus", "blatt.pdf", "ein", "err"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Abbrueche,
    testing::Values(
        // Nothing can catch it: lesoplan-worte cleans up after its program.
        Abbruch{"kill", beimSichern("SIGKILL"), 1,
                "lesoplan-worte: das Arbeitsblatt ist nicht fertig geschrieben: lesoplan-arbeitsblatt wurde durch "
                "das Signal SIGKILL (9) beendet\n"},
        // Caught and cleaned up; the caller learns of it as of any stop.
        Abbruch{"term", beimSichern("SIGTERM"), 128 + 15,
                "lesoplan-worte: das Arbeitsblatt ist nicht fertig geschrieben: lesoplan-arbeitsblatt wurde durch "
                "das Signal SIGTERM (15) beendet\n"},
        Abbruch{"fileSizeLimit", "ulimit -f 8 && ", 1,
                "lesoplan-worte: Kann Datei «blatt.pdf» nicht schreiben: Die Datei ist zu groß\n"},
        Abbruch{"termAlone", beimSichern("SIGTERM"), 128 + 15, "", true},
        Abbruch{"fileSizeLimitAlone", "ulimit -f 8 && ", 1,
                "lesoplan-worte: Kann Datei «blatt.pdf» nicht schreiben: Die Datei ist zu groß\n", true}),
    [](const testing::TestParamInfo<Abbruch>& fall) { return std::string(fall.param.name); });

// Qt needs memory and files to draw a sheet; without them the program says
// so in German instead of aborting.
TEST_F(Widrigkeiten, TooLittleMemoryOrTooFewFilesAreReportedInGerman)
{
#ifdef LESOPLAN_SANIERT
    GTEST_SKIP() << "the sanitizers reserve more address space than any such limit leaves";
#endif
    for (const std::string grenze : {"ulimit -v 100000", "ulimit -n 4"}) {
        // Files the test inherited would count against the limit.
        const Lauf lauf = zeile("exec 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- && " + grenze +
                                " && {worte} --arbeitsblatt 3 --ausgabe blatt.pdf");
        EXPECT_EQ(lauf.status, 1) << grenze << ": " << lauf.fehler;
        EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: Das Arbeitsblatt lässt sich nicht anlegen: "))
            << grenze << ": " << lauf.fehler;
        EXPECT_EQ(std::count(lauf.fehler.begin(), lauf.fehler.end(), '\n'), 1) << grenze << ": " << lauf.fehler;
        EXPECT_EQ(inhaltVon(verzeichnis()), (std::vector<std::string>{"aus", "ein", "err"})) << grenze;
    }
}

// A file that `>` could not write is not replaced behind its back.
TEST_F(Widrigkeiten, AReadOnlyFileIsNotReplaced)
{
    altesBlatt();
    fs::permissions(verzeichnis() / "blatt.pdf",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Lauf lauf = zeile("{worte} --arbeitsblatt 2 --ausgabe blatt.pdf");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "lesoplan-worte: Kann Datei «blatt.pdf» nicht schreiben: Die Datei ist schreibgeschützt\n");
    EXPECT_EQ(lesen(verzeichnis() / "blatt.pdf"), Alt);
    EXPECT_EQ(fs::status(verzeichnis() / "blatt.pdf").permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Needs root, to give the files to root and to a teacher.
TEST_F(Widrigkeiten, AFileOfRootInTheTeachersFolderIsNotReplacedButHerOwnInAClosedFolderIsWritten)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root, to give the files to root and to another user";
    }
    fs::permissions(verzeichnis(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path eigen = verzeichnis() / "eigen";
    fs::create_directory(eigen);
    ASSERT_EQ(::chown(eigen.c_str(), Lehrerin, Lehrerin), 0);
    std::ofstream(eigen / "von-root.pdf") << Alt;
    std::ofstream(eigen / "ihr.pdf") << Alt;
    ASSERT_EQ(::chown((eigen / "ihr.pdf").c_str(), Lehrerin, Lehrerin), 0);
    fs::permissions(eigen / "von-root.pdf", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::permissions(eigen / "ihr.pdf", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);

    const Lauf fremd = zeile(als(Lehrerin) + "{worte} --arbeitsblatt 2 --ausgabe eigen/von-root.pdf");
    EXPECT_EQ(fremd.status, 1);
    EXPECT_EQ(fremd.fehler, "lesoplan-worte: Kann Datei «eigen/von-root.pdf» nicht schreiben: Keine Berechtigung\n");
    EXPECT_EQ(lesen(eigen / "von-root.pdf"), Alt);

    // As `>` would: the folder takes no new file, the file may be written.
    fs::permissions(eigen, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_exec);
    const Lauf ihr = zeile(als(Lehrerin) + "{worte} --arbeitsblatt 2 --ausgabe eigen/ihr.pdf");
    EXPECT_EQ(ihr.status, 0) << ihr.fehler;
    EXPECT_TRUE(lesen(eigen / "ihr.pdf").starts_with("%PDF-"));
    struct stat info {};
    ASSERT_EQ(::stat((eigen / "ihr.pdf").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, Lehrerin);
    EXPECT_EQ(info.st_mode & 07777U, 0604U);
    ASSERT_EQ(::stat((eigen / "von-root.pdf").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0U);
    EXPECT_EQ(inhaltVon(eigen), (std::vector<std::string>{"ihr.pdf", "von-root.pdf"}));
}

TEST_F(Widrigkeiten, ADashAsFileIsStandardOutputAsTheHelpSays)
{
    const Lauf lauf = zeile("{worte} --arbeitsblatt 2 --seed 1 --ausgabe -");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(lauf.ausgabe.starts_with("%PDF-"));
    EXPECT_EQ(inhaltVon(verzeichnis()), (std::vector<std::string>{"aus", "ein", "err"}));
    EXPECT_NE(zeile("{worte} --help").ausgabe.find("--ausgabe -"), std::string::npos);
}

// The same seed gives the same file byte for byte, whenever and wherever it
// is made; the date it names is SOURCE_DATE_EPOCH's, or else a fixed one.
TEST_P(Erstellungsdaten, MakeTwoRunsOfOneSeedTheSameFile)
{
    const std::string befehl = "env " + GetParam().umgebung + " {worte} --arbeitsblatt 5 --seed 9 --ausgabe ";
    const Lauf lauf = zeile(befehl + "erstes.pdf && sleep 1 && " + befehl + "zweites.pdf");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string erstes = lesen(verzeichnis() / "erstes.pdf");
    EXPECT_EQ(erstes, lesen(verzeichnis() / "zweites.pdf"));
    EXPECT_NE(erstes.find("/CreationDate (" + GetParam().datum + ")"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Erstellungsdaten,
    testing::Values(Zeitpunkt{"seedAlone", "-u SOURCE_DATE_EPOCH", "D:19700101000000Z"},
                    Zeitpunkt{"sourceDateEpoch", "SOURCE_DATE_EPOCH=1700000000", "D:20231114221320Z"},
                    Zeitpunkt{"sourceDateEpochInAnotherZone", "TZ=America/New_York SOURCE_DATE_EPOCH=1700000000",
                              "D:20231114221320Z"}),
    [](const testing::TestParamInfo<Zeitpunkt>& fall) { return std::string(fall.param.name); });

// A settings file that cannot be opened is named with the reason.
TEST_F(Widrigkeiten, ASettingsFileThatCannotBeOpenedIsReportedWithTheReason)
{
    const fs::path ablage = verzeichnis() / "konfiguration" / "lesoplan" / "ABLAGE.INI";
    fs::create_directories(ablage);
    const Lauf lauf = zeile("XDG_CONFIG_HOME=\"$PWD/konfiguration\" {worte} --aufgaben 1 --seed 1");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler,
              "lesoplan-worte: Warnung: Kann Datei " + ablage.string() + " nicht öffnen: Ist ein Verzeichnis.\n");
}
