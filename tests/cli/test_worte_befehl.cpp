// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the lesoplan-worte program as a teacher's script would.

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "Befehl.h"
#include "Cp1252.h"
#include "KurzText.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"

TEST_F(WorteBefehl, PrintsTheWordsOfEachArgumentExactlyWithTrailingBlanks)
{
    const Lauf lauf = starten("'12 000 305' '1 000' 101000 '' 0 '1 001 000'");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe,
              "zwölf Millionen dreihundertfünf\n"
              "eintausend \n"
              "einhunderteinstausend \n"
              "ungültige Zahl\n"
              "null\n"
              "eine Million eintausend \n");
    EXPECT_EQ(lauf.fehler, "");
}

TEST_F(WorteBefehl, PrintsEveryLineOfALongNumber)
{
    const Lauf lauf = starten(std::string(60, '1'));
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(std::count(lauf.ausgabe.begin(), lauf.ausgabe.end(), '\n'), 3);
    EXPECT_TRUE(lauf.ausgabe.ends_with("\ntausend einhundertelf\n"));
}

TEST_F(WorteBefehl, ConvertsEachLineOfStandardInputWithoutArguments)
{
    const Lauf lauf = starten("", "21\n\n12.345.678\r\n2 000");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe,
              "einundzwanzig\n"
              "ungültige Zahl\n"
              "zwölf Millionen dreihundertfünfundvierzigtausend sechshundertachtundsiebzig\n"
              "zweitausend \n");
}

TEST_F(WorteBefehl, TakesAnyBytesOnStandardInputAndOnlyTheFirst255Characters)
{
    std::string eingabe("\xff\xfe 1\x80\xc3 2\0 3\n", 12);
    eingabe += std::string(255, 'x') + "999\n"; // the digits lie beyond 255 characters
    eingabe += std::string(254, '\xe2') + "5" + std::string(1'000'000, '6') + "\n"; // long line
    const Lauf lauf = starten("", eingabe);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe, "einhundertdreiundzwanzig\nungültige Zahl\nfünf\n");
}

TEST_F(WorteBefehl, DoubleDashLetsATextStartWithADash)
{
    const Lauf lauf = starten("-- -5 --help");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe, "fünf\nungültige Zahl\n");
}

TEST_F(WorteBefehl, SameSeedGivesSameTasksOfDigitsOnly)
{
    const Lauf eins = starten("--aufgaben 500 --seed 42");
    const Lauf zwei = starten("--seed=42 --aufgaben=500");
    EXPECT_EQ(eins.status, 0);
    EXPECT_EQ(eins.ausgabe, zwei.ausgabe);
    EXPECT_EQ(std::count(eins.ausgabe.begin(), eins.ausgabe.end(), '\n'), 500);
    EXPECT_EQ(eins.ausgabe.find_first_not_of("0123456789\n"), std::string::npos);
    EXPECT_NE(eins.ausgabe, starten("--aufgaben 500 --seed 43").ausgabe);
    EXPECT_EQ(starten("--aufgaben 0").ausgabe, "");
}

TEST_F(WorteBefehl, HelpIsGermanAndEndsWell)
{
    const Lauf lauf = starten("--help");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_NE(lauf.ausgabe.find("Aufruf: lesoplan-worte"), std::string::npos);
    EXPECT_NE(lauf.ausgabe.find("--aufgaben N"), std::string::npos);
    EXPECT_NE(lauf.ausgabe.find("Exit-Status: 0 Erfolg, 1 Ein-/Ausgabe- oder Systemfehler"), std::string::npos);
    EXPECT_NE(lauf.ausgabe.find("2 falscher Aufruf"), std::string::npos);
}

