// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Meldungen.h"
#include "Stellenwerte.h"
#include "Urteil.h"
#include "Ziffernfehler.h"

using lesoplan::fehlerartName;
using lesoplan::Ziffernbefund;
using lesoplan::Ziffernfehler;
using lesoplan::ziffernVergleichen;

namespace {

struct Fall {
    std::string richtig;
    std::string antwort;
    Ziffernfehler art;
    std::vector<std::size_t> stellen;
};

// The digits as a pupil may type them: the separators do not count.
std::string ohneTrenner(std::string text)
{
    std::erase_if(text, [](char zeichen) { return zeichen < '0' || zeichen > '9'; });
    return text;
}

void pruefen(const std::vector<Fall>& faelle)
{
    for (const auto& fall : faelle) {
        const Ziffernbefund befund = ziffernVergleichen(ohneTrenner(fall.richtig), ohneTrenner(fall.antwort));
        EXPECT_EQ(befund.art, fall.art) << fall.richtig << " answered " << fall.antwort << ": "
                                        << fehlerartName(befund.art);
        EXPECT_EQ(befund.stellen, fall.stellen) << fall.richtig << " answered " << fall.antwort;
    }
}

} // namespace

TEST(ZiffernVergleichen, FindsTheUnitsAndTensSwapped)
{
    pruefen({
        {"43", "34", Ziffernfehler::Zahlendreher, {0, 1}},
        {"354", "345", Ziffernfehler::Zahlendreher, {0, 1}},
        {"12 054", "12 045", Ziffernfehler::Zahlendreher, {0, 1}},
        {"12 354 000", "12.345.000", Ziffernfehler::Zahlendreher, {3, 4}},
        // Any two neighbours, though tens and units are the common pair.
        {"354", "534", Ziffernfehler::Zahlendreher, {1, 2}},
        {"1 234", "2 134", Ziffernfehler::Zahlendreher, {2, 3}},
        // Two digits apart is no Zahlendreher, nor are two swaps.
        {"354", "453", Ziffernfehler::ZiffernVertauscht, {0, 2}},
        {"4 354", "3 445", Ziffernfehler::ZweiFehler, {2, 3}},
    });
}

TEST(ZiffernVergleichen, FindsAnyTwoDigitsSwapped)
{
    pruefen({
        // The table frames exactly the hundreds and the units.
        {"784", "487", Ziffernfehler::ZiffernVertauscht, {0, 2}},
        {"12 345", "15 342", Ziffernfehler::ZiffernVertauscht, {0, 3}},
        {"912 345 678", "812 345 679", Ziffernfehler::ZiffernVertauscht, {0, 8}},
        // A zero swapped with a digit across another is a digit swap too,
        // since the other digits are no longer in their order.
        {"6 087", "6 780", Ziffernfehler::ZiffernVertauscht, {0, 2}},
        // Neighbours stay a Zahlendreher, three digits moved round are more.
        {"784", "874", Ziffernfehler::Zahlendreher, {1, 2}},
        {"784", "847", Ziffernfehler::AndereZahl, {}},
        {"784", "488", Ziffernfehler::AndereZahl, {}},
    });
}

TEST(ZiffernVergleichen, FindsZerosAtOtherPlaces)
{
    pruefen({
        // «sechstausendsieben»
        {"6 007", "6 700", Ziffernfehler::NullVerschoben, {0, 2}},
        {"1 005", "1 500", Ziffernfehler::NullVerschoben, {0, 2}},
        {"30 405", "34 050", Ziffernfehler::NullVerschoben, {0, 1, 2, 3}},
        {"1 023", "1 230", Ziffernfehler::NullVerschoben, {0, 1, 2}},
        {"540", "054", Ziffernfehler::NullVerschoben, {0, 1, 2}},
        {"100 005", "150 000", Ziffernfehler::NullVerschoben, {0, 4}},
        // A zero swapped with its neighbour stays a Zahlendreher.
        {"507", "570", Ziffernfehler::Zahlendreher, {0, 1}},
        {"405", "450", Ziffernfehler::Zahlendreher, {0, 1}},
        {"6 070", "6 700", Ziffernfehler::Zahlendreher, {1, 2}},
        // Zeros moved and a digit wrong as well.
        {"6 007", "6 800", Ziffernfehler::AndereZahl, {}},
    });
}

