// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The printable worksheet, read back with pdftotext as a reader sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Befehl.h"
#include "KurzText.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace {

std::string pdfText(const std::filesystem::path& pdf)
{
    const std::string befehl = std::string("'") + PDFTOTEXT + "' -layout '" + pdf.string() + "' - 2>/dev/null";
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

// What a reader finds: the tasks' words in their order, the key's numbers in
// theirs, and on how many pages the sheet runs before the key begins.
struct Gelesen {
    std::vector<std::string> worte;
    std::vector<std::string> zahlen;
    std::vector<int> nummernBlatt;
    std::vector<int> nummernLoesung;
    int blattseiten = 0;
    bool kopf = false;
};

// One page's numbered lines: on the sheet a task's words, which may go on
// over the following lines; in the key a number.
void seiteLesen(const std::string& seite, bool loesungen, Gelesen& gelesen)
{
    static const std::regex nummeriert(R"(^\s*(\d+)\.\s+(.*\S)\s*$)");
    std::istringstream zeilen(seite);
    std::string zeile;
    bool inAufgabe = false;
    while (std::getline(zeilen, zeile)) {
        std::smatch teile;
        if (std::regex_match(zeile, teile, nummeriert)) {
            (loesungen ? gelesen.nummernLoesung : gelesen.nummernBlatt).push_back(std::stoi(teile[1]));
            (loesungen ? gelesen.zahlen : gelesen.worte).push_back(teile[2]);
            inAufgabe = !loesungen;
        } else if (inAufgabe && !einfacheLeerzeichen(zeile).empty()) {
            gelesen.worte.back() += " " + zeile;
        }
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
    bool gebildet = false;
    lesoplan::ZahlInWorte(lesoplan::KurzText(zahl), zeilen, gebildet);
    std::string worte;
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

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

struct Fehlaufruf {
    const char* name;
    std::string argumente; // {} stands for the test's folder
};

void PrintTo(const Fehlaufruf& fall, std::ostream* aus)
{
    *aus << fall.argumente;
}

class ArbeitsblattFehler : public Arbeitsblatt, public testing::WithParamInterface<Fehlaufruf> {};

TEST_P(ArbeitsblattFehler, ExitsWith2AndLeavesNoFile)
{
    std::ofstream(verzeichnis() / "datei") << "kein Ordner";
    std::string argumente = GetParam().argumente;
    for (std::size_t stelle = argumente.find("{}"); stelle != std::string::npos; stelle = argumente.find("{}")) {
        argumente.replace(stelle, 2, verzeichnis().string());
    }
    const Lauf lauf = starten(argumente);
    EXPECT_EQ(lauf.status, 2);
    EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: ")) << lauf.fehler;
    EXPECT_TRUE(lauf.ausgabe.empty());
    // Only what the test put there: no sheet, no half-written temporary file.
    std::vector<std::string> inhalt;
    std::transform(std::filesystem::recursive_directory_iterator(verzeichnis()),
                   std::filesystem::recursive_directory_iterator(), std::back_inserter(inhalt),
                   [](const std::filesystem::directory_entry& eintrag) { return eintrag.path().filename().string(); });
    std::sort(inhalt.begin(), inhalt.end());
    EXPECT_EQ(inhalt, (std::vector<std::string>{"aus", "datei", "ein", "err"}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, ArbeitsblattFehler,
                         testing::Values(Fehlaufruf{"none", "--arbeitsblatt 0 --ausgabe '{}/blatt.pdf'"},
                                         Fehlaufruf{"fortyOne", "--arbeitsblatt 41 --ausgabe '{}/blatt.pdf'"},
                                         Fehlaufruf{"fortyOneWithEquals", "--arbeitsblatt=41 --ausgabe '{}/blatt.pdf'"},
                                         Fehlaufruf{"notANumber", "--arbeitsblatt=viele --ausgabe '{}/blatt.pdf'"},
                                         Fehlaufruf{"folderMissing", "--arbeitsblatt 3 --ausgabe '{}/fehlt/blatt.pdf'"},
                                         Fehlaufruf{"parentIsAFile", "--arbeitsblatt 3 --ausgabe '{}/datei/blatt.pdf'"},
                                         Fehlaufruf{"targetIsAFolder", "--arbeitsblatt 3 --ausgabe '{}'"},
                                         Fehlaufruf{"fileWithoutSheet", "--ausgabe '{}/blatt.pdf' 123"}),
                         [](const testing::TestParamInfo<Fehlaufruf>& fall) { return std::string(fall.param.name); });
