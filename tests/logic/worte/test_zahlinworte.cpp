// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "KurzText.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Zeilensammler.h"

using lesoplan::GesammelteZeilen;
using lesoplan::Hunderter;
using lesoplan::KurzText;
using lesoplan::ZahlInWorte;

namespace {

// One conversion; lines come back in UTF-8 for readable expectations.
struct Ergebnis {
    std::vector<std::string> zeilen;
};

Ergebnis umwandeln(const std::string& utf8)
{
    GesammelteZeilen liste;
    ZahlInWorte(KurzText::ausUtf8(utf8), liste);
    Ergebnis ergebnis;
    for (const KurzText& zeile : liste.zeilen()) {
        ergebnis.zeilen.push_back(zeile.alsUtf8());
    }
    return ergebnis;
}

std::string mitNullen(std::string anfang, std::size_t nullen)
{
    anfang.append(nullen, '0');
    return anfang;
}

// Readable test names: the case's digits, or "ohneZiffern".
template <typename Fall>
std::string fallname(const testing::TestParamInfo<Fall>& info)
{
    std::string name;
    std::copy_if(info.param.eingabe.begin(), info.param.eingabe.end(), std::back_inserter(name),
                 [](char zeichen) { return zeichen >= '0' && zeichen <= '9'; });
    name.resize(std::min<std::size_t>(name.size(), 24));
    return "Fall" + std::to_string(info.index) + "_" + (name.empty() ? "ohneZiffern" : name);
}

std::size_t zeichenzahl(const std::string& utf8)
{
    return KurzText::ausUtf8(utf8).laenge();
}

} // namespace

TEST(Hunderter, FormsTheWordsForZeroTo999AndAlwaysSetsTheFlag)
{
    const std::vector<std::pair<int, std::string>> faelle = {
        {0, ""},
        {1, "eins"},
        {7, "sieben"},
        {10, "zehn"},
        {11, "elf"},
        {12, "zwölf"},
        {16, "sechzehn"},
        {17, "siebzehn"},
        {20, "zwanzig"},
        {21, "einundzwanzig"},
        {30, "dreißig"},
        {71, "einundsiebzig"},
        {99, "neunundneunzig"},
        {100, "einhundert"},
        {101, "einhunderteins"},
        {110, "einhundertzehn"},
        {111, "einhundertelf"},
        {121, "einhunderteinundzwanzig"},
        {200, "zweihundert"},
        {201, "zweihunderteins"},
        {777, "siebenhundertsiebenundsiebzig"},
        {999, "neunhundertneunundneunzig"},
    };
    for (const auto& [n, erwartet] : faelle) {
        bool flag = false;
        EXPECT_EQ(Hunderter(static_cast<std::int16_t>(n), flag).alsUtf8(), erwartet) << n;
        EXPECT_TRUE(flag) << n;
    }
}

TEST(Hunderter, LongestWordsHave29Characters)
{
    bool flag = false;
    std::size_t laengste = 0;
    for (int n = 0; n <= 999; ++n) {
        laengste = std::max(laengste, Hunderter(static_cast<std::int16_t>(n), flag).laenge());
    }
    EXPECT_EQ(laengste, 29U);
}

TEST(Hunderter, GivesNothingOutsideZeroTo999ButStillSetsTheFlag)
{
    for (const int n : {-1, 1000, 32767, -32768}) {
        bool flag = false;
        EXPECT_TRUE(Hunderter(static_cast<std::int16_t>(n), flag).leer()) << n;
        EXPECT_TRUE(flag) << n;
    }
}

struct Wortfall {
    std::string eingabe;
    std::string worte;
};

void PrintTo(const Wortfall& fall, std::ostream* os)
{
    *os << "«" << fall.eingabe << "»";
}

class EinzeiligeWorte : public testing::TestWithParam<Wortfall> {};

TEST_P(EinzeiligeWorte, GiveExactlyTheseWords)
{
    const Ergebnis ergebnis = umwandeln(GetParam().eingabe);
    ASSERT_EQ(ergebnis.zeilen.size(), 1U);
    EXPECT_EQ(ergebnis.zeilen[0], GetParam().worte);
}

