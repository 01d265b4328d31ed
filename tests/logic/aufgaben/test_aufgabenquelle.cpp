// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The task source: the settings' digits and words, and the classic game's
// rule that a complete nested drawing ends the one it interrupted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Aufgabenquelle.h"
#include "Skriptzufall.h"

using lesoplan::Aufgabe;
using lesoplan::Aufgabenquelle;
using lesoplan::Wortschreibung;

namespace {

lesoplan::Einstellungen mitSchreibweise(Wortschreibung schreibweise)
{
    lesoplan::Einstellungen einstellungen;
    einstellungen.schreibweise = schreibweise;
    return einstellungen;
}

struct Spellingfall {
    Wortschreibung schreibweise;
    std::vector<std::string> worte101000;
    std::vector<std::string> worte9600;
};

const std::vector<Spellingfall>& spellingfaelle()
{
    static const std::vector<Spellingfall> faelle = {
        {Wortschreibung::Lesoplan, {"einhunderteinstausend "}, {"neuntausend sechshundert"}},
        {Wortschreibung::Duden, {"einhunderteintausend"}, {"neuntausendsechshundert"}},
    };
    return faelle;
}

} // namespace

TEST(Aufgabenquelle, GivesTheDigitsGroupedAndTheirWordsInTheSettingsSpelling)
{
    for (const Spellingfall& fall : spellingfaelle()) {
        Aufgabenquelle quelle(mitSchreibweise(fall.schreibweise));
        // 6 digits, budget 4, first digit 1, then 1 at the third place.
        Skriptzufall zufall({2, 2, 4, 0, 1, 0});
        const Aufgabe aufgabe = quelle.ziehen(zufall);
        EXPECT_EQ(aufgabe.ziffern, lesoplan::KurzText{"101000"});
        EXPECT_EQ(aufgabe.zahl, lesoplan::KurzText{"101 000"});
        EXPECT_EQ(aufgabe.worte, fall.worte101000);
        EXPECT_TRUE(zufall.aufgebraucht());
    }
}

TEST(Aufgabenquelle, DrawsTheClassicLengthsWithoutARangeAndTheTeachersWithOne)
{
    EXPECT_EQ(Aufgabenquelle{}.stellen(), (lesoplan::Stellenbereich{2, 12}));
    lesoplan::Einstellungen einstellungen;
    einstellungen.stellen = lesoplan::Stellenbereich{1, 3};
    // With the classic budget of zeros, which a teacher chooses with «viele».
    einstellungen.nullen = lesoplan::Nullanteil::Viele;
    Aufgabenquelle quelle(einstellungen);
    EXPECT_EQ(quelle.stellen(), (lesoplan::Stellenbereich{1, 3}));
    EXPECT_EQ(quelle.moeglicheAufgaben(), 999U);
    // One draw for the length within the range, no dice: 1 digit, budget 0, 7.
    Skriptzufall zufall({0, 0, 6});
    EXPECT_EQ(quelle.ziffernZiehen(zufall), lesoplan::KurzText{"7"});
    EXPECT_TRUE(zufall.aufgebraucht());
}

// What a «nächste Zahl» pressed while a task is drawn does: it draws a whole
// task from the same source, and forming its words makes the interrupted
// drawing take every place it draws, even a taken one.
TEST(Aufgabenquelle, ANestedTaskEndsTheDrawingItInterruptedInEitherSpelling)
{
    for (const Spellingfall& fall : spellingfaelle()) {
        Aufgabenquelle quelle(mitSchreibweise(fall.schreibweise));
        // The outer task: 4 digits, budget 1, first digit 9, place 2; then the
        // nested 42 whole; then the outer's digit 5, place 2 again (taken,
        // yet accepted) and the digit 6 over the 5.
        Skriptzufall zufall({1, 1, 1, 8, 0, 0, 0, 0, 3, 0, 1, 4, 0, 5});
        int verteilt = 0;
        std::vector<std::string> geschachtelt;
        const auto geschachtelteAufgabe = [&] {
            if (verteilt++ == 0) {
                geschachtelt.push_back(quelle.ziehen(zufall).zahl.alsUtf8());
            }
        };
        const Aufgabe aufgabe = quelle.ziehen(zufall, geschachtelteAufgabe);
        EXPECT_EQ(geschachtelt, std::vector<std::string>{"42"});
        EXPECT_EQ(aufgabe.zahl.alsUtf8(), "9 600");
        EXPECT_EQ(aufgabe.worte, fall.worte9600);
        EXPECT_EQ(verteilt, 2); // one try for each outer placement
        EXPECT_TRUE(zufall.aufgebraucht());
    }
}

// Digits alone form no words: a drawing interrupted by them goes on looking
// for a free place, as in the classic game without a nested task.
TEST(Aufgabenquelle, NestedDigitsWithoutWordsLeaveTheInterruptedDrawingAsItWas)
{
    Aufgabenquelle quelle;
    // As above, but the nested drawing gives digits only; the outer's second
    // placement draws the taken place 2, then place 3.
    Skriptzufall zufall({1, 1, 1, 8, 0, 0, 0, 0, 3, 0, 1, 4, 0, 1, 5});
    int verteilt = 0;
    const auto geschachtelteZiffern = [&] {
        if (verteilt++ == 0) {
            EXPECT_EQ(quelle.ziffernZiehen(zufall), lesoplan::KurzText{"42"});
        }
    };
    EXPECT_EQ(quelle.ziehen(zufall, geschachtelteZiffern).zahl.alsUtf8(), "9 560");
    EXPECT_EQ(verteilt, 3); // the taken place was tried and given up
    EXPECT_TRUE(zufall.aufgebraucht());
}