// Two slips at once: the zeros' places as for a zero alone, and the two
// places of the right number whose digits swapped.
TEST(ZiffernVergleichen, FindsAZeroSlipAndASwapAtOnce)
{
    struct Zweifall {
        std::string richtig;
        std::string antwort;
        std::vector<std::size_t> nullen;
        std::vector<std::size_t> getauscht;
    };
    const std::vector<Zweifall> faelle = {
        {"57", "705", {1}, {0, 1}},
        {"8 069", "896", {2}, {0, 1}},
        {"45", "504", {1}, {0, 1}},
        {"19", "910", {0}, {0, 1}},
        {"507", "75", {1}, {0, 2}},
        {"1 005", "51", {1, 2}, {0, 3}},
        {"12 045", "2 145", {2}, {3, 4}},
        // Two swaps, the one at the higher places first.
        {"54 354", "45 345", {3, 4}, {0, 1}},
        {"1 234", "3 412", {1, 3}, {0, 2}},
        {"123 456", "213 546", {4, 5}, {1, 2}},
    };
    for (const Zweifall& fall : faelle) {
        const Ziffernbefund befund = ziffernVergleichen(ohneTrenner(fall.richtig), ohneTrenner(fall.antwort));
        EXPECT_EQ(befund.art, Ziffernfehler::ZweiFehler)
            << fall.richtig << " answered " << fall.antwort << ": " << fehlerartName(befund.art);
        EXPECT_EQ(befund.stellen, fall.nullen) << fall.richtig << " answered " << fall.antwort;
        EXPECT_EQ(befund.getauscht, fall.getauscht) << fall.richtig << " answered " << fall.antwort;
    }
    // Only these slips together; any other pair stays another number,
    // and a kind found before keeps its name.
    pruefen({
        {"57", "706", Ziffernfehler::AndereZahl, {}},
        {"109", "81", Ziffernfehler::AndereZahl, {}},
        {"1 234", "2 143 5", Ziffernfehler::AndereZahl, {}},
        {"12 345", "21 354", Ziffernfehler::ZweiFehler, {3, 4}},
        {"12 345", "21 453", Ziffernfehler::AndereZahl, {}},
        {"57", "507", Ziffernfehler::NullZuViel, {1}},
        {"12 000 305", "12 305", Ziffernfehler::StelleVerschoben, {3, 4, 5}},
    });
    EXPECT_TRUE(ziffernVergleichen("57", "75").getauscht.empty());
}

TEST(ZiffernVergleichen, FindsPlaceholderZerosMissingOrExtra)
{
    pruefen({
        {"109", "19", Ziffernfehler::NullFehlt, {1}},
        {"190", "19", Ziffernfehler::NullFehlt, {0}},
        {"1 005", "15", Ziffernfehler::NullFehlt, {1, 2}},
        {"1 005", "105", Ziffernfehler::NullFehlt, {1}},
        {"40 705", "4 075", Ziffernfehler::NullFehlt, {1}},
        {"1 005", "10 005", Ziffernfehler::NullZuViel, {1}},
        // «hundertvierunddreißig» written as hundred and thirty-four
        {"134", "10 034", Ziffernfehler::NullZuViel, {2, 3}},
        {"19", "109", Ziffernfehler::NullZuViel, {1}},
        {"54", "054", Ziffernfehler::NullZuViel, {2}},
        // A zero missing where another digit is also wrong is neither.
        {"109", "18", Ziffernfehler::AndereZahl, {}},
        {"1 005", "1 500", Ziffernfehler::NullVerschoben, {0, 2}},
    });
}

TEST(ZiffernVergleichen, FindsWholeGroupsLostOrAdded)
{
    pruefen({
        // «zwölf Millionen dreihundertfünf»
        {"12 000 305", "12 305", Ziffernfehler::StelleVerschoben, {3, 4, 5}},
        {"12 305", "12 000 305", Ziffernfehler::StelleVerschoben, {3, 4, 5}},
        {"12 345 678", "12 678", Ziffernfehler::StelleVerschoben, {3, 4, 5}},
        {"12 000 000 305", "12 305", Ziffernfehler::StelleVerschoben, {3, 4, 5, 6, 7, 8}},
        {"1 000", "1", Ziffernfehler::StelleVerschoben, {0, 1, 2}},
        // The front group may be short.
        {"45 123", "123", Ziffernfehler::StelleVerschoben, {3, 4}},
        {"305", "12 305", Ziffernfehler::StelleVerschoben, {3, 4}},
        // Three zeros that are not a group are zeros lost.
        {"100 005", "105", Ziffernfehler::NullFehlt, {1, 2, 3}},
        // Three digits lost across a group boundary are another number.
        {"123 456", "156", Ziffernfehler::AndereZahl, {}},
    });
}

