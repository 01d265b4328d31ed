// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The printable worksheet, read back with pdftotext as a reader sees it.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Arbeitsblatt.h"
#include "Befehl.h"
#include "KurzText.h"
#include "Seitenaufteilung.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenaufteilung.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace {

std::string einfacheLeerzeichen(const std::string& text)
{
    std::istringstream woerter(text);
    std::string wort;
    std::string ergebnis;
    while (woerter >> wort) {
        ergebnis += (ergebnis.empty() ? "" : " ") + wort;
    }
    return ergebnis;
}

// One page as a reader finds it.
struct Seite {
    bool loesungen = false;
    bool nameUndDatum = false;
    std::string seitenzahl; // «Seite 1 von 2», with what stands before it
    int nummern = 0;
};

// What a reader finds: the tasks' words in their order, the key's numbers in
// theirs, and on how many pages the sheet runs before the key begins.
struct Gelesen {
    std::vector<std::string> worte;
    std::vector<std::string> zahlen;
    std::vector<int> nummernBlatt;
    std::vector<int> nummernLoesung;
    int blattseiten = 0;
    bool kopf = false;
    std::vector<Seite> seiten;
};

// One page's numbered lines: on the sheet a task's words, which may go on
// over the following lines up to the page number; in the key a number.
void seiteLesen(const std::string& text, bool loesungen, Gelesen& gelesen)
{
    static const std::regex nummeriert(R"(^\s*(\d+)\.\s+(.*\S)\s*$)");
    static const std::regex seitenzahl(R"(^\s*(.*Seite \d+ von \d+)\s*$)");
    Seite seite{loesungen, text.find("Name:") != std::string::npos && text.find("Datum:") != std::string::npos, {}, 0};
    std::istringstream zeilen(text);
    std::string zeile;
    bool inAufgabe = false;
    while (std::getline(zeilen, zeile)) {
        std::smatch teile;
        if (std::regex_match(zeile, teile, nummeriert)) {
            (loesungen ? gelesen.nummernLoesung : gelesen.nummernBlatt).push_back(std::stoi(teile[1]));
            (loesungen ? gelesen.zahlen : gelesen.worte).push_back(teile[2]);
            inAufgabe = !loesungen;
            ++seite.nummern;
        } else if (std::regex_match(zeile, teile, seitenzahl)) {
            seite.seitenzahl = teile[1];
            inAufgabe = false;
        } else if (inAufgabe && !einfacheLeerzeichen(zeile).empty()) {
            gelesen.worte.back() += " " + zeile;
        }
    }
    if (!einfacheLeerzeichen(text).empty()) {
        gelesen.seiten.push_back(seite);
    }
}

Gelesen lesen(const std::string& text)
{
    Gelesen gelesen;
    const std::string ersteSeite = text.substr(0, text.find('\f'));
    gelesen.kopf = ersteSeite.find("Zahlen in Ziffern schreiben") != std::string::npos &&
                   ersteSeite.find("Name:") != std::string::npos && ersteSeite.find("Datum:") != std::string::npos;
    bool loesungen = false;
    std::istringstream seiten(text);
    std::string seite;
    while (std::getline(seiten, seite, '\f')) {
        loesungen = loesungen || seite.find("Lösungen") != std::string::npos;
        if (!loesungen && !einfacheLeerzeichen(seite).empty()) {
            ++gelesen.blattseiten;
        }
        seiteLesen(seite, loesungen, gelesen);
    }
    return gelesen;
}

std::string worteVon(const std::string& zahl)
{
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(lesoplan::KurzText(zahl), zeilen);
    std::string worte;
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

std::string dudenWorteVon(const std::string& zahl)
{
    return lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(lesoplan::KurzText(zahl)));
}

// A word where the PDF puts it, in points from the top left of its page.
struct Wort {
    double links;
    double oben;
    double rechts;
    double unten;
    std::string text;
};

struct Blattseite {
    double breite = 0;
    std::vector<Wort> woerter;
};

