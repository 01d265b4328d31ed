// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "KurzText.h"
#include "Skriptzufall.h"
#include "Zufallsgenerator.h"
#include "ZufallsZahl.h"
#include "ZufallsZahlStellen.h"

using lesoplan::KurzText;
using lesoplan::ZufallsZahl;

namespace {

using Skript = Skriptzufall;

std::string ziffern(const KurzText& text)
{
    return std::string(text.ansicht());
}

} // namespace

TEST(ZufallsZahl, DrawsLengthBudgetFirstDigitThenPositionAndDigitPerPlacement)
{
    // n = 3 + 3 + 2 = 8, budget 4, so 3 placements: 12 000 305.
    Skript skript{3, 3, 4, 0, /*pos 2*/ 0, 1, /*pos 6*/ 4, 2, /*pos 8*/ 6, 4};
    int verteilt = 0;
    bool flag = true;
    const KurzText zahl = ZufallsZahl(
        skript, [&verteilt] { ++verteilt; }, flag);

    EXPECT_EQ(ziffern(zahl), "12000305");
    EXPECT_EQ(skript.grenzen(), (std::vector<int>{6, 6, 9, 9, 7, 9, 7, 9, 7, 9}));
    EXPECT_TRUE(skript.aufgebraucht());
    EXPECT_EQ(verteilt, 3);
    EXPECT_FALSE(flag);
}

TEST(ZufallsZahl, MakesNoPlacementWhenTheBudgetCoversAllPlaces)
{
    Skript skript{5, 0, 8, 2}; // n = 7, budget 8
    bool flag = false;
    int verteilt = 0;
    const auto zaehlen = [&verteilt] { ++verteilt; };
    EXPECT_EQ(ziffern(ZufallsZahl(skript, zaehlen, flag)), "3000000");
    EXPECT_EQ(verteilt, 0);
    EXPECT_TRUE(skript.aufgebraucht());
}

TEST(ZufallsZahl, DiscardsATryOnAnOccupiedPlaceAndDrawsTheDigitOnlyAfterAnAcceptedTry)
{
    // n = 4, budget 1: two placements; the second first hits position 3 again.
    Skript skript{1, 1, 1, 8, /*pos 3*/ 1, 4, /*pos 3 again*/ 1, /*pos 4*/ 2, 6};
    bool flag = false;
    int verteilt = 0;
    const auto zaehlen = [&verteilt] { ++verteilt; };
    EXPECT_EQ(ziffern(ZufallsZahl(skript, zaehlen, flag)), "9057");
    EXPECT_EQ(skript.grenzen(), (std::vector<int>{6, 6, 9, 9, 3, 9, 3, 3, 9}));
    EXPECT_EQ(verteilt, 3);
    EXPECT_TRUE(skript.aufgebraucht());
}

TEST(ZufallsZahl, AcceptsEveryFirstDrawnPlaceOnceTheFlagIsSetDuringTheFirstTry)
{
    // n = 6, budget 0: five placements, all drawn at position 2.
    Skript skript{2, 2, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5};
    bool flag = false;
    int verteilt = 0;
    const auto geschachtelteAufgabe = [&] {
        if (verteilt++ == 0) {
            // What a nested "nächste Zahl" does: the task source sets the
            // flag when it has formed the nested task's words.
            flag = true;
        }
    };
    const KurzText zahl = ZufallsZahl(skript, geschachtelteAufgabe, flag);

    EXPECT_EQ(ziffern(zahl), "160000");
    EXPECT_EQ(verteilt, 5); // one try per placement, none discarded
    EXPECT_TRUE(flag);
    EXPECT_TRUE(skript.aufgebraucht());
}

TEST(ZufallsZahl, TwoDigitTaskWithoutBudgetHasTwoNonZeroDigits)
{
    Skript skript{0, 0, 0, 3, 0, 6};
    bool flag = false;
    EXPECT_EQ(ziffern(ZufallsZahl(skript, lesoplan::KeineEreignisse, flag)), "47");
}

TEST(ZufallsZahl, TwelveDigitsWithoutBudgetAreAllNonZero)
{
    Skript skript{5, 5, 0, 8, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 0, 10, 1};
    bool flag = false;
    EXPECT_EQ(ziffern(ZufallsZahl(skript, lesoplan::KeineEreignisse, flag)), "912345678912");
}