TEST_F(WorteBefehl, HelpShowsBothSpellingsAndWhatBecomesOfZeroOrFortyOneTasks)
{
    const std::string hilfe = starten("--help").ausgabe;
    for (const char* text : {"--duden", "--stellen VON-BIS", "«eintausend eins»", "«eintausendeins»",
                             "«einhunderteinstausend »", "«einhunderteintausend»", "«einhunderteins Millionen »",
                             "«einhunderteine Millionen»", "Sextillion", "0 oder mehr als 40", "Status 2"}) {
        EXPECT_NE(hilfe.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(hilfe.find("sonst 20"), std::string::npos);
}

// The version as the game gives it, of project(): CMake writes it into the
// manual page built beside the program, not into the header it reads.
TEST_F(WorteBefehl, VersionIsTheProjectsInTheGamesFormWhateverElseIsGiven)
{
    const std::string seite = lesen(std::filesystem::path(LESOPLAN_WORTE).parent_path() / "lesoplan-worte.1");
    const std::string kopf = "\n.TH LESOPLAN-WORTE 1 \"";
    const std::size_t stelle = seite.find(kopf);
    ASSERT_NE(stelle, std::string::npos) << "keine Handbuchseite neben " << LESOPLAN_WORTE;
    const std::size_t beginn = seite.find("\"Lesoplan ", stelle + kopf.size());
    ASSERT_NE(beginn, std::string::npos);
    const std::size_t ende = seite.find('"', beginn + 1);
    const std::string version = seite.substr(beginn + 10, ende - beginn - 10);
    ASSERT_FALSE(version.empty());
    ASSERT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;

    // Like --help, it leaves the rest of the command line unread.
    for (const std::string argumente :
         {"--version", "--version 12", "--zahl --version", "--version --aufgaben 3 --duden", "--seed 1 --version"}) {
        const Lauf lauf = starten(argumente);
        EXPECT_EQ(lauf.status, 0) << argumente;
        EXPECT_EQ(lauf.ausgabe, "lesoplan-worte " + version + "\n") << argumente;
        EXPECT_EQ(lauf.fehler, "") << argumente;
    }
    for (const std::string argumente : {"--help --version", "--version --help"}) {
        EXPECT_TRUE(starten(argumente).ausgabe.starts_with("Aufruf: lesoplan-worte")) << argumente;
    }
    EXPECT_EQ(starten("-- --version").ausgabe, "ungültige Zahl\n");
    const Lauf falsch = starten("--version --bogus");
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.ausgabe, "");
    EXPECT_NE(starten("--help").ausgabe.find("\n  --version      die Version\n"), std::string::npos);
}

TEST_F(WorteBefehl, DudenSpellsEveryArgumentAndLineOfStandardInputOnOneLineWithoutTrailingBlank)
{
    const Lauf argumente = starten("--duden 101000 1001 101000000");
    EXPECT_EQ(argumente.status, 0);
    EXPECT_EQ(argumente.ausgabe, "einhunderteintausend\neintausendeins\neinhunderteine Millionen\n");

    const Lauf eingabe = starten("--duden", "1 000 000\n0\nabc\n2 000 001\r\n12.345.678");
    EXPECT_EQ(eingabe.status, 0);
    EXPECT_EQ(eingabe.ausgabe,
              "eine Million\nnull\nungültige Zahl\nzwei Millionen eins\n"
              "zwölf Millionen dreihundertfünfundvierzigtausendsechshundertachtundsiebzig\n");

    const Lauf lang = starten("--duden -- " + std::string(60, '1') + " --duden");
    EXPECT_EQ(lang.status, 0);
    EXPECT_EQ(lang.ausgabe.substr(0, lang.ausgabe.find('\n') + 1),
              "einhundertelf Nonilliarden einhundertelf Nonillionen einhundertelf Oktilliarden "
              "einhundertelf Oktillionen einhundertelf Septilliarden einhundertelf Septillionen "
              "einhundertelf Sextilliarden einhundertelf Sextillionen einhundertelf Quintilliarden "
              "einhundertelf Quintillionen einhundertelf Quadrilliarden einhundertelf Quadrillionen "
              "einhundertelf Trilliarden einhundertelf Trillionen einhundertelf Billiarden einhundertelf Billionen "
              "einhundertelf Milliarden einhundertelf Millionen einhundertelftausendeinhundertelf\n");
    EXPECT_EQ(lang.ausgabe.substr(lang.ausgabe.find('\n') + 1), "ungültige Zahl\n"); // after --, a text
}

// The command line takes a range as the settings file does: with a dash of
// a word processor, and with blanks.
TEST_F(WorteBefehl, StellenTakesEveryDashTheSettingsFileTakes)
{
    const std::string erwartet = starten("--aufgaben 50 --stellen 1-3 --seed 8").ausgabe;
    for (const char* bereich : {"1–3", "1—3", "1−3", "'1 - 3'", "' 1–3 '"}) {
        const Lauf lauf = starten(std::string("--aufgaben 50 --seed 8 --stellen ") + bereich);
        EXPECT_EQ(lauf.status, 0) << bereich << ": " << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, erwartet) << bereich;
    }
}

TEST_F(WorteBefehl, TasksWithStellenHaveEveryLengthOfTheRangeAlike)
{
    const Lauf lauf = starten("--aufgaben 3000 --stellen 1-3 --seed 8");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, starten("--stellen=1-3 --seed 8 --aufgaben 3000").ausgabe);
    std::istringstream zeilen(lauf.ausgabe);
    std::string zeile;
    std::array<int, 4> laengen{};
    while (std::getline(zeilen, zeile)) {
        ASSERT_GE(zeile.size(), 1U);
        ASSERT_LE(zeile.size(), 3U) << zeile;
        ASSERT_EQ(zeile.find_first_not_of("0123456789"), std::string::npos) << zeile;
        ASSERT_NE(zeile[0], '0') << zeile;
        ++laengen[zeile.size()];
    }
    for (std::size_t n = 1; n <= 3; ++n) {
        EXPECT_NEAR(laengen[n], 1000, 150) << "length " << n;
    }

    const std::string achtzehn = starten("--aufgaben 20 --stellen 18 --seed 8").ausgabe;
    EXPECT_EQ(achtzehn.size(), 20U * 19U);
    EXPECT_EQ(std::count(achtzehn.begin(), achtzehn.end(), '\n'), 20);
}

