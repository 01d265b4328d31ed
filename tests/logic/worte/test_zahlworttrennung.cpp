// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a line of number words may break inside a word: between the
// lexicon's parts and nowhere else, for the words of both writers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1252.h"
#include "KurzText.h"
#include "Lexikon.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zahlworttrennung.h"
#include "Zeilenliste.h"

using lesoplan::mitTrennzeichen;
using lesoplan::ohneTrennzeichen;
using lesoplan::trennstellen;

namespace {

// The line with «|» for a soft hyphen, as the cases write it.
std::string sichtbar(std::string text)
{
    for (std::size_t stelle = text.find(lesoplan::Trennzeichen); stelle != std::string::npos;
         stelle = text.find(lesoplan::Trennzeichen, stelle)) {
        text.replace(stelle, lesoplan::Trennzeichen.size(), "|");
    }
    return text;
}

struct Trennfall {
    std::string_view zeile;
    std::string_view geteilt;
};

} // namespace

TEST(Zahlworttrennung, BreaksNumberWordsBetweenTheirPartsAndNothingElse)
{
    const std::vector<Trennfall> faelle = {
        // The game's writer.
        {"siebenhundertdreiundzwanzigtausend", "sieben|hundert|drei|und|zwanzig|tausend"},
        {"siebenhundertsiebenundachtzigtausend ", "sieben|hundert|sieben|und|achtzig|tausend "},
        {"zwölf Millionen dreihundertfünf", "zwölf Millionen drei|hundert|fünf"},
        {"einhunderteinstausend", "ein|hundert|eins|tausend"},
        {"einhunderteins Millionen", "ein|hundert|eins Millionen"},
        {"eine Milliarde zweitausend vierhundertelf", "eine Milliarde zwei|tausend vier|hundert|elf"},
        // The Duden's.
        {"zweitausenddreihundert", "zwei|tausend|drei|hundert"},
        {"einhunderteinundzwanzigtausendeins", "ein|hundert|ein|und|zwanzig|tausend|eins"},
        {"einhunderteine Millionen", "ein|hundert|eine Millionen"},
        {"dreißigtausendelf", "dreißig|tausend|elf"},
        // The longer part where a shorter begins it, and the shorter where not.
        {"sechzehntausendsechsundsechzig", "sechzehn|tausend|sechs|und|sechzig"},
        {"achtzehnhundertsiebzehn", "achtzehn|hundert|siebzehn"},
        {"siebenundsiebzig", "sieben|und|siebzig"},
        {"hundertundeins tausendundeins", "hundert|und|eins tausend|und|eins"},
        {"hunderteins", "hundert|eins"},
        // Each blank ends a word, also one more.
        {"drei  hunderteins", "drei  hundert|eins"},
        // One part, or not parts all through: whole.
        {"zwölf", "zwölf"},
        {"eins", "eins"},
        {"hundert", "hundert"},
        {"tausend", "tausend"},
        {"null", "null"},
        {"Millionen", "Millionen"},
        {"Zwölftausend", "Zwölftausend"},
        {"einen Achtzig achtzigste", "einen Achtzig achtzigste"},
        {"dreihundert. zweitausend!", "dreihundert. zweitausend!"},
        {"drei-hundert", "drei-hundert"},
        {"nulltausend", "nulltausend"},
        {"Hör gut zu! Mit F5 hörst du sie noch einmal.", "Hör gut zu! Mit F5 hörst du sie noch einmal."},
        {"", ""},
    };
    for (const Trennfall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const std::string geteilt = mitTrennzeichen(fall.zeile);
        EXPECT_EQ(sichtbar(geteilt), fall.geteilt);
        EXPECT_EQ(ohneTrennzeichen(geteilt), fall.zeile);
    }
}

TEST(Zahlworttrennung, CountsItsPlacesInUtf8Bytes)
{
    // «ö» and «ü» take two bytes each.
    EXPECT_EQ(trennstellen("zwölf fünfhundert"), (std::vector<std::size_t>{12}));
    EXPECT_EQ(trennstellen("dreißigtausendelf"), (std::vector<std::size_t>{8, 15}));
    EXPECT_EQ(trennstellen("zwölf"), std::vector<std::size_t>{});
}

TEST(Zahlworttrennung, PassesOverPlacesOutsideTheLineOrOutOfOrder)
{
    const std::vector<std::size_t> stellen = {0, 4, 4, 2, 7, 99};
    EXPECT_EQ(sichtbar(mitTrennzeichen("dreihundert", stellen)), "drei|hun|dert");
    EXPECT_EQ(sichtbar(mitTrennzeichen("drei", std::vector<std::size_t>{4})), "drei|");
    EXPECT_EQ(ohneTrennzeichen("\xC2\xAD"
                               "drei\xC2\xAD\xC2\xAD"
                               "zehn\xC2"),
              "dreizehn\xC2");
}