INSTANTIATE_TEST_SUITE_P(
    Zahlen, EinzeiligeWorte,
    testing::Values(
        Wortfall{"00", ""}, Wortfall{"000", ""}, Wortfall{"0 000", ""}, Wortfall{"0001", "eins"}, Wortfall{"1", "eins"},
        Wortfall{"10", "zehn"}, Wortfall{"16", "sechzehn"}, Wortfall{"17", "siebzehn"}, Wortfall{"21", "einundzwanzig"},
        Wortfall{"30", "dreißig"}, Wortfall{"100", "einhundert"}, Wortfall{"101", "einhunderteins"},
        Wortfall{"110", "einhundertzehn"}, Wortfall{"121", "einhunderteinundzwanzig"}, Wortfall{"200", "zweihundert"},
        Wortfall{"1 000", "eintausend "}, Wortfall{"1 001", "eintausend eins"},
        Wortfall{"1 100", "eintausend einhundert"}, Wortfall{"2 000", "zweitausend "},
        Wortfall{"2 300", "zweitausend dreihundert"}, Wortfall{"21 000", "einundzwanzigtausend "},
        Wortfall{"100 000", "einhunderttausend "}, Wortfall{"101 000", "einhunderteinstausend "},
        Wortfall{"1 000 000", "eine Million "}, Wortfall{"1 000 001", "eine Million eins"},
        Wortfall{"1 001 000", "eine Million eintausend "}, Wortfall{"2 000 000", "zwei Millionen "},
        Wortfall{"12 000 305", "zwölf Millionen dreihundertfünf"}, Wortfall{"101 000 000", "einhunderteins Millionen "},
        Wortfall{"1 000 000 000", "eine Milliarde "}, Wortfall{"1 000 000 000 000", "eine Billion "},
        Wortfall{"999 999 999 999",
                 "neunhundertneunundneunzig Milliarden neunhundertneunundneunzig Millionen "
                 "neunhundertneunundneunzigtausend neunhundertneunundneunzig"},
        Wortfall{"1 234", "eintausend zweihundertvierunddreißig"},
        Wortfall{"12.345.678", "zwölf Millionen dreihundertfünfundvierzigtausend sechshundertachtundsiebzig"},
        Wortfall{"a1b2c3", "einhundertdreiundzwanzig"}, Wortfall{mitNullen("1", 57), "eine Nonilliarde "},
        Wortfall{mitNullen("2", 57), "zwei Nonilliarden "}),
    fallname<Wortfall>);

struct Meldungsfall {
    std::string eingabe;
    std::string zeile;
};

void PrintTo(const Meldungsfall& fall, std::ostream* os)
{
    *os << "«" << fall.eingabe << "»";
}

class Meldungen : public testing::TestWithParam<Meldungsfall> {};

TEST_P(Meldungen, GiveOneLine)
{
    const Ergebnis ergebnis = umwandeln(GetParam().eingabe);
    ASSERT_EQ(ergebnis.zeilen.size(), 1U);
    EXPECT_EQ(ergebnis.zeilen[0], GetParam().zeile);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Meldungen,
                         testing::Values(Meldungsfall{"", "ungültige Zahl"}, Meldungsfall{"abc", "ungültige Zahl"},
                                         Meldungsfall{"- .", "ungültige Zahl"}, Meldungsfall{"²³", "ungültige Zahl"},
                                         Meldungsfall{"0", "null"}, Meldungsfall{" 0 ", "null"},
                                         Meldungsfall{"0.", "null"},
                                         Meldungsfall{std::string(61, '1'), "zu große Zahl"},
                                         Meldungsfall{std::string(61, '0'), "zu große Zahl"},
                                         Meldungsfall{mitNullen("1 ", 60), "zu große Zahl"}),
                         fallname<Meldungsfall>);

TEST(ZahlInWorte, MessagesKeepTheirUmlautAndSharpSAsSingleCharacters)
{
    GesammelteZeilen liste;
    ZahlInWorte(KurzText{"x"}, liste);
    ZahlInWorte(KurzText{std::string(70, '5')}, liste);
    EXPECT_EQ(liste.zeilen()[0].laenge(), 14U);
    EXPECT_EQ(liste.zeilen()[1].laenge(), 13U);
}

TEST(ZahlInWorte, CountsTheDigitsNotTheLengthOfTheText)
{
    std::string gegliedert;
    for (int i = 0; i < 20; ++i) {
        if (i != 0) {
            gegliedert += ' ';
        }
        gegliedert += "111";
    }
    ASSERT_EQ(gegliedert.size(), 79U);
    EXPECT_EQ(umwandeln(gegliedert).zeilen, umwandeln(std::string(60, '1')).zeilen);
}