// A teacher's range gives tasks worth practising: few round numbers, many
// with a zero inside; with «--nullen viele» the classic share of zeros.
TEST_F(WorteBefehl, ARangesTasksHaveFewRoundNumbersAndManyInnerZeros)
{
    struct Anteile {
        int aufgaben = 0;
        int rund = 0;  // a single digit that is not 0: 70, 500
        int innen = 0; // a 0 with other digits on both sides: 105, 4 070
    };
    const auto zaehlen = [this](const std::string& argumente) {
        std::array<Anteile, 19> nachLaenge{};
        std::istringstream zeilen(starten("--aufgaben 3000 --seed 5 " + argumente).ausgabe);
        std::string zeile;
        while (std::getline(zeilen, zeile)) {
            Anteile& a = nachLaenge.at(zeile.size());
            ++a.aufgaben;
            a.rund +=
                std::count(zeile.begin(), zeile.end(), '0') + 1 == static_cast<std::ptrdiff_t>(zeile.size()) ? 1 : 0;
            const auto letzte = zeile.find_last_not_of('0');
            a.innen += zeile.find('0') < letzte ? 1 : 0;
        }
        return nachLaenge;
    };
    const auto anteil = [](const std::array<Anteile, 19>& n, std::size_t von, std::size_t bis, int Anteile::*was) {
        int teil = 0;
        int alle = 0;
        for (std::size_t l = von; l <= bis; ++l) {
            teil += n.at(l).*was;
            alle += n.at(l).aufgaben;
        }
        return alle == 0 ? -1.0 : static_cast<double>(teil) / alle;
    };
    for (const std::string bereich : {"--stellen 2", "--stellen 3", "--stellen 1-3", "--stellen 4-6"}) {
        const auto n = zaehlen(bereich);
        for (std::size_t l = 2; l <= 3; ++l) {
            if (n.at(l).aufgaben > 0) {
                EXPECT_LE(anteil(n, l, l, &Anteile::rund), 0.15) << bereich << ", " << l << " digits";
                EXPECT_GT(n.at(l).rund, 0) << bereich << ": round numbers still occur";
            }
        }
        if (n.at(3).aufgaben > 0) {
            EXPECT_GE(anteil(n, 3, 3, &Anteile::innen), 0.15) << bereich;
        }
        if (n.at(4).aufgaben > 0) {
            EXPECT_GE(anteil(n, 4, 6, &Anteile::innen), 0.15) << bereich;
        }
    }
    // The classic budget, when a teacher asks for it, and «wenige».
    EXPECT_GT(anteil(zaehlen("--stellen 2 --nullen viele"), 2, 2, &Anteile::rund), 0.5);
    EXPECT_LT(anteil(zaehlen("--stellen 3 --nullen wenige"), 3, 3, &Anteile::innen),
              anteil(zaehlen("--stellen 3"), 3, 3, &Anteile::innen));
}

// A Zahlenraum gives numbers from 1 to its top, the top itself among them.
TEST_F(WorteBefehl, AZahlenraumGivesOneToItsTop)
{
    for (const std::uint64_t bis : {20U, 100U, 1000U, 1000000U}) {
        std::istringstream zeilen(starten("--aufgaben 2000 --seed 3 --zahlenraum " + std::to_string(bis)).ausgabe);
        std::string zeile;
        int anzahl = 0;
        bool oben = false;
        while (std::getline(zeilen, zeile)) {
            ++anzahl;
            const std::uint64_t zahl = std::stoull(zeile);
            EXPECT_GE(zahl, 1U) << zeile;
            EXPECT_LE(zahl, bis) << zeile;
            oben = oben || zahl == bis;
        }
        EXPECT_EQ(anzahl, 2000) << bis;
        EXPECT_TRUE(oben) << bis;
    }
    const Lauf beides = starten("--aufgaben 3 --stellen 3 --zahlenraum 100");
    EXPECT_EQ(beides.status, 2);
    EXPECT_EQ(beides.fehler,
              "lesoplan-worte: --stellen und --zahlenraum schließen einander aus\n"
              "Mehr mit: lesoplan-worte --help\n");
    for (const std::string falsch : {"1", "0", "zehn", "1000000000000000001"}) {
        const Lauf lauf = starten("--aufgaben 3 --zahlenraum " + falsch);
        EXPECT_EQ(lauf.status, 2) << falsch;
        EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: ungültiger Zahlenraum für --zahlenraum: «" + falsch + "»"))
            << lauf.fehler;
    }
    const Lauf nullen = starten("--aufgaben 3 --stellen 3 --nullen keine");
    EXPECT_EQ(nullen.status, 2);
    EXPECT_TRUE(nullen.fehler.starts_with("lesoplan-worte: ungültige Angabe für --nullen: «keine»")) << nullen.fehler;
}