TEST(ZiffernVergleichen, FindsOneWrongDigitAndTellsTheRest)
{
    pruefen({
        {"12 000 305", "12 000 305", Ziffernfehler::Keiner, {}},
        {"12 000 305", "12 000 306", Ziffernfehler::ZifferFalsch, {0}},
        {"12 000 305", "13 000 305", Ziffernfehler::ZifferFalsch, {6}},
        {"45", "45 1", Ziffernfehler::AndereZahl, {}},
        {"45", "", Ziffernfehler::AndereZahl, {}},
        {"45", "vierundfünfzig", Ziffernfehler::AndereZahl, {}},
        {"45", "67", Ziffernfehler::AndereZahl, {}},
    });
}

TEST(ZiffernVergleichen, HandlesTheLongestTasks)
{
    const std::string sechzig = "1" + std::string(29, '0') + "45" + std::string(28, '0');
    std::string gedreht = sechzig;
    std::swap(gedreht[30], gedreht[31]);
    std::string ohneGruppe = sechzig;
    ohneGruppe.erase(1, 3);
    pruefen({
        {sechzig, gedreht, Ziffernfehler::Zahlendreher, {28, 29}},
        {sechzig, ohneGruppe, Ziffernfehler::StelleVerschoben, {30, 31, 32}},
        {sechzig, sechzig.substr(0, 59), Ziffernfehler::NullFehlt, {0}},
    });
}

TEST(FehlerartName, IsTheNameTeachersAndRecordsUse)
{
    const std::vector<std::pair<Ziffernfehler, std::string>> namen = {
        {Ziffernfehler::Zahlendreher, "Zahlendreher"},
        {Ziffernfehler::NullFehlt, "Null fehlt"},
        {Ziffernfehler::NullZuViel, "Null zu viel"},
        {Ziffernfehler::StelleVerschoben, "Stelle verschoben"},
        {Ziffernfehler::ZifferFalsch, "Ziffer falsch"},
        {Ziffernfehler::ZiffernVertauscht, "Ziffern vertauscht"},
        {Ziffernfehler::NullVerschoben, "Null verschoben"},
        {Ziffernfehler::ZweiFehler, "zwei Fehler"},
        {Ziffernfehler::Buchstaben, "Buchstaben statt Ziffern"},
        {Ziffernfehler::AndereZahl, "andere Zahl"},
        {Ziffernfehler::Keiner, ""},
    };
    for (const auto& [art, name] : namen) {
        EXPECT_EQ(fehlerartName(art), name);
    }
}

TEST(Stellenwerte, HeadTheColumnsAsSchoolbooksDo)
{
    const std::vector<std::string> kuerzel = {"E",   "Z",    "H",    "T", "ZT", "HT", "M",   "ZM",   "HM",
                                              "Mrd", "ZMrd", "HMrd", "B", "ZB", "HB", "Brd", "ZBrd", "HBrd"};
    for (std::size_t stelle = 0; stelle < kuerzel.size(); ++stelle) {
        EXPECT_EQ(lesoplan::stellenKuerzel(stelle), kuerzel[stelle]) << "place " << stelle;
    }
    EXPECT_EQ(lesoplan::stellenKuerzel(18), "");
    const std::vector<std::pair<std::size_t, std::string>> namen = {
        {0, "Einer"},
        {1, "Zehner"},
        {2, "Hunderter"},
        {3, "Tausender"},
        {4, "Zehntausender"},
        {5, "Hunderttausender"},
        {6, "Millionen"},
        {7, "Zehnmillionen"},
        {11, "Hundertmilliarden"},
        {17, "Hundertbilliarden"},
        {18, ""},
    };
    for (const auto& [stelle, name] : namen) {
        EXPECT_EQ(lesoplan::stellenName(stelle), name) << "place " << stelle;
    }
    EXPECT_EQ(lesoplan::zifferAnStelle("305", 0), '5');
    EXPECT_EQ(lesoplan::zifferAnStelle("305", 2), '3');
    EXPECT_EQ(lesoplan::zifferAnStelle("305", 3), '\0');
}

