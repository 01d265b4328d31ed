// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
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
        {"354", "453", Ziffernfehler::AndereZahl, {}},
        {"4 354", "3 445", Ziffernfehler::AndereZahl, {}},
    });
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
        {"1 005", "1 500", Ziffernfehler::AndereZahl, {}},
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
        {{"109", "19"}, "Null fehlt: Bei den Zehnern fehlt eine Null. Eine leere Stelle bekommt immer eine Null."},
        {{"1005", "15"}, "Null fehlt: Es fehlen 2 Nullen. Eine leere Stelle bekommt immer eine Null."},
        {{"19", "109"},
         "Null zu viel: Du hast eine Null zu viel geschrieben. Schreib nur für leere Stellen eine Null."},
        {{"134", "10034"},
         "Null zu viel: Du hast 2 Nullen zu viel geschrieben. Schreib nur für leere Stellen eine Null."},
        {{"12000305", "12305"}, "Stelle verschoben: Die Tausender fehlen. Sind sie leer, schreibst du drei Nullen."},
        {{"12345678", "12678"}, "Stelle verschoben: Die Tausender fehlen. Schreib jede Ziffer an ihren Platz."},
        {{"5123000123", "5000123"}, "Stelle verschoben: Die Millionen fehlen. Schreib jede Ziffer an ihren Platz."},
        {{"45123", "123"}, "Stelle verschoben: Dir fehlen 2 Stellen. Schreib jede Ziffer an ihren Platz."},
        {{"12305", "12000305"}, "Stelle verschoben: Du hast 3 Stellen zu viel. Schau, wie viele Stellen die Zahl hat."},
        {{"12000305", "12000355"}, "Ziffer falsch: Bei den Zehnern gehört eine Null hin."},
        {{"45", "67"}, "Das ist eine andere Zahl. Schreib jede Ziffer an ihren Platz in der Tafel."},
        {{"45", ""}, "Das ist eine andere Zahl. Schreib jede Ziffer an ihren Platz in der Tafel."},
        {{"45", "45"}, ""},
    };
    for (const auto& [zahlen, satz] : faelle) {
        EXPECT_EQ(lesoplan::tafelsatz(lesoplan::ziffernBeurteilen(zahlen.first, zahlen.second)), satz)
            << zahlen.first << " answered " << zahlen.second;
    }
}
