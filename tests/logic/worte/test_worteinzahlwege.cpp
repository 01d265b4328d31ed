// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The straight way of reading number words against the careful one: it
// takes what the writers write, and whatever it takes it reads exactly as
// the careful way does, places and all.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "KurzText.h"
#include "Lexikon.h"
#include "Spielworte.h"
#include "WorteInZahl.h"
#include "WorteInZahlWege.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"

using lesoplan::KurzText;
using lesoplan::Zahlwortlesung;

namespace {

std::string dudenworte(const std::string& ziffern)
{
    return lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(KurzText(ziffern)));
}

std::string ziffernVon(std::mt19937_64& zufall, std::size_t stellen)
{
    std::uniform_int_distribution<int> ziffer(0, 9);
    std::bernoulli_distribution null(0.3);
    std::string ziffern(1, static_cast<char>('1' + ziffer(zufall) % 9));
    while (ziffern.size() < stellen) {
        ziffern.push_back(null(zufall) ? '0' : static_cast<char>('0' + ziffer(zufall)));
    }
    return ziffern;
}

// Everything a reading reports, with what differs.
::testing::AssertionResult gleich(const Zahlwortlesung& gerade, const Zahlwortlesung& sorgfaeltig)
{
    if (!sorgfaeltig.gelesen()) {
        return ::testing::AssertionFailure() << "the careful way finds no number, the straight way " << gerade.ziffern;
    }
    if (gerade.ziffern != sorgfaeltig.ziffern) {
        return ::testing::AssertionFailure() << "digits " << gerade.ziffern << " against " << sorgfaeltig.ziffern;
    }
    if (!sorgfaeltig.hinweise.empty() || !gerade.hinweise.empty() || gerade.fehler) {
        return ::testing::AssertionFailure()
               << sorgfaeltig.hinweise.size() << " hints against " << gerade.hinweise.size();
    }
    for (std::size_t m = 0; m < lesoplan::Merkmalzahl; ++m) {
        const auto& a = gerade.merkmale[m];
        const auto& b = sorgfaeltig.merkmale[m];
        if (a.has_value() != b.has_value() || (a && !(*a == *b))) {
            return ::testing::AssertionFailure()
                   << "way of writing " << m << ": " << (a ? std::to_string(a->zeichen) : "none") << " against "
                   << (b ? std::to_string(b->zeichen) : "none");
        }
    }
    return ::testing::AssertionSuccess();
}

// When the straight way takes a text, the careful way reads it alike.
::testing::AssertionResult gleichGelesen(const std::string& text, bool& genommen)
{
    Zahlwortlesung gerade;
    genommen = lesoplan::detail::geradeLesen(text, gerade);
    if (!genommen) {
        return ::testing::AssertionSuccess();
    }
    return gleich(gerade, lesoplan::detail::sorgfaeltigLesen(text)) << " in «" << text << "»";
}

// The pieces a text of number words is made of, and the slips in them.
std::vector<std::string> stueckwoerter()
{
    std::vector<std::string> woerter = {"ein", "eine", "und", "hundert", "null", "tausend", "dreissig", "ss", "ß"};
    for (std::size_t k = 1; k < lesoplan::Einer.size(); ++k) {
        woerter.push_back(lesoplan::Einer[k].alsUtf8());
    }
    for (std::size_t k = 2; k < lesoplan::Zehner.size(); ++k) {
        woerter.push_back(lesoplan::Zehner[k].alsUtf8());
    }
    for (const auto schreibweise : {lesoplan::Wortschreibung::Lesoplan, lesoplan::Wortschreibung::Duden}) {
        for (std::size_t d = 2; d < 8; ++d) {
            const lesoplan::Stufenwort& wort = lesoplan::stufenwoerter(schreibweise)[d];
            woerter.push_back(wort.einzahl.alsUtf8());
            woerter.push_back(wort.mehrzahl.alsUtf8());
        }
        woerter.push_back(lesoplan::stufenwoerter(schreibweise)[12].mehrzahl.alsUtf8());
    }
    woerter.emplace_back("million");
    woerter.emplace_back("Zwei");
    return woerter;
}

} // namespace

TEST(WorteInZahlWege, TheStraightWayTakesTheWordsOfBothWritersAndReadsThemAlike)
{
    std::mt19937_64 zufall(2812);
    for (int n = 0; n < 4000; ++n) {
        const std::size_t stellen = n % 4 == 0 ? 1 + static_cast<std::size_t>(n / 4 % 60) : 12;
        const std::string ziffern = ziffernVon(zufall, stellen);
        for (const std::string& worte : {spielworte(ziffern), dudenworte(ziffern)}) {
            bool genommen = false;
            ASSERT_TRUE(gleichGelesen(worte, genommen));
            ASSERT_TRUE(genommen) << "«" << worte << "» goes the careful way";
            ASSERT_EQ(lesoplan::WorteInZahl(worte).ziffern, ziffern);
        }
    }
}