// What a child reads beside the place-value table: the kind's name first,
// then how it is written right.
TEST(Tafelsatz, NamesTheKindAndSaysHowToWriteItRight)
{
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> faelle = {
        {{"54", "45"},
         "Zahlendreher: Bei «vierundfünfzig» hörst du zuerst die Vier, geschrieben wird zuerst die Fünf."},
        {{"12354", "12345"},
         "Zahlendreher: Bei «vierundfünfzig» hörst du zuerst die Vier, geschrieben wird zuerst die Fünf."},
        {{"17", "71"}, "Zahlendreher: Bei «siebzehn» hörst du zuerst die Sieben, geschrieben wird zuerst die Eins."},
        {{"43000", "34000"},
         "Zahlendreher: Bei «dreiundvierzig» hörst du zuerst die Drei, geschrieben wird zuerst die Vier."},
        // Where the words do not say the units first, no such reason.
        {{"12", "21"}, "Zahlendreher: Zwei Ziffern haben die Plätze getauscht. Schau in der Tafel, wohin jede gehört."},
        {{"354", "534"},
         "Zahlendreher: Zwei Ziffern haben die Plätze getauscht. Schau in der Tafel, wohin jede gehört."},
        {{"109", "19"},
         "Null fehlt: Bei den Zehnern fehlt eine Null. Darum stimmen auch die Hunderter nicht. Eine leere Stelle "
         "bekommt immer eine Null."},
        {{"1005", "15"},
         "Null fehlt: Es fehlen 2 Nullen. Darum stimmen die Tausender, Hunderter und Zehner nicht. Eine leere "
         "Stelle bekommt immer eine Null."},
        {{"19", "109"},
         "Null zu viel: Du hast eine Null zu viel geschrieben. Darum stimmen die Hunderter und Zehner nicht. Schreib "
         "nur für leere Stellen eine Null."},
        {{"134", "10034"},
         "Null zu viel: Du hast 2 Nullen zu viel geschrieben. Darum stimmen die Zehntausender, Tausender und "
         "Hunderter nicht. Schreib nur für leere Stellen eine Null."},
        {{"12000305", "12305"},
         "Stelle verschoben: Die Hunderttausender, Zehntausender und Tausender fehlen. Darum stimmen auch die "
         "Zehnmillionen und Millionen nicht. Eine leere Stelle bekommt immer eine Null."},
        {{"12345678", "12678"},
         "Stelle verschoben: Die Hunderttausender, Zehntausender und Tausender fehlen: 345. Darum stimmen auch die "
         "Zehnmillionen und Millionen nicht. Schreib jede Ziffer an ihren Platz."},
        {{"5123000123", "5000123"},
         "Stelle verschoben: Die Hundertmillionen, Zehnmillionen und Millionen fehlen: 123. Darum stimmen auch die "
         "Milliarden nicht. Schreib jede Ziffer an ihren Platz."},
        {{"45123", "123"},
         "Stelle verschoben: Die Zehntausender und Tausender fehlen: 45. Schreib jede Ziffer an ihren Platz."},
        {{"12305", "12000305"},
         "Stelle verschoben: Du hast 3 Stellen zu viel. Darum stimmen alle Stellen von den Zehnmillionen bis zu den "
         "Tausendern nicht. Schau, wie viele Stellen die Zahl hat."},
        // One place too many is one, not «1 Stellen».
        {{"305", "1305"},
         "Stelle verschoben: Du hast eine Stelle zu viel. Darum stimmen die Tausender nicht. Schau, wie viele Stellen "
         "die Zahl hat."},
        {{"12000305", "12000355"}, "Ziffer falsch: Bei den Zehnern gehört eine Null hin."},
        {{"784", "487"},
         "Ziffern vertauscht: Bei den Hundertern und bei den Einern haben zwei Ziffern die Plätze getauscht. Schau in "
         "der Tafel, wohin jede gehört."},
        {{"6007", "6700"},
         "Null verschoben: Eine Null gehört zu den Hundertern, nicht zu den Einern. Eine leere Stelle bekommt immer "
         "eine Null."},
        {{"30405", "34050"},
         "Null verschoben: Die Nullen gehören zu den Tausendern und Zehnern, nicht zu den Hundertern und Einern. Eine "
         "leere Stelle bekommt immer eine Null."},
        {{"1023", "1230"},
         "Null verschoben: Eine Null gehört zu den Hundertern, nicht zu den Einern. Darum stimmen auch die Zehner "
         "nicht. Eine leere Stelle bekommt immer eine Null."},
        // The zeros first: they change how many places the number has.
        {{"57", "705"},
         "Zwei Fehler: Eine Null ist zu viel, und die Fünf und die Sieben haben die Plätze getauscht. Darum stimmen "
         "die Hunderter, Zehner und Einer nicht. Schreib nur für leere Stellen eine Null."},
        {{"8069", "896"},
         "Zwei Fehler: Es fehlt eine Null, und die Sechs und die Neun haben die Plätze getauscht. Darum stimmen alle "
         "Stellen von den Tausendern bis zu den Einern nicht. Eine leere Stelle bekommt immer eine Null."},
        {{"1005", "51"},
         "Zwei Fehler: Es fehlen 2 Nullen, und die Eins und die Fünf haben die Plätze getauscht. Darum stimmen alle "
         "Stellen von den Tausendern bis zu den Einern nicht. Eine leere Stelle bekommt immer eine Null."},
        {{"54354", "45345"},
         "Zwei Fehler: Bei den Zehntausendern und bei den Tausendern haben zwei Ziffern die Plätze getauscht, und bei "
         "den Zehnern und bei den Einern auch. Schau in der Tafel, wohin jede gehört."},
        {{"45", "5004"},
         "Zwei Fehler: 2 Nullen sind zu viel, und die Vier und die Fünf haben die Plätze getauscht. Darum stimmen "
         "alle Stellen von den Tausendern bis zu den Einern nicht. Schreib nur für leere Stellen eine Null."},
        {{"45", "67"}, "Das ist eine andere Zahl. Schreib jede Ziffer an ihren Platz in der Tafel."},
        {{"45", ""}, "Das ist eine andere Zahl. Schreib jede Ziffer an ihren Platz in der Tafel."},
        {{"45", "45"}, ""},
    };
    for (const auto& [zahlen, satz] : faelle) {
        EXPECT_EQ(lesoplan::tafelsatz(lesoplan::ziffernBeurteilen(zahlen.first, zahlen.second)), satz)
            << zahlen.first << " answered " << zahlen.second;
    }
}