// Many seeded draws: the shape of every result and the distributions the
// generator promises. The seed is fixed, so the run is always the same.
TEST(ZufallsZahl, SeededDrawsFollowTheLengthAndZeroDistributions)
{
    constexpr int Ziehungen = 200'000;
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(20261222);
    bool flag = false;
    std::array<int, 13> laengen{};
    int einzigeZiffer = 0;
    std::array<int, 10> ersteZiffer{};
    for (int i = 0; i < Ziehungen; ++i) {
        const KurzText zahl = ZufallsZahl(zufall, lesoplan::KeineEreignisse, flag);
        ASSERT_GE(zahl.laenge(), 2U);
        ASSERT_LE(zahl.laenge(), 12U);
        ASSERT_GE(zahl[0], '1');
        ASSERT_LE(zahl[0], '9');
        int nichtNull = 0;
        for (std::size_t k = 1; k < zahl.laenge(); ++k) {
            ASSERT_TRUE(zahl[k] >= '0' && zahl[k] <= '9');
            nichtNull += static_cast<int>(zahl[k] != '0');
        }
        if (zahl.laenge() == 12) {
            ASSERT_GE(nichtNull, 3);
        }
        ++laengen[zahl.laenge()];
        ++ersteZiffer[static_cast<std::size_t>(zahl[0] - '0')];
        einzigeZiffer += static_cast<int>(nichtNull == 0);
    }
    for (int n = 2; n <= 12; ++n) {
        const double erwartet = Ziehungen * (6.0 - std::abs(n - 7)) / 36.0;
        EXPECT_NEAR(laengen[static_cast<std::size_t>(n)], erwartet, 5 * std::sqrt(erwartet)) << "length " << n;
    }
    const double allein = Ziehungen * 28.0 / 81.0;
    EXPECT_NEAR(einzigeZiffer, allein, 5 * std::sqrt(allein));
    for (int d = 1; d <= 9; ++d) {
        EXPECT_NEAR(ersteZiffer[static_cast<std::size_t>(d)], Ziehungen / 9.0, 5 * std::sqrt(Ziehungen / 9.0));
    }
}

// The game's scripts again, with the two length draws replaced by the one
// from the range: the rest of the draw must not differ in any way.
struct Stellenfall {
    const char* name;
    std::vector<int> laengeUndRest; // a, b, then the rest
    lesoplan::Stellenbereich stellen;
};