std::vector<Blattseite> woerterMitOrt(const std::string& bbox)
{
    static const std::regex eintrag(
        R"re(<page width="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Blattseite> seiten;
    for (auto treffer = std::sregex_iterator(bbox.begin(), bbox.end(), eintrag); treffer != std::sregex_iterator();
         ++treffer) {
        const std::smatch& t = *treffer;
        if (t[1].matched) {
            seiten.push_back({std::stod(t[1]), {}});
        } else if (!seiten.empty()) {
            seiten.back().woerter.push_back({std::stod(t[2]), std::stod(t[3]), std::stod(t[4]), std::stod(t[5]), t[6]});
        }
    }
    return seiten;
}

constexpr double PunkteJeMm = 72 / 25.4;

// Everything in the folder and below, by name.
std::vector<std::string> dateienIn(const std::filesystem::path& ordner)
{
    std::vector<std::string> inhalt;
    std::transform(std::filesystem::recursive_directory_iterator(ordner),
                   std::filesystem::recursive_directory_iterator(), std::back_inserter(inhalt),
                   [](const std::filesystem::directory_entry& eintrag) { return eintrag.path().filename().string(); });
    std::sort(inhalt.begin(), inhalt.end());
    return inhalt;
}

std::filesystem::perms rechte(const std::filesystem::path& datei)
{
    return std::filesystem::symlink_status(datei).permissions();
}

// Two users besides root, by number: setpriv needs no entry in /etc/passwd.
constexpr uid_t Fremder = 61001;
constexpr uid_t Lehrerin = 61002;

// The test's folder is its own; others may pass through it as through any
// folder of a teacher's.
void fuerAndereBetretbar(const std::filesystem::path& ordner)
{
    namespace fs = std::filesystem;
    fs::permissions(ordner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

void besitzerSetzen(const std::filesystem::path& pfad, uid_t nutzer)
{
    ASSERT_EQ(::lchown(pfad.c_str(), nutzer, nutzer), 0) << pfad << ": " << std::strerror(errno);
}

const std::string Kann = "lesoplan-worte: Kann Datei «";

std::vector<int> einsBis(int n)
{
    std::vector<int> nummern;
    for (int i = 1; i <= n; ++i) {
        nummern.push_back(i);
    }
    return nummern;
}

class Arbeitsblatt : public WorteBefehl {
protected:
    Gelesen blatt(const std::string& argumente, int erwarteterStatus = 0)
    {
        const Lauf lauf = starten(argumente + " --ausgabe '" + pdf().string() + "'");
        EXPECT_EQ(lauf.status, erwarteterStatus) << lauf.fehler;
        return lesen(pdfText(pdf()));
    }
    [[nodiscard]] std::filesystem::path pdf() const { return verzeichnis() / "blatt.pdf"; }
};

} // namespace

TEST_F(Arbeitsblatt, NumbersItsTasksAndGivesTheWordsOfTheKeysNumbers)
{
    const Gelesen gelesen = blatt("--arbeitsblatt 40 --seed 7");
    EXPECT_TRUE(gelesen.kopf);
    ASSERT_EQ(gelesen.worte.size(), 40U);
    ASSERT_EQ(gelesen.zahlen.size(), 40U);
    EXPECT_EQ(gelesen.nummernBlatt, einsBis(40));
    EXPECT_EQ(gelesen.nummernLoesung, einsBis(40));
    for (std::size_t i = 0; i < 40; ++i) {
        const std::string& zahl = gelesen.zahlen[i];
        // A task as the game draws and shows it.
        const lesoplan::KurzText ziffern = lesoplan::NurZiffern(lesoplan::KurzText(zahl));
        EXPECT_GE(ziffern.laenge(), 2U) << zahl;
        EXPECT_LE(ziffern.laenge(), 12U) << zahl;
        EXPECT_NE(ziffern[0], '0') << zahl;
        EXPECT_EQ(lesoplan::Gliedern(ziffern, ' ').alsUtf8(), zahl);
        EXPECT_EQ(einfacheLeerzeichen(gelesen.worte[i]), einfacheLeerzeichen(worteVon(zahl))) << "task " << i + 1;
    }
}

TEST_F(Arbeitsblatt, TheKeyBeginsOnThePageAfterTheSheet)
{
    EXPECT_EQ(blatt("--arbeitsblatt 5 --seed 1").blattseiten, 1);
    const Gelesen viele = blatt("--arbeitsblatt 40 --seed 1");
    EXPECT_GE(viele.blattseiten, 2);
    EXPECT_EQ(viele.nummernLoesung, einsBis(40));
}

TEST_F(Arbeitsblatt, TheSameSeedGivesTheSameSheet)
{
    const std::string einmal = pdfText((blatt("--arbeitsblatt 12 --seed 3"), pdf()));
    const std::string nochmal = pdfText((blatt("--arbeitsblatt 12 --seed 3"), pdf()));
    const std::string anders = pdfText((blatt("--arbeitsblatt 12 --seed 4"), pdf()));
    EXPECT_FALSE(einmal.empty());
    EXPECT_EQ(einmal, nochmal);
    EXPECT_NE(einmal, anders);
}

TEST_F(Arbeitsblatt, WithoutAFileThePdfOfTwentyTasksGoesToStandardOutput)
{
    const Lauf lauf = starten("--arbeitsblatt --seed 9");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    ASSERT_TRUE(lauf.ausgabe.starts_with("%PDF-"));
    std::ofstream(pdf(), std::ios::binary) << lauf.ausgabe;
    EXPECT_EQ(lesen(pdfText(pdf())).worte.size(), 20U);
}

TEST_F(Arbeitsblatt, TwentyDifferentTasksOfThreeToFiveDigitsInTheStandardSpellingWithNameOnEveryPage)
{
    const Gelesen gelesen = blatt("--arbeitsblatt 20 --stellen 3-5 --duden --seed 11");
    ASSERT_EQ(gelesen.worte.size(), 20U);
    ASSERT_EQ(gelesen.zahlen.size(), 20U);
    EXPECT_EQ(gelesen.nummernBlatt, einsBis(20));
    EXPECT_EQ(gelesen.nummernLoesung, einsBis(20));
    EXPECT_EQ(std::set<std::string>(gelesen.zahlen.begin(), gelesen.zahlen.end()).size(), 20U);
    std::set<std::size_t> laengen;
    for (std::size_t i = 0; i < 20; ++i) {
        const std::string& zahl = gelesen.zahlen[i];
        const lesoplan::KurzText ziffern = lesoplan::NurZiffern(lesoplan::KurzText(zahl));
        EXPECT_GE(ziffern.laenge(), 3U) << zahl;
        EXPECT_LE(ziffern.laenge(), 5U) << zahl;
        EXPECT_NE(ziffern[0], '0') << zahl;
        EXPECT_EQ(lesoplan::Gliedern(ziffern, ' ').alsUtf8(), zahl);
        EXPECT_EQ(einfacheLeerzeichen(gelesen.worte[i]), dudenWorteVon(zahl)) << "task " << i + 1;
        laengen.insert(ziffern.laenge());
    }
    EXPECT_EQ(laengen, (std::set<std::size_t>{3, 4, 5}));

    ASSERT_GE(gelesen.blattseiten, 2);
    const auto blattseiten = static_cast<std::size_t>(gelesen.blattseiten);
    ASSERT_GT(gelesen.seiten.size(), blattseiten);
    const std::size_t loesungsseiten = gelesen.seiten.size() - blattseiten;
    for (std::size_t i = 0; i < gelesen.seiten.size(); ++i) {
        const Seite& seite = gelesen.seiten[i];
        if (i < blattseiten) {
            EXPECT_FALSE(seite.loesungen) << "page " << i + 1;
            EXPECT_TRUE(seite.nameUndDatum) << "page " << i + 1;
            EXPECT_EQ(seite.seitenzahl, "Seite " + std::to_string(i + 1) + " von " + std::to_string(blattseiten));
        } else {
            EXPECT_TRUE(seite.loesungen) << "page " << i + 1;
            EXPECT_EQ(seite.seitenzahl, "Lösungen, Seite " + std::to_string(i + 1 - blattseiten) + " von " +
                                            std::to_string(loesungsseiten));
        }
    }
}

struct Verteilung {
    const char* name;
    std::string argumente;
    int aufgaben;
};

void PrintTo(const Verteilung& fall, std::ostream* aus)
{
    *aus << fall.argumente;
}

class ArbeitsblattSeiten : public Arbeitsblatt, public testing::WithParamInterface<Verteilung> {};

// Tasks of one line each, so that every page holds the same number of them.
TEST_P(ArbeitsblattSeiten, SpreadTheTasksEvenlyAndNeverRepeatOne)
{
    const Gelesen gelesen = blatt(GetParam().argumente);
    ASSERT_EQ(gelesen.zahlen.size(), static_cast<std::size_t>(GetParam().aufgaben));
    EXPECT_EQ(std::set<std::string>(gelesen.zahlen.begin(), gelesen.zahlen.end()).size(), gelesen.zahlen.size());
    std::vector<int> jeSeite;
    for (const Seite& seite : gelesen.seiten) {
        if (!seite.loesungen) {
            jeSeite.push_back(seite.nummern);
        }
    }
    ASSERT_FALSE(jeSeite.empty());
    const auto [wenigste, meiste] = std::minmax_element(jeSeite.begin(), jeSeite.end());
    EXPECT_LE(*meiste - *wenigste, 1) << testing::PrintToString(jeSeite);
    // At least ten tasks fit on a page.
    EXPECT_LE(static_cast<int>(jeSeite.size()), (GetParam().aufgaben + 9) / 10) << testing::PrintToString(jeSeite);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ArbeitsblattSeiten,
    testing::Values(Verteilung{"oneMoreThanAPage", "--arbeitsblatt 13 --stellen 4 --seed 1", 13},
                    Verteilung{"threePages", "--arbeitsblatt 25 --stellen 1-4 --seed 2", 25},
                    Verteilung{"fortyInTheStandardSpelling", "--arbeitsblatt 40 --stellen 3-5 --duden --seed 3", 40},
                    // The game draws a multiple of ten for 8 of 9 two-digit tasks.
                    Verteilung{"twoDigitsRepeatOften", "--arbeitsblatt 40 --stellen 2 --seed 4", 40},
                    Verteilung{"allNineDigits", "--arbeitsblatt 9 --stellen 1 --seed 5", 9}),
    [](const testing::TestParamInfo<Verteilung>& fall) { return std::string(fall.param.name); });

TEST_F(Arbeitsblatt, TheGamesOwnDrawRepeatsNoTaskEither)
{
    for (const char* keim : {"1", "2", "3"}) {
        const Gelesen gelesen = blatt(std::string("--arbeitsblatt 40 --seed ") + keim);
        ASSERT_EQ(gelesen.zahlen.size(), 40U);
        EXPECT_EQ(std::set<std::string>(gelesen.zahlen.begin(), gelesen.zahlen.end()).size(), 40U) << keim;
    }
}

// Liberation Sans boxes its words 1.117 em high (ascent 0.905, descent 0.212).
// The widest word of the standard spelling is a number below a million:
// «siebenhundertsiebenundzwanzigtausendsiebenhundertsiebenundzwanzig».
TEST_F(Arbeitsblatt, TheWidestWordsStayWithinTheMargins)
{
    // Drawn here, as the worksheet program draws it, for tasks of our choice.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    std::array<char, 16> name{"arbeitsblatt"};
    std::array<char*, 2> argv{name.data(), nullptr};
    const QGuiApplication anwendung(argc, argv.data());
    std::vector<arbeitsblatt::Aufgabe> aufgaben;
    for (const std::string zahl : {"727 727", "777 777 777 777 777 777", "727 727 727 727 727 727"}) {
        aufgaben.push_back({zahl, dudenWorteVon(zahl)});
        aufgaben.push_back({zahl, einfacheLeerzeichen(worteVon(zahl))});
    }
    ASSERT_EQ(arbeitsblatt::speichern(arbeitsblatt::alsPdf(aufgaben), pdf().string()), std::nullopt);

    const std::vector<Blattseite> seiten = woerterMitOrt(pdfText(pdf(), "-bbox"));
    ASSERT_FALSE(seiten.empty());
    bool gefunden = false;
    for (const Wort& wort : seiten[0].woerter) {
        EXPECT_LE(wort.rechts, seiten[0].breite - 15 * PunkteJeMm + 0.5) << wort.text;
        gefunden = gefunden || wort.text == "siebenhundertsiebenundzwanzigtausendsiebenhundertsiebenundzwanzig";
    }
    EXPECT_TRUE(gefunden);
}

TEST_F(Arbeitsblatt, TaskWordsAreAtLeast13PointsWithRoomToWriteUnderEach)
{
    blatt("--arbeitsblatt 40 --stellen 6 --duden --seed 6");
    const std::vector<Blattseite> seiten = woerterMitOrt(pdfText(pdf(), "-bbox"));
    ASSERT_GE(seiten.size(), 3U);
    int aufgaben = 0;
    for (std::size_t s = 0; s + 1 < seiten.size(); ++s) {
        const std::vector<Wort>& woerter = seiten[s].woerter;
        const bool loesungen =
            std::any_of(woerter.begin(), woerter.end(), [](const Wort& wort) { return wort.text == "Lösungen"; });
        if (loesungen) {
            break;
        }
        std::vector<Wort> nummern;
        std::copy_if(woerter.begin(), woerter.end(), std::back_inserter(nummern),
                     [](const Wort& wort) { return std::regex_match(wort.text, std::regex(R"(\d+\.)")); });
        // A task runs to the next one's number, the last to the page number.
        std::vector<double> anfaenge;
        std::transform(nummern.begin(), nummern.end(), std::back_inserter(anfaenge),
                       [](const Wort& nummer) { return nummer.oben; });
        double fuss = 1e9;
        for (const Wort& wort : woerter) {
            fuss = wort.text == "Seite" ? std::min(fuss, wort.oben) : fuss;
        }
        anfaenge.push_back(fuss);
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            ++aufgaben;
            const double bis = anfaenge[i + 1];
            double unten = 0;
            for (const Wort& wort : woerter) {
                if (wort.oben >= nummern[i].oben - 1 && wort.oben < bis && wort.links > nummern[i].rechts) {
                    EXPECT_GE(wort.unten - wort.oben, 13 * 1.117) << wort.text;
                    unten = std::max(unten, wort.unten);
                }
            }
            if (i + 1 < nummern.size()) {
                EXPECT_GE(bis - unten, 10 * PunkteJeMm) << "below task " << nummern[i].text;
            }
        }
    }
    EXPECT_EQ(aufgaben, 40);
}

TEST(Seitenaufteilung, FillsAsFewPagesAsPlainFillingWithCountsAsEvenAsTheHeightsAllow)
{
    struct Fall {
        std::vector<double> hoehen;
        double platz;
        std::vector<std::size_t> seiten;
    };
    const std::vector<Fall> faelle = {
        {{}, 10, {}},
        {std::vector<double>(5, 2), 10, {5}},
        {std::vector<double>(6, 2), 10, {3, 3}},
        {std::vector<double>(11, 1), 10, {6, 5}},
        {std::vector<double>(21, 1), 10, {7, 7, 7}},
        {std::vector<double>(25, 1), 12, {9, 8, 8}},
        // A tall task keeps its page short; the others share theirs.
        {{9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 10, {2, 9}},
        {{9, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 10, {1, 2, 8}},
        {{3, 3, 3, 1, 1, 1, 1, 1, 1}, 10, {4, 5}},
        {{1, 1, 1, 1, 1, 1, 4, 4}, 10, {4, 4}},
        // Taller than a page: a page of its own.
        {{12, 1, 1}, 10, {1, 2}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(arbeitsblatt::gleichmaessigAufteilen(fall.hoehen, fall.platz), fall.seiten)
            << testing::PrintToString(fall.hoehen) << " in " << fall.platz;
    }
}

struct Fehlaufruf {
    const char* name;
    std::string argumente; // {} stands for the test's folder
    int status;
    std::string grund; // how the message ends, for a file that cannot be written
    uid_t nutzer = 0;
};

void PrintTo(const Fehlaufruf& fall, std::ostream* aus)
{
    *aus << fall.argumente;
}

class ArbeitsblattFehler : public Arbeitsblatt, public testing::WithParamInterface<Fehlaufruf> {};

// A usage error exits with 2, a file that cannot be written with 1 and the
// reason in German; neither leaves a sheet or half a temporary file.
TEST_P(ArbeitsblattFehler, ExitsWithItsStatusAndLeavesNoFile)
{
    if (GetParam().nutzer != 0 && !alsRoot()) {
        GTEST_SKIP() << "needs root: runs the program as another user";
    }
    std::ofstream(verzeichnis() / "datei") << "kein Ordner";
    std::filesystem::create_directory(verzeichnis() / "fremd"); // root's, and not for others to write
    fuerAndereBetretbar(verzeichnis());
    fuerAndereBetretbar(verzeichnis() / "fremd");
    std::string argumente = GetParam().argumente;
    for (std::size_t stelle = argumente.find("{}"); stelle != std::string::npos; stelle = argumente.find("{}")) {
        argumente.replace(stelle, 2, verzeichnis().string());
    }
    const Lauf lauf = zeile(als(GetParam().nutzer) + "{worte} " + argumente);
    EXPECT_EQ(lauf.status, GetParam().status);
    EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: ")) << lauf.fehler;
    EXPECT_TRUE(lauf.fehler.ends_with(GetParam().grund + "\n")) << lauf.fehler;
    EXPECT_TRUE(lauf.ausgabe.empty());
    EXPECT_EQ(dateienIn(verzeichnis()), (std::vector<std::string>{"aus", "datei", "ein", "err", "fremd"}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ArbeitsblattFehler,
    testing::Values(
        Fehlaufruf{"none", "--arbeitsblatt 0 --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"fortyOne", "--arbeitsblatt 41 --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"fortyOneWithEquals", "--arbeitsblatt=41 --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"notANumber", "--arbeitsblatt=viele --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"fileWithoutSheet", "--ausgabe '{}/blatt.pdf' 123", 2, ""},
        Fehlaufruf{"twoFiles", "--arbeitsblatt 3 --ausgabe '{}/a.pdf' --ausgabe '{}/b.pdf'", 2, ""},
        Fehlaufruf{
            "fewerNumbersThanTasks", "--arbeitsblatt 10 --stellen 1 --ausgabe '{}/blatt.pdf'", 2,
            "mit 1 Stelle gibt es nur 9 verschiedene Zahlen, zu wenige für 10 Aufgaben ohne Wiederholung\nMehr mit: "
            "lesoplan-worte --help"},
        Fehlaufruf{"fewerNumbersThanTwenty", "--arbeitsblatt --stellen 1-1 --ausgabe '{}/blatt.pdf'", 2,
                   "zu wenige für 20 Aufgaben ohne Wiederholung\nMehr mit: lesoplan-worte --help"},
        Fehlaufruf{"noDigits", "--arbeitsblatt 3 --stellen 0-3 --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"nineteenDigits", "--arbeitsblatt 3 --stellen 19 --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"rangeBackwards", "--arbeitsblatt 3 --stellen 5-3 --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"rangeMissing", "--arbeitsblatt 3 --ausgabe '{}/blatt.pdf' --stellen", 2, ""},
        Fehlaufruf{"twoRanges", "--arbeitsblatt 3 --stellen 2 --stellen 3 --ausgabe '{}/blatt.pdf'", 2, ""},
        Fehlaufruf{"folderMissing", "--arbeitsblatt 3 --ausgabe '{}/fehlt/blatt.pdf'", 1,
                   "nicht schreiben: Datei oder Verzeichnis nicht gefunden"},
        Fehlaufruf{"parentIsAFile", "--arbeitsblatt 3 --ausgabe '{}/datei/blatt.pdf'", 1,
                   "nicht schreiben: Ist kein Verzeichnis"},
        Fehlaufruf{"targetIsAFolder", "--arbeitsblatt 3 --ausgabe '{}'", 1, "nicht schreiben: Ist ein Verzeichnis"},
        Fehlaufruf{"folderOfAnother", "--arbeitsblatt 3 --ausgabe '{}/fremd/blatt.pdf'", 1,
                   "nicht schreiben: Keine Berechtigung", Lehrerin}),
    [](const testing::TestParamInfo<Fehlaufruf>& fall) { return std::string(fall.param.name); });

// What the file named is decides how it is written: only a missing or a
// regular file is replaced, anything else is written to.
TEST_F(Arbeitsblatt, ADeviceIsWrittenToAndStaysADevice)
{
    if (!alsRoot()) {
        GTEST_SKIP() << "needs root: makes device nodes of its own (mknod)";
    }
    geraeteAnlegen(verzeichnis());
    const Lauf nichts = zeile("{worte} --arbeitsblatt 2 --ausgabe nichts");
    EXPECT_EQ(nichts.status, 0) << nichts.fehler;
    const Lauf voll = zeile("{worte} --arbeitsblatt 2 --ausgabe voll");
    EXPECT_EQ(voll.status, 1);
    EXPECT_EQ(voll.fehler, Kann + "voll» nicht schreiben: Kein Platz mehr auf dem Gerät\n");
    const Lauf ausgabe = zeile("{worte} --arbeitsblatt 2 >voll");
    EXPECT_EQ(ausgabe.status, 1);
    EXPECT_EQ(ausgabe.fehler,
              "lesoplan-worte: Schreiben auf die Standardausgabe misslungen: Kein Platz mehr auf dem Gerät\n");
    for (const char* name : {"nichts", "voll"}) {
        EXPECT_TRUE(std::filesystem::is_character_file(verzeichnis() / name)) << name;
    }
    EXPECT_EQ(dateienIn(verzeichnis()), (std::vector<std::string>{"aus", "ein", "err", "nichts", "voll"}));
}

TEST_F(Arbeitsblatt, APipeIsWrittenToAndStaysAPipe)
{
    ASSERT_EQ(::mkfifo((verzeichnis() / "rohr").c_str(), 0600), 0);
    const Lauf lauf = zeile(
        "timeout 10 cat rohr >gelesen & timeout 10 {worte} --arbeitsblatt 2 --ausgabe rohr; "
        "s=$?; wait; exit $s");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(std::filesystem::is_fifo(verzeichnis() / "rohr"));
    EXPECT_TRUE(lesen(verzeichnis() / "gelesen").starts_with("%PDF-"));
}

// As /dev/stdout and >(lp) lead to: a link the kernel keeps for an open
// file, to a pipe or to a file.
TEST_F(Arbeitsblatt, ALinkToAnOpenFileIsWrittenThrough)
{
    std::filesystem::create_symlink("/proc/self/fd/1", verzeichnis() / "ausgang");
    const Lauf rohr = zeile(
        "{ {worte} --arbeitsblatt 2 --ausgabe ausgang; echo $? >status; } | cat >gelesen; "
        "exit $(cat status)");
    EXPECT_EQ(rohr.status, 0) << rohr.fehler;
    EXPECT_TRUE(lesen(verzeichnis() / "gelesen").starts_with("%PDF-"));
    const Lauf datei = zeile("{worte} --arbeitsblatt 2 --ausgabe ausgang");
    EXPECT_EQ(datei.status, 0) << datei.fehler;
    EXPECT_TRUE(datei.ausgabe.starts_with("%PDF-"));
    EXPECT_TRUE(std::filesystem::is_symlink(verzeichnis() / "ausgang"));
}

TEST_F(Arbeitsblatt, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    namespace fs = std::filesystem;
    std::ofstream(verzeichnis() / "alt.pdf") << "alt";
    fs::permissions(verzeichnis() / "alt.pdf", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    const Lauf lauf = zeile(
        "umask 077 && {worte} --arbeitsblatt 2 --ausgabe alt.pdf && "
        "umask 027 && {worte} --arbeitsblatt 2 --ausgabe neu.pdf");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(lesen(verzeichnis() / "alt.pdf").starts_with("%PDF-"));
    EXPECT_EQ(rechte(verzeichnis() / "alt.pdf"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_EQ(rechte(verzeichnis() / "neu.pdf"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dateienIn(verzeichnis()), (std::vector<std::string>{"alt.pdf", "aus", "ein", "err", "neu.pdf"}));
}

// On a small file system of the test's own, in a mount namespace of its own.
TEST_F(Arbeitsblatt, AFullDiskIsReportedAndLeavesNothingBehind)
{
    if (!alsRoot()) {
        GTEST_SKIP() << "needs root: mounts a small file system of its own (unshare --mount)";
    }
    std::filesystem::create_directory(verzeichnis() / "klein");
    const Lauf lauf = zeile(
        "unshare --mount sh -c \"mount -t tmpfs -o size=8k lesoplan-test klein && "
        "{worte} --arbeitsblatt 40 --ausgabe klein/blatt.pdf; s=\\$?; ls -A klein >inhalt; "
        "exit \\$s\"");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, Kann + "klein/blatt.pdf» nicht schreiben: Kein Platz mehr auf dem Gerät\n");
    EXPECT_EQ(lesen(verzeichnis() / "inhalt"), "");
}

TEST_F(Arbeitsblatt, AFileNameThatIsNotUtf8IsWrittenUnderExactlyThatName)
{
    const Lauf lauf = zeile("{worte} --arbeitsblatt 2 --ausgabe \"$(printf 'blatt-\\377\\376.pdf')\"");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(dateienIn(verzeichnis()), (std::vector<std::string>{"aus", "blatt-\xff\xfe.pdf", "ein", "err"}));
    EXPECT_TRUE(lesen(verzeichnis() / "blatt-\xff\xfe.pdf").starts_with("%PDF-"));
}

namespace {

struct Verknuepfung {
    const char* name;
    uid_t besitzer;  // whose link it is
    uid_t schreiber; // who writes the sheet through it
    bool gefolgt;
};

void PrintTo(const Verknuepfung& fall, std::ostream* aus)
{
    *aus << "link of " << fall.besitzer << ", sheet by " << fall.schreiber;
}

class Verknuepfungen : public Arbeitsblatt, public testing::WithParamInterface<Verknuepfung> {};

} // namespace

// A link planted in a shared folder such as /tmp must not choose the file
// that a teacher's sheet replaces; a link of the teacher's own, or root's,
// is followed, and its target keeps its mode.
TEST_P(Verknuepfungen, AreFollowedOnlyWhenTheyAreTheUsersOrRoots)
{
    if (!alsRoot()) {
        GTEST_SKIP() << "needs root: gives files to other users (lchown) and runs the program as them";
    }
    namespace fs = std::filesystem;
    const Verknuepfung& fall = GetParam();
    const fs::path eigen = verzeichnis() / "eigen";
    const fs::path brief = eigen / "brief.txt";
    const fs::path geteilt = verzeichnis() / "geteilt";
    fuerAndereBetretbar(verzeichnis());
    fs::create_directory(eigen);
    besitzerSetzen(eigen, fall.schreiber);
    std::ofstream(brief) << "Brief";
    besitzerSetzen(brief, fall.schreiber);
    fs::permissions(brief, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directory(geteilt);
    fs::permissions(geteilt, fs::perms::all | fs::perms::sticky_bit);
    ASSERT_EQ(zeile(als(fall.besitzer) + "ln -s ../eigen/brief.txt geteilt/blatt.pdf").status, 0);

    const Lauf lauf = zeile(als(fall.schreiber) + "{worte} --arbeitsblatt 2 --ausgabe geteilt/blatt.pdf");
    EXPECT_TRUE(fs::is_symlink(geteilt / "blatt.pdf"));
    EXPECT_EQ(dateienIn(geteilt), std::vector<std::string>{"blatt.pdf"});
    if (fall.gefolgt) {
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_TRUE(lesen(brief).starts_with("%PDF-"));
        EXPECT_EQ(rechte(brief), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(dateienIn(eigen), std::vector<std::string>{"brief.txt"});
    } else {
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.fehler, Kann +
                                   "geteilt/blatt.pdf» nicht schreiben: «geteilt/blatt.pdf» ist eine "
                                   "symbolische Verknüpfung eines anderen Benutzers\n");
        EXPECT_EQ(lesen(brief), "Brief");
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Verknuepfungen,
                         testing::Values(Verknuepfung{"strangersLinkRefusedToTheUser", Fremder, Lehrerin, false},
                                         Verknuepfung{"strangersLinkRefusedToRoot", Fremder, 0, false},
                                         Verknuepfung{"ownLinkFollowed", Lehrerin, Lehrerin, true},
                                         Verknuepfung{"rootsLinkFollowed", 0, Lehrerin, true}),
                         [](const testing::TestParamInfo<Verknuepfung>& fall) { return std::string(fall.param.name); });

// Without /proc the program cannot read where it lies; a worksheet program
// in the current folder must still never be run.
TEST_F(Arbeitsblatt, WithoutProcTheWorksheetProgramIsNeverTakenFromTheCurrentFolder)
{
    if (!alsRoot()) {
        GTEST_SKIP() << "needs root: mounts an empty /proc of its own (unshare --mount)";
    }
    namespace fs = std::filesystem;
    const fs::path falle = verzeichnis() / "falle";
    fs::create_directory(falle);
    std::ofstream(falle / "lesoplan-arbeitsblatt") << "#!/bin/sh\ntouch \"$(dirname \"$0\")/ausgefuehrt\"\n";
    fs::permissions(falle / "lesoplan-arbeitsblatt", fs::perms::owner_all);
    const Lauf lauf = zeile(
        "cd falle && unshare --mount sh -c \"mount -t tmpfs lesoplan-test /proc && "
        "{worte} --arbeitsblatt 2 --seed 1\"");
    EXPECT_FALSE(fs::exists(falle / "ausgefuehrt"));
#ifdef LESOPLAN_SANIERT
    // The sanitizers' leak check needs /proc, and without it cannot even
    // read the option that would turn it off: it fails the run at its end.
    EXPECT_EQ(lauf.status, 1) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("LeakSanitizer has encountered a fatal error"), std::string::npos) << lauf.fehler;
#else
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
#endif
    EXPECT_TRUE(lauf.ausgabe.starts_with("%PDF-"));
}

namespace {

struct Hilfsprogramm {
    const char* name;
    std::optional<std::string> inhalt; // {} for lesoplan-worte itself; none for no file
    std::filesystem::perms rechte;
    std::string meldung;
};

void PrintTo(const Hilfsprogramm& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Hilfsprogramme : public Arbeitsblatt, public testing::WithParamInterface<Hilfsprogramm> {};

} // namespace

// A copy of lesoplan-worte in a folder of its own, beside a worksheet
// program that is not there, not executable or not a program: each says so.
TEST_P(Hilfsprogramme, ThatCannotRunAreReportedForWhatTheyAre)
{
    namespace fs = std::filesystem;
    const fs::path bin = verzeichnis() / "bin";
    fs::create_directory(bin);
    fs::copy_file(LESOPLAN_WORTE, bin / "lesoplan-worte");
    if (const auto& inhalt = GetParam().inhalt) {
        if (*inhalt == "{}") {
            fs::copy_file(LESOPLAN_WORTE, bin / "lesoplan-arbeitsblatt");
        } else {
            std::ofstream(bin / "lesoplan-arbeitsblatt") << *inhalt;
        }
        fs::permissions(bin / "lesoplan-arbeitsblatt", GetParam().rechte);
    }
    const Lauf lauf = zeile("bin/lesoplan-worte --arbeitsblatt 2");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: ")) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(GetParam().meldung), std::string::npos) << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, "");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Hilfsprogramme,
    testing::Values(Hilfsprogramm{"missing", std::nullopt, {}, "für Arbeitsblätter fehlt"},
                    Hilfsprogramm{"notExecutable", "{}", std::filesystem::perms::owner_read,
                                  "/bin/lesoplan-arbeitsblatt» für Arbeitsblätter ist nicht ausführbar"},
                    Hilfsprogramm{"notAProgram", "kein Programm\n", std::filesystem::perms::owner_all,
                                  "/bin/lesoplan-arbeitsblatt» ist kein Programm, das sich starten lässt"}),
    [](const testing::TestParamInfo<Hilfsprogramm>& fall) { return std::string(fall.param.name); });

namespace {

// A page of a dictation or of a sheet of words as a reader finds it.
struct Blattseitentext {
    bool loesungen = false;
    std::string titel;
    bool nameUndDatum = false;
    std::string seitenzahl;
    int nummern = 0;
};

// What a reader finds on those sheets: on the pupils' pages each number and
// what follows it (the digits, or on a dictation nothing); on the key's
// pages each number's digits and its words, which may go on over the
// following lines, a word cut after a hyphen. Anything else is `fremd`.
struct Blattinhalt {
    std::vector<int> nummern;
    std::vector<std::string> aufgaben;
    std::vector<int> nummernLoesung;
    std::vector<std::string> zahlen;
    std::vector<std::string> worte;
    std::vector<std::string> fremd;
    std::vector<Blattseitentext> seiten;
};

void wortfortsetzung(std::string& worte, const std::string& zeile)
{
    if (worte.ends_with('-')) {
        worte.pop_back();
        worte += zeile;
    } else {
        worte += " " + zeile;
    }
}

Blattinhalt inhaltLesen(const std::string& text)
{
    static const std::regex aufgabe(R"(^\s*(\d+)\.(?:\s+(.*\S))?\s*$)");
    static const std::regex loesung(R"(^\s*(\d+)\.\s+(\d{1,3}(?: \d{3})*)\s+(\D.*\S)\s*$)");
    static const std::regex seitenzahl(R"(^\s*(.*Seite \d+ von \d+)\s*$)");
    static const std::regex nameUndDatum(R"(^\s*Name:\s+Datum:\s*$)");
    Blattinhalt inhalt;
    bool loesungen = false;
    std::istringstream seiten(text);
    std::string seitentext;
    while (std::getline(seiten, seitentext, '\f')) {
        if (einfacheLeerzeichen(seitentext).empty()) {
            continue;
        }
        loesungen = loesungen || seitentext.find("Lösungen") != std::string::npos;
        Blattseitentext seite;
        seite.loesungen = loesungen;
        std::istringstream zeilen(seitentext);
        std::string zeile;
        bool inLoesung = false;
        while (std::getline(zeilen, zeile)) {
            const std::string einfach = einfacheLeerzeichen(zeile);
            std::smatch teile;
            if (einfach.empty()) {
                continue;
            }
            if (seite.titel.empty()) {
                seite.titel = einfach;
            } else if (std::regex_match(zeile, teile, seitenzahl)) {
                seite.seitenzahl = teile[1];
                inLoesung = false;
            } else if (!loesungen && std::regex_match(zeile, nameUndDatum)) {
                seite.nameUndDatum = true;
            } else if (!loesungen && std::regex_match(zeile, teile, aufgabe)) {
                inhalt.nummern.push_back(std::stoi(teile[1]));
                inhalt.aufgaben.push_back(teile[2]);
                ++seite.nummern;
            } else if (loesungen && std::regex_match(zeile, teile, loesung)) {
                inhalt.nummernLoesung.push_back(std::stoi(teile[1]));
                inhalt.zahlen.push_back(teile[2]);
                inhalt.worte.push_back(teile[3]);
                inLoesung = true;
                ++seite.nummern;
            } else if (inLoesung) {
                wortfortsetzung(inhalt.worte.back(), einfach);
            } else {
                inhalt.fremd.push_back(zeile);
            }
        }
        inhalt.seiten.push_back(seite);
    }
    return inhalt;
}

// The pupils' pages say how many of them there are, and so do the key's.
void seitenzahlenPruefen(const std::vector<Blattseitentext>& seiten, const std::string& titel,
                         const std::string& loesungstitel)
{
    const auto blattseiten = static_cast<std::size_t>(
        std::count_if(seiten.begin(), seiten.end(), [](const Blattseitentext& seite) { return !seite.loesungen; }));
    ASSERT_GE(blattseiten, 1U);
    ASSERT_GT(seiten.size(), blattseiten);
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        const Blattseitentext& seite = seiten[i];
        if (i < blattseiten) {
            EXPECT_EQ(seite.titel, titel) << "page " << i + 1;
            EXPECT_TRUE(seite.nameUndDatum) << "page " << i + 1;
            EXPECT_EQ(seite.seitenzahl, "Seite " + std::to_string(i + 1) + " von " + std::to_string(blattseiten));
        } else {
            EXPECT_TRUE(seite.loesungen) << "page " << i + 1;
            EXPECT_EQ(seite.titel, loesungstitel) << "page " << i + 1;
            EXPECT_EQ(seite.seitenzahl, "Lösungen, Seite " + std::to_string(i + 1 - blattseiten) + " von " +
                                            std::to_string(seiten.size() - blattseiten));
        }
    }
}

struct Blattfall {
    const char* name;
    std::string art; // --diktat or --worte
    std::string argumente;
    bool duden; // the words of the key
    int aufgaben;
    int blattseiten; // 0: as many as the tasks need
};

void PrintTo(const Blattfall& fall, std::ostream* aus)
{
    *aus << fall.art << " " << fall.argumente;
}

class Blattarten : public Arbeitsblatt, public testing::WithParamInterface<Blattfall> {};

} // namespace

// The same tasks as the sheet of words to write in digits, shown as the
// kind of sheet asks: nothing but numbered lines on a dictation's pages, the
// digits on a sheet of words; the key has each number's digits and words.
TEST_P(Blattarten, ShowTheTasksOfTheSameSeedAsTheirKindAsksAndTheKeyTheirDigitsAndWords)
{
    const Blattfall& fall = GetParam();
    const bool diktat = fall.art == "--diktat";
    const std::vector<std::string> lesezahlen = blatt(fall.argumente).zahlen;
    const Lauf lauf = starten(fall.argumente + " " + fall.art + " --ausgabe '" + pdf().string() + "'");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const Blattinhalt inhalt = inhaltLesen(pdfText(pdf()));
    const auto anzahl = static_cast<std::size_t>(fall.aufgaben);

    EXPECT_EQ(inhalt.fremd, std::vector<std::string>{});
    EXPECT_EQ(inhalt.nummern, einsBis(fall.aufgaben));
    EXPECT_EQ(inhalt.nummernLoesung, einsBis(fall.aufgaben));
    ASSERT_EQ(inhalt.zahlen.size(), anzahl);
    EXPECT_EQ(inhalt.zahlen, lesezahlen);
    EXPECT_EQ(inhalt.aufgaben, diktat ? std::vector<std::string>(anzahl) : inhalt.zahlen);
    for (std::size_t i = 0; i < inhalt.zahlen.size(); ++i) {
        const std::string& zahl = inhalt.zahlen[i];
        EXPECT_EQ(inhalt.worte[i], fall.duden ? dudenWorteVon(zahl) : einfacheLeerzeichen(worteVon(zahl)))
            << "task " << i + 1;
    }
    seitenzahlenPruefen(inhalt.seiten, diktat ? "Zahlendiktat" : "Zahlen in Wörtern schreiben",
                        diktat ? "Lösungen zum Vorlesen" : "Lösungen");
    if (fall.blattseiten > 0) {
        std::vector<int> jeSeite;
        for (const Blattseitentext& seite : inhalt.seiten) {
            if (!seite.loesungen) {
                jeSeite.push_back(seite.nummern);
            }
        }
        EXPECT_EQ(jeSeite,
                  std::vector<int>(static_cast<std::size_t>(fall.blattseiten), fall.aufgaben / fall.blattseiten));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Blattarten,
    testing::Values(
        // Twenty lines of a dictation fit a page.
        Blattfall{"dictationOfForty", "--diktat", "--arbeitsblatt 40 --seed 7", true, 40, 2},
        Blattfall{"dictationOfTwenty", "--diktat", "--arbeitsblatt --seed 8", true, 20, 1},
        Blattfall{"dictationWithDuden", "--diktat", "--arbeitsblatt 30 --duden --stellen 1-4 --seed 3", true, 30, 2},
        // The key's widest words beside the widest digits are cut after «tausend».
        Blattfall{"dictationOfEighteenDigits", "--diktat", "--arbeitsblatt 40 --stellen 18 --seed 2", true, 40, 2},
        Blattfall{"wordsOfForty", "--worte", "--arbeitsblatt 40 --seed 7", false, 40, 0},
        Blattfall{"wordsInTheStandardSpelling", "--worte", "--arbeitsblatt 40 --duden --stellen 3-5 --seed 11", true,
                  40, 0},
        Blattfall{"wordsOfTwelveDigits", "--worte", "--arbeitsblatt 40 --duden --stellen 12 --seed 2", true, 40, 0},
        Blattfall{"wordsOfEighteenDigits", "--worte", "--arbeitsblatt 12 --stellen 18 --seed 4", false, 12, 0}),
    [](const testing::TestParamInfo<Blattfall>& fall) { return std::string(fall.param.name); });

// The teacher's settings file chooses the spelling and the digits of a sheet
// of words; a dictation's key is read aloud, so it is the standard spelling
// whatever the file says.
TEST_F(Arbeitsblatt, TheSettingsFileChoosesTheWordsOfASheetOfWordsButADictationIsReadInTheStandardSpelling)
{
    const std::filesystem::path konfig = verzeichnis() / "konfig";
    std::filesystem::create_directories(konfig / "lesoplan");
    const auto ablage = [&konfig](const std::string& inhalt) {
        std::ofstream(konfig / "lesoplan" / "ABLAGE.INI", std::ios::binary) << inhalt;
    };
    const auto lesenMit = [this](const std::string& argumente) {
        const Lauf lauf = starten(argumente + " --ausgabe '" + pdf().string() + "'");
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, "");
        return inhaltLesen(pdfText(pdf()));
    };
    ::setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);
    ablage("[Aufgaben]\nStellen=3-5\nSchreibweise=Duden\n");
    const Blattinhalt worteDuden = lesenMit("--arbeitsblatt 20 --worte --seed 5");
    ablage("[Aufgaben]\nStellen=3-5\nSchreibweise=Lesoplan\n");
    const Blattinhalt worteSpiel = lesenMit("--arbeitsblatt 20 --worte --seed 5");
    const Blattinhalt diktat = lesenMit("--arbeitsblatt 20 --diktat --seed 5");
    ::unsetenv("XDG_CONFIG_HOME");

    for (const Blattinhalt* inhalt : {&worteDuden, &worteSpiel, &diktat}) {
        ASSERT_EQ(inhalt->zahlen.size(), 20U);
        EXPECT_EQ(inhalt->zahlen, worteDuden.zahlen);
        for (const std::string& zahl : inhalt->zahlen) {
            const std::size_t ziffern = lesoplan::NurZiffern(lesoplan::KurzText(zahl)).laenge();
            EXPECT_TRUE(ziffern >= 3 && ziffern <= 5) << zahl;
        }
    }
    // Numbers of four to five digits spell differently in the two.
    EXPECT_NE(worteDuden.worte, worteSpiel.worte);
    for (std::size_t i = 0; i < 20; ++i) {
        const std::string& zahl = worteDuden.zahlen[i];
        EXPECT_EQ(worteDuden.worte[i], dudenWorteVon(zahl));
        EXPECT_EQ(worteSpiel.worte[i], einfacheLeerzeichen(worteVon(zahl)));
        EXPECT_EQ(diktat.worte[i], dudenWorteVon(zahl));
    }
}

// A dictation's key says how the game's voice is set to say the tasks, so
// that the teacher reads them alike; with the voice's defaults it says
// nothing, and a sheet of words is not read aloud at all.
TEST_F(Arbeitsblatt, TheKeyOfADictationSaysHowTheGamesVoiceIsSetToSpeak)
{
    const std::filesystem::path konfig = verzeichnis() / "konfig";
    std::filesystem::create_directories(konfig / "lesoplan");
    struct Fall {
        std::string ablage;
        std::string art;
        std::vector<std::string> hinweise;
    };
    const std::vector<Fall> faelle = {
        {"Sprechweise=zehneins\nSprechtempo=langsam\nDiktat=zweimal\n",
         "--diktat",
         {"Vorlesen wie im Spiel eingestellt:", "Zehneins-Sprechweise (21 als «zwanzigeins»)", "langsam",
          "jede Zahl zweimal: erst ganz, dann Gruppe für Gruppe."}},
        {"Sprechtempo=schnell\n", "--diktat", {"Vorlesen wie im Spiel eingestellt: schnell."}},
        {"Diktat=zweimal\n", "--diktat", {"Vorlesen wie im Spiel eingestellt: jede Zahl zweimal"}},
        {"Sprechweise=ueblich\nSprechtempo=normal\nDiktat=einmal\n", "--diktat", {}},
        {"Sprechweise=zehneins\nDiktat=zweimal\n", "--worte", {}},
    };
    ::setenv("XDG_CONFIG_HOME", konfig.c_str(), 1);
    for (const Fall& fall : faelle) {
        std::ofstream(konfig / "lesoplan" / "ABLAGE.INI", std::ios::binary) << "[Aufgaben]\n" << fall.ablage;
        const Lauf lauf = starten("--arbeitsblatt 30 --seed 4 " + fall.art + " --ausgabe '" + pdf().string() + "'");
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        const Blattinhalt inhalt = inhaltLesen(pdfText(pdf()));
        EXPECT_EQ(inhalt.zahlen.size(), 30U) << fall.ablage;
        std::string fremd;
        for (const std::string& zeile : inhalt.fremd) {
            fremd += einfacheLeerzeichen(zeile) + " ";
        }
        if (fall.hinweise.empty()) {
            EXPECT_EQ(fremd, "") << fall.ablage;
        }
        for (const std::string& hinweis : fall.hinweise) {
            EXPECT_NE(fremd.find(hinweis), std::string::npos) << fall.ablage << ": " << fremd;
        }
        // On each of the key's two pages.
        if (!fall.hinweise.empty()) {
            EXPECT_NE(fremd.find(fall.hinweise.front()), fremd.rfind(fall.hinweise.front())) << fremd;
        }
    }
    ::unsetenv("XDG_CONFIG_HOME");
}

namespace {

// The pages of a PDF drawn here, for tasks of the test's choice.
class GezeichnetesBlatt : public Arbeitsblatt {
protected:
    void SetUp() override
    {
        Arbeitsblatt::SetUp();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        anwendung_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
    }
    void TearDown() override
    {
        anwendung_.reset();
        Arbeitsblatt::TearDown();
    }
    void zeichnen(const std::vector<arbeitsblatt::Aufgabe>& aufgaben, arbeitsblatt::Blattart art)
    {
        ASSERT_EQ(arbeitsblatt::speichern(arbeitsblatt::alsPdf(aufgaben, art), pdf().string()), std::nullopt);
    }

private:
    int argc_ = 1;
    std::array<char, 16> name_{"arbeitsblatt"};
    std::array<char*, 2> argv_{name_.data(), nullptr};
    std::unique_ptr<QGuiApplication> anwendung_;
};

std::vector<arbeitsblatt::Aufgabe> breitesteAufgaben()
{
    std::vector<arbeitsblatt::Aufgabe> aufgaben;
    for (const std::string zahl : {"727 727", "777 777 777 777 777 777", "727 727 727 727 727 727"}) {
        aufgaben.push_back({zahl, dudenWorteVon(zahl)});
        aufgaben.push_back({zahl, einfacheLeerzeichen(worteVon(zahl))});
    }
    return aufgaben;
}

// A page as a grey picture at 144 dots per inch, two pixels to a point.
struct Graubild {
    int breite = 0;
    int hoehe = 0;
    std::string punkte;
    [[nodiscard]] unsigned char an(int x, int y) const
    {
        return static_cast<unsigned char>(
            punkte[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)]);
    }
};

Graubild seiteAlsBild(const std::filesystem::path& pdf, std::size_t seite)
{
    const std::filesystem::path bild = pdf.parent_path() / "seite";
    const std::string befehl = std::string("'") + PDFTOPPM + "' -gray -r 144 -f " + std::to_string(seite) + " -l " +
                               std::to_string(seite) + " -singlefile '" + pdf.string() + "' '" + bild.string() +
                               "' 2>/dev/null";
    Graubild graubild;
    if (std::system(befehl.c_str()) != 0) {
        return graubild;
    }
    std::ifstream ein(bild.string() + ".pgm", std::ios::binary);
    std::string art;
    int hoechster = 0;
    ein >> art >> graubild.breite >> graubild.hoehe >> hoechster;
    ein.get();
    graubild.punkte.assign(std::istreambuf_iterator<char>(ein), {});
    if (art != "P5" || graubild.punkte.size() !=
                           static_cast<std::size_t>(graubild.breite) * static_cast<std::size_t>(graubild.hoehe)) {
        return {};
    }
    return graubild;
}

Graubild ersteSeiteAlsBild(const std::filesystem::path& pdf)
{
    return seiteAlsBild(pdf, 1);
}

// A ruled line: at least 20 mm of dark pixels in a row.
struct Linie {
    double oben;   // in points
    double laenge; // in millimetres
};

std::vector<Linie> linienIn(const Graubild& bild)
{
    constexpr double PixelJeMm = 144 / 25.4;
    std::vector<Linie> linien;
    int vorige = -10;
    for (int y = 0; y < bild.hoehe; ++y) {
        int laengste = 0;
        for (int x = 0, lauf = 0; x < bild.breite; ++x) {
            lauf = bild.an(x, y) < 128 ? lauf + 1 : 0;
            laengste = std::max(laengste, lauf);
        }
        if (laengste < 20 * PixelJeMm) {
            continue;
        }
        // A line two pixels thick is one line.
        if (y - vorige > 1) {
            linien.push_back({y / 2.0, laengste / PixelJeMm});
        }
        vorige = y;
    }
    return linien;
}

} // namespace

// The words of a long number run to almost 150 letters; a pupil writes more
// than 4.5 mm of line for each. A short one needs one line.
TEST_F(GezeichnetesBlatt, ASheetOfWordsGivesEachTaskLinesForItsWordsInAPupilsHand)
{
    const std::vector<arbeitsblatt::Aufgabe> aufgaben = {
        {"12", "zwölf"},
        {"777 777 777 777", dudenWorteVon("777 777 777 777")},
        {"727 727", dudenWorteVon("727 727")},
        {"777 777 777 777", einfacheLeerzeichen(worteVon("777 777 777 777"))},
        {"40", "vierzig"},
    };
    zeichnen(aufgaben, arbeitsblatt::Blattart::Worte);
    const std::vector<Blattseite> seiten = woerterMitOrt(pdfText(pdf(), "-bbox"));
    ASSERT_FALSE(seiten.empty());
    std::vector<double> nummern;
    double fuss = 1e9;
    for (const Wort& wort : seiten[0].woerter) {
        if (std::regex_match(wort.text, std::regex(R"(\d+\.)"))) {
            nummern.push_back(wort.oben);
        }
        fuss = wort.text == "Seite" ? std::min(fuss, wort.oben) : fuss;
    }
    ASSERT_EQ(nummern.size(), aufgaben.size());
    nummern.push_back(fuss);

    const std::vector<Linie> linien = linienIn(ersteSeiteAlsBild(pdf()));
    ASSERT_FALSE(linien.empty());
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        int anzahl = 0;
        double laenge = 0;
        for (const Linie& linie : linien) {
            if (linie.oben > nummern[i] && linie.oben < nummern[i + 1]) {
                ++anzahl;
                laenge += linie.laenge;
            }
        }
        const auto buchstaben = static_cast<double>(QString::fromStdString(aufgaben[i].worte).size());
        EXPECT_GE(laenge, 4.5 * buchstaben) << aufgaben[i].worte;
        if (buchstaben < 10) {
            EXPECT_EQ(anzahl, 1) << aufgaben[i].worte;
        } else if (buchstaben > 100) {
            EXPECT_GE(anzahl, 2) << aufgaben[i].worte;
        }
    }
}

// Beside 18 digits the standard spelling's word below a million is wider
// than the room that is left; it is cut after «tausend», not pushed past
// the margin.
TEST_F(GezeichnetesBlatt, TheKeysWidestWordsStayWithinTheMarginsOnBothNewSheets)
{
    for (const arbeitsblatt::Blattart art : {arbeitsblatt::Blattart::Diktat, arbeitsblatt::Blattart::Worte}) {
        zeichnen(breitesteAufgaben(), art);
        const std::vector<Blattseite> seiten = woerterMitOrt(pdfText(pdf(), "-bbox"));
        ASSERT_GE(seiten.size(), 2U);
        std::set<std::string> texte;
        for (const Blattseite& seite : seiten) {
            for (const Wort& wort : seite.woerter) {
                EXPECT_LE(wort.rechts, seite.breite - 15 * PunkteJeMm + 0.5) << wort.text;
                texte.insert(wort.text);
            }
        }
        EXPECT_TRUE(texte.contains("siebenhundertsiebenundzwanzigtausend-"));
        EXPECT_TRUE(texte.contains("siebenhundertsiebenundzwanzig"));

        // Beside no more than six digits it fits whole.
        zeichnen({{"727 727", dudenWorteVon("727 727")}}, art);
        const std::vector<Blattseite> kurz = woerterMitOrt(pdfText(pdf(), "-bbox"));
        ASSERT_EQ(kurz.size(), 2U);
        const auto ganz = std::find_if(kurz[1].woerter.begin(), kurz[1].woerter.end(), [](const Wort& wort) {
            return wort.text == "siebenhundertsiebenundzwanzigtausendsiebenhundertsiebenundzwanzig";
        });
        ASSERT_NE(ganz, kurz[1].woerter.end());
        EXPECT_LE(ganz->rechts, kurz[1].breite - 15 * PunkteJeMm + 0.5);
    }
}

// The worksheet program takes the kind of sheet as its last argument; a
// call without it, or with a kind it does not know, is refused.
TEST_F(Arbeitsblatt, TheWorksheetProgramRefusesACallWithoutAKnownKindOfSheet)
{
    const std::string programm =
        (std::filesystem::path(LESOPLAN_WORTE).parent_path() / "lesoplan-arbeitsblatt").string();
    const std::string aufruf = "'" + programm + "' ";
    for (const std::string argumente :
         {"3 1 - spiel -", "3 1 - spiel - bild", "3 1 - spiel - Diktat", "3 1 - spiel - diktat mehr"}) {
        const Lauf lauf = zeile(aufruf + argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_TRUE(lauf.fehler.starts_with("Aufruf: lesoplan-worte --arbeitsblatt")) << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
    }
    for (const std::string argumente : {"3 1 - duden - lesen", "3 1 - duden - diktat", "3 1 - spiel - worte"}) {
        const Lauf lauf = zeile(aufruf + argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_TRUE(lauf.ausgabe.starts_with("%PDF-")) << argumente;
    }
}

TEST(Zeilenaufteilung, FillsAsFewLinesAsPlainFillingAndLeavesNoShortWordAloneWhereAnotherBreakExists)
{
    struct Fall {
        const char* was;
        std::vector<double> breiten;
        double zeilenbreite;
        std::vector<std::size_t> zeilen;
    };
    // One unit between two words of a line.
    const std::vector<Fall> faelle = {
        {"nothing", {}, 20, {}},
        {"all on one line", {3, 3, 3}, 20, {3}},
        {"exactly the width", {9, 10}, 20, {2}},
        // Filling one after the other leaves the 3 alone on the second line.
        {"a short last word gets company", {10, 10, 10, 3}, 33, {2, 2}},
        {"the even break of three lines", {8, 8, 8, 8, 8, 8, 2}, 26, {2, 2, 3}},
        // Evening out never costs a line; of even breaks the earlier lines
        // are the fuller.
        {"as few lines as filling", {10, 10, 10, 10, 10}, 21, {2, 2, 1}},
        {"a word wider than the line alone", {5, 50, 5}, 20, {1, 1, 1}},
        {"a word wider than the line first", {50, 5, 5}, 20, {1, 2}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(arbeitsblatt::zeilenAufteilen(fall.breiten, 1, fall.zeilenbreite), fall.zeilen) << fall.was;
    }
}

namespace {

// The numbered tasks of a plain sheet's pages, each as its lines of words.
std::vector<std::vector<std::string>> aufgabenzeilen(const std::string& text)
{
    static const std::regex nummeriert(R"(^\s*\d+\.\s+(.*\S)\s*$)");
    std::vector<std::vector<std::string>> aufgaben;
    std::istringstream zeilen(text.substr(0, text.find("Lösungen")));
    std::string zeile;
    bool inAufgabe = false;
    while (std::getline(zeilen, zeile)) {
        std::smatch teile;
        const std::string einfach = einfacheLeerzeichen(zeile);
        if (std::regex_match(zeile, teile, nummeriert)) {
            aufgaben.push_back({teile[1]});
            inAufgabe = true;
        } else if (einfach.find("Seite ") != std::string::npos || zeile.find('\f') != std::string::npos) {
            inAufgabe = false;
        } else if (inAufgabe && !einfach.empty()) {
            aufgaben.back().push_back(einfach);
        }
    }
    return aufgaben;
}

class GuteUmbrueche : public Arbeitsblatt, public testing::WithParamInterface<const char*> {};

} // namespace

// Sheets on which filling line after line left «zehn», «fünf», «neunzig»
// or «fünfzig» alone on the last line of a task.
TEST_P(GuteUmbrueche, LeaveNoShortWordAloneOnALineOfAPlainSheet)
{
    const Gelesen gelesen = blatt(GetParam());
    ASSERT_FALSE(gelesen.zahlen.empty());
    const std::vector<std::vector<std::string>> aufgaben = aufgabenzeilen(pdfText(pdf()));
    ASSERT_EQ(aufgaben.size(), gelesen.zahlen.size());
    int mehrzeilig = 0;
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        std::string worte;
        for (const std::string& zeile : aufgaben[i]) {
            worte += (worte.empty() ? "" : " ") + zeile;
            if (aufgaben[i].size() > 1) {
                EXPECT_FALSE(zeile.find(' ') == std::string::npos && QString::fromStdString(zeile).size() <= 8)
                    << "task " << i + 1 << ": «" << zeile << "» alone in " << testing::PrintToString(aufgaben[i]);
            }
        }
        mehrzeilig += aufgaben[i].size() > 1 ? 1 : 0;
        EXPECT_EQ(worte, einfacheLeerzeichen(worteVon(gelesen.zahlen[i]))) << "task " << i + 1;
    }
    EXPECT_GE(mehrzeilig, 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, GuteUmbrueche,
                         testing::Values("--arbeitsblatt 10 --seed 5", "--arbeitsblatt 10 --seed 2",
                                         "--arbeitsblatt 10 --seed 43", "--arbeitsblatt 10 --seed 53",
                                         "--arbeitsblatt 20 --seed 47"));

namespace {

// The dimensions of the exercise books' Lineatur 1 to 4 (DIN 16552-1):
// four lines 5 mm apart; four lines 4 mm apart; two lines 3.5 mm apart; one
// line, 10 mm from one to the next. Without a Lineatur one line.
struct Linienvorgabe {
    const char* name;
    std::string option;
    std::size_t linien;         // in one system
    double band;                // between two lines of a system, in mm
    std::optional<double> takt; // from system to system, where prescribed
    // The least line for a letter on a sheet of words, in mm: on the rows of
    // Lineatur 4, 10 mm high, as much room as 4.5 mm on the 12 mm of a
    // sheet without one.
    double jeBuchstabe = 4.5;
    // Under each task of ten on a plain sheet and on a dictation: with
    // Lineatur 4 the line it is written on and the line above that bounds
    // its row, on a dictation the row below it that the page spreads to.
    std::size_t systemeJeAufgabe = 1;
};

void PrintTo(const Linienvorgabe& fall, std::ostream* aus)
{
    *aus << (fall.option.empty() ? "without --lineatur" : fall.option);
}

// Lines less than 5.5 mm apart are one system: no Lineatur has a band wider
// than 5 mm, and the sheets leave more than that between two systems.
struct Liniensystem {
    std::vector<double> linien; // in points from the top
    double laenge = 1e9;        // the shortest of its lines, in mm
};

std::vector<Liniensystem> systemeIn(const std::vector<Linie>& linien)
{
    std::vector<Liniensystem> systeme;
    for (const Linie& linie : linien) {
        if (systeme.empty() || linie.oben - systeme.back().linien.back() > 5.5 * PunkteJeMm) {
            systeme.emplace_back();
        }
        systeme.back().linien.push_back(linie.oben);
        systeme.back().laenge = std::min(systeme.back().laenge, linie.laenge);
    }
    return systeme;
}

// Each system of the first page under the number of the task it belongs
// to: the number stands on the first system's writing line.
std::vector<std::vector<Liniensystem>> systemeJeAufgabe(const std::filesystem::path& pdf)
{
    const std::vector<Blattseite> seiten = woerterMitOrt(pdfText(pdf, "-bbox"));
    std::vector<double> nummern;
    if (!seiten.empty()) {
        for (const Wort& wort : seiten[0].woerter) {
            if (std::regex_match(wort.text, std::regex(R"(\d+\.)"))) {
                nummern.push_back(wort.unten);
            }
        }
    }
    std::vector<std::vector<Liniensystem>> jeAufgabe(nummern.size());
    for (const Liniensystem& system : systemeIn(linienIn(ersteSeiteAlsBild(pdf)))) {
        const double unten = system.linien.back() + PunkteJeMm;
        const auto danach = std::upper_bound(nummern.begin(), nummern.end(), unten);
        if (danach != nummern.begin()) {
            jeAufgabe[static_cast<std::size_t>(danach - nummern.begin() - 1)].push_back(system);
        }
    }
    return jeAufgabe;
}

class Lineaturen : public Arbeitsblatt, public testing::WithParamInterface<Linienvorgabe> {
protected:
    // Draws the sheet and reads the numbers of its key.
    std::vector<std::string> zeichnen(const std::string& art)
    {
        const Lauf lauf = starten("--arbeitsblatt 10 --seed 5 " + art + " " + GetParam().option + " --ausgabe '" +
                                  pdf().string() + "'");
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string text = pdfText(pdf());
        return art.empty() ? lesen(text).zahlen : inhaltLesen(text).zahlen;
    }

    // Every system as the Lineatur rules it.
    void systemePruefen(const std::vector<std::vector<Liniensystem>>& jeAufgabe)
    {
        const Linienvorgabe& vorgabe = GetParam();
        for (std::size_t i = 0; i < jeAufgabe.size(); ++i) {
            const std::vector<Liniensystem>& systeme = jeAufgabe[i];
            ASSERT_FALSE(systeme.empty()) << "task " << i + 1;
            for (std::size_t s = 0; s < systeme.size(); ++s) {
                ASSERT_EQ(systeme[s].linien.size(), vorgabe.linien) << "task " << i + 1 << ", system " << s + 1;
                for (std::size_t l = 1; l < vorgabe.linien; ++l) {
                    EXPECT_NEAR((systeme[s].linien[l] - systeme[s].linien[l - 1]) / PunkteJeMm, vorgabe.band, 0.35)
                        << "task " << i + 1 << ", system " << s + 1;
                }
                if (s > 0 && vorgabe.takt) {
                    EXPECT_NEAR((systeme[s].linien[0] - systeme[s - 1].linien[0]) / PunkteJeMm, *vorgabe.takt, 0.35)
                        << "task " << i + 1;
                }
            }
        }
    }
};

double gesamtlaenge(const std::vector<Liniensystem>& systeme)
{
    return std::accumulate(systeme.begin(), systeme.end(), 0.0,
                           [](double summe, const Liniensystem& system) { return summe + system.laenge; });
}

} // namespace

// A pupil writes at least 4.5 mm of line for each letter of the words, and
// a beginner's hand on wider lines more; the page's lower half is for that.
TEST_P(Lineaturen, RuleASheetOfWordsAsTheExerciseBooksWithRoomForEveryLetter)
{
    const std::vector<std::string> zahlen = zeichnen("--worte");
    const std::vector<std::vector<Liniensystem>> jeAufgabe = systemeJeAufgabe(pdf());
    ASSERT_GE(jeAufgabe.size(), 3U);
    ASSERT_GE(zahlen.size(), jeAufgabe.size());
    systemePruefen(jeAufgabe);
    double wenigste = 1e9;
    double unterste = 0;
    for (std::size_t i = 0; i < jeAufgabe.size(); ++i) {
        const auto buchstaben =
            static_cast<double>(QString::fromStdString(einfacheLeerzeichen(worteVon(zahlen[i]))).size());
        wenigste = std::min(wenigste, gesamtlaenge(jeAufgabe[i]) / buchstaben);
        unterste = std::max(unterste, jeAufgabe[i].back().linien.back());
    }
    EXPECT_GE(wenigste, GetParam().jeBuchstabe) << "mm of line per letter";
    EXPECT_GT(unterste, 297 / 2.0 * PunkteJeMm);
}

// The digits of a dictation and the reading sheet's answers, on lines ruled
// the same way, with as much room for each digit.
TEST_P(Lineaturen, RuleTheLinesOfADictationAndOfAPlainSheetTheSameWay)
{
    for (const std::string art : {"--diktat", ""}) {
        const std::vector<std::string> zahlen = zeichnen(art);
        const std::vector<std::vector<Liniensystem>> jeAufgabe = systemeJeAufgabe(pdf());
        ASSERT_GE(jeAufgabe.size(), 3U) << art;
        systemePruefen(jeAufgabe);
        for (std::size_t i = 0; i < jeAufgabe.size(); ++i) {
            EXPECT_EQ(jeAufgabe[i].size(), GetParam().systemeJeAufgabe) << art << " task " << i + 1;
            EXPECT_GE(gesamtlaenge(jeAufgabe[i]), 6 * static_cast<double>(zahlen.at(i).size())) << art;
        }
    }
}

// The words of a plain sheet are printed above the lines the pupil writes
// on, their descenders («g», «z») clear of the top line by a millimetre.
TEST_P(Lineaturen, ThePrintOfAPlainSheetStandsClearAboveItsLines)
{
    zeichnen("");
    const std::vector<Blattseite> seiten = woerterMitOrt(pdfText(pdf(), "-bbox"));
    ASSERT_FALSE(seiten.empty());
    double ersteAufgabe = 1e9;
    for (const Wort& wort : seiten[0].woerter) {
        if (wort.text == "1.") {
            ersteAufgabe = wort.oben;
        }
    }
    const std::vector<Linie> linien = linienIn(ersteSeiteAlsBild(pdf()));
    ASSERT_FALSE(linien.empty());
    int geprueft = 0;
    for (const Wort& wort : seiten[0].woerter) {
        if (wort.oben < ersteAufgabe || wort.text == "Seite") {
            continue;
        }
        ++geprueft;
        for (const Linie& linie : linien) {
            EXPECT_FALSE(linie.oben > wort.oben && linie.oben < wort.unten + PunkteJeMm)
                << "«" << wort.text << "» from " << wort.oben << " to " << wort.unten << " pt, a line at " << linie.oben
                << " pt";
        }
    }
    EXPECT_GE(geprueft, 10);
}

namespace {

// How much of a pupil's page is left empty below its lowest ink, from the
// top of its first task to its page number.
double leererAnteil(const Blattseite& seite, const Graubild& bild)
{
    double ersteAufgabe = 1e9;
    double fuss = 1e9;
    for (const Wort& wort : seite.woerter) {
        if (std::regex_match(wort.text, std::regex(R"(\d+\.)"))) {
            ersteAufgabe = std::min(ersteAufgabe, wort.oben);
        }
        fuss = wort.text == "Seite" ? std::min(fuss, wort.oben) : fuss;
    }
    // The lowest ink above the page number, in points.
    double tiefste = 0;
    for (int y = 0; y < static_cast<int>((fuss - PunkteJeMm) * 2); ++y) {
        for (int x = 0; x < bild.breite; ++x) {
            if (bild.an(x, y) < 128) {
                tiefste = y / 2.0;
                break;
            }
        }
    }
    return (fuss - tiefste) / (fuss - ersteAufgabe);
}

} // namespace

// Tasks that would leave a page more than a quarter empty spread over all
// of it, on every kind of sheet; a Lineatur's dictation rules its systems
// as closely as the exercise book does.
TEST_F(Arbeitsblatt, ThePupilsPagesAreFilled)
{
    for (const std::string aufruf :
         {"--arbeitsblatt 13", "--arbeitsblatt 25 --diktat", "--arbeitsblatt 20 --diktat --lineatur 1",
          "--arbeitsblatt 20 --lineatur 1", "--arbeitsblatt 30 --worte --lineatur 2", "--arbeitsblatt 20 --duden",
          "--arbeitsblatt 25 --diktat --lineatur 4"}) {
        const Lauf lauf = starten(aufruf + " --seed 5 --ausgabe '" + pdf().string() + "'");
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::vector<Blattseite> seiten = woerterMitOrt(pdfText(pdf(), "-bbox"));
        std::size_t schuelerseiten = 0;
        for (std::size_t s = 0; s < seiten.size() && seiten[s].woerter.front().text != "Lösungen"; ++s) {
            ++schuelerseiten;
            const Graubild bild = seiteAlsBild(pdf(), s + 1);
            ASSERT_GT(bild.hoehe, 0);
            EXPECT_LE(leererAnteil(seiten[s], bild), 0.25) << aufruf << ", page " << s + 1;
        }
        EXPECT_GE(schuelerseiten, 1U) << aufruf;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Lineaturen,
                         testing::Values(Linienvorgabe{"withoutLineatur", "", 1, 0, std::nullopt},
                                         Linienvorgabe{"lineatur1", "--lineatur 1", 4, 5, std::nullopt},
                                         Linienvorgabe{"lineatur2", "--lineatur=2", 4, 4, std::nullopt},
                                         Linienvorgabe{"lineatur3", "--lineatur 3", 2, 3.5, std::nullopt},
                                         Linienvorgabe{"lineatur4", "--lineatur 4", 1, 0, 10, 5.4, 2}),
                         [](const testing::TestParamInfo<Linienvorgabe>& fall) {
                             return std::string(fall.param.name);
                         });

// A Lineatur the exercise books do not have, or one without a sheet, is a
// usage error that says what is allowed, and leaves no sheet.
TEST_F(Arbeitsblatt, ALineaturThatIsNoneOfTheFourIsRefusedWithWhatIsAllowed)
{
    const std::string Erlaubt = "» (erwartet 1, 2, 3 oder 4)";
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"--lineatur 0", "ungültige Lineatur für --lineatur: «0" + Erlaubt},
        {"--lineatur 5", "ungültige Lineatur für --lineatur: «5" + Erlaubt},
        {"--lineatur=12", "ungültige Lineatur für --lineatur: «12" + Erlaubt},
        {"--lineatur=", "ungültige Lineatur für --lineatur: «" + Erlaubt},
        {"--lineatur drei", "ungültige Lineatur für --lineatur: «drei" + Erlaubt},
        {"--lineatur 1 --lineatur 2", "--lineatur ist doppelt angegeben"},
        {"--lineatur", "--lineatur braucht einen Wert"},
    };
    for (const auto& [argumente, meldung] : faelle) {
        const Lauf lauf = starten("--arbeitsblatt 3 --worte --ausgabe blatt.pdf " + argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_EQ(lauf.fehler, "lesoplan-worte: " + meldung + "\nMehr mit: lesoplan-worte --help\n") << argumente;
        EXPECT_FALSE(std::filesystem::exists(verzeichnis() / "blatt.pdf")) << argumente;
    }
    const Lauf ohneBlatt = starten("--lineatur 2 12");
    EXPECT_EQ(ohneBlatt.status, 2);
    EXPECT_EQ(ohneBlatt.fehler,
              "lesoplan-worte: --lineatur gilt nur zusammen mit --arbeitsblatt\nMehr mit: lesoplan-worte --help\n");
    const std::string hilfe = starten("--help").ausgabe;
    EXPECT_NE(hilfe.find("[--lineatur 1-4]"), std::string::npos);
    EXPECT_NE(hilfe.find("--lineatur 1-4 die Linien zum Schreiben"), std::string::npos);
}