// The places that differ, each digit under its place, are what the table
// frames and the sentence names.
TEST(AbweichendeStellen, AreThePlacesWhereTheDigitsUnderThemDiffer)
{
    const std::vector<std::pair<std::pair<std::string, std::string>, std::vector<std::size_t>>> faelle = {
        {{"45", "45"}, {}},
        {{"54", "45"}, {0, 1}},
        {{"900", "90"}, {1, 2}},
        {{"19", "109"}, {1, 2}},
        {{"1105", "115"}, {1, 3}},
        {{"220543", "220"}, {0, 1, 2, 3, 4, 5}},
        {{"220220", "220"}, {3, 4, 5}},
        {{"6000000", "6000"}, {3, 4, 5, 6}},
        {{"90000800", "90800"}, {4, 5, 6, 7}},
        {{"45", ""}, {0, 1}},
        // Only the places the table heads.
        {{"1" + std::string(19, '0'), "1" + std::string(18, '0')}, {}},
        {{"2" + std::string(17, '0'), "1" + std::string(19, '0')}, {17}},
    };
    for (const auto& [zahlen, stellen] : faelle) {
        EXPECT_EQ(lesoplan::abweichendeStellen(zahlen.first, zahlen.second), stellen)
            << zahlen.first << " answered " << zahlen.second;
    }
}

