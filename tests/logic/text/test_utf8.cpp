// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one UTF-8 reader and writer: what is a character, and what each
// broken sequence becomes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Utf8.h"

namespace {

using lesoplan::utf8::Ersatz;

// A character as read: its code point (Ersatz when invalid) and its bytes.
struct Stueck {
    char32_t codepunkt;
    std::size_t laenge;
    bool gueltig;
    friend bool operator==(const Stueck&, const Stueck&) = default;
};

std::vector<Stueck> gelesen(std::string_view text)
{
    std::vector<Stueck> stuecke;
    lesoplan::utf8::durchlaufen(text, [&stuecke](const lesoplan::utf8::Gelesen& z, std::size_t) {
        stuecke.push_back({z.codepunkt, z.laenge, z.gueltig});
        return true;
    });
    return stuecke;
}

constexpr Stueck Falsch{Ersatz, 1, false};

} // namespace

TEST(Utf8, EachSequenceIsOneCharacterOrEachOfItsBytesIsOneInvalid)
{
    struct Fall {
        const char* name;
        std::string text;
        std::vector<Stueck> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"empty", "", {}},
        {"ascii", "a\x7f", {{'a', 1, true}, {0x7F, 1, true}}},
        {"nul", std::string("\0", 1), {{0, 1, true}}},
        {"two bytes", "\xC3\xBC", {{0xFC, 2, true}}},
        {"smallest of two", "\xC2\x80", {{0x80, 2, true}}},
        {"three bytes", "\xE2\x80\xAE", {{0x202E, 3, true}}},
        {"smallest of three", "\xE0\xA0\x80", {{0x800, 3, true}}},
        {"four bytes", "\xF0\x9F\x98\x80", {{0x1F600, 4, true}}},
        {"highest", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 4, true}}},
        {"overlong two", "\xC0\x80", {Falsch, Falsch}},
        {"overlong two C1", "\xC1\xBF", {Falsch, Falsch}},
        {"overlong three", "\xE0\x80\xAF", {Falsch, Falsch, Falsch}},
        {"overlong four", "\xF0\x80\x80\xAF", {Falsch, Falsch, Falsch, Falsch}},
        {"high surrogate", "\xED\xA0\x80", {Falsch, Falsch, Falsch}},
        {"low surrogate", "\xED\xBF\xBF", {Falsch, Falsch, Falsch}},
        {"below surrogates", "\xED\x9F\xBF", {{0xD7FF, 3, true}}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {Falsch, Falsch, Falsch, Falsch}},
        {"lead F5", "\xF5\x80\x80\x80", {Falsch, Falsch, Falsch, Falsch}},
        {"lead FF", "\xFF", {Falsch}},
        {"stray continuation", "\x80z", {Falsch, {'z', 1, true}}},
        {"cut off at the end", "a\xE2\x82", {{'a', 1, true}, Falsch, Falsch}},
        {"cut off by ascii", "\xE2\x82z", {Falsch, Falsch, {'z', 1, true}}},
        {"cut off four", "\xF0\x9F\x98", {Falsch, Falsch, Falsch}},
        {"lead before lead", "\xC3\xC3\xBC", {Falsch, {0xFC, 2, true}}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(gelesen(fall.text), fall.erwartet) << fall.name;
        const bool alleGueltig =
            std::all_of(fall.erwartet.begin(), fall.erwartet.end(), [](const Stueck& s) { return s.gueltig; });
        EXPECT_EQ(lesoplan::utf8::gueltig(fall.text), alleGueltig) << fall.name;
    }
}

TEST(Utf8, WritesTheShortestFormAndErsatzForWhatNoTextHolds)
{
    const std::vector<std::pair<char32_t, std::string>> faelle = {
        {0, std::string("\0", 1)},
        {'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0xFC, "\xC3\xBC"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [cp, bytes] : faelle) {
        std::string geschrieben;
        lesoplan::utf8::anhaengen(cp, geschrieben);
        EXPECT_EQ(geschrieben, bytes) << std::hex << static_cast<unsigned long>(cp);
        if (cp <= 0x10FFFF && !lesoplan::utf8::istSurrogat(cp)) {
            EXPECT_EQ(gelesen(geschrieben), (std::vector<Stueck>{{cp, bytes.size(), true}}));
        }
    }
}

// Works at compile time too, where the word tables are turned into UTF-8.
static_assert(lesoplan::utf8::gueltig("f\xC3\xBCnf") && !lesoplan::utf8::gueltig("f\xC3"));
