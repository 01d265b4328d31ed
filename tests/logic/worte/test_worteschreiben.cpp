// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The converter that writes into a sink against the conversion done piece
// by piece through Zeilensammler, Hunderter, NurZiffern and GruppenWert,
// the way the classic program does it: the same lines, handed over at the
// same moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Cp1252.h"
#include "KurzText.h"
#include "Lexikon.h"
#include "Utf8Wortplaetze.h"
#include "WorteSchreiben.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Zeilenpuffer.h"
#include "Zeilensammler.h"
#include "Zeilensenke.h"
#include "Ziffern.h"

using lesoplan::KurzText;

namespace {

// The lines as handed over.
using Uebergaben = std::vector<std::string>;

class AufgezeichneteZeilen final : public lesoplan::Zeilenliste {
public:
    void anhaengen(const KurzText& zeile) override { zeilen.emplace_back(zeile.ansicht()); }
    Uebergaben zeilen;
};

// The classic conversion, step by step.
void klassisch(const KurzText& text, lesoplan::Zeilenliste& ausgabe)
{
    bool flag = false;
    lesoplan::Zeilensammler sammler(ausgabe);
    KurzText ziffern = lesoplan::NurZiffern(text);
    const auto meldung = [&sammler](const KurzText& worte) {
        sammler.ZeileAnhaengen(worte);
        sammler.ZeileAnhaengen(lesoplan::Zeilenende);
    };
    if (ziffern.leer()) {
        return meldung(KurzText::ausUtf8("ungültige Zahl"));
    }
    if (ziffern.laenge() > 60) {
        return meldung(KurzText::ausUtf8("zu große Zahl"));
    }
    if (ziffern == KurzText{"0"}) {
        return meldung(KurzText{"null"});
    }
    while (ziffern.laenge() % 3 != 0) {
        KurzText vorne{"0"};
        vorne += ziffern;
        ziffern = vorne;
    }
    while (!ziffern.leer()) {
        const std::int16_t g = lesoplan::GruppenWert(ziffern.ansicht().substr(0, 3));
        const std::size_t d = (ziffern.laenge() - 1) / 3;
        if (g == 1 && d > 0) {
            sammler.ZeileAnhaengen(KurzText{d == 1 ? "ein" : "eine"});
        } else if (g >= 2 || d == 0) {
            sammler.ZeileAnhaengen(lesoplan::Hunderter(g, flag));
        }
        if (g == 1) {
            sammler.ZeileAnhaengen(lesoplan::StufeEinzahl[d]);
        } else if (g >= 2) {
            sammler.ZeileAnhaengen(lesoplan::StufeMehrzahl[d]);
        }
        ziffern = KurzText{ziffern.ansicht().substr(3)};
    }
    sammler.ZeileAnhaengen(lesoplan::Zeilenende);
}

// A sink that hands out its room between two guard areas, checks them and
// the order of the calls at every line, and records what it got.
class Waechtersenke {
public:
    char* zeileBeginnen()
    {
        EXPECT_FALSE(offen_) << "zwei Zeilen zugleich begonnen";
        offen_ = true;
        puffer_.fill(Muster);
        return puffer_.data() + Waechter;
    }

    void zeileBeenden(const char* ende)
    {
        EXPECT_TRUE(offen_) << "Zeile beendet, die nicht begonnen war";
        offen_ = false;
        const char* anfang = puffer_.data() + Waechter;
        ASSERT_GE(ende, anfang);
        ASSERT_LE(ende - anfang, 254);
        EXPECT_TRUE(std::all_of(puffer_.begin(), puffer_.begin() + Waechter, [](char c) { return c == Muster; }))
            << "vor die Zeile geschrieben";
        EXPECT_TRUE(std::all_of(puffer_.end() - Waechter, puffer_.end(), [](char c) { return c == Muster; }))
            << "hinter den Raum der Zeile geschrieben";
        zeilen.emplace_back(anfang, ende);
    }