// Where digits came out of their places, the sentence names the places the
// table frames: those left out or put in, and the ones they moved.
TEST(Tafelsatz, NamesThePlacesTheTableFrames)
{
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> faelle = {
        {{"220543", "220"},
         "Stelle verschoben: Die Hunderter, Zehner und Einer fehlen: 543. Darum stimmen auch die Hunderttausender, "
         "Zehntausender und Tausender nicht. Schreib jede Ziffer an ihren Platz."},
        // Of two equal groups, the one where the table shows the gap.
        {{"220220", "220"},
         "Stelle verschoben: Die Hunderttausender, Zehntausender und Tausender fehlen: 220. Schreib jede Ziffer an "
         "ihren Platz."},
        {{"6000000", "6000"},
         "Stelle verschoben: Die Hunderttausender, Zehntausender und Tausender fehlen. Darum stimmen auch die "
         "Millionen nicht. Eine leere Stelle bekommt immer eine Null."},
        {{"12000000305", "12305"},
         "Stelle verschoben: Alle Stellen von den Hundertmillionen bis zu den Tausendern fehlen. Darum stimmen auch "
         "die Zehnmilliarden und Milliarden nicht. Eine leere Stelle bekommt immer eine Null."},
        // The thousands' zeros are lost, but the table shows a zero there.
        {{"90000800", "90800"},
         "Stelle verschoben: Dir fehlen 3 Stellen. Darum stimmen alle Stellen von den Zehnmillionen bis zu den "
         "Zehntausendern nicht. Eine leere Stelle bekommt immer eine Null."},
        {{"900", "90"},
         "Null fehlt: Bei den Zehnern fehlt eine Null. Darum stimmen auch die Hunderter nicht. Eine leere Stelle "
         "bekommt immer eine Null."},
        {{"1105", "115"},
         "Null fehlt: Bei den Zehnern fehlt eine Null. Darum stimmen auch die Tausender nicht. Eine leere Stelle "
         "bekommt immer eine Null."},
        {{"190", "19"},
         "Null fehlt: Bei den Einern fehlt eine Null. Darum stimmen auch die Hunderter und Zehner nicht. Eine leere "
         "Stelle bekommt immer eine Null."},
        {{"100005", "105"},
         "Null fehlt: Es fehlen 3 Nullen. Darum stimmen alle Stellen von den Hunderttausendern bis zu den "
         "Hundertern nicht. Eine leere Stelle bekommt immer eine Null."},
    };
    for (const auto& [zahlen, satz] : faelle) {
        EXPECT_EQ(lesoplan::tafelsatz(lesoplan::ziffernBeurteilen(zahlen.first, zahlen.second)), satz)
            << zahlen.first << " answered " << zahlen.second;
    }
}

namespace {

// The places a sentence names, as a child reads them: each place's name,
// and «von den Millionen bis zu den Tausendern» for every place between.
std::vector<std::size_t> genannteStellen(std::string_view satz)
{
    std::vector<std::string> woerter(1);
    for (const char zeichen : satz) {
        const bool buchstabe = (zeichen >= 'A' && zeichen <= 'Z') || (zeichen >= 'a' && zeichen <= 'z') ||
                               static_cast<unsigned char>(zeichen) >= 0x80;
        if (buchstabe) {
            woerter.back() += zeichen;
        } else if (!woerter.back().empty()) {
            woerter.emplace_back();
        }
    }
    static const std::map<std::string, std::size_t, std::less<>> namen = [] {
        std::map<std::string, std::size_t, std::less<>> alle;
        for (std::size_t stelle = 0; stelle < lesoplan::StellenwerteHoechstens; ++stelle) {
            alle.emplace(lesoplan::stellenName(stelle), stelle);
            alle.emplace(lesoplan::stellenName(stelle) + "n", stelle);
        }
        return alle;
    }();
    const auto stelleVon = [](const std::string& wort) -> std::optional<std::size_t> {
        const auto name = namen.find(wort);
        return name != namen.end() ? std::optional(name->second) : std::nullopt;
    };
    std::set<std::size_t> stellen;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (woerter[i] == "von" && i + 6 < woerter.size() && woerter[i + 3] == "bis" && woerter[i + 4] == "zu") {
            const auto oben = stelleVon(woerter[i + 2]);
            const auto unten = stelleVon(woerter[i + 6]);
            if (oben && unten) {
                for (std::size_t stelle = std::min(*oben, *unten); stelle <= std::max(*oben, *unten); ++stelle) {
                    stellen.insert(stelle);
                }
                i += 6;
                continue;
            }
        }
        if (const auto stelle = stelleVon(woerter[i])) {
            stellen.insert(*stelle);
        }
    }
    return {stellen.begin(), stellen.end()};
}