TEST_F(WorteBefehl, RejectsBadOptionsAndCountsWithStatusTwo)
{
    for (const std::string argumente : {"--bogus",
                                        "-x 12",
                                        "--aufgaben",
                                        "--aufgaben zehn",
                                        "--aufgaben -3",
                                        "--aufgaben 99999999999999999999999",
                                        "--aufgaben 5 --seed",
                                        "--aufgaben 5 --seed 4294967296",
                                        "--seed 1",
                                        "--aufgaben 3 12",
                                        "--stellen 3",
                                        "--stellen 1-3 12",
                                        "--duden --stellen 2",
                                        "--aufgaben 3 --stellen",
                                        "--aufgaben 3 --stellen 0",
                                        "--aufgaben 3 --stellen 19",
                                        "--aufgaben 3 --stellen 4-2",
                                        "--aufgaben 3 --stellen x",
                                        "--aufgaben 3 --stellen 1-",
                                        "--aufgaben 3 --duden",
                                        "--zahl --duden zwölf"}) {
        const Lauf lauf = starten(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: ")) << argumente;
    }
}

TEST_F(WorteBefehl, AnOptionGivenTwiceIsAUsageError)
{
    for (const std::string argumente :
         {"--aufgaben 1 --aufgaben 2", "--aufgaben=3 --aufgaben=3", "--seed 1 --aufgaben 3 --seed 1",
          "--zeilenweise --zeilenweise 12", "--arbeitsblatt 3 --arbeitsblatt 4", "--arbeitsblatt --arbeitsblatt",
          "--arbeitsblatt --ausgabe a.pdf --ausgabe=b.pdf", "--duden --duden 12",
          "--aufgaben 3 --stellen 2 --stellen=2"}) {
        const Lauf lauf = zeile("{worte} " + argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_NE(lauf.fehler.find(" ist doppelt angegeben\n"), std::string::npos) << argumente << ": " << lauf.fehler;
    }
}

namespace {

struct Ausfall {
    const char* name;
    std::string befehl; // {worte} is the program; voll a full disk
    std::string meldung;
};

void PrintTo(const Ausfall& fall, std::ostream* aus)
{
    *aus << fall.befehl;
}

const std::string Schreibfehler = "Schreiben auf die Standardausgabe misslungen: ";
const std::string Lesefehler = "Lesen der Standardeingabe misslungen: ";
const std::string Voll = "Kein Platz mehr auf dem Gerät";

class Ausfaelle : public WorteBefehl, public testing::WithParamInterface<Ausfall> {};

} // namespace

// Every failed read or write is reported with its reason in German and
// exit status 1, and the work stops at the first failed write: endless
// input into a full disk ends at once.
TEST_P(Ausfaelle, AreReportedInGermanWithStatus1)
{
    geraeteAnlegen(verzeichnis());
    const Lauf lauf = zeile(GetParam().befehl, "12\n");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "lesoplan-worte: " + GetParam().meldung + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ausfaelle,
    testing::Values(Ausfall{"inputIsAFolder", "{worte} <.", Lesefehler + "Ist ein Verzeichnis"},
                    Ausfall{"inputClosed", "{worte} <&-", Lesefehler + "Ungültiger Dateideskriptor"},
                    Ausfall{"outputClosed", "{worte} 12 >&-", Schreibfehler + "Ungültiger Dateideskriptor"},
                    Ausfall{"helpIntoAFullDisk", "{worte} --help >voll", Schreibfehler + Voll},
                    Ausfall{"versionIntoAFullDisk", "{worte} --version >voll", Schreibfehler + Voll},
                    Ausfall{"textsIntoAFullDisk", "{worte} 12 13 >voll", Schreibfehler + Voll},
                    Ausfall{"inputIntoAFullDisk", "{worte} >voll", Schreibfehler + Voll},
                    Ausfall{"endlessInputIntoAFullDisk", "yes 12 | timeout 10 {worte} >voll", Schreibfehler + Voll},
                    Ausfall{"wordsInputIsAFolder", "{worte} --zahl <.", Lesefehler + "Ist ein Verzeichnis"},
                    Ausfall{"endlessWordsIntoAFullDisk", "yes zwölf | timeout 10 {worte} --zahl >voll",
                            Schreibfehler + Voll},
                    Ausfall{"endlessTasksIntoAFullDisk", "timeout 10 {worte} --aufgaben 18446744073709551615 >voll",
                            Schreibfehler + Voll}),
    [](const testing::TestParamInfo<Ausfall>& fall) { return std::string(fall.param.name); });

TEST_F(WorteBefehl, ADeviceThatTakesEverythingIsNoFailure)
{
    geraeteAnlegen(verzeichnis());
    const Lauf lauf = zeile("{worte} --aufgaben 100000 >nichts && {worte} >nichts", "12\n");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
}

namespace {

// lesoplan-worte at the other end of a terminal or of two pipes, as a
// person or a coprocess talks to it: what it writes is read as it comes.
class Gegenueber {
public:
    enum class Verbindung { Terminal, Rohre };

    Gegenueber(Verbindung verbindung, std::vector<std::string> argumente)
    {
        // A program that ends early must fail the test, not end it.
        vorher_ = std::signal(SIGPIPE, SIG_IGN);
        argumente.insert(argumente.begin(), LESOPLAN_WORTE);
        std::vector<char*> liste;
        liste.reserve(argumente.size() + 1);
        std::transform(argumente.begin(), argumente.end(), std::back_inserter(liste),
                       [](std::string& argument) { return argument.data(); });
        liste.push_back(nullptr);
        if (verbindung == Verbindung::Terminal) {
            kind_ = ::forkpty(&hin_, nullptr, nullptr, nullptr);
            her_ = hin_;
            if (kind_ == 0) {
                std::signal(SIGPIPE, SIG_DFL);
                ::execv(liste[0], liste.data());
                ::_exit(127);
            }
            return;
        }
        std::array<int, 2> ein{};
        std::array<int, 2> aus{};
        if (::pipe(ein.data()) != 0 || ::pipe(aus.data()) != 0) {
            return;
        }
        kind_ = ::fork();
        if (kind_ == 0) {
            ::dup2(ein[0], STDIN_FILENO);
            ::dup2(aus[1], STDOUT_FILENO);
            for (const int rohrende : {ein[0], ein[1], aus[0], aus[1]}) {
                ::close(rohrende);
            }
            std::signal(SIGPIPE, SIG_DFL);
            ::execv(liste[0], liste.data());
            ::_exit(127);
        }
        ::close(ein[0]);
        ::close(aus[1]);
        hin_ = ein[1];
        her_ = aus[0];
    }
    ~Gegenueber()
    {
        if (kind_ > 0 && !beendet_) {
            ::kill(kind_, SIGKILL);
            ::waitpid(kind_, nullptr, 0);
        }
        eingabeSchliessen();
        if (her_ >= 0) {
            ::close(her_);
        }
        std::signal(SIGPIPE, vorher_);
    }
    Gegenueber(const Gegenueber&) = delete;
    Gegenueber& operator=(const Gegenueber&) = delete;

    [[nodiscard]] bool laeuft() const { return kind_ > 0; }

    void schreiben(std::string_view text) const
    {
        ASSERT_EQ(::write(hin_, text.data(), text.size()), std::ssize(text));
    }

    // Reads until `text` has come, for five seconds at most.
    bool warteAuf(std::string_view text)
    {
        const auto schluss = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (gelesen_.find(text) == std::string::npos) {
            const auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(schluss - std::chrono::steady_clock::now());
            pollfd warten{her_, POLLIN, 0};
            if (rest.count() <= 0 || ::poll(&warten, 1, static_cast<int>(rest.count())) <= 0) {
                return false;
            }
            std::array<char, 4096> puffer{};
            const ssize_t n = ::read(her_, puffer.data(), puffer.size());
            if (n <= 0) {
                return false;
            }
            gelesen_.append(puffer.data(), static_cast<std::size_t>(n));
        }
        return true;
    }

    void eingabeSchliessen()
    {
        if (hin_ >= 0 && hin_ != her_) {
            ::close(hin_);
        }
        hin_ = -1;
    }

    // The exit status once the program has ended, within five seconds, or -1.
    int ende()
    {
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            if (::waitpid(kind_, &status, WNOHANG) == kind_) {
                beendet_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

    [[nodiscard]] const std::string& gelesen() const { return gelesen_; }

private:
    pid_t kind_ = -1;
    int hin_ = -1;
    int her_ = -1;
    bool beendet_ = false;
    std::string gelesen_;
    void (*vorher_)(int) = SIG_DFL;
};

} // namespace

// Typed at a terminal, each line is answered before the next is typed, and
// one end of input (Ctrl+D) ends the program.
TEST(Zeilenweise, AtATerminalEachLineIsAnsweredAsSoonAsItIsTyped)
{
    Gegenueber terminal(Gegenueber::Verbindung::Terminal, {});
    ASSERT_TRUE(terminal.laeuft());
    terminal.schreiben("12\n");
    ASSERT_TRUE(terminal.warteAuf("zwölf")) << terminal.gelesen();
    terminal.schreiben("5\n");
    EXPECT_TRUE(terminal.warteAuf("fünf")) << terminal.gelesen();
    terminal.schreiben("\x04");
    EXPECT_EQ(terminal.ende(), 0);
}

// A coprocess that waits for each answer gets it with --zeilenweise, all
// the lines of a long number at once.
TEST(Zeilenweise, APipePartnerGetsEachAnswerAtOnceWhenAskedFor)
{
    Gegenueber partner(Gegenueber::Verbindung::Rohre, {"--zeilenweise"});
    ASSERT_TRUE(partner.laeuft());
    partner.schreiben("12\n");
    ASSERT_TRUE(partner.warteAuf("zwölf\n")) << partner.gelesen();
    partner.schreiben(std::string(60, '1') + "\n");
    EXPECT_TRUE(partner.warteAuf("\ntausend einhundertelf\n")) << partner.gelesen();
    partner.schreiben("0\n");
    EXPECT_TRUE(partner.warteAuf("\nnull\n")) << partner.gelesen();
    partner.eingabeSchliessen();
    EXPECT_EQ(partner.ende(), 0);
}

// A range from the settings file that is too small for a sheet is refused
// with the file and the line it came from, since the command line has none.
TEST_F(WorteBefehl, ASheetTooBigForTheSettingsRangeNamesTheFileAndLine)
{
    const std::filesystem::path konfig = verzeichnis() / "konfig";
    std::filesystem::create_directories(konfig / "lesoplan");
    std::ofstream(konfig / "lesoplan" / "ABLAGE.INI", std::ios::binary)
        << "; 1a\r\n[Aufgaben]\r\nStellen=3\r\nStellen = 1 ; nur Einer\r\n";
    ::setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);
    const std::string pdf = (verzeichnis() / "blatt.pdf").string();
    const Lauf blatt = starten("--arbeitsblatt --ausgabe '" + pdf + "'");
    const Lauf mitOption = starten("--arbeitsblatt 3 --stellen 1 --ausgabe '" + pdf + "'");
    ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(blatt.status, 2);
    EXPECT_EQ(blatt.fehler,
              "lesoplan-worte: mit 1 Stelle gibt es nur 9 verschiedene Zahlen, zu wenige für 20 "
              "Aufgaben ohne Wiederholung (die Stellen stehen in " +
                  (konfig / "lesoplan" / "ABLAGE.INI").string() + ", Zeile 4)\nMehr mit: lesoplan-worte --help\n");
    // The command line's own range is the command line's; a build without
    // windows has no worksheet program to draw the sheet with.
    if (!std::filesystem::exists(std::filesystem::path(LESOPLAN_WORTE).parent_path() / "lesoplan-arbeitsblatt")) {
        EXPECT_NE(mitOption.fehler.find("lesoplan-arbeitsblatt"), std::string::npos) << mitOption.fehler;
        return;
    }
    EXPECT_EQ(mitOption.status, 0) << mitOption.fehler;
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// Tasks follow the teacher's settings file, found through XDG_CONFIG_HOME;
// the tool's own options win, and a bad file is only a warning.
TEST_F(WorteBefehl, TasksFollowTheSettingsFileUnlessAnOptionSaysOtherwise)
{
    const std::filesystem::path konfig = verzeichnis() / "konfig";
    std::filesystem::create_directories(konfig / "lesoplan");
    const auto ablage = [&konfig](const std::string& inhalt) {
        std::ofstream(konfig / "lesoplan" / "ABLAGE.INI", std::ios::binary) << inhalt;
    };
    const auto laengen = [](const std::string& ausgabe) {
        std::set<std::size_t> gesehen;
        std::istringstream zeilen(ausgabe);
        for (std::string zeile; std::getline(zeilen, zeile);) {
            gesehen.insert(zeile.size());
        }
        return gesehen;
    };
    ::setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);

    ablage("[Aufgaben]\r\nStellen = 3-5\r\n");
    const Lauf ausDatei = starten("--aufgaben 300 --seed 5");
    const Lauf mitOption = starten("--aufgaben 50 --seed 5 --stellen 7");
    ablage("[Aufgaben]\nStellen=1-40\n");
    const Lauf schlecht = starten("--aufgaben 3 --seed 5");
    const Lauf woerter = starten("1001");
    ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(ausDatei.status, 0);
    EXPECT_EQ(laengen(ausDatei.ausgabe), (std::set<std::size_t>{3, 4, 5}));
    EXPECT_EQ(laengen(mitOption.ausgabe), (std::set<std::size_t>{7}));
    EXPECT_EQ(schlecht.status, 0);
    EXPECT_NE(schlecht.fehler.find("Warnung: " + (konfig / "lesoplan" / "ABLAGE.INI").string() + ", Zeile 2"),
              std::string::npos)
        << schlecht.fehler;
    EXPECT_EQ(std::count(schlecht.ausgabe.begin(), schlecht.ausgabe.end(), '\n'), 3);
    // Converting words needs no settings, and reads none.
    EXPECT_EQ(woerter.fehler, "");
}

namespace {

struct Blattoption {
    const char* name;
    std::string argumente;
    std::string meldung;
};

void PrintTo(const Blattoption& fall, std::ostream* aus)
{
    *aus << fall.argumente;
}

class Blattoptionen : public WorteBefehl, public testing::WithParamInterface<Blattoption> {};

} // namespace

// The kinds of sheet exclude each other and need a sheet; each mistake is
// named in German, with status 2, and leaves no file.
TEST_P(Blattoptionen, AreRefusedWithTheirReasonAndStatusTwo)
{
    const Lauf lauf = zeile("{worte} " + GetParam().argumente);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_EQ(lauf.fehler, "lesoplan-worte: " + GetParam().meldung + "\nMehr mit: lesoplan-worte --help\n");
    EXPECT_EQ(lauf.ausgabe, "");
    EXPECT_FALSE(std::filesystem::exists(verzeichnis() / "blatt.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Blattoptionen,
    testing::Values(
        Blattoption{"bothKinds", "--arbeitsblatt 3 --diktat --worte --ausgabe blatt.pdf",
                    "--diktat und --worte schließen einander aus"},
        Blattoption{"bothKindsTheOtherWayRound", "--worte --arbeitsblatt=3 --diktat --ausgabe blatt.pdf",
                    "--diktat und --worte schließen einander aus"},
        Blattoption{"bothKindsWithoutASheet", "--worte --diktat", "--diktat und --worte schließen einander aus"},
        Blattoption{"dictationWithoutASheet", "--diktat", "--diktat gilt nur zusammen mit --arbeitsblatt"},
        Blattoption{"wordsWithoutASheet", "--worte 12", "--worte gilt nur zusammen mit --arbeitsblatt"},
        Blattoption{"dictationWithTasks", "--aufgaben 3 --diktat", "--diktat gilt nur zusammen mit --arbeitsblatt"},
        Blattoption{"wordsWithNumberWords", "--zahl --worte zwölf", "--worte gilt nur zusammen mit --arbeitsblatt"},
        Blattoption{"dictationWithAFileButNoSheet", "--diktat --ausgabe blatt.pdf",
                    "--ausgabe gilt nur zusammen mit --arbeitsblatt oder --auswertung"},
        Blattoption{"dictationTwice", "--arbeitsblatt 3 --diktat --diktat --ausgabe blatt.pdf",
                    "--diktat ist doppelt angegeben"},
        Blattoption{"wordsTwice", "--worte --arbeitsblatt 3 --worte --ausgabe blatt.pdf",
                    "--worte ist doppelt angegeben"},
        Blattoption{"dictationLineByLine", "--arbeitsblatt 3 --diktat --zeilenweise --ausgabe blatt.pdf",
                    "--zeilenweise gilt nicht für --arbeitsblatt"},
        Blattoption{"dictationWithTexts", "--arbeitsblatt 3 --diktat 12 --ausgabe blatt.pdf",
                    "--arbeitsblatt nimmt keine Texte"},
        Blattoption{"dictationOfTooFewNumbers", "--arbeitsblatt 10 --diktat --stellen 1 --ausgabe blatt.pdf",
                    "mit 1 Stelle gibt es nur 9 verschiedene Zahlen, zu wenige für 10 Aufgaben ohne Wiederholung"},
        Blattoption{"wordsOfFortyOne", "--arbeitsblatt 41 --worte --ausgabe blatt.pdf",
                    "ungültige Anzahl für --arbeitsblatt: «41» (erwartet 1 bis 40)"},
        Blattoption{"wordsWithABadSeed", "--arbeitsblatt 3 --worte --seed x --ausgabe blatt.pdf",
                    "ungültiger Startwert für --seed: «x» (erwartet 0 bis 4294967295)"},
        Blattoption{"dictationWithAValue", "--arbeitsblatt 3 --diktat=ja --ausgabe blatt.pdf",
                    "unbekannte Option «--diktat=ja»"},
        // A count that is a number, only too big for one, is named as such.
        Blattoption{"countBeyondEveryNumber", "--arbeitsblatt 18446744073709551616 --ausgabe blatt.pdf",
                    "zu große Anzahl für --arbeitsblatt: «18446744073709551616» (höchstens 40)"},
        Blattoption{"countBeyondEveryNumberWithEquals", "--arbeitsblatt=99999999999999999999 --ausgabe blatt.pdf",
                    "zu große Anzahl für --arbeitsblatt: «99999999999999999999» (höchstens 40)"},
        Blattoption{"seedBeyondItsNumbers", "--arbeitsblatt 3 --seed 4294967296 --ausgabe blatt.pdf",
                    "zu große Zahl für --seed: «4294967296» (höchstens 4294967295)"},
        Blattoption{"tasksBeyondEveryNumber", "--aufgaben 18446744073709551616",
                    "zu große Zahl für --aufgaben: «18446744073709551616» (höchstens 18446744073709551615)"},
        // What is echoed shows what would act on the terminal, and no more
        // than a line of it.
        Blattoption{"anOptionWithEscapes", "--arbeitsblatt 3 \"--x$(printf '\\033[2J\\007')\" --ausgabe blatt.pdf",
                    "unbekannte Option «--x<U+001B>[2J<U+0007>»"},
        Blattoption{"anOptionWithAnOverride", "--arbeitsblatt 3 \"--fdp.$(printf '\\342\\200\\256')exe\"",
                    "unbekannte Option «--fdp.<U+202E>exe»"},
        Blattoption{"anOptionThatIsNoUtf8", "--arbeitsblatt 3 \"--$(printf '\\377\\300')\"",
                    "unbekannte Option «--<Byte FF><Byte C0>»"},
        Blattoption{"aHugeOption", "--arbeitsblatt 3 \"--$(head -c 120000 /dev/zero | tr '\\0' y)\"",
                    "unbekannte Option «--" + std::string(58, 'y') + "…»"},
        Blattoption{"aBadSeedWithAnEscape", "--arbeitsblatt 3 --seed \"1$(printf '\\033')\"",
                    "ungültiger Startwert für --seed: «1<U+001B>» (erwartet 0 bis 4294967295)"}),
    [](const testing::TestParamInfo<Blattoption>& fall) { return std::string(fall.param.name); });

TEST_F(WorteBefehl, HelpNamesBothNewSheets)
{
    const std::string hilfe = starten("--help").ausgabe;
    for (const char* text : {"[--diktat | --worte]", "--diktat       das Arbeitsblatt als Zahlendiktat",
                             "--worte        das Arbeitsblatt umgekehrt"}) {
        EXPECT_NE(hilfe.find(text), std::string::npos) << text;
    }
}
namespace {

// The tool's words as the logic gives them, converted the long way: each
// text decoded from UTF-8, its lines from the line list (or the standard
// spelling's one line), each re-coded to UTF-8 with its line end.
std::string erwarteteWorte(const std::vector<std::string>& texte, bool duden)
{
    std::string worte;
    for (const std::string& text : texte) {
        const lesoplan::KurzText kurz = lesoplan::KurzText::ausUtf8(text);
        if (duden) {
            worte += lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(kurz));
            worte += '\n';
            continue;
        }
        lesoplan::GesammelteZeilen zeilen;
        lesoplan::ZahlInWorte(kurz, zeilen);
        for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
            worte += zeile.alsUtf8();
            worte += '\n';
        }
    }
    return worte;
}

// Lines of every kind the tool meets: mostly digits only, of every length
// up to 20, with zeros in front, a lone 0 and 00; 60 digits and more; digits
// between other characters, UTF-8 of two to four bytes and bytes that are
// no UTF-8; long lines whose 255th character falls behind or inside a
// character beyond ASCII; CR LF line ends and empty lines.
std::string zufallszeile(std::mt19937& zufall)
{
    const auto bis = [&zufall](int n) { return std::uniform_int_distribution<int>(0, n)(zufall); };
    const auto ziffern = [&](int anzahl) {
        std::string text;
        for (int i = 0; i < anzahl; ++i) {
            text += static_cast<char>('0' + (bis(3) == 0 ? 0 : bis(9)));
        }
        return text;
    };
    constexpr std::array<std::string_view, 10> fremde = {" ", ".", "x", "ä", "€", "😀", "\xff", "\xc3", "\r", "\t"};
    switch (bis(15)) {
    case 0:
        return {bis(1) == 0 ? "0" : "00"};
    case 1:
        return "";
    case 2:
        return ziffern(58 + bis(4)); // around the most digits, on several lines
    case 3:
        return ziffern(bis(20)) + "\r";
    case 4: {
        std::string text;
        for (int i = bis(40); i > 0; --i) {
            text += bis(2) == 0 ? ziffern(1) : std::string(fremde[static_cast<std::size_t>(bis(fremde.size() - 1))]);
        }
        return text;
    }
    case 5: {
        // The 255th character behind or inside a multi-byte one.
        std::string text(static_cast<std::size_t>(240 + bis(20)), bis(1) == 0 ? '7' : 'y');
        for (int i = bis(10); i > 0; --i) {
            text += bis(1) == 0 ? "ö" : "3";
        }
        return text + ziffern(bis(30));
    }
    case 6:
        return std::string(static_cast<std::size_t>(1000 + bis(3000)), '8') + ziffern(3); // cut when read
    default:
        return ziffern(1 + bis(19));
    }
}

} // namespace

TEST_F(WorteBefehl, WritesTheWordsOfTheLogicsConversionByteForByteForRandomInput)
{
    std::mt19937 zufall(2026);
    std::vector<std::string> zeilen;
    std::string eingabe;
    const auto anhaengen = [&zeilen, &eingabe](std::string zeile) {
        eingabe += zeile + "\n";
        zeilen.push_back(std::move(zeile));
    };
    // Several blocks of reading and of writing, so that lines cross them.
    while (eingabe.size() < 600'000) {
        anhaengen(zufallszeile(zufall));
    }
    // The last line without its end, alone in the last block of 64 KiB that
    // the tool reads: behind it in memory still lies "3\n" from the block
    // before, which must not count.
    constexpr std::size_t Block = std::size_t{64} * 1024;
    anhaengen(std::string(Block - 1 - eingabe.size() % Block, 'x'));
    anhaengen("123");
    anhaengen(std::string(Block - 4 - 1, 'x'));
    zeilen.emplace_back("12");
    eingabe += "12";
    // What the tool keeps of a line: its first 1020 bytes.
    std::vector<std::string> gelesen(zeilen.size());
    std::transform(zeilen.begin(), zeilen.end(), gelesen.begin(),
                   [](const std::string& zeile) { return zeile.substr(0, lesoplan::KurzText::Kapazitaet * 4); });
    const std::string spiel = erwarteteWorte(gelesen, false);
    const std::string duden = erwarteteWorte(gelesen, true);

    struct Fall {
        const char* befehl;
        const std::string& erwartet;
    };
    for (const Fall& fall :
         {Fall{"{worte} <ein", spiel}, Fall{"{worte} --zeilenweise <ein", spiel}, Fall{"{worte} --duden <ein", duden},
          // Blocks that end anywhere: a pipe written in pieces of odd size.
          Fall{"dd bs=777 status=none <ein | {worte}", spiel}}) {
        const Lauf lauf = zeile(fall.befehl, eingabe);
        EXPECT_EQ(lauf.status, 0) << fall.befehl << ": " << lauf.fehler;
        ASSERT_EQ(lauf.ausgabe.size(), fall.erwartet.size()) << fall.befehl;
        const auto abweichung = std::mismatch(lauf.ausgabe.begin(), lauf.ausgabe.end(), fall.erwartet.begin());
        EXPECT_TRUE(abweichung.first == lauf.ausgabe.end())
            << fall.befehl << " weicht ab bei Byte " << (abweichung.first - lauf.ausgabe.begin()) << ": «"
            << std::string(abweichung.first, std::min(abweichung.first + 80, lauf.ausgabe.end())) << "»";
    }
}

TEST_F(WorteBefehl, WritesTheWordsOfTheLogicsConversionForRandomArguments)
{
    std::mt19937 zufall(17);
    std::vector<std::string> texte;
    std::string argumente;
    for (int i = 0; i < 300; ++i) {
        std::string text = zufallszeile(zufall);
        // The shell takes them in single quotes, and a NUL ends an argument.
        std::erase_if(text, [](char c) { return c == '\'' || c == '\0'; });
        argumente += " '" + text + "'";
        texte.push_back(text);
    }
    EXPECT_EQ(starten("--" + argumente).ausgabe, erwarteteWorte(texte, false));
    EXPECT_EQ(starten("--duden --" + argumente).ausgabe, erwarteteWorte(texte, true));
}