namespace {

// The lexicon's words below a thousand and «hundert», «tausend», «ein»,
// «eine», «und», in UTF-8.
std::set<std::string> lexikonteile()
{
    std::set<std::string> teile;
    const auto nehmen = [&teile](const lesoplan::KurzText& wort) { teile.insert(wort.alsUtf8()); };
    std::for_each(lesoplan::Einer.begin(), lesoplan::Einer.end(), nehmen);
    std::for_each(lesoplan::Zehner.begin(), lesoplan::Zehner.end(), nehmen);
    for (const lesoplan::KurzText& wort :
         {lesoplan::HundertWort, lesoplan::TausendWort, lesoplan::EinWort, lesoplan::EineWort, lesoplan::UndWort}) {
        nehmen(wort);
    }
    teile.erase("");
    return teile;
}

// Digits of any length up to the largest power word, without leading zero,
// with many zeros so that «eins», «ein» and «eine» come often.
std::string zufallsziffern(std::mt19937_64& zufall)
{
    std::uniform_int_distribution<std::size_t> laenge(1, 60);
    std::uniform_int_distribution<int> ziffer(0, 9);
    std::bernoulli_distribution null(0.4);
    std::string ziffern(laenge(zufall), '0');
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i == 0 || !null(zufall)) {
            ziffern[i] = static_cast<char>('1' + ziffer(zufall) % 9);
        }
    }
    return ziffern;
}

// The lines of both writers for the digits, in UTF-8.
std::vector<std::string> zeilenBeiderSchreiber(const std::string& ziffern)
{
    const lesoplan::KurzText text{ziffern};
    std::vector<std::string> zeilen = {lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(text))};
    lesoplan::GesammelteZeilen spielzeilen;
    lesoplan::ZahlInWorte(text, spielzeilen);
    for (const lesoplan::KurzText& zeile : spielzeilen.zeilen()) {
        zeilen.push_back(zeile.alsUtf8());
    }
    return zeilen;
}

} // namespace

// Every place lies inside a word, between two of the lexicon's parts, and
// every word of more than one part gets them all; taking the hyphens out
// again gives the line.
TEST(Zahlworttrennung, BreaksTheWordsOfBothWritersOnlyBetweenLexiconParts)
{
    const std::set<std::string> teile = lexikonteile();
    std::mt19937_64 zufall(20270104);
    std::size_t geteilteWoerter = 0;
    for (int i = 0; i < 20'000; ++i) {
        for (const std::string& zeile : zeilenBeiderSchreiber(zufallsziffern(zufall))) {
            SCOPED_TRACE(zeile);
            const std::vector<std::size_t> stellen = trennstellen(zeile);
            ASSERT_EQ(ohneTrennzeichen(mitTrennzeichen(zeile, stellen)), zeile);
            std::size_t naechste = 0;
            std::size_t anfang = 0;
            while (anfang <= zeile.size()) {
                const std::size_t ende = std::min(zeile.find(' ', anfang), zeile.size());
                const std::string_view wort = std::string_view(zeile).substr(anfang, ende - anfang);
                std::vector<std::string> stuecke;
                std::size_t stueckanfang = anfang;
                for (; naechste < stellen.size() && stellen[naechste] < ende; ++naechste) {
                    ASSERT_GT(stellen[naechste], stueckanfang) << "bei Byte " << stellen[naechste];
                    stuecke.emplace_back(zeile.substr(stueckanfang, stellen[naechste] - stueckanfang));
                    stueckanfang = stellen[naechste];
                }
                stuecke.emplace_back(zeile.substr(stueckanfang, ende - stueckanfang));
                if (stuecke.size() > 1) {
                    ++geteilteWoerter;
                    for (const std::string& stueck : stuecke) {
                        EXPECT_TRUE(teile.contains(stueck)) << "«" << stueck << "» in «" << wort << "»";
                    }
                } else {
                    // Whole: one part, «null» or a power word.
                    EXPECT_TRUE(wort.empty() || teile.contains(std::string(wort)) || wort == "null" ||
                                (wort[0] >= 'A' && wort[0] <= 'Z'))
                        << "«" << wort << "»";
                }
                anfang = ende + 1;
            }
            EXPECT_EQ(naechste, stellen.size());
        }
    }
    EXPECT_GT(geteilteWoerter, 100'000U);
}