    [[nodiscard]] bool offen() const { return offen_; }
    Uebergaben zeilen;

private:
    static constexpr std::ptrdiff_t Waechter = 64;
    static constexpr char Muster = '\xA5';
    std::array<char, lesoplan::Zeilenraum + 2 * Waechter> puffer_{};
    bool offen_ = false;
};
static_assert(lesoplan::Zeilensenke<Waechtersenke>);

struct Vergleich {
    Uebergaben erwartet;
    Uebergaben senke;
    Uebergaben liste;
    std::vector<std::string> puffer;
};

// One text through the classic steps, the sink, ZahlInWorte's line list
// and the buffer.
Vergleich vergleichen(std::string_view text)
{
    Vergleich v;
    const KurzText kurz{text};
    {
        AufgezeichneteZeilen zeilen;
        klassisch(kurz, zeilen);
        v.erwartet = zeilen.zeilen;
    }
    {
        Waechtersenke senke;
        lesoplan::WorteSchreiben(text, senke);
        EXPECT_FALSE(senke.offen());
        v.senke = senke.zeilen;
    }
    {
        AufgezeichneteZeilen zeilen;
        lesoplan::ZahlInWorte(kurz, zeilen);
        v.liste = zeilen.zeilen;
    }
    {
        lesoplan::Zeilenpuffer puffer;
        lesoplan::WorteSchreiben(kurz, puffer);
        std::string_view rest = puffer.text();
        while (!rest.empty()) {
            const std::size_t ende = rest.find('\n');
            v.puffer.emplace_back(rest.substr(0, ende));
            rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
        }
    }
    return v;
}

void pruefen(const std::string& text)
{
    const Vergleich v = vergleichen(text);
    SCOPED_TRACE("«" + KurzText{text}.alsUtf8() + "» (" + std::to_string(text.size()) + " Zeichen)");
    ASSERT_EQ(v.senke, v.erwartet);
    ASSERT_EQ(v.liste, v.erwartet);
    ASSERT_EQ(v.puffer, v.erwartet);
}

// Texts of 0 to 64 digits whose groups favour the values that need their own
// words or fill lines (0, 1, 101, 227, 777), with separators of every kind
// between them, sometimes behind a long run of other characters.
std::string zufallstext(std::mt19937& zufall)
{
    constexpr std::array<std::string_view, 14> trenner = {
        " ", ".", "a", "\x1a", "\xB2", "\xB9", "/", ":", "?", "@", "\x80", "\xFF", "-", std::string_view("\0", 1)};
    constexpr std::array<int, 8> gruppen = {0, 1, 1, 101, 227, 777, 111, -1};
    const auto bis = [&zufall](int n) { return std::uniform_int_distribution<int>(0, n)(zufall); };

    std::string ziffern;
    const int anzahl = bis(4) == 0 ? bis(3) : bis(64);
    while (static_cast<int>(ziffern.size()) < anzahl) {
        const int wahl = gruppen[static_cast<std::size_t>(bis(gruppen.size() - 1))];
        const int wert = wahl < 0 ? bis(999) : wahl;
        ziffern += std::to_string(1000 + wert).substr(1);
    }
    ziffern.resize(static_cast<std::size_t>(anzahl));

    std::string text;
    if (bis(20) == 0) {
        text.assign(200U + static_cast<std::size_t>(bis(60)), 'x');
    }
    const int dichte = bis(3); // 0: digits only
    for (const char ziffer : ziffern) {
        text += ziffer;
        if (dichte > 0 && bis(8) < dichte) {
            text += trenner[static_cast<std::size_t>(bis(trenner.size() - 1))];
        }
    }
    return text;
}

} // namespace