void PrintTo(const Stellenfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class ZufallsZahlMitStellen : public testing::TestWithParam<Stellenfall> {};

TEST_P(ZufallsZahlMitStellen, DrawsTheRestExactlyAsTheGame)
{
    const std::vector<int>& spiel = GetParam().laengeUndRest;
    const int n = spiel[0] + spiel[1] + 2;
    const lesoplan::Stellenbereich stellen = GetParam().stellen;
    Skript mitDenWuerfeln(spiel);
    std::vector<int> bereich{n - stellen.von};
    bereich.insert(bereich.end(), spiel.begin() + 2, spiel.end());
    Skript skript(bereich);

    bool flagSpiel = true;
    bool flagBereich = true;
    int verteiltSpiel = 0;
    int verteiltBereich = 0;
    const KurzText erwartet = ZufallsZahl(
        mitDenWuerfeln, [&] { ++verteiltSpiel; }, flagSpiel);
    const KurzText zahl = lesoplan::ZufallsZahlMitStellen(
        skript, stellen, [&] { ++verteiltBereich; }, flagBereich);

    EXPECT_EQ(ziffern(zahl), ziffern(erwartet));
    std::vector<int> grenzen(mitDenWuerfeln.grenzen().begin() + 2, mitDenWuerfeln.grenzen().end());
    grenzen.insert(grenzen.begin(), stellen.bis - stellen.von + 1);
    EXPECT_EQ(skript.grenzen(), grenzen);
    EXPECT_TRUE(skript.aufgebraucht());
    EXPECT_EQ(verteiltBereich, verteiltSpiel);
    EXPECT_FALSE(flagBereich);
}

INSTANTIATE_TEST_SUITE_P(Skripte, ZufallsZahlMitStellen,
                         testing::Values(Stellenfall{"placements", {3, 3, 4, 0, 0, 1, 4, 2, 6, 4}, {8, 8}},
                                         Stellenfall{"budgetCoversAll", {5, 0, 8, 2}, {1, 18}},
                                         Stellenfall{"discardedTry", {1, 1, 1, 8, 1, 4, 1, 2, 6}, {3, 5}},
                                         Stellenfall{"twoDigitsNoBudget", {0, 0, 0, 3, 0, 6}, {2, 12}},
                                         Stellenfall{"twelveNonZero",
                                                     {5, 5, 0, 8, 0, 0, 1, 1, 2, 2, 3, 3,  4,
                                                      4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 0, 10, 1},
                                                     {12, 18}}),
                         [](const testing::TestParamInfo<Stellenfall>& fall) { return std::string(fall.param.name); });

TEST(ZufallsZahlMitStellenEnden, OneDigitIsTheFirstDigitAloneAndEighteenMayAllBeNonZero)
{
    Skript eine{0, 3, 6}; // length 1, budget 3, digit 7
    bool flag = false;
    EXPECT_EQ(ziffern(lesoplan::ZufallsZahlMitStellen(eine, {1, 3}, lesoplan::KeineEreignisse, flag)), "7");
    EXPECT_TRUE(eine.aufgebraucht());

    std::vector<int> achtzehn{2, 0, 8}; // length 16 + 2, budget 0, digit 9
    for (int stelle = 0; stelle < 17; ++stelle) {
        achtzehn.push_back(stelle);
        achtzehn.push_back(stelle % 9);
    }
    Skript skript(achtzehn);
    EXPECT_EQ(ziffern(lesoplan::ZufallsZahlMitStellen(skript, {16, 18}, lesoplan::KeineEreignisse, flag)),
              "912345678912345678");
    EXPECT_TRUE(skript.aufgebraucht());
}

TEST(ZufallsZahlMitStellenEnden, SeededLengthsAreUniformWithinTheRange)
{
    constexpr int Ziehungen = 90'000;
    for (const lesoplan::Stellenbereich stellen :
         {lesoplan::Stellenbereich{1, 3}, lesoplan::Stellenbereich{4, 4}, lesoplan::Stellenbereich{13, 18}}) {
        lesoplan::Zufallsgenerator zufall;
        zufall.saeen(20261223);
        bool flag = false;
        std::array<int, 19> laengen{};
        for (int i = 0; i < Ziehungen; ++i) {
            const KurzText zahl = lesoplan::ZufallsZahlMitStellen(zufall, stellen, lesoplan::KeineEreignisse, flag);
            ASSERT_GE(zahl[0], '1');
            ASSERT_EQ(zahl.ansicht().find_first_not_of("0123456789"), std::string_view::npos);
            ASSERT_GE(static_cast<int>(zahl.laenge()), stellen.von);
            ASSERT_LE(static_cast<int>(zahl.laenge()), stellen.bis);
            ++laengen[zahl.laenge()];
        }
        const double erwartet = static_cast<double>(Ziehungen) / (stellen.bis - stellen.von + 1);
        for (int n = stellen.von; n <= stellen.bis; ++n) {
            EXPECT_NEAR(laengen[static_cast<std::size_t>(n)], erwartet, 5 * std::sqrt(erwartet)) << "length " << n;
        }
    }
}

TEST(moeglicheZahlen, CountsWhatTheGeneratorCanDraw)
{
    const std::vector<std::pair<lesoplan::Stellenbereich, std::uint64_t>> faelle = {
        {{1, 1}, 9},
        {{2, 2}, 90},
        {{1, 3}, 999},
        {{1, 9}, 999'999'999},
        // Ten digits need one non-zero digit after the first, eleven two:
        // eleven digits miss 9 numbers without one and 9 * 10 * 9 with one.
        {{10, 10}, 9'000'000'000 - 9},
        {{11, 11}, 90'000'000'000 - 9 - 810},
        {{10, 11}, 99'000'000'000 - 9 - 9 - 810},
    };
    for (const auto& [stellen, anzahl] : faelle) {
        EXPECT_EQ(lesoplan::moeglicheZahlen(stellen), anzahl) << alsText(stellen);
    }
    EXPECT_LT(lesoplan::moeglicheZahlen({1, 18}), 1'000'000'000'000'000'000U);
    EXPECT_GT(lesoplan::moeglicheZahlen({18, 18}), lesoplan::moeglicheZahlen({17, 17}));
}

// One reader for the settings file and every command line: what one of
// them takes, all take.
TEST(Stellenbereich, ReadsARangeOrOneCountFrom1To18)
{
    using lesoplan::Stellenbereich;
    const std::vector<std::pair<std::string, std::optional<Stellenbereich>>> faelle = {
        {"1-3", Stellenbereich{1, 3}},
        {"3-5", Stellenbereich{3, 5}},
        {"4", Stellenbereich{4, 4}},
        {"18", Stellenbereich{18, 18}},
        {"1-18", Stellenbereich{1, 18}},
        {"0-3", std::nullopt},
        {"3-2", std::nullopt},
        {"19", std::nullopt},
        {"1-19", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"3-", std::nullopt},
        {"-3", std::nullopt},
        {"1-2-3", std::nullopt},
        {"a-b", std::nullopt},
        {"+3", std::nullopt},
        // Blanks around the counts and the dash, as a settings file has them.
        {" 3", Stellenbereich{3, 3}},
        {"3-5 ", Stellenbereich{3, 5}},
        {"3 - 6", Stellenbereich{3, 6}},
        {"\t3\t-\t6\t", Stellenbereich{3, 6}},
        {"3 6", std::nullopt},
        {" ", std::nullopt},
        // Leading zeros; a count too big for any number is as wrong as 19.
        {"03-06", Stellenbereich{3, 6}},
        {"0003", Stellenbereich{3, 3}},
        {"100", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"1-99999999999999999999999", std::nullopt},
        // The dashes of word processors, the hyphens and the minus sign.
        {"1\u20133", Stellenbereich{1, 3}},
        {"1\u20143", Stellenbereich{1, 3}},
        {"1\u20123", Stellenbereich{1, 3}},
        {"1\u20103", Stellenbereich{1, 3}},
        {"1\u20113", Stellenbereich{1, 3}},
        {"1\u22123", Stellenbereich{1, 3}},
        {"1 \u2013 3", Stellenbereich{1, 3}},
        {"1\u2013\u20133", std::nullopt},
        {"1-\u20133", std::nullopt},
        {"\u20133", std::nullopt},
        {"1\u20153", std::nullopt}, // a horizontal bar is no dash between numbers
        {"3.5", std::nullopt},
        {"3,6", std::nullopt},
    };
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(lesoplan::stellenbereichLesen(text), erwartet) << "«" << text << "»";
        if (erwartet) {
            EXPECT_EQ(lesoplan::stellenbereichLesen(alsText(*erwartet)), erwartet);
        }
    }
}

// The settings file says which of the two mistakes a teacher made.
TEST(Stellenbereich, TellsWhyATextIsNoRange)
{
    using lesoplan::Stellenfehler;
    const std::vector<std::pair<std::string, Stellenfehler>> faelle = {
        {"drei", Stellenfehler::Form},        {"3-", Stellenfehler::Form},
        {"3-4-5", Stellenfehler::Form},       {"", Stellenfehler::Form},
        {"0", Stellenfehler::Grenzen},        {"1-19", Stellenfehler::Grenzen},
        {"0-5", Stellenfehler::Grenzen},      {"6-3", Stellenfehler::Reihenfolge},
        {"19-5", Stellenfehler::Reihenfolge}, {"6\u20133", Stellenfehler::Reihenfolge},
    };
    for (const auto& [text, fehler] : faelle) {
        const lesoplan::Stellenlesung lesung = lesoplan::stellenbereichPruefen(text);
        EXPECT_FALSE(lesung.bereich.has_value()) << "«" << text << "»";
        EXPECT_EQ(lesung.fehler, fehler) << "«" << text << "»";
    }
}

TEST(Zufallsgenerator, SameSeedGivesSameDrawsAndStaysInBounds)
{
    lesoplan::Zufallsgenerator a;
    lesoplan::Zufallsgenerator b;
    a.saeen(7);
    b.saeen(7);
    for (int i = 0; i < 1000; ++i) {
        const int grenze = 1 + i % 12;
        const int wurf = a(grenze);
        EXPECT_EQ(wurf, b(grenze));
        EXPECT_GE(wurf, 0);
        EXPECT_LT(wurf, grenze);
    }
    EXPECT_EQ(a(1), 0);
    EXPECT_EQ(a(0), 0);
}
