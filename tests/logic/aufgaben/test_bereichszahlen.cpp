// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tasks for a teacher's range: what share of them a class gets of each
// kind, measured over a few thousand seeded draws, and no number again
// while the range has others.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Bereichszahlen.h"
#include "Zufallsgenerator.h"

using lesoplan::Aufgabenbereich;
using lesoplan::Aufgabengedaechtnis;
using lesoplan::bereichszahlZiehen;
using lesoplan::Nullanteil;
using lesoplan::Stellenbereich;

namespace {

constexpr int Runden = 4000;

std::vector<std::string> spielen(const Aufgabenbereich& bereich, std::uint32_t keim, int anzahl = Runden)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(keim);
    Aufgabengedaechtnis gedaechtnis;
    std::vector<std::string> aufgaben;
    aufgaben.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        aufgaben.push_back(bereichszahlZiehen(zufall, bereich, gedaechtnis));
    }
    return aufgaben;
}

bool eineZifferNichtNull(const std::string& ziffern)
{
    return std::count(ziffern.begin(), ziffern.end(), '0') == static_cast<long>(ziffern.size()) - 1;
}

// A zero with a digit other than zero somewhere after it: 105, 4 070.
bool innereNull(const std::string& ziffern)
{
    const auto letzte = ziffern.find_last_not_of('0');
    const auto null = ziffern.find('0');
    return null != std::string::npos && null < letzte;
}

struct Anteile {
    int aufgaben = 0;
    int rund = 0;
    int innen = 0;
    int zehner = 0; // teens: a one in the tens
    int und = 0;    // tens of two or more and units: «und»
    int leer = 0;   // a group of three zeros: 12 000 305
};

std::map<std::size_t, Anteile> nachLaenge(const std::vector<std::string>& aufgaben)
{
    std::map<std::size_t, Anteile> anteile;
    for (const std::string& ziffern : aufgaben) {
        Anteile& a = anteile[ziffern.size()];
        ++a.aufgaben;
        a.rund += eineZifferNichtNull(ziffern) ? 1 : 0;
        a.innen += innereNull(ziffern) ? 1 : 0;
        for (std::size_t ende = ziffern.size(); ende >= 4; ende -= 3) {
            if (ziffern.compare(ende - 3, 3, "000") == 0) {
                ++a.leer;
                break;
            }
        }
        if (ziffern.size() >= 2) {
            const char zehner = ziffern[ziffern.size() - 2];
            const char einer = ziffern.back();
            a.zehner += zehner == '1' ? 1 : 0;
            a.und += zehner >= '2' && einer != '0' ? 1 : 0;
        }
    }
    return anteile;
}

double anteil(int teil, int ganz)
{
    return ganz == 0 ? 0 : static_cast<double>(teil) / ganz;
}

} // namespace

TEST(Bereichszahlen, SomeZerosKeepRoundNumbersRareAndInnerZerosFrequent)
{
    const std::vector<Stellenbereich> bereiche = {{2, 2}, {3, 3}, {1, 3}, {4, 6}, {2, 12}};
    for (const Stellenbereich& stellen : bereiche) {
        for (const std::uint32_t keim : {5U, 77U}) {
            const auto anteile = nachLaenge(spielen({stellen, 0, Nullanteil::Einige}, keim));
            for (const auto& [laenge, a] : anteile) {
                const std::string wo = lesoplan::alsText(stellen) + ", seed " + std::to_string(keim) + ", " +
                                       std::to_string(laenge) + " digits";
                if (laenge == 2 || laenge == 3) {
                    EXPECT_LE(anteil(a.rund, a.aufgaben), 0.15) << wo;
                }
                if (laenge >= 3 && laenge <= 6) {
                    EXPECT_GE(anteil(a.innen, a.aufgaben), 0.15) << wo;
                }
                if (laenge >= 2) {
                    // Every kind still comes up: round numbers, or in long
                    // ones a group of zeros.
                    EXPECT_GT(laenge <= 3 ? a.rund : a.leer, 0) << wo;
                    EXPECT_GT(a.zehner, 0) << wo;
                    EXPECT_GT(a.und, 0) << wo;
                }
                EXPECT_GE(laenge, static_cast<std::size_t>(stellen.von)) << wo;
                EXPECT_LE(laenge, static_cast<std::size_t>(stellen.bis)) << wo;
            }
        }
    }
}