TEST(WorteSchreiben, GivesTheLinesOfTheClassicStepsForRandomTexts)
{
    std::mt19937 zufall(14);
    for (int i = 0; i < 60000; ++i) {
        pruefen(zufallstext(zufall));
        if (testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(WorteSchreiben, GivesTheClassicLinesAtTheLineLimitAndForSixtyDigits)
{
    const std::vector<std::string> faelle = {
        "227 227 227 227 227 227 226", "227 227 227 227 227 227 227", std::string(60, '1'),
        std::string(60, '7'),          std::string(60, '9'),          "1" + std::string(59, '0'),
        std::string(57, '0') + "227",  "001" + std::string(57, '0'),  std::string(18, '7'),
        std::string(19, '7'),          std::string(21, '7'),          std::string(61, '1'),
        std::string(60, '0')};
    for (const std::string& fall : faelle) {
        pruefen(fall);
    }
}

TEST(WorteSchreiben, BreaksTheLineBeforeAGroupsOwnWordsThatNoLongerFit)
{
    // Groups of one fill the first line nearly; the words of 777 no longer
    // fit.
    std::string fuenfzehnEinsen;
    for (int i = 0; i < 15; ++i) {
        fuenfzehnEinsen += "001";
    }
    for (const std::string& fall : {fuenfzehnEinsen + "777", fuenfzehnEinsen.substr(3) + "777000000"}) {
        const Vergleich v = vergleichen(fall);
        ASSERT_EQ(v.erwartet.size(), 2U) << fall;
        pruefen(fall);
    }
}

TEST(WorteSchreiben, TellsDigitsFromEveryOtherByteAtEachPlaceOfAText)
{
    // Next to '0' and '9', with the same high or low half as a digit.
    constexpr std::array<char, 12> fremde = {'/',  ':',    ';',    '?',    '@',    ' ',
                                             '\0', '\x1A', '\xB0', '\xB9', '\xF0', '\xF9'};
    for (const std::size_t laenge : {1U, 4U, 7U, 8U, 9U, 12U, 15U, 16U, 17U, 23U, 24U, 59U, 60U, 61U}) {
        std::string ziffern;
        for (std::size_t i = 0; i < laenge; ++i) {
            ziffern += static_cast<char>('1' + i % 9);
        }
        pruefen(ziffern);
        for (std::size_t stelle = 0; stelle < laenge; ++stelle) {
            for (const char fremd : fremde) {
                std::string text = ziffern;
                text[stelle] = fremd;
                pruefen(text);
                if (testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
}

TEST(WorteSchreiben, CountsOnlyTheFirst255CharactersOfALongerText)
{
    std::string text(250, '.');
    text += "12345678"; // 12345 within the first 255 characters, 678 past them
    lesoplan::Zeilenpuffer puffer;
    lesoplan::WorteSchreiben(std::string_view(text), puffer);
    EXPECT_EQ(KurzText{puffer.text()}.alsUtf8(), "zwölftausend dreihundertfünfundvierzig\n");
    pruefen(text);
}

TEST(Zeilenpuffer, KeepsTheLinesOfEveryConversionWhileItGrowsAndStartsAfreshWhenEmptied)
{
    lesoplan::Zeilenpuffer puffer;
    std::string erwartet;
    for (int i = 0; i < 200; ++i) {
        const std::string text = std::string(static_cast<std::size_t>(i % 61), '7') + std::to_string(i);
        lesoplan::GesammelteZeilen zeilen;
        lesoplan::ZahlInWorte(KurzText{text}, zeilen);
        for (const KurzText& zeile : zeilen.zeilen()) {
            erwartet += zeile.ansicht();
            erwartet += '\n';
        }
        lesoplan::WorteSchreiben(std::string_view(text), puffer);
    }
    EXPECT_EQ(puffer.text(), erwartet);

    puffer.leeren();
    lesoplan::WorteSchreiben(std::string_view("21"), puffer);
    EXPECT_EQ(puffer.text(), "einundzwanzig\n");
}

TEST(WorteSchreiben, InUtf8GivesTheWindows1252LinesReCodedWithTheSameBreaks)
{
    std::mt19937 zufall(1252);
    for (int i = 0; i < 20000; ++i) {
        const std::string text = zufallstext(zufall);
        lesoplan::Zeilenpuffer windows1252;
        lesoplan::Zeilenpuffer utf8;
        lesoplan::WorteSchreiben(std::string_view(text), windows1252);
        lesoplan::WorteSchreiben<lesoplan::detail::Utf8Plaetze>(std::string_view(text), utf8);
        // No line end lies inside a character, so the lines re-code one by one.
        ASSERT_EQ(utf8.text(), lesoplan::cp1252::nachUtf8(windows1252.text())) << KurzText{text}.alsUtf8();
    }
}

TEST(WorteSchreiben, AFixedNumberOfGroupsGivesTheWordsOfEveryShorterNumberOfDigits)
{
    std::mt19937 zufall(15);
    const auto gleich = [](std::string_view ziffern, auto gruppen) {
        constexpr std::size_t G = decltype(gruppen)::value;
        // Zeros in front up to G groups, and two more for ziffernSchreiben.
        const std::string voll = std::string(3 * G + 2 - ziffern.size(), '0') + std::string(ziffern);
        lesoplan::Zeilenpuffer erwartet;
        lesoplan::Zeilenpuffer fest;
        lesoplan::detail::ziffernSchreiben<lesoplan::detail::Utf8Plaetze>(voll.data() + voll.size() - ziffern.size(),
                                                                          ziffern.size(), erwartet);
        lesoplan::detail::gruppenSchreiben<lesoplan::detail::Utf8Plaetze, G>(voll.data() + 2, fest);
        EXPECT_EQ(fest.text(), erwartet.text()) << ziffern;
    };
    for (int i = 0; i < 20000; ++i) {
        const std::size_t laenge = std::uniform_int_distribution<std::size_t>(2, 15)(zufall);
        std::string ziffern;
        for (std::size_t k = 0; k < laenge; ++k) {
            // Zeros and ones often: groups of 0, 1 and 10 have words of their own.
            const int wurf = std::uniform_int_distribution<int>(0, 12)(zufall);
            ziffern += static_cast<char>('0' + (wurf < 3 ? 0 : wurf < 6 ? 1 : wurf - 3));
        }
        if (laenge <= 12) {
            gleich(ziffern, std::integral_constant<std::size_t, 4>{});
        }
        gleich(ziffern, std::integral_constant<std::size_t, 5>{});
        if (testing::Test::HasFailure()) {
            return;
        }
    }
    gleich("1", std::integral_constant<std::size_t, 4>{});
    gleich("000000000000", std::integral_constant<std::size_t, 4>{});
}