TEST(ZahlInWorte, TwelveSevensGiveTheLongestTwelveDigitLine)
{
    const Ergebnis ergebnis = umwandeln("777 777 777 777");
    ASSERT_EQ(ergebnis.zeilen.size(), 1U);
    EXPECT_EQ(zeichenzahl(ergebnis.zeilen[0]), 147U);
}

TEST(ZahlInWorte, FillsALineToExactly254Characters)
{
    const Ergebnis ergebnis = umwandeln("227 227 227 227 227 227 226");
    ASSERT_EQ(ergebnis.zeilen.size(), 1U);
    EXPECT_EQ(zeichenzahl(ergebnis.zeilen[0]), 254U);
}

TEST(ZahlInWorte, BreaksTheLineBeforeAPieceThatWouldReach255)
{
    const Ergebnis ergebnis = umwandeln("227 227 227 227 227 227 227");
    ASSERT_EQ(ergebnis.zeilen.size(), 2U);
    EXPECT_EQ(zeichenzahl(ergebnis.zeilen[0]), 228U);
    EXPECT_TRUE(ergebnis.zeilen[0].ends_with("zweihundertsiebenundzwanzigtausend "));
    EXPECT_EQ(ergebnis.zeilen[1], "zweihundertsiebenundzwanzig");
}

TEST(ZahlInWorte, SixtyOnesGiveThreeLinesSplitBetweenPieces)
{
    const Ergebnis ergebnis = umwandeln(std::string(60, '1'));
    ASSERT_EQ(ergebnis.zeilen.size(), 3U);
    EXPECT_EQ(zeichenzahl(ergebnis.zeilen[0]), 243U);
    EXPECT_EQ(zeichenzahl(ergebnis.zeilen[1]), 247U);
    EXPECT_EQ(zeichenzahl(ergebnis.zeilen[2]), 21U);
    EXPECT_TRUE(ergebnis.zeilen[0].starts_with("einhundertelf Nonilliarden einhundertelf Nonillionen "));
    EXPECT_TRUE(ergebnis.zeilen[1].ends_with(" Millionen einhundertelf"));
    EXPECT_EQ(ergebnis.zeilen[2], "tausend einhundertelf");
}

TEST(ZahlInWorte, SixtyNinesStayWithinFourLinesOf254Characters)
{
    const Ergebnis ergebnis = umwandeln(std::string(60, '7'));
    ASSERT_GE(ergebnis.zeilen.size(), 2U);
    ASSERT_LE(ergebnis.zeilen.size(), 4U);
    for (const std::string& zeile : ergebnis.zeilen) {
        EXPECT_LE(zeichenzahl(zeile), 254U);
    }
}

TEST(ZahlInWorte, AppendsBehindLinesAlreadyInTheList)
{
    GesammelteZeilen liste;
    ZahlInWorte(KurzText{"21"}, liste);
    ZahlInWorte(KurzText{"1000"}, liste);
    ASSERT_EQ(liste.zeilen().size(), 2U);
    EXPECT_EQ(liste.zeilen()[0].alsUtf8(), "einundzwanzig");
    EXPECT_EQ(liste.zeilen()[1].alsUtf8(), "eintausend ");
}

TEST(ZeileAnhaengen, OnlyTheSingleCharacter26EndsALine)
{
    GesammelteZeilen liste;
    lesoplan::Zeilensammler sammler(liste);
    sammler.ZeileAnhaengen(KurzText{"a\x1a"});
    EXPECT_TRUE(liste.zeilen().empty());
    sammler.ZeileAnhaengen(lesoplan::Zeilenende);
    sammler.ZeileAnhaengen(lesoplan::Zeilenende);
    ASSERT_EQ(liste.zeilen().size(), 2U);
    EXPECT_EQ(liste.zeilen()[0], KurzText{"a\x1a"});
    EXPECT_TRUE(liste.zeilen()[1].leer());
}

TEST(ZeileAnhaengen, HandsOnTheLineWithoutThePieceWhenTogetherTheyReach255)
{
    GesammelteZeilen liste;
    lesoplan::Zeilensammler sammler(liste);
    sammler.ZeileAnhaengen(KurzText{std::string(250, 'a')});
    sammler.ZeileAnhaengen(KurzText{"1234"});
    EXPECT_EQ(sammler.Zeile().laenge(), 254U);
    EXPECT_TRUE(liste.zeilen().empty());
    sammler.ZeileAnhaengen(KurzText{"5"});
    ASSERT_EQ(liste.zeilen().size(), 1U);
    EXPECT_EQ(liste.zeilen()[0].laenge(), 254U);
    EXPECT_EQ(sammler.Zeile(), KurzText{"5"});
}