TEST(WorteInZahlWege, BothWaysReadAlikeWhateverThePiecesAndBlanks)
{
    const std::vector<std::string> woerter = stueckwoerter();
    const std::array<std::string, 5> zwischen = {"", "", " ", "  ", "\t"};
    std::mt19937_64 zufall(28);
    std::uniform_int_distribution<std::size_t> wortwahl(0, woerter.size() - 1);
    std::uniform_int_distribution<std::size_t> zwischenwahl(0, zwischen.size() - 1);
    std::uniform_int_distribution<std::size_t> anzahl(1, 8);
    std::size_t genommene = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        for (std::size_t k = anzahl(zufall); k > 0; --k) {
            text += woerter[wortwahl(zufall)];
            text += zwischen[zwischenwahl(zufall)];
        }
        bool genommen = false;
        ASSERT_TRUE(gleichGelesen(text, genommen));
        genommene += genommen ? 1 : 0;
    }
    // Enough of them are numbers for the comparison to mean something.
    EXPECT_GT(genommene, 2000U);
}

TEST(WorteInZahlWege, BothWaysReadAlikeWhenAWritersWordsAreChanged)
{
    const std::vector<std::string> woerter = stueckwoerter();
    std::mt19937_64 zufall(2828);
    std::uniform_int_distribution<std::size_t> wortwahl(0, woerter.size() - 1);
    std::uniform_int_distribution<int> art(0, 4);
    for (int n = 0; n < 20000; ++n) {
        const std::string ziffern = ziffernVon(zufall, 1 + static_cast<std::size_t>(n % 24));
        std::string text = n % 2 == 0 ? spielworte(ziffern) : dudenworte(ziffern);
        std::uniform_int_distribution<std::size_t> stelle(0, text.size());
        const std::size_t wo = stelle(zufall);
        switch (art(zufall)) {
        case 0:
            text.insert(wo, woerter[wortwahl(zufall)]);
            break;
        case 1:
            text.erase(wo, 1);
            break;
        case 2:
            text.insert(wo, " ");
            break;
        case 3:
            text.insert(wo, "\xC2\xA0"); // a no-break space
            break;
        default:
            text.erase(wo, 3);
            break;
        }
        bool genommen = false;
        ASSERT_TRUE(gleichGelesen(text, genommen));
    }
}

TEST(WorteInZahlWege, TheCarefulWayReadsWhatTheStraightWayLeaves)
{
    // Each of these has a reason, a hint or a way of writing of neither
    // writer, which only the careful way reports.
    for (const char* text : {"",
                             "   ",
                             "null",
                             "hundert",
                             "tausend",
                             "hundertundeins",
                             "tausendundeins",
                             "dreissig",
                             "Zwölf",
                             "zwölf millionen",
                             "zwölfMillionen",
                             "zwei hundert",
                             "zwei Million",
                             "eine",
                             "eins Million",
                             "zwei\xC2\xA0Millionen",
                             "zwo\xCC\x88lf",
                             "zw\xC2\xADölf",
                             "einsundzwanzig",
                             "zwanzigdrei"}) {
        Zahlwortlesung gerade;
        EXPECT_FALSE(lesoplan::detail::geradeLesen(text, gerade)) << "«" << text << "»";
    }
    // A zero byte is no blank, and not the end of a part either.
    const std::string mitNull("zw\xC3\xB6lf\0 Millionen", 17);
    Zahlwortlesung gerade;
    EXPECT_FALSE(lesoplan::detail::geradeLesen(mitNull, gerade));
    EXPECT_FALSE(lesoplan::WorteInZahl(mitNull).gelesen());
}

TEST(WorteInZahlWege, AReadingUsedAgainHoldsOnlyTheLastText)
{
    // Each text leaves something the next must not keep: a reason, a hint,
    // a way of writing, long digits.
    const std::vector<std::string> texte = {"zwei Million",
                                            spielworte("101001000000"),
                                            "dreizig",
                                            dudenworte("1001001"),
                                            spielworte(std::string(60, '7')),
                                            "einhunderteins Millionen zweitausenddreihundert",
                                            "",
                                            "Zwölf",
                                            dudenworte("21")};
    Zahlwortlesung wieder;
    for (const std::string& text : texte) {
        SCOPED_TRACE(text);
        lesoplan::WorteInZahl(text, wieder);
        const Zahlwortlesung neu = lesoplan::WorteInZahl(text);
        EXPECT_EQ(wieder.ziffern, neu.ziffern);
        ASSERT_EQ(wieder.fehler.has_value(), neu.fehler.has_value());
        if (neu.fehler) {
            EXPECT_EQ(wieder.fehler->art, neu.fehler->art);
            EXPECT_EQ(wieder.fehler->stelle, neu.fehler->stelle);
            EXPECT_EQ(wieder.fehler->stueck, neu.fehler->stueck);
        }
        EXPECT_EQ(wieder.hinweise.size(), neu.hinweise.size());
        EXPECT_EQ(wieder.merkmale, neu.merkmale);
    }
}