TEST(Bereichszahlen, FewZerosHaveFewerAndManyMoreThanSome)
{
    const auto runde = [](Nullanteil nullen) {
        const auto aufgaben = spielen({{3, 3}, 0, nullen}, 9);
        return std::count_if(aufgaben.begin(), aufgaben.end(), [](const std::string& z) { return innereNull(z); });
    };
    EXPECT_LT(runde(Nullanteil::Wenige), runde(Nullanteil::Einige));
    EXPECT_LT(runde(Nullanteil::Einige), runde(Nullanteil::Viele));
}

TEST(Bereichszahlen, AZahlenraumGivesOneToItsTopAndTheTopNowAndThen)
{
    for (const std::uint64_t bis : {std::uint64_t{10}, std::uint64_t{20}, std::uint64_t{100}, std::uint64_t{1000},
                                    std::uint64_t{250}, std::uint64_t{1000000}}) {
        const auto aufgaben = spielen({{2, 12}, bis, Nullanteil::Einige}, 3);
        std::uint64_t kleinste = bis;
        std::uint64_t groesste = 0;
        int oben = 0;
        for (const std::string& ziffern : aufgaben) {
            ASSERT_FALSE(ziffern.empty());
            ASSERT_NE(ziffern.front(), '0') << ziffern;
            const std::uint64_t zahl = std::stoull(ziffern);
            kleinste = std::min(kleinste, zahl);
            groesste = std::max(groesste, zahl);
            oben += zahl == bis ? 1 : 0;
        }
        EXPECT_GE(kleinste, 1U) << bis;
        EXPECT_EQ(groesste, bis) << bis;
        // In a small range every number comes as often; in a large one the
        // top stays rare.
        if (bis >= 100) {
            EXPECT_LT(anteil(oben, Runden), 0.1) << bis;
        }
        if (bis == 1000000) {
            // Year four: mostly numbers of four to six digits.
            const auto lang =
                std::count_if(aufgaben.begin(), aufgaben.end(), [](const std::string& z) { return z.size() >= 4; });
            EXPECT_GT(anteil(static_cast<int>(lang), Runden), 0.9);
        }
        if (bis == 100) {
            const auto anteile = nachLaenge(aufgaben);
            EXPECT_LE(anteil(anteile.at(2).rund, anteile.at(2).aufgaben), 0.15);
            EXPECT_LT(anteil(anteile.at(1).aufgaben, Runden), 0.2);
        }
    }
}

