// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard spelling: a table of its rules, ICU's German spell-out as the
// oracle below 10^18, and the game's writer beyond.

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "KurzText.h"
#include "Meldungen.h"
#include "WorteInZahl.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"

using lesoplan::KurzText;

namespace {

std::string duden(const std::string& utf8)
{
    return lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(KurzText::ausUtf8(utf8)));
}

// The game's lines, joined: its pieces carry their own blanks.
std::string spiel(const std::string& utf8)
{
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(KurzText::ausUtf8(utf8), zeilen);
    std::string worte;
    for (const KurzText& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

struct Regelfall {
    std::string eingabe;
    std::string worte;
};

void PrintTo(const Regelfall& fall, std::ostream* os)
{
    *os << "«" << fall.eingabe << "»";
}

std::string einsMitNullen(std::size_t nullen)
{
    return "1" + std::string(nullen, '0');
}

} // namespace

class DudenRegeln : public testing::TestWithParam<Regelfall> {};

TEST_P(DudenRegeln, GiveExactlyTheseWords)
{
    EXPECT_EQ(duden(GetParam().eingabe), GetParam().worte);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DudenRegeln,
    testing::Values(
        // Below a million one word; «eins» only at the very end.
        Regelfall{"1", "eins"}, Regelfall{"21", "einundzwanzig"}, Regelfall{"101", "einhunderteins"},
        Regelfall{"1 000", "eintausend"}, Regelfall{"1 001", "eintausendeins"},
        Regelfall{"1 100", "eintausendeinhundert"}, Regelfall{"21 000", "einundzwanzigtausend"},
        Regelfall{"40 705", "vierzigtausendsiebenhundertfünf"}, Regelfall{"101 000", "einhunderteintausend"},
        Regelfall{"201 001", "zweihunderteintausendeins"},
        Regelfall{"999 999", "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        // «eine» before a singular power word and at the end of a count before a plural one.
        Regelfall{"1 000 000", "eine Million"}, Regelfall{"1 000 001", "eine Million eins"},
        Regelfall{"1 001 000", "eine Million eintausend"}, Regelfall{"2 000 001", "zwei Millionen eins"},
        Regelfall{"12 000 305", "zwölf Millionen dreihundertfünf"},
        Regelfall{"101 000 000", "einhunderteine Millionen"},
        Regelfall{"121 000 000", "einhunderteinundzwanzig Millionen"}, Regelfall{"1 000 000 000", "eine Milliarde"},
        Regelfall{"1 101 101 101", "eine Milliarde einhunderteine Millionen einhunderteintausendeinhunderteins"},
        Regelfall{"1 000 000 000 000", "eine Billion"}, Regelfall{"2 000 000 000 000 000", "zwei Billiarden"},
        Regelfall{"1 000 000 000 001 000", "eine Billiarde eintausend"},
        // The power words up to the game's highest, with «Sextillion» for 10^36.
        Regelfall{einsMitNullen(18), "eine Trillion"}, Regelfall{einsMitNullen(36), "eine Sextillion"},
        Regelfall{"2" + std::string(36, '0'), "zwei Sextillionen"}, Regelfall{einsMitNullen(39), "eine Sextilliarde"},
        Regelfall{"101" + std::string(39, '0'), "einhunderteine Sextilliarden"},
        Regelfall{einsMitNullen(57), "eine Nonilliarde"}, Regelfall{"2" + std::string(57, '0'), "zwei Nonilliarden"},
        // Digits as the game reads them.
        Regelfall{"0001", "eins"},
        Regelfall{"12.345.678", "zwölf Millionen dreihundertfünfundvierzigtausendsechshundertachtundsiebzig"},
        Regelfall{"a1b2c3", "einhundertdreiundzwanzig"}, Regelfall{"0", "null"}, Regelfall{" 0 ", "null"},
        Regelfall{"000", "null"}, Regelfall{"0 000 000", "null"}, Regelfall{"", "ungültige Zahl"},
        Regelfall{"abc", "ungültige Zahl"}, Regelfall{std::string(61, '1'), "zu große Zahl"},
        Regelfall{std::string(61, '0'), "zu große Zahl"}, Regelfall{"1 " + std::string(60, '0'), "zu große Zahl"}));

TEST(Duden, GivesTheGameWritersMessagesForTheSameTexts)
{
    const std::vector<std::string> texte = {"", "abc", "- .", "0", std::string(61, '5'), std::string(61, '0')};
    for (const std::string& text : texte) {
        EXPECT_EQ(duden(text), spiel(text)) << "«" << text << "»";
    }
}

TEST(Duden, WritesSixtyDigitsAsOneLineLongerThanAShortText)
{
    const std::string worte = lesoplan::ZahlInWorteDuden(KurzText{std::string(60, '7')});
    EXPECT_GT(worte.size(), KurzText::Kapazitaet);
    EXPECT_TRUE(
        worte.starts_with("siebenhundertsiebenundsiebzig Nonilliarden siebenhundertsiebenundsiebzig Nonillionen "));
    EXPECT_TRUE(worte.ends_with(" Millionen siebenhundertsiebenundsiebzigtausendsiebenhundertsiebenundsiebzig"));
    EXPECT_EQ(worte.find("  "), std::string::npos);
    EXPECT_EQ(worte.find('\n'), std::string::npos);
}

TEST(Duden, ReplacesWhatTheLineHeld)
{
    std::string zeile = "alt";
    lesoplan::ZahlInWorteDuden(KurzText{"2"}, zeile);
    EXPECT_EQ(zeile, "zwei");
}

namespace {

// Numbers made of groups of three digits that favour the groups where the
// rules differ: zero, one, x01 and x21; the rest uniform.
std::string zufallszahl(std::mt19937_64& zufall, int gruppen)
{
    std::uniform_int_distribution<int> art(0, 9);
    std::uniform_int_distribution<int> gruppe(0, 999);
    std::uniform_int_distribution<int> hunderter(0, 9);
    std::string ziffern;
    for (int i = 0; i < gruppen; ++i) {
        int g = gruppe(zufall);
        switch (art(zufall)) {
        case 0:
        case 1:
            g = 0;
            break;
        case 2:
            g = 1;
            break;
        case 3:
            g = hunderter(zufall) * 100 + 1;
            break;
        case 4:
            g = hunderter(zufall) * 100 + 21;
            break;
        default:
            break;
        }
        const std::string text = std::to_string(1000 + g);
        ziffern += text.substr(1);
    }
    // Any length, not only multiples of three.
    std::uniform_int_distribution<std::size_t> abschneiden(0, 2);
    return ziffern.substr(abschneiden(zufall));
}

class IcuDeutsch : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(U_SUCCESS(status_)) << u_errorName(status_); }

    // ICU marks its syllables with soft hyphens, which a printed word does not show.
    std::string worte(std::int64_t zahl)
    {
        icu::UnicodeString text;
        format_.format(zahl, text);
        text.findAndReplace(icu::UnicodeString(static_cast<UChar>(0xAD)), icu::UnicodeString());
        std::string utf8;
        text.toUTF8String(utf8);
        return utf8;
    }

private:
    UErrorCode status_ = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format_{icu::URBNF_SPELLOUT, icu::Locale::getGerman(), status_};
};

} // namespace

