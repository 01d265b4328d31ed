// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KurzText.h"
#include "Ziffern.h"

using lesoplan::Gliedern;
using lesoplan::GruppenWert;
using lesoplan::KurzText;
using lesoplan::NurZiffern;

namespace {
std::string alsText(const KurzText& text)
{
    return std::string(text.ansicht());
}
} // namespace

TEST(NurZiffern, KeepsOnlyTheDigitsZeroToNineInOrder)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", ""},
        {"abc", ""},
        {"1 234", "1234"},
        {"12.345.678", "12345678"},
        {"a1b2c3", "123"},
        {"0001000", "0001000"},
        {"\xB2\xB3", ""},               // superscript two and three
        {"/0123456789:", "0123456789"}, // the neighbours of the digits
        {"\xB9"
         "1\xBC",
         "1"},
    };
    for (const auto& [eingabe, erwartet] : faelle) {
        EXPECT_EQ(alsText(NurZiffern(KurzText{eingabe})), erwartet) << "input «" << eingabe << "»";
    }
}

TEST(NurZiffern, Returns255DigitsUnchanged)
{
    const KurzText ziffern{std::string(255, '9')};
    EXPECT_EQ(NurZiffern(ziffern), ziffern);
}

TEST(Gliedern, GroupsDigitsInThreesFromTheRight)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"", ""},
        {"abc", ""},
        {"7", "7"},
        {"12", "12"},
        {"123", "123"},
        {"1234", "1 234"},
        {"12345", "12 345"},
        {"123456", "123 456"},
        {"1234567", "1 234 567"},
        {"1.234.567", "1 234 567"},
        {"12 34 56 7", "1 234 567"},
        {"0001000", "0 001 000"},
        {"12000305", "12 000 305"},
    };
    for (const auto& [eingabe, erwartet] : faelle) {
        EXPECT_EQ(alsText(Gliedern(KurzText{eingabe}, ' ')), erwartet) << "input «" << eingabe << "»";
    }
}

TEST(Gliedern, UsesTheGivenSeparator)
{
    EXPECT_EQ(alsText(Gliedern(KurzText{"1234567"}, '.')), "1.234.567");
}

TEST(Gliedern, Fills255CharactersExactlyWith192Digits)
{
    const KurzText text = Gliedern(KurzText{std::string(192, '5')}, ' ');
    ASSERT_EQ(text.laenge(), 255U);
    const auto ansicht = text.ansicht();
    EXPECT_EQ(std::count(ansicht.begin(), ansicht.end(), ' '), 63);
    EXPECT_EQ(ansicht.substr(0, 4), "555 ");
    EXPECT_EQ(ansicht.substr(251), " 555");
}

TEST(Gliedern, CutsTheLastGroupOf193DigitsToItsFirstDigit)
{
    std::string ziffern = "1" + std::string(189, '0') + "789";
    const KurzText text = Gliedern(KurzText{ziffern}, ' ');
    ASSERT_EQ(text.laenge(), 255U);
    EXPECT_EQ(text.ansicht().substr(0, 6), "1 000 ");
    EXPECT_EQ(text.ansicht().substr(249), " 000 7");
}

TEST(GruppenWert, ValuesDigitTexts)
{
    const std::vector<std::pair<std::string, int>> faelle = {
        {"", 0}, {"000", 0}, {"007", 7}, {"999", 999}, {"9999", 9999}, {"32767", 32767},
    };
    for (const auto& [eingabe, erwartet] : faelle) {
        EXPECT_EQ(GruppenWert(eingabe), erwartet) << "input «" << eingabe << "»";
    }
}

TEST(GruppenWert, WrapsLikeSixteenBitSignedArithmetic)
{
    EXPECT_EQ(GruppenWert("32768"), -32768);
    EXPECT_EQ(GruppenWert("65536"), 0);
    EXPECT_EQ(GruppenWert("99999"), static_cast<std::int16_t>(99999 - 131072));
    EXPECT_EQ(GruppenWert(std::string(255, '9')), static_cast<std::int16_t>(-1));
}

TEST(GruppenWert, CountsANonDigitAsItsCodeMinus48)
{
    EXPECT_EQ(GruppenWert(":"), 10);
    EXPECT_EQ(GruppenWert("1 "), 10 - 16);
    EXPECT_EQ(GruppenWert("\xFF"), 255 - 48);
}
