// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the lesoplan-worte program as a teacher's script would.

#include <gtest/gtest.h>

#include <string>

#include "Befehl.h"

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
}

TEST_F(WorteBefehl, RejectsBadOptionsAndCountsWithStatusTwo)
{
    for (const std::string argumente :
         {"--bogus", "-x 12", "--aufgaben", "--aufgaben zehn", "--aufgaben -3", "--aufgaben 99999999999999999999999",
          "--aufgaben 5 --seed", "--aufgaben 5 --seed 4294967296", "--seed 1", "--aufgaben 3 12"}) {
        const Lauf lauf = starten(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_TRUE(lauf.fehler.starts_with("lesoplan-worte: ")) << argumente;
    }
}