// A Zahlenraum follows a year's curriculum: up to 1 000 mostly three
// digits with some of one and two, above it mostly the longest lengths and
// numbers below 1 000 now and then; the top itself now and then, less
// often than one in 25 draws since it does not come again within 50 tasks.
TEST(Bereichszahlen, AZahlenraumGivesTheLengthsOfItsYear)
{
    struct Anteil {
        std::size_t von; // digits
        std::size_t bis;
        double mindestens;
        double hoechstens;
    };
    struct Fall {
        std::uint64_t bis;
        std::vector<Anteil> anteile;
    };
    const std::vector<Fall> faelle = {
        {100, {{1, 1, 0.05, 0.15}, {2, 2, 0.80, 0.93}}},
        {1000, {{1, 1, 0.02, 0.06}, {2, 2, 0.14, 0.24}, {3, 3, 0.68, 0.80}}},
        {1005, {{1, 2, 0.15, 0.30}, {3, 3, 0.65, 0.80}}},
        {10000, {{1, 3, 0.08, 0.16}, {4, 4, 0.82, 0.90}}},
        {100000, {{1, 3, 0.03, 0.09}, {4, 5, 0.88, 0.95}}},
        {1000000, {{1, 3, 0.03, 0.09}, {4, 6, 0.90, 0.96}}},
        {1000000000000, {{1, 3, 0.03, 0.09}, {4, 9, 0.0, 0.0}, {10, 12, 0.86, 0.93}}},
    };
    constexpr int Viele = 20000;
    for (const Fall& fall : faelle) {
        const auto aufgaben = spielen({{2, 12}, fall.bis, Nullanteil::Einige}, 11, Viele);
        std::map<std::size_t, int> laengen;
        int oben = 0;
        for (const std::string& ziffern : aufgaben) {
            ASSERT_NE(ziffern.front(), '0') << ziffern;
            const std::uint64_t zahl = std::stoull(ziffern);
            ASSERT_GE(zahl, 1U) << fall.bis;
            ASSERT_LE(zahl, fall.bis) << ziffern;
            if (zahl == fall.bis) {
                ++oben;
            } else {
                ++laengen[ziffern.size()];
            }
        }
        EXPECT_GT(anteil(oben, Viele), 0.01) << fall.bis;
        EXPECT_LT(anteil(oben, Viele), 0.06) << fall.bis;
        for (const Anteil& soll : fall.anteile) {
            int zahl = 0;
            for (std::size_t laenge = soll.von; laenge <= soll.bis; ++laenge) {
                zahl += laengen[laenge];
            }
            const std::string wo = std::to_string(fall.bis) + ", " + std::to_string(soll.von) + " to " +
                                   std::to_string(soll.bis) + " digits";
            EXPECT_GE(anteil(zahl, Viele), soll.mindestens) << wo;
            EXPECT_LE(anteil(zahl, Viele), soll.hoechstens) << wo;
        }
    }
}

TEST(Bereichszahlen, NoTaskComesAgainWhileTheRangeHasOthers)
{
    // 90 numbers: 50 tasks in a row are all different.
    const auto zweistellig = spielen({{2, 2}, 0, Nullanteil::Einige}, 1, 50);
    EXPECT_EQ(std::set<std::string>(zweistellig.begin(), zweistellig.end()).size(), 50U);

    // 20 numbers: the first 20 tasks are all of them, then they start again.
    const auto zwanzig = spielen({{2, 12}, 20, Nullanteil::Einige}, 1, 45);
    const std::set<std::string> erste(zwanzig.begin(), zwanzig.begin() + 20);
    EXPECT_EQ(erste.size(), 20U);
    const std::set<std::string> zweite(zwanzig.begin() + 20, zwanzig.begin() + 40);
    EXPECT_EQ(zweite.size(), 20U);

    // A game remembers its last 50: a range of nine numbers still gives
    // each of them once before any comes again.
    const auto einstellig = spielen({{1, 1}, 0, Nullanteil::Einige}, 4, 18);
    EXPECT_EQ(std::set<std::string>(einstellig.begin(), einstellig.begin() + 9).size(), 9U);
    EXPECT_EQ(std::set<std::string>(einstellig.begin() + 9, einstellig.end()).size(), 9U);
}

TEST(Aufgabengedaechtnis, ForgetsTheOldestWhenFull)
{
    Aufgabengedaechtnis gedaechtnis(2);
    gedaechtnis.merken("1");
    gedaechtnis.merken("2");
    gedaechtnis.merken("2");
    EXPECT_TRUE(gedaechtnis.kennt("1"));
    gedaechtnis.merken("3");
    EXPECT_FALSE(gedaechtnis.kennt("1"));
    EXPECT_TRUE(gedaechtnis.kennt("2"));
    EXPECT_TRUE(gedaechtnis.kennt("3"));
    EXPECT_EQ(gedaechtnis.anzahl(), 2U);
}