// The digits a sentence names as a child names them, «die Vier»; «zwei
// Ziffern» is a count.
std::set<char> genannteZiffern(std::string_view satz)
{
    const std::vector<std::string_view> namen = {"Null", "Eins",  "Zwei",   "Drei", "Vier",
                                                 "Fünf", "Sechs", "Sieben", "Acht", "Neun"};
    std::set<char> ziffern;
    for (std::size_t ziffer = 0; ziffer < namen.size(); ++ziffer) {
        const std::string wort = "die " + std::string(namen[ziffer]);
        for (std::size_t an = satz.find(wort); an != std::string_view::npos; an = satz.find(wort, an + 1)) {
            const std::size_t ende = an + wort.size();
            if (ende == satz.size() || satz[ende] == ' ' || satz[ende] == '.' || satz[ende] == ',') {
                ziffern.insert(static_cast<char>('0' + ziffer));
            }
        }
    }
    return ziffern;
}

// Two digits swapped far apart, a zero taken to another place, and a swap
// of neighbours with another swap or with a zero left out or put in, each
// handed to `mit`.
template <typename Mit>
void vertauschtOderVerschoben(const std::string& zahl, const Mit& mit)
{
    for (std::size_t i = 0; i < zahl.size(); ++i) {
        for (std::size_t j = i + 2; j < zahl.size(); ++j) {
            std::string getauscht = zahl;
            std::swap(getauscht[i], getauscht[j]);
            mit(getauscht);
        }
        if (zahl[i] == '0') {
            const std::string ohne = std::string(zahl).erase(i, 1);
            for (std::size_t j = 0; j <= ohne.size(); ++j) {
                mit(std::string(ohne).insert(j, 1, '0'));
            }
        }
    }
    for (std::size_t i = 0; i + 1 < zahl.size(); ++i) {
        std::string gedreht = zahl;
        std::swap(gedreht[i], gedreht[i + 1]);
        for (std::size_t j = i + 2; j + 1 < zahl.size(); ++j) {
            std::string zweimal = gedreht;
            std::swap(zweimal[j], zweimal[j + 1]);
            mit(zweimal);
        }
        for (std::size_t j = 0; j <= gedreht.size(); ++j) {
            mit(std::string(gedreht).insert(j, 1, '0'));
            if (j < gedreht.size() && gedreht[j] == '0') {
                mit(std::string(gedreht).erase(j, 1));
            }
        }
    }
}

// The slips a pupil makes in writing `zahl`, each of one kind.
std::vector<std::string> verschrieben(const std::string& zahl)
{
    std::vector<std::string> antworten;
    const auto mit = [&](std::string antwort) {
        if (!antwort.empty() && antwort != zahl) {
            antworten.push_back(std::move(antwort));
        }
    };
    for (std::size_t i = 0; i <= zahl.size(); ++i) {
        // A zero left out and one put in.
        if (i < zahl.size() && zahl[i] == '0') {
            mit(std::string(zahl).erase(i, 1));
        }
        mit(std::string(zahl).insert(i, 1, '0'));
        // Two neighbours swapped, one digit wrong.
        if (i + 1 < zahl.size()) {
            std::string gedreht = zahl;
            std::swap(gedreht[i], gedreht[i + 1]);
            mit(gedreht);
        }
        if (i < zahl.size()) {
            for (const int um : {1, 5}) {
                std::string falsch = zahl;
                falsch[i] = static_cast<char>('0' + (zahl[i] - '0' + um) % 10);
                mit(falsch);
            }
        }
    }
    vertauschtOderVerschoben(zahl, mit);
    // A group left out, doubled, or a group of zeros put in.
    for (std::size_t ende = zahl.size(); ende > 0; ende = ende > 3 ? ende - 3 : 0) {
        const std::size_t anfang = ende > 3 ? ende - 3 : 0;
        const std::string gruppe = zahl.substr(anfang, ende - anfang);
        mit(std::string(zahl).erase(anfang, ende - anfang));
        mit(std::string(zahl).insert(anfang, gruppe));
        mit(std::string(zahl).insert(ende, "000"));
    }
    return antworten;
}

