// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Missed numbers come back after three other tasks, after ten more if they
// were missed again, and not once they were answered right; while one is
// back and not yet answered, the window says so.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Ansicht.h"
#include "Einstellungen.h"
#include "Meldungen.h"
#include "Spiel.h"

namespace {

using lesoplan::Einstellungen;
using lesoplan::Spiel;
using lesoplan::Uebung;
using lesoplan::Wiederholen;

struct Fall {
    const char* name;
    Uebung uebung;
    Wiederholen wiederholen;
    // The tasks (counted from 1) answered wrong; every other is answered
    // right at once.
    std::set<std::size_t> falsch;
    // Which earlier task each task is again, for every task that is one.
    std::map<std::size_t, std::size_t> wiederkehr;
};

void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

constexpr std::size_t Aufgaben = 40;

class Wiederkehr : public testing::TestWithParam<Fall> {};

TEST_P(Wiederkehr, BringsMissedNumbersBackInTheirOrder)
{
    const Fall& fall = GetParam();
    Einstellungen einstellungen;
    einstellungen.uebung = fall.uebung;
    einstellungen.wiederholen = fall.wiederholen;
    // A range so large that no drawn task meets a missed one by chance.
    einstellungen.stellen = lesoplan::Stellenbereich{6, 9};
    Spiel spiel;
    spiel.einstellen(einstellungen);
    spiel.starten();
    std::vector<std::string> gespielt{""};
    std::map<std::size_t, std::size_t> wiederkehr;
    for (std::size_t nummer = 1; nummer <= Aufgaben; ++nummer) {
        const std::string ziffern = spiel.zahl().alsUtf8();
        for (std::size_t frueher = 1; frueher < nummer; ++frueher) {
            // Named by the task it first was.
            if (gespielt[frueher] == ziffern) {
                wiederkehr[nummer] = frueher;
                break;
            }
        }
        gespielt.push_back(ziffern);
        // Told exactly where it is one, in the line under the instruction.
        const bool zurueck = fall.wiederkehr.contains(nummer);
        EXPECT_EQ(spiel.wiederholt(), zurueck) << "task " << nummer;
        EXPECT_EQ(lesoplan::ansichtVon(spiel).zweiteAnweisung,
                  zurueck ? lesoplan::wiederholungSatz() : spiel.uebungsform().zweiteAnweisung())
            << "task " << nummer;
        // The writing exercise wants the words, the others the digits.
        const std::string richtig = fall.uebung == Uebung::Schreiben ? spiel.vorleseText() : ziffern;
        if (fall.falsch.contains(nummer)) {
            EXPECT_FALSE(spiel.antworten("0").richtig);
            // A second try that is right still leaves the task missed.
            EXPECT_TRUE(spiel.antworten(richtig).richtig);
        } else {
            EXPECT_TRUE(spiel.antworten(richtig).richtig) << richtig;
        }
        // Once answered, the instruction is the exercise's own again.
        EXPECT_EQ(lesoplan::ansichtVon(spiel).zweiteAnweisung, spiel.uebungsform().zweiteAnweisung());
        spiel.neueAufgabe();
    }
    EXPECT_EQ(wiederkehr, fall.wiederkehr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spiel, Wiederkehr, testing::Values(
    Fall{"listeningRightOnReturnIsDone", Uebung::Hoeren, Wiederholen::Voreinstellung, {1}, {{5, 1}}},
    Fall{"writingLikewiseByDefault", Uebung::Schreiben, Wiederholen::Voreinstellung, {4}, {{8, 4}}},
    Fall{"missedAgainComesAfterTen", Uebung::Hoeren, Wiederholen::Voreinstellung, {2, 6}, {{6, 2}, {17, 2}}},
    Fall{"missedEachTimeKeepsComing", Uebung::Hoeren, Wiederholen::Voreinstellung, {3, 7, 18},
         {{7, 3}, {18, 3}, {29, 3}}},
    Fall{"twoMissesInARowComeBackInOrder", Uebung::Hoeren, Wiederholen::Voreinstellung, {1, 2}, {{5, 1}, {6, 2}}},
    Fall{"twoDueAtOnceTakeTurns", Uebung::Hoeren, Wiederholen::Voreinstellung, {1, 5, 10},
         {{5, 1}, {14, 10}, {16, 1}}},
    Fall{"theClassicReadingGameForgets", Uebung::Lesen, Wiederholen::Voreinstellung, {1, 2}, {}},
    Fall{"theReadingGameWhenAskedFor", Uebung::Lesen, Wiederholen::Ja, {1}, {{5, 1}}},
    Fall{"switchedOffForListening", Uebung::Hoeren, Wiederholen::Nein, {1}, {}}),
    [](const testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.name); });
// clang-format on

} // namespace
