// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a message shows of a text from outside.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SichtbarerText.h"

TEST(Sichtbar, InvisibleAndActingCharactersAreShownByTheirCodeAndLongTextsCut)
{
    struct Fall {
        const char* name;
        std::string text;
        std::size_t hoechstens;
        std::string gezeigt;
    };
    const std::vector<Fall> faelle = {
        {"plain", "fünf Äpfel €", 60, "fünf Äpfel €"},
        {"escape and bell", "a\x1b[31mb\x07", 60, "a<U+001B>[31mb<U+0007>"},
        {"nul and delete", std::string("a\0b\x7f", 4), 60, "a<U+0000>b<U+007F>"},
        {"line breaks", "a\nb\rc", 60, "a<U+000A>b<U+000D>c"},
        {"tab is a blank", "a\tb", 60, "a b"},
        {"C1 control",
         "\xC2\x9B"
         "2J",
         60, "<U+009B>2J"},
        {"next line",
         "a\xC2\x85"
         "b",
         60, "a<U+0085>b"},
        {"bidi override", "abc\u202Efed", 60, "abc<U+202E>fed"},
        {"bidi isolate", "\u2066x\u2069", 60, "<U+2066>x<U+2069>"},
        {"left-to-right mark", "\u200Ex", 60, "<U+200E>x"},
        {"zero width", "ei\u200Bns\u200D\u2060", 60, "ei<U+200B>ns<U+200D><U+2060>"},
        {"soft hyphen", "drei\u00ADzehn", 60, "drei<U+00AD>zehn"},
        {"byte order mark", "\uFEFFeins", 60, "<U+FEFF>eins"},
        {"line separator", "a\u2028b", 60, "a<U+2028>b"},
        {"noncharacter", "\uFFFF", 60, "<U+FFFF>"},
        {"tag character", "\U000E0041", 60, "<U+E0041>"},
        {"visible spaces stay", "a\u00A0b\u2009c", 60, "a\u00A0b\u2009c"},
        {"replacement stays", "\uFFFD", 60, "\uFFFD"},
        {"invalid bytes", "a\xff\xc3", 60, "a<Byte FF><Byte C3>"},
        {"surrogate bytes", "\xED\xA0\x80", 60, "<Byte ED><Byte A0><Byte 80>"},
        {"exactly the limit", std::string(5, 'x'), 5, "xxxxx"},
        {"one more", std::string(6, 'x'), 5, "xxxxx…"},
        {"characters not bytes", "üüüüüü", 5, "üüüüü…"},
        {"a code counts its length", "ab\x1b", 9, "ab…"},
        {"a code that fits", "a\x1b", 9, "a<U+001B>"},
        {"huge argument", std::string(std::size_t{120} * 1024, 'y'), 60, std::string(60, 'y') + "…"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(lesoplan::sichtbar(fall.text, fall.hoechstens), fall.gezeigt) << fall.name;
    }
}

TEST(Sichtbar, OnlyTheInvisibleCountAsSuch)
{
    for (const char32_t cp : {U'a', U' ', U'ü', U'€', U'\u00A0', U'\u2009', U'\u3000', U'\uFFFD', U'\U0001F600'}) {
        EXPECT_FALSE(lesoplan::unsichtbar(cp)) << static_cast<unsigned long>(cp);
    }
    for (const char32_t cp :
         {U'\0', U'\x1f', U'\x7f', U'\x80', U'\x9f', U'\u00AD', U'\u061C', U'\u180E', U'\u200B', U'\u200F', U'\u202A',
          U'\u202E', U'\u2060', U'\u2069', U'\uFEFF', U'\uFFFE', U'\U0010FFFF'}) {
        EXPECT_TRUE(lesoplan::unsichtbar(cp)) << static_cast<unsigned long>(cp);
    }
}
