// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lesoplan-worte --zahl, number words back to digits, run as a teacher's
// script would.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Befehl.h"

namespace {

std::size_t zeilenzahl(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A suite of its own: the fixture of Befehl.h is private to each file.
class ZahlBefehl : public WorteBefehl {};

} // namespace

TEST_F(ZahlBefehl, PrintsTheDigitsInGroupsOfThreeOrTheReason)
{
    const Lauf lauf = starten("--zahl 'zwölf Millionen dreihundertfünf' 'einhunderteinstausend' 'Dreizig'");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe,
              "12 000 305\n"
              "101 000\n"
              "kein Zahlwort: «dreizig» ist ab «zig» unbekannt (Zeichen 5)\n");
    EXPECT_EQ(lauf.fehler, "");
}

TEST_F(ZahlBefehl, ReadsEachLineOfStandardInputWhole)
{
    // The game's three lines of sixty ones, joined as they come.
    const Lauf worte = starten(std::string(60, '1'));
    ASSERT_EQ(zeilenzahl(worte.ausgabe), 3U);
    std::string verbunden = worte.ausgabe;
    verbunden.erase(std::remove(verbunden.begin(), verbunden.end(), '\n'), verbunden.end());
    ASSERT_GT(verbunden.size(), 255U);

    const Lauf lauf = starten("--zahl", "eine Million \r\n\n" + verbunden + "\nnull\nzwanzigdrei");
    EXPECT_EQ(lauf.status, 0);
    std::string sechzig = "111";
    for (int i = 1; i < 20; ++i) {
        sechzig += " 111";
    }
    EXPECT_EQ(lauf.ausgabe,
              "1 000 000\n"
              "kein Zahlwort: der Text enthält kein Wort\n" +
                  sechzig +
                  "\n0\n"
                  "kein Zahlwort: in «zwanzigdrei» kann «drei» nicht nach «zwanzig» stehen (Zeichen 8)\n");
}

TEST_F(ZahlBefehl, ReadsLinesUpTo4096BytesAndSaysSoOfLongerOnes)
{
    const std::string bisGrenze = std::string(4092, ' ') + "eins";
    const std::string zuLang = std::string(4093, ' ') + "eins";
    const Lauf lauf = starten("--zahl", bisGrenze + "\n" + zuLang + "\n" + std::string(1'000'000, 'x') + "\nzwei");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe,
              "1\n"
              "kein Zahlwort: die Zeile ist länger als 4096 Bytes\n"
              "kein Zahlwort: die Zeile ist länger als 4096 Bytes\n"
              "2\n");
}

TEST_F(ZahlBefehl, ReadsTheGamesWordsBackToTheirDigits)
{
    const std::string zahlen = "7 21 101 1000 1001 101000 1001000 12000305 999999999999 100000000000000000000000001";
    const Lauf worte = starten("", [&zahlen] {
        std::string zeilen = zahlen;
        std::replace(zeilen.begin(), zeilen.end(), ' ', '\n');
        return zeilen;
    }());
    ASSERT_EQ(zeilenzahl(worte.ausgabe), 10U);
    const Lauf lauf = starten("--zahl", worte.ausgabe);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe,
              "7\n21\n101\n1 000\n1 001\n101 000\n1 001 000\n12 000 305\n999 999 999 999\n"
              "100 000 000 000 000 000 000 000 001\n");
    EXPECT_EQ(lauf.fehler, "");
}

TEST_F(ZahlBefehl, WritesSlipsOfGrammarToStandardErrorAndStillTheDigits)
{
    const Lauf zeilen = starten("--zahl", "zwei\nzwei Million\neins Millionen\n");
    EXPECT_EQ(zeilen.status, 0);
    EXPECT_EQ(zeilen.ausgabe, "2\n2 000 000\n1 000 000\n");
    EXPECT_EQ(zeilen.fehler,
              "lesoplan-worte: Zeile 2: Hinweis: es heißt «Millionen», nicht «Million» (Zeichen 6)\n"
              "lesoplan-worte: Zeile 3: Hinweis: es heißt «Million», nicht «Millionen» (Zeichen 6)\n"
              "lesoplan-worte: Zeile 3: Hinweis: es heißt «eine», nicht «eins» (Zeichen 1)\n");

    const Lauf argumente = starten("--zahl eins 'hundertein'");
    EXPECT_EQ(argumente.ausgabe, "1\n101\n");
    EXPECT_EQ(argumente.fehler, "lesoplan-worte: Argument 2: Hinweis: es heißt «eins», nicht «ein» (Zeichen 8)\n");
}

TEST_F(ZahlBefehl, TakesAnyBytesAndAnswersInValidUtf8)
{
    using namespace std::string_literals;
    const Lauf lauf = starten("--zahl", "f\xc3\xbc\xff\0nf\n\xe2\x82\nzw\xc3\xb6lf\n\x1b[31mzwei\n"s);
    EXPECT_EQ(lauf.status, 0);
    // Control characters are not passed on to the terminal.
    EXPECT_EQ(lauf.ausgabe,
              "kein Zahlwort: «fü\uFFFD\uFFFDnf» ist unbekannt (Zeichen 1)\n"
              "kein Zahlwort: «\uFFFD\uFFFD» ist unbekannt (Zeichen 1)\n"
              "12\n"
              "kein Zahlwort: «\uFFFD[31mzwei» ist unbekannt (Zeichen 1)\n");
}

TEST_F(ZahlBefehl, TreatsEverythingAfterDoubleDashAsWords)
{
    const Lauf lauf = starten("--zahl -- --help -5");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.ausgabe,
              "kein Zahlwort: «--help» ist unbekannt (Zeichen 1)\n"
              "kein Zahlwort: «-5» ist unbekannt (Zeichen 1)\n");
}

TEST_F(ZahlBefehl, RejectsOptionsOfTheOtherTasksWithStatusTwo)
{
    for (const std::string argumente : {"--zahl --aufgaben 3", "--aufgaben=3 --zahl", "--zahl --arbeitsblatt",
                                        "--zahl --seed 4 eins", "--zahl --ausgabe x.pdf eins", "--zahl=1"}) {
        const Lauf lauf = starten(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: ")) << argumente;
    }
}

TEST_F(ZahlBefehl, FailsWithStatusOneWhenStandardOutputCannotBeWritten)
{
    const std::string befehl = std::string("'") + LESOPLAN_WORTE + "' --zahl eins >&- 2>/dev/null";
    const int roh = std::system(befehl.c_str());
    ASSERT_TRUE(WIFEXITED(roh));
    EXPECT_EQ(WEXITSTATUS(roh), 1);
}

TEST_F(ZahlBefehl, HelpExplainsIt)
{
    const Lauf lauf = starten("--help");
    EXPECT_NE(lauf.ausgabe.find("lesoplan-worte --zahl [--] [WORTE …]"), std::string::npos);
    EXPECT_NE(lauf.ausgabe.find("kein Zahlwort"), std::string::npos);
}
