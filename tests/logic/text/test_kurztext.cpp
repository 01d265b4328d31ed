// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "KurzText.h"

using lesoplan::KurzText;

TEST(KurzText, CountsUmlautsAndSharpSAsOneCharacterEach)
{
    const KurzText text = KurzText::ausUtf8("für große Zahl");
    EXPECT_EQ(text.laenge(), 14U);
    EXPECT_EQ(text[1], '\xFC');
    EXPECT_EQ(text[7], '\xDF');
    EXPECT_EQ(text.alsUtf8(), "für große Zahl");
}

TEST(KurzText, KeepsTheFirst255CharactersOfALongerText)
{
    const KurzText text{std::string(300, '7')};
    EXPECT_EQ(text.laenge(), 255U);

    KurzText voll{std::string(250, 'a')};
    voll += KurzText{"bcdefgh"};
    EXPECT_EQ(voll.laenge(), 255U);
    EXPECT_EQ(voll.ansicht().substr(250), "bcdef");
    EXPECT_FALSE(voll.anhaengen('x'));
    EXPECT_EQ(voll.laenge(), 255U);
}

TEST(KurzText, CutsAfter255DecodedCharactersNotBytes)
{
    std::string utf8;
    for (int i = 0; i < 300; ++i) {
        utf8 += "ß";
    }
    const KurzText text = KurzText::ausUtf8(utf8);
    EXPECT_EQ(text.laenge(), 255U);
    EXPECT_EQ(text.alsUtf8().size(), 510U);
}

TEST(KurzText, ComparesLengthAndCharacters)
{
    EXPECT_EQ(KurzText{"12"}, KurzText{"12"});
    EXPECT_FALSE(KurzText{"12"} == KurzText{"120"});
    EXPECT_FALSE(KurzText{"12"} == KurzText{"21"});
    EXPECT_EQ(KurzText{}, KurzText{""});
}

struct Umwandlungsfall {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

void PrintTo(const Umwandlungsfall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Utf8Eingang : public testing::TestWithParam<Umwandlungsfall> {};

TEST_P(Utf8Eingang, BecomesWindows1252WithUnknownsAsNonDigits)
{
    EXPECT_EQ(std::string(KurzText::ausUtf8(GetParam().utf8).ansicht()), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Utf8Eingang,
    testing::Values(Umwandlungsfall{"ascii", "12 345", "12 345"},
                    Umwandlungsfall{"latin1", "äöüÄÖÜß²", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\xB2"},
                    Umwandlungsfall{"euroAndQuotes", "€„“", "\x80\x84\x93"},
                    Umwandlungsfall{"notInCodePage", "1\u20003€", "1?3\x80"},
                    Umwandlungsfall{"emoji", "4\U0001F600 2", "4? 2"},
                    Umwandlungsfall{"loneContinuation",
                                    "1\x80"
                                    "2",
                                    "1?2"},
                    Umwandlungsfall{"truncatedSequence", "7\xE2\x82", "7??"},
                    Umwandlungsfall{"overlongSlash",
                                    "\xC0\xAF"
                                    "5",
                                    "??5"},
                    Umwandlungsfall{"surrogate",
                                    "\xED\xA0\x80"
                                    "9",
                                    "???9"},
                    Umwandlungsfall{"beyondUnicode", "\xF5\x80\x80\x80", "????"},
                    Umwandlungsfall{"controlsStay", std::string("\t\x1a\0x", 4), std::string("\t\x1a\0x", 4)},
                    Umwandlungsfall{"undefinedBytesRoundTrip", "\u0081\u008D", "\x81\x8D"}),
    [](const testing::TestParamInfo<Umwandlungsfall>& fall) { return std::string(fall.param.name); });

TEST(KurzText, EveryByteSurvivesATripThroughUtf8)
{
    std::string alle;
    for (int b = 1; b < 256; ++b) {
        alle.push_back(static_cast<char>(b));
    }
    const KurzText text{alle};
    EXPECT_EQ(KurzText::ausUtf8(text.alsUtf8()), text);
}