// Whether the sentence on the slip from `zahl` to `antwort` names what the
// table frames, as the test below says for each kind.
bool nenntDieTafel(const std::string& zahl, const std::string& antwort, const lesoplan::Urteil& urteil,
                   const std::string& satz)
{
    const std::vector<std::size_t> gerahmt = lesoplan::abweichendeStellen(zahl, antwort);
    const std::vector<std::size_t> genannt = genannteStellen(satz);
    const auto ziffernAn = [&zahl](const std::vector<std::size_t>& stellen) {
        std::set<char> ziffern;
        for (const std::size_t stelle : stellen) {
            ziffern.insert(lesoplan::zifferAnStelle(zahl, stelle));
        }
        return ziffern;
    };
    switch (urteil.ziffern.art) {
    case Ziffernfehler::Keiner:
        return false;
    case Ziffernfehler::Zahlendreher: {
        const std::set<char> ziffern = genannteZiffern(satz);
        return genannt.empty() && (ziffern.empty() || ziffern == ziffernAn(gerahmt));
    }
    case Ziffernfehler::ZweiFehler: {
        // Two swaps name their places, a swap with zeros its digits.
        const std::set<char> getauscht = ziffernAn(urteil.ziffern.getauscht);
        const std::set<char> ziffern = genannteZiffern(satz);
        return genannt == gerahmt && getauscht.size() == 2 &&
               (zahl.size() == antwort.size() ? ziffern.empty() : ziffern == getauscht);
    }
    case Ziffernfehler::Buchstaben:
    case Ziffernfehler::AndereZahl:
        return genannt.empty();
    case Ziffernfehler::NullFehlt:
    case Ziffernfehler::NullZuViel:
    case Ziffernfehler::StelleVerschoben:
    case Ziffernfehler::ZifferFalsch:
    case Ziffernfehler::ZiffernVertauscht:
    case Ziffernfehler::NullVerschoben:
        return genannt == gerahmt;
    }
    return false;
}

} // namespace

// Every slip of one kind in the tasks up to six digits: all up to four, and
// of those of five and six digits the ones of zeros, ones and fives, whose
// equal neighbours make digits agree by chance after a shift, and every
// 29th of the others. The places the sentence names are the places the table
// frames; a Zahlendreher names the two digits in them instead, «zwei Fehler»
// the places and, with zeros, the two digits that swapped, and «andere Zahl» names
// none. Every 13th slip typed with a word after it is «Buchstaben», which names
// no place either: the table then shows only the digits typed.
TEST(Tafelsatz, AlwaysNamesWhatTheTableFrames)
{
    std::vector<std::string> aufgaben;
    for (int zahl = 1; zahl < 10000; ++zahl) {
        aufgaben.push_back(std::to_string(zahl));
    }
    for (int zahl = 10000; zahl < 1000000; ++zahl) {
        const std::string ziffern = std::to_string(zahl);
        if (zahl % 29 == 0 || ziffern.find_first_not_of("015") == std::string::npos) {
            aufgaben.push_back(ziffern);
        }
    }
    std::map<Ziffernfehler, std::size_t> gesehen;
    std::size_t fehler = 0;
    std::size_t mitWort = 0;
    for (const std::string& zahl : aufgaben) {
        for (const std::string& antwort : verschrieben(zahl)) {
            std::vector<std::string> getippte = {antwort};
            if (++mitWort % 13 == 0) {
                getippte.push_back(antwort + " Tausend");
            }
            for (const std::string& getippt : getippte) {
                const lesoplan::Urteil urteil = lesoplan::ziffernantwortBeurteilen(zahl, getippt);
                const std::string satz = lesoplan::tafelsatz(urteil);
                ++gesehen[urteil.ziffern.art];
                bool stimmt = nenntDieTafel(zahl, antwort, urteil, satz);
                // The word after the digits is told as such, and only then.
                stimmt = stimmt && (getippt == antwort) == (urteil.ziffern.art != Ziffernfehler::Buchstaben);
                if (!stimmt && ++fehler <= 10) {
                    ADD_FAILURE() << zahl << " answered " << getippt << ": «" << satz << "»";
                }
            }
        }
    }
    EXPECT_EQ(fehler, 0U);
    for (const Ziffernfehler art :
         {Ziffernfehler::Zahlendreher, Ziffernfehler::NullFehlt, Ziffernfehler::NullZuViel,
          Ziffernfehler::StelleVerschoben, Ziffernfehler::ZifferFalsch, Ziffernfehler::ZiffernVertauscht,
          Ziffernfehler::NullVerschoben, Ziffernfehler::ZweiFehler, Ziffernfehler::Buchstaben}) {
        EXPECT_GT(gesehen[art], 1000U) << fehlerartName(art);
    }
}