TEST_F(IcuDeutsch, AgreesOnEveryNumberBelowTwentyThousandAndOnManyBelowTenToThe18)
{
    std::vector<std::int64_t> zahlen;
    for (std::int64_t n = 0; n < 20'000; ++n) {
        zahlen.push_back(n);
    }
    std::mt19937_64 zufall(20261223);
    std::uniform_int_distribution<int> gruppen(1, 6);
    for (int i = 0; i < 200'000; ++i) {
        zahlen.push_back(std::stoll("0" + zufallszahl(zufall, gruppen(zufall))));
    }
    std::uniform_int_distribution<std::int64_t> gleichverteilt(0, 999'999'999'999'999'999);
    for (int i = 0; i < 50'000; ++i) {
        zahlen.push_back(gleichverteilt(zufall));
    }

    std::size_t gleich = 0;
    std::size_t gemeldet = 0;
    for (const std::int64_t zahl : zahlen) {
        const std::string erwartet = worte(zahl);
        const std::string ergebnis = duden(std::to_string(zahl));
        if (ergebnis == erwartet) {
            ++gleich;
        } else if (gemeldet++ < 10) {
            ADD_FAILURE() << zahl << "\n  ICU:   «" << erwartet << "»\n  Duden: «" << ergebnis << "»";
        }
    }
    EXPECT_EQ(gleich, zahlen.size());
    std::printf("ICU und Duden-Schreibweise gleich bei %zu von %zu Zahlen\n", gleich, zahlen.size());
}

namespace {

// The game's words turned into the standard spelling by its three
// differences and its name for 10^36.
std::string alsDuden(std::string worte)
{
    static const std::regex einstausend("einstausend");
    static const std::regex einsVorStufe("eins (?=[A-Z])");
    static const std::regex tausendVorWort("tausend (?=[a-z])");
    static const std::regex hexilli("Hexilli");
    worte = std::regex_replace(worte, einstausend, "eintausend");
    worte = std::regex_replace(worte, einsVorStufe, "eine ");
    worte = std::regex_replace(worte, tausendVorWort, "tausend");
    worte = std::regex_replace(worte, hexilli, "Sextilli");
    while (worte.ends_with(' ')) {
        worte.pop_back();
    }
    return worte;
}

} // namespace

TEST(Duden, DiffersFromTheGameOnlyInItsRulesUpToSixtyDigits)
{
    std::mt19937_64 zufall(20261224);
    std::uniform_int_distribution<int> gruppen(6, 20);
    for (int i = 0; i < 5'000; ++i) {
        const std::string zahl = "1" + zufallszahl(zufall, gruppen(zufall)).substr(1);
        ASSERT_EQ(duden(zahl), alsDuden(spiel(zahl))) << zahl;
    }
}

// The reader of number words takes the words back to their digits and knows
// them for the Duden's, never for the game's alone.
TEST(Duden, ReadsBackToItsDigitsAsTheDudensSpelling)
{
    std::mt19937_64 zufall(20261225);
    std::uniform_int_distribution<int> gruppen(1, 20);
    for (int i = 0; i < 5'000; ++i) {
        const std::string zahl = "1" + zufallszahl(zufall, gruppen(zufall)).substr(1);
        const lesoplan::Zahlwortlesung lesung = lesoplan::WorteInZahl(duden(zahl));
        ASSERT_TRUE(lesung.gelesen()) << zahl << ": " << lesoplan::begruendung(*lesung.fehler);
        EXPECT_EQ(lesung.ziffern, zahl);
        EXPECT_TRUE(lesung.hinweise.empty()) << zahl;
        ASSERT_NE(lesung.formenherkunft(), lesoplan::Formenherkunft::Lesoplan) << zahl;
        ASSERT_NE(lesung.formenherkunft(), lesoplan::Formenherkunft::Gemischt) << zahl;
    }
}
