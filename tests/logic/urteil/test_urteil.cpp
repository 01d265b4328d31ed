// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict as data: which kind of mistake, where, and what of it the
// exercises hand on, apart from the sentences made from it.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "KurzText.h"
#include "Meldungen.h"
#include "Schreibbewertung.h"
#include "Skriptzufall.h"
#include "Spiel.h"
#include "Urteil.h"
#include "Ziffern.h"

using lesoplan::Fehlerart;
using lesoplan::Merkmal;
using lesoplan::Urteil;

// The kinds and places themselves are the comparison's (test_ziffernfehler);
// here what the verdict keeps of them.
TEST(Ziffernurteil, KeepsBothDigitStringsAndTheKind)
{
    const Urteil richtig = lesoplan::ziffernBeurteilen("12000305", "12000305");
    EXPECT_TRUE(richtig.richtig);
    EXPECT_TRUE(static_cast<bool>(richtig));
    EXPECT_EQ(richtig.art, Fehlerart::Keiner);
    EXPECT_EQ(lesoplan::fehlerartName(richtig), "");

    const Urteil dreher = lesoplan::ziffernBeurteilen("34", "43");
    EXPECT_FALSE(dreher.richtig);
    EXPECT_FALSE(static_cast<bool>(dreher));
    EXPECT_EQ(dreher.art, Fehlerart::FalscheZahl);
    EXPECT_EQ(dreher.erwartet, "34");
    EXPECT_EQ(dreher.gegeben, "43");
    EXPECT_EQ(dreher.ziffern.art, lesoplan::Ziffernfehler::Zahlendreher);
    EXPECT_EQ(dreher.ziffern.stellen, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(lesoplan::fehlerartName(dreher), "Zahlendreher");

    const Urteil leer = lesoplan::ziffernBeurteilen("34", "");
    EXPECT_EQ(leer.art, Fehlerart::FalscheZahl);
    EXPECT_EQ(lesoplan::fehlerartName(leer), "andere Zahl");
}

namespace {

struct Wortfall {
    const char* name;
    const char* zahl;
    lesoplan::Wortschreibung schreibweise;
    const char* antwort;
    Fehlerart art;
    lesoplan::Ziffernfehler ziffern;
    std::optional<Merkmal> merkmal;
    // The character the mistake is at, counted from 0; none where the
    // words give no place.
    std::optional<std::size_t> zeichen;
};

void PrintTo(const Wortfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Worturteil : public testing::TestWithParam<Wortfall> {};

constexpr auto Lesoplan = lesoplan::Wortschreibung::Lesoplan;
constexpr auto Duden = lesoplan::Wortschreibung::Duden;
constexpr auto Keiner = lesoplan::Ziffernfehler::Keiner;

} // namespace

TEST_P(Worturteil, KeepsWhatTheReaderFoundApartFromItsSentence)
{
    const Wortfall& fall = GetParam();
    const Urteil urteil = lesoplan::zahlwortBewerten(fall.antwort, lesoplan::KurzText(fall.zahl), fall.schreibweise);
    EXPECT_EQ(urteil.art, fall.art);
    EXPECT_EQ(urteil.ziffern.art, fall.ziffern);
    EXPECT_EQ(urteil.merkmal, fall.merkmal);
    EXPECT_EQ(urteil.stelle.has_value(), fall.zeichen.has_value());
    if (urteil.stelle && fall.zeichen) {
        EXPECT_EQ(urteil.stelle->zeichen, *fall.zeichen);
    }
    EXPECT_EQ(urteil.schreibweise, fall.schreibweise);
    EXPECT_EQ(urteil.erwartet, lesoplan::NurZiffern(lesoplan::KurzText(fall.zahl)).alsUtf8());
    // Each kind has its name for a teacher, a right answer none.
    EXPECT_EQ(lesoplan::fehlerartName(urteil).empty(), urteil.richtig);
    EXPECT_EQ(lesoplan::urteilstext(urteil).empty(), urteil.richtig);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Urteil, Worturteil, testing::Values(
    Wortfall{"Right", "12 000 305", Lesoplan, "zwölf Millionen dreihundertfünf", Fehlerart::Keiner, Keiner, {}, {}},
    Wortfall{"Digits", "12 000 305", Lesoplan, "12000305", Fehlerart::InZiffern, Keiner, {}, {}},
    Wortfall{"NoNumberWord", "30", Lesoplan, "dreizig", Fehlerart::KeinZahlwort, Keiner, {}, 4},
    Wortfall{"Swapped", "34", Lesoplan, "dreiundvierzig", Fehlerart::FalscheZahl, lesoplan::Ziffernfehler::Zahlendreher,
             {}, {}},
    Wortfall{"GroupMissing", "12 000 305", Lesoplan, "zwölftausenddreihundertfünf", Fehlerart::FalscheZahl,
             lesoplan::Ziffernfehler::StelleVerschoben, {}, {}},
    Wortfall{"PowerWordSmall", "12 000 305", Lesoplan, "zwölf millionen dreihundertfünf", Fehlerart::Schreibweise,
             Keiner, Merkmal::StufenwortKlein, 6},
    Wortfall{"Grammar", "2 000 000", Lesoplan, "zwei Million", Fehlerart::Grammatik, Keiner, {}, 5},
    Wortfall{"GamesFormInTheDuden", "40 705", Duden, "vierzigtausend siebenhundertfünf", Fehlerart::Schreibweise,
             Keiner, Merkmal::LeerzeichenNachTausend, 14},
    Wortfall{"GamesFormInTheGame", "40 705", Lesoplan, "vierzigtausend siebenhundertfünf", Fehlerart::Keiner, Keiner, {},
             {}}
));
// clang-format on

// An answer in digits as typed: only its digits count, so separators and
// even letters between right digits leave it right, as the game has always
// said; a wrong one with letters in it was written in words.
TEST(Ziffernantwort, LettersInAWrongAnswerAreToldAsSuch)
{
    struct Fall {
        std::string erwartet;
        std::string getippt;
        bool richtig;
        lesoplan::Ziffernfehler art;
        std::string gegeben;
    };
    using lesoplan::Ziffernfehler;
    const std::vector<Fall> faelle = {
        {"12000305", "12.000.305", true, Ziffernfehler::Keiner, "12000305"},
        {"12000305", " 12 000 305 ", true, Ziffernfehler::Keiner, "12000305"},
        // The no-break and the narrow no-break space are blanks too.
        {"12000305", "12\u00A0000\u202F305", true, Ziffernfehler::Keiner, "12000305"},
        {"12000305", "12x000x305", true, Ziffernfehler::Keiner, "12000305"},
        {"12", "zwölf", false, Ziffernfehler::Buchstaben, ""},
        {"12", "ZWÖLF", false, Ziffernfehler::Buchstaben, ""},
        {"12000", "12 tausend", false, Ziffernfehler::Buchstaben, "12"},
        {"30", "3ß", false, Ziffernfehler::Buchstaben, "3"},
        {"45", "élf", false, Ziffernfehler::Buchstaben, ""},
        // No letter: the digits' own kind, and nothing typed is another number.
        {"12000", "12\u00A0001", false, Ziffernfehler::ZifferFalsch, "12001"},
        {"45", "5×4", false, Ziffernfehler::Zahlendreher, "54"},
        {"45", "", false, Ziffernfehler::AndereZahl, ""},
        {"45", "-", false, Ziffernfehler::AndereZahl, ""},
    };
    for (const Fall& fall : faelle) {
        const Urteil urteil = lesoplan::ziffernantwortBeurteilen(fall.erwartet, fall.getippt);
        EXPECT_EQ(urteil.richtig, fall.richtig) << fall.getippt;
        EXPECT_EQ(urteil.art, fall.richtig ? Fehlerart::Keiner : Fehlerart::FalscheZahl) << fall.getippt;
        EXPECT_EQ(urteil.ziffern.art, fall.art) << fall.getippt;
        EXPECT_EQ(urteil.gegeben, fall.gegeben) << fall.getippt;
        EXPECT_EQ(urteil.erwartet, fall.erwartet) << fall.getippt;
    }
    const Urteil zwoelf = lesoplan::ziffernantwortBeurteilen("12", "zwölf");
    EXPECT_EQ(lesoplan::fehlerartName(zwoelf), "Buchstaben statt Ziffern");
    EXPECT_EQ(lesoplan::tafelsatz(zwoelf), "Du hast Buchstaben geschrieben. Schreib die Zahl in Ziffern.");
    EXPECT_EQ(lesoplan::urteilstext(zwoelf), "Du hast Buchstaben geschrieben. Schreib die Zahl in Ziffern.");
}

TEST(Spielurteil, TheDigitExercisesHandOnBothDigitStrings)
{
    // Draws that give 12000305, as the game's rule tables use them.
    lesoplan::Spiel spiel;
    spiel.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}));
    spiel.starten();
    const Urteil falsch = spiel.antworten("12.305");
    EXPECT_FALSE(falsch.richtig);
    EXPECT_EQ(falsch.art, Fehlerart::FalscheZahl);
    EXPECT_EQ(falsch.ziffern.art, lesoplan::Ziffernfehler::StelleVerschoben);
    EXPECT_EQ(falsch.erwartet, "12000305");
    EXPECT_EQ(falsch.gegeben, "12305");
    const Urteil richtig = spiel.antworten(" 12 000 305");
    EXPECT_TRUE(richtig.richtig);
    EXPECT_EQ(richtig.gegeben, "12000305");
}

// The game itself judges what was typed, letters and all.
TEST(Spielurteil, WordsTypedInTheReadingGameAreToldAsSuch)
{
    lesoplan::Spiel spiel;
    spiel.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}));
    spiel.starten();
    const Urteil worte = spiel.antworten("zwölf Millionen 305");
    EXPECT_FALSE(worte.richtig);
    EXPECT_EQ(worte.ziffern.art, lesoplan::Ziffernfehler::Buchstaben);
    EXPECT_EQ(worte.gegeben, "305");
}
