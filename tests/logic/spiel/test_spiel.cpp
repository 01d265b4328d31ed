// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's rules without a window: from a state, an action leads to a
// state, the scores and what the window is to show.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Einstellungen.h"
#include "Skriptzufall.h"
#include "Spiel.h"
#include "Zufallsgenerator.h"

using lesoplan::Bild;
using lesoplan::Phase;
using lesoplan::Spiel;
using lesoplan::Uebung;

namespace {

// Draws that give 12000305: length 3 + 3 + 2, zero budget 4, first digit 1,
// then 2, 3 and 5 at places 2, 6 and 8.
const std::vector<int> Aufgabe12000305 = {3, 3, 4, 0, 0, 1, 4, 2, 6, 4};
// ... and 40705: length 1 + 2 + 2, budget 2, first digit 4, 7 at 3, 5 at 5.
const std::vector<int> Aufgabe40705 = {1, 2, 2, 3, 1, 6, 3, 4};

std::vector<int> hintereinander(std::initializer_list<std::vector<int>> teile)
{
    std::vector<int> alle;
    for (const std::vector<int>& teil : teile) {
        alle.insert(alle.end(), teil.begin(), teil.end());
    }
    return alle;
}

// Everything of the game that a window shows or that decides what comes next.
struct Zustand {
    Phase phase = Phase::Frage;
    std::string zahl;
    std::vector<std::string> worte;
    std::int64_t richtig = 0;
    std::int64_t falsch = 0;
    Bild bild = Bild::Keines;
    bool ok = false;
    bool naechste = false;
    bool loesungSichtbar = false;
    bool loesungMoeglich = true;
    std::string ergebnis;
    std::string richtigText;
    std::string falschText = " ";

    bool operator==(const Zustand&) const = default;
};

Zustand zustand(const Spiel& spiel)
{
    Zustand z;
    z.phase = spiel.phase();
    z.zahl = spiel.zahl().alsUtf8();
    z.worte = spiel.worte();
    z.richtig = spiel.anzahlRichtig();
    z.falsch = spiel.anzahlFalsch();
    z.bild = spiel.bild();
    z.ok = spiel.okMoeglich();
    z.naechste = spiel.naechsteMoeglich();
    z.loesungSichtbar = spiel.loesungSichtbar();
    z.loesungMoeglich = spiel.loesungMoeglich();
    z.ergebnis = spiel.ergebnisText();
    z.richtigText = spiel.richtigText();
    z.falschText = spiel.falschText();
    return z;
}

void PrintTo(const Zustand& z, std::ostream* aus)
{
    constexpr std::array<const char*, 4> phasen = {"Frage", "Richtig", "Falsch", "LoesungGezeigt"};
    constexpr std::array<const char*, 4> bilder = {"Keines", "Frage", "Lachen", "Trauer"};
    *aus << "{phase " << phasen.at(static_cast<std::size_t>(z.phase)) << ", zahl «" << z.zahl << "», worte";
    for (const std::string& zeile : z.worte) {
        *aus << " «" << zeile << "»";
    }
    *aus << ", richtig " << z.richtig << ", falsch " << z.falsch << ", bild "
         << bilder.at(static_cast<std::size_t>(z.bild)) << ", ok " << z.ok << ", nächste " << z.naechste
         << ", lösung sichtbar " << z.loesungSichtbar << " möglich " << z.loesungMoeglich << ", ergebnis «"
         << z.ergebnis << "», «" << z.richtigText << "», «" << z.falschText << "»}";
}

// The first task on the screen, before anything is typed.
Zustand gestartet()
{
    Zustand z;
    z.zahl = "12 000 305";
    z.worte = {"zwölf Millionen dreihundertfünf"};
    z.bild = Bild::Frage;
    return z;
}

using Schritt = std::function<void(Spiel&)>;

Schritt tippen(std::string text)
{
    return [text = std::move(text)](Spiel& spiel) { spiel.antwortGeaendert(text); };
}

// Typing the answer and pressing Ok.
Schritt antworten(std::string text)
{
    return [text = std::move(text)](Spiel& spiel) {
        spiel.antwortGeaendert(text);
        spiel.antworten(text);
    };
}

// Ok again, with the answer as it stands.
Schritt nochmalOk(std::string text)
{
    return [text = std::move(text)](Spiel& spiel) { spiel.antworten(text); };
}

const Schritt loesungZeigen = [](Spiel& spiel) { spiel.loesungZeigen(); };

// «nächste Zahl»: the answer field is emptied after the new task is drawn.
const Schritt naechsteZahl = [](Spiel& spiel) {
    spiel.neueAufgabe();
    spiel.antwortGeaendert("");
};

struct Fall {
    const char* name;
    std::vector<Schritt> schritte;
    std::function<Zustand()> erwartet;
};

void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Spielregeln : public testing::TestWithParam<Fall> {};

} // namespace

TEST_P(Spielregeln, LeadFromTheStartedGameToTheExpectedState)
{
    Spiel spiel;
    spiel.zufallsquelleSetzen(Skriptzufall(hintereinander({Aufgabe12000305, Aufgabe40705})));
    spiel.starten();
    for (const Schritt& schritt : GetParam().schritte) {
        schritt(spiel);
    }
    EXPECT_EQ(zustand(spiel), GetParam().erwartet());
}

// Only what the task box shows differs between the exercises.
TEST_P(Spielregeln, HoldInTheListeningExerciseAlike)
{
    Spiel spiel;
    spiel.uebungSetzen(Uebung::Hoeren);
    spiel.zufallsquelleSetzen(Skriptzufall(hintereinander({Aufgabe12000305, Aufgabe40705})));
    spiel.starten();
    for (const Schritt& schritt : GetParam().schritte) {
        schritt(spiel);
    }
    EXPECT_EQ(zustand(spiel), GetParam().erwartet());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spiel, Spielregeln, testing::Values(
    Fall{"Start", {}, gestartet},
    Fall{"TypingAllowsOk", {tippen("1")}, [] {
        Zustand z = gestartet();
        z.ok = true;
        return z;
    }},
    Fall{"ABlankIsAnAnswerToo", {tippen(" ")}, [] {
        Zustand z = gestartet();
        z.ok = true;
        return z;
    }},
    Fall{"DeletingTheAnswerForbidsOk", {tippen("1"), tippen("")}, gestartet},
    Fall{"RightAnswerByItsDigitsAlone", {antworten("12.000.305")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::Richtig;
        z.richtig = 1;
        z.bild = Bild::Lachen;
        z.naechste = true;
        z.richtigText = "richtig : 1";
        z.falschText = "falsch : 0";
        return z;
    }},
    Fall{"WrongAnswerOffersTheSolutionAndKeepsOk", {antworten("012000305")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::Falsch;
        z.falsch = 1;
        z.bild = Bild::Trauer;
        z.ok = true;
        z.naechste = true;
        z.loesungSichtbar = true;
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 1";
        return z;
    }},
    Fall{"OkAgainAfterAWrongAnswerCountsAgain", {antworten("1"), nochmalOk("1")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::Falsch;
        z.falsch = 2;
        z.bild = Bild::Trauer;
        z.ok = true;
        z.naechste = true;
        z.loesungSichtbar = true;
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 2";
        return z;
    }},
    Fall{"AChangedRightAnswerCountsOnceMore", {antworten("12000305"), tippen("12000305 "), nochmalOk("12000305 ")},
         [] {
        Zustand z = gestartet();
        z.phase = Phase::Richtig;
        z.richtig = 2;
        z.bild = Bild::Lachen;
        z.naechste = true;
        z.richtigText = "richtig : 2";
        z.falschText = "falsch : 0";
        return z;
    }},
    Fall{"ShowingTheSolutionCountsAsNoAnswer", {antworten("1"), loesungZeigen}, [] {
        Zustand z = gestartet();
        z.phase = Phase::LoesungGezeigt;
        z.falsch = 1;
        z.bild = Bild::Trauer;
        z.ok = true;
        z.naechste = true;
        z.loesungSichtbar = true;
        z.ergebnis = "12 000 305  wäre richtig";
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 1";
        return z;
    }},
    Fall{"TheNextKeyClearsTheSolution", {antworten("1"), loesungZeigen, tippen("12")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::LoesungGezeigt;
        z.falsch = 1;
        z.bild = Bild::Trauer;
        z.ok = true;
        z.naechste = true;
        z.loesungSichtbar = true;
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 1";
        return z;
    }},
    Fall{"RightAfterWrongHidesTheSolutionButLeavesItEnabled", {antworten("1"), antworten("12000305")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::Richtig;
        z.richtig = 1;
        z.falsch = 1;
        z.bild = Bild::Lachen;
        z.naechste = true;
        z.loesungMoeglich = true;
        z.richtigText = "richtig : 1";
        z.falschText = "falsch : 1";
        return z;
    }},
    // Under the right answer shown, Ok on the same answer counts it no more.
    Fall{"OkOnTheSameAnswerUnderTheSolutionCountsNoMore", {antworten("1"), loesungZeigen, nochmalOk("1")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::LoesungGezeigt;
        z.falsch = 1;
        z.bild = Bild::Trauer;
        z.ok = true;
        z.naechste = true;
        z.loesungSichtbar = true;
        z.ergebnis = "12 000 305  wäre richtig";
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 1";
        return z;
    }},
    // ... but another answer is judged, also where the change was not told.
    Fall{"AnotherAnswerUnderTheSolutionCountsAgain", {antworten("1"), loesungZeigen, nochmalOk("12")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::Falsch;
        z.falsch = 2;
        z.bild = Bild::Trauer;
        z.ok = true;
        z.naechste = true;
        z.loesungSichtbar = true;
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 2";
        return z;
    }},
    // ... and a changed answer is judged, the same digits typed anew too.
    Fall{"TheSameDigitsTypedAnewUnderTheSolutionCountAgain",
         {antworten("1"), loesungZeigen, tippen(""), tippen("1"), nochmalOk("1")}, [] {
        Zustand z = gestartet();
        z.phase = Phase::Falsch;
        z.falsch = 2;
        z.bild = Bild::Trauer;
        z.ok = true;
        z.naechste = true;
        z.loesungSichtbar = true;
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 2";
        return z;
    }},
    Fall{"NextNumberKeepsTheScoresAndLocksEverything", {antworten("1"), loesungZeigen, naechsteZahl}, [] {
        Zustand z;
        z.zahl = "40 705";
        z.worte = {"vierzigtausend siebenhundertfünf"};
        z.falsch = 1;
        z.bild = Bild::Frage;
        z.loesungMoeglich = false;
        z.richtigText = "richtig : 0";
        z.falschText = "falsch : 1";
        return z;
    }}),
    [](const testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.name); });
// clang-format on

// Whether the answer standing is the one judged, and whether Ok goes on
// to the next task instead of judging it: only the same answer under the
// right one shown, in every exercise.
TEST(Spiel, OkGoesOnOnlyForTheSameAnswerUnderTheSolution)
{
    struct Fall {
        const char* name;
        std::vector<Schritt> schritte;
        // What the answer field holds then.
        const char* antwort;
        bool beurteilt;
        bool weiter;
    };
    const std::vector<Fall> faelle = {
        {"start", {}, "", false, false},
        {"typed", {tippen("1")}, "1", false, false},
        {"judged", {antworten("1")}, "1", true, false},
        {"judged twice", {antworten("1"), nochmalOk("1")}, "1", true, false},
        {"right", {antworten("12000305")}, "12000305", true, false},
        {"solution shown", {antworten("1"), loesungZeigen}, "1", true, true},
        {"another answer under the solution", {antworten("1"), loesungZeigen}, "12", true, false},
        {"ok under the solution", {antworten("1"), loesungZeigen, nochmalOk("1")}, "1", true, true},
        {"changed under the solution", {antworten("1"), loesungZeigen, tippen("12")}, "12", false, false},
        {"changed back under the solution",
         {antworten("1"), loesungZeigen, tippen(""), tippen("1")},
         "1",
         false,
         false},
        {"changed and judged", {antworten("1"), loesungZeigen, tippen("12"), nochmalOk("12")}, "12", true, false},
        {"next number", {antworten("1"), loesungZeigen, naechsteZahl}, "", false, false},
        {"next number, no answer yet", {antworten("1"), naechsteZahl, loesungZeigen}, "", false, false},
    };
    for (const Uebung uebung : {Uebung::Lesen, Uebung::Hoeren, Uebung::Schreiben}) {
        for (const Fall& fall : faelle) {
            Spiel spiel;
            spiel.uebungSetzen(uebung);
            spiel.zufallsquelleSetzen(Skriptzufall(hintereinander({Aufgabe12000305, Aufgabe40705})));
            spiel.starten();
            for (const Schritt& schritt : fall.schritte) {
                schritt(spiel);
            }
            EXPECT_EQ(spiel.antwortBeurteilt(), fall.beurteilt) << fall.name << ", " << uebung.name();
            EXPECT_EQ(spiel.okGehtWeiter(fall.antwort), fall.weiter) << fall.name << ", " << uebung.name();
        }
    }
}

// When the first activation is cut short by an unreadable settings file,
// no task is drawn, and the empty task's digits are the empty text.
TEST(Spiel, WithoutATaskOnlyAnAnswerWithoutDigitsIsRight)
{
    struct Antwort {
        const char* text;
        bool richtig;
    };
    for (const Antwort antwort : {Antwort{"abc", true}, Antwort{" ", true}, Antwort{"0", false}}) {
        Spiel spiel;
        spiel.zufallsquelleSetzen(Skriptzufall({}));
        EXPECT_EQ(spiel.zahl().alsUtf8(), "");
        EXPECT_TRUE(spiel.worte().empty());
        EXPECT_EQ(spiel.antworten(antwort.text).richtig, antwort.richtig) << antwort.text;
        EXPECT_EQ(spiel.bild(), antwort.richtig ? Bild::Lachen : Bild::Trauer);
    }
}

TEST(Spiel, StartingAgainSetsTheScoresToZeroButNotTheirLabels)
{
    Spiel spiel;
    spiel.zufallsquelleSetzen(Skriptzufall(Aufgabe12000305, true));
    spiel.antworten("7");
    spiel.starten();
    EXPECT_EQ(spiel.anzahlFalsch(), 0);
    EXPECT_EQ(spiel.falschText(), "falsch : 1");
}

// A «nächste Zahl» that runs while a task is being drawn draws and shows a
// task of its own; the outer drawing then takes every place it draws, even
// a taken one, and its task and only its words remain.
TEST(Spiel, ANestedNextNumberDuringTheDrawingLeavesTheOuterTask)
{
    // The outer task: 4 digits, budget 1, first digit 9, place 2; then the
    // nested 12000305 whole; then the outer's digit 5, place 2 again (taken,
    // yet accepted) and the digit 6 over the 5.
    const std::vector<int> skript = hintereinander({{1, 1, 1, 8, 0}, Aufgabe12000305, {4, 0, 5}});
    int verteilt = 0;
    Spiel* laufendes = nullptr;
    std::vector<std::string> geschachtelt;
    Spiel spiel([&] {
        if (verteilt++ == 0) {
            laufendes->neueAufgabe();
            geschachtelt.push_back(laufendes->zahl().alsUtf8());
        }
    });
    laufendes = &spiel;
    const Skriptzufall zufall(skript);
    spiel.zufallsquelleSetzen(zufall);

    spiel.neueAufgabe();

    EXPECT_EQ(geschachtelt, std::vector<std::string>{"12 000 305"});
    EXPECT_EQ(spiel.zahl().alsUtf8(), "9 600");
    ASSERT_EQ(spiel.worte().size(), 1U);
    EXPECT_EQ(spiel.worte()[0], "neuntausend sechshundert");
    EXPECT_EQ(spiel.phase(), Phase::Frage);
    EXPECT_EQ(verteilt, 2 + 3); // one try for each outer placement, three nested
    EXPECT_TRUE(zufall.aufgebraucht());
}

TEST(Spiel, AScriptThatDoesNotFitTheDrawingFailsInsteadOfBendingIt)
{
    Spiel zuGross;
    zuGross.zufallsquelleSetzen(Skriptzufall({6}));
    EXPECT_THROW(zuGross.neueAufgabe(), std::logic_error);

    Spiel zuKurz;
    zuKurz.zufallsquelleSetzen(Skriptzufall({3, 3}));
    EXPECT_THROW(zuKurz.neueAufgabe(), std::logic_error);
}

// What a teacher set in the settings file: the digits and the spelling.
TEST(Spiel, TasksKeepToTheDigitsATeacherSet)
{
    Spiel spiel;
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(20261222U);
    spiel.zufallsquelleSetzen([&zufall](int grenze) { return zufall(grenze); });
    lesoplan::Einstellungen einstellungen;
    einstellungen.stellen = lesoplan::Stellenbereich{3, 5};
    spiel.einstellen(einstellungen);
    std::array<int, 19> laengen{};
    for (int i = 0; i < 3000; ++i) {
        spiel.neueAufgabe();
        std::string ziffern = spiel.zahl().alsUtf8();
        std::erase(ziffern, ' ');
        ASSERT_GE(ziffern.size(), 3U) << ziffern;
        ASSERT_LE(ziffern.size(), 5U) << ziffern;
        ++laengen.at(ziffern.size());
    }
    for (const std::size_t n : {3U, 4U, 5U}) {
        EXPECT_GT(laengen.at(n), 800) << n << " digits";
    }
}

// The game's words are UTF-8, the writers' Windows-1252.
TEST(Spiel, BothSpellingsShowTheirUmlautsInUtf8)
{
    for (const lesoplan::Wortschreibung schreibweise :
         {lesoplan::Wortschreibung::Lesoplan, lesoplan::Wortschreibung::Duden}) {
        Spiel spiel;
        // 2 digits, no budget, first digit 1, then 2 at the second place.
        spiel.zufallsquelleSetzen(Skriptzufall({0, 0, 0, 0, 0, 1}));
        lesoplan::Einstellungen einstellungen;
        einstellungen.schreibweise = schreibweise;
        spiel.einstellen(einstellungen);
        spiel.starten();
        EXPECT_EQ(spiel.zahl().alsUtf8(), "12");
        EXPECT_EQ(spiel.worte(), std::vector<std::string>{"zwölf"});
    }
}

TEST(Spiel, TheStandardSpellingShowsTheWordsAsOneWord)
{
    struct Fall {
        lesoplan::Wortschreibung schreibweise;
        std::vector<std::string> worte;
    };
    for (const Fall& fall : {Fall{lesoplan::Wortschreibung::Lesoplan, {"einhunderteinstausend "}},
                             Fall{lesoplan::Wortschreibung::Duden, {"einhunderteintausend"}}}) {
        Spiel spiel;
        // 6 digits, budget 4, first digit 1, then 1 at the third place.
        spiel.zufallsquelleSetzen(Skriptzufall({2, 2, 4, 0, 1, 0}));
        lesoplan::Einstellungen einstellungen;
        einstellungen.schreibweise = fall.schreibweise;
        spiel.einstellen(einstellungen);
        spiel.starten();
        EXPECT_EQ(spiel.zahl().alsUtf8(), "101 000");
        EXPECT_EQ(spiel.worte(), fall.worte);
        EXPECT_TRUE(spiel.antworten("101000"));
    }
}

// Where a teacher chose the game's own spelling, the voice says the words
// the box shows, in every exercise; otherwise the standard spelling.
TEST(Spiel, AChosenSpellingOfTheGameIsSaidAsItIsShown)
{
    using lesoplan::Uebung;
    using lesoplan::Wortschreibung;
    struct Fall {
        Uebung uebung;
        std::optional<Wortschreibung> gewaehlt;
        const char* gesagt;
        const char* fuersOhr;
    };
    for (const Fall& fall : {
             Fall{Uebung::Hoeren, Wortschreibung::Lesoplan, "einhunderteinstausend", "ein-hundert-eins-tausend"},
             Fall{Uebung::Schreiben, Wortschreibung::Lesoplan, "einhunderteinstausend", "ein-hundert-eins-tausend"},
             Fall{Uebung::Lesen, Wortschreibung::Lesoplan, "einhunderteinstausend", "ein-hundert-eins-tausend"},
             Fall{Uebung::Hoeren, std::nullopt, "einhunderteintausend", "ein-hundert-ein-tausend"},
             Fall{Uebung::Hoeren, Wortschreibung::Duden, "einhunderteintausend", "ein-hundert-ein-tausend"},
             Fall{Uebung::Lesen, std::nullopt, "einhunderteintausend", "ein-hundert-ein-tausend"},
         }) {
        Spiel partie;
        // 6 digits, budget 4, first digit 1, a 1 at place 3: 101 000.
        partie.zufallsquelleSetzen(Skriptzufall({2, 2, 4, 0, 1, 0}));
        lesoplan::Einstellungen einstellungen;
        einstellungen.uebung = fall.uebung;
        einstellungen.schreibweise = fall.gewaehlt;
        partie.einstellen(einstellungen);
        partie.starten();
        ASSERT_EQ(partie.zahl().alsUtf8(), "101 000");
        EXPECT_EQ(partie.vorleseText(), fall.gesagt) << fall.uebung.name();
        const std::vector<lesoplan::Satz> saetze = partie.vortrag(false);
        ASSERT_EQ(saetze.size(), 1U);
        EXPECT_EQ(saetze.front().text, fall.fuersOhr) << fall.uebung.name();
    }
    // Lines and blanks of the box become single blanks.
    Spiel partie;
    partie.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}));
    lesoplan::Einstellungen einstellungen;
    einstellungen.uebung = Uebung::Hoeren;
    einstellungen.schreibweise = Wortschreibung::Lesoplan;
    partie.einstellen(einstellungen);
    partie.starten();
    EXPECT_EQ(partie.vorleseText(), "zwölf Millionen dreihundertfünf");
}

// Where no spelling was chosen, the exercises that say or ask for the
// words use the Duden's, as a teacher marks them; the reading game keeps
// its own. A chosen spelling counts in every exercise.
TEST(Spiel, EachExerciseShowsItsOwnSpellingUnlessOneIsChosen)
{
    using lesoplan::Uebung;
    using lesoplan::Wortschreibung;
    struct Fall {
        Uebung uebung;
        std::optional<Wortschreibung> gewaehlt;
        std::vector<std::string> worte;
    };
    const std::vector<std::string> spiel = {"einhunderteinstausend "};
    const std::vector<std::string> duden = {"einhunderteintausend"};
    for (const Fall& fall : {
             Fall{Uebung::Lesen, std::nullopt, spiel},
             Fall{Uebung::Hoeren, std::nullopt, duden},
             Fall{Uebung::Schreiben, std::nullopt, duden},
             Fall{Uebung::Lesen, Wortschreibung::Duden, duden},
             Fall{Uebung::Hoeren, Wortschreibung::Lesoplan, spiel},
             Fall{Uebung::Schreiben, Wortschreibung::Lesoplan, spiel},
         }) {
        Spiel partie;
        partie.zufallsquelleSetzen(Skriptzufall({2, 2, 4, 0, 1, 0}));
        lesoplan::Einstellungen einstellungen;
        einstellungen.uebung = fall.uebung;
        einstellungen.schreibweise = fall.gewaehlt;
        partie.einstellen(einstellungen);
        partie.starten();
        EXPECT_EQ(partie.worte(), fall.worte) << fall.uebung.name();
        // What is judged is what is shown.
        EXPECT_EQ(partie.einstellungen().schreibweise,
                  fall.worte == duden ? Wortschreibung::Duden : Wortschreibung::Lesoplan);
    }
}

namespace {

const std::vector<std::string> Hoerhinweis = {"Hör gut zu! Die Zahl wird dir vorgesprochen.",
                                              "Mit F5 hörst du sie noch einmal."};
const std::vector<std::string> Worte12000305 = {"zwölf Millionen dreihundertfünf"};

struct Aufgabenbox {
    const char* name;
    std::vector<Schritt> schritte;
    // What the task box shows in the reading and in the listening exercise.
    std::vector<std::string> lesen;
    std::vector<std::string> hoeren;
};

void PrintTo(const Aufgabenbox& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Aufgabenboxen : public testing::TestWithParam<Aufgabenbox> {};

} // namespace

// The listening exercise keeps the words to itself until the pupil asks
// for the right answer; the next task hides them again.
TEST_P(Aufgabenboxen, ShowTheWordsOrThePrompt)
{
    for (const Uebung uebung : {Uebung::Lesen, Uebung::Hoeren}) {
        Spiel spiel;
        spiel.uebungSetzen(uebung);
        spiel.zufallsquelleSetzen(Skriptzufall(hintereinander({Aufgabe12000305, Aufgabe40705})));
        spiel.starten();
        for (const Schritt& schritt : GetParam().schritte) {
            schritt(spiel);
        }
        EXPECT_EQ(spiel.aufgabenZeilen(), uebung == Uebung::Lesen ? GetParam().lesen : GetParam().hoeren)
            << (uebung == Uebung::Lesen ? "lesen" : "hören");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spiel, Aufgabenboxen, testing::Values(
    Aufgabenbox{"Start", {}, Worte12000305, Hoerhinweis},
    Aufgabenbox{"WrongAnswer", {antworten("1")}, Worte12000305, Hoerhinweis},
    Aufgabenbox{"RightAnswer", {antworten("12000305")}, Worte12000305, Hoerhinweis},
    Aufgabenbox{"SolutionShown", {antworten("1"), loesungZeigen}, Worte12000305, Worte12000305},
    Aufgabenbox{"TypingAfterTheSolution", {antworten("1"), loesungZeigen, tippen("12"), nochmalOk("12")},
                Worte12000305, Worte12000305},
    Aufgabenbox{"NextNumberAfterTheSolution", {antworten("1"), loesungZeigen, naechsteZahl},
                {"vierzigtausend siebenhundertfünf"}, Hoerhinweis},
    Aufgabenbox{"BackToReadingMidTask", {[](Spiel& spiel) { spiel.uebungSetzen(Uebung::Lesen); }},
                Worte12000305, Worte12000305}),
    [](const testing::TestParamInfo<Aufgabenbox>& fall) { return std::string(fall.param.name); });
// clang-format on

TEST(Spiel, WithoutATaskTheListeningExerciseShowsAndSaysNothing)
{
    Spiel spiel;
    spiel.uebungSetzen(Uebung::Hoeren);
    EXPECT_TRUE(spiel.aufgabenZeilen().empty());
    EXPECT_EQ(spiel.vorleseText(), "");
}

// A voice gets the task in the standard spelling, in one line, with single
// blanks between words and none at the ends, in either exercise.
TEST(Spiel, TheWordsToSayAreTheTasksInTheStandardSpelling)
{
    struct Vorlesefall {
        std::vector<int> wuerfe;
        const char* zahl;
        const char* gesagt;
    };
    // clang-format off
    const std::vector<Vorlesefall> faelle = {
        {Aufgabe12000305, "12 000 305", "zwölf Millionen dreihundertfünf"},
        // Below a million the standard spelling is one word.
        {Aufgabe40705, "40 705", "vierzigtausendsiebenhundertfünf"},
        // 7 digits, budget 6, first digit 1: the game's words end in a blank.
        {{3, 2, 6, 0}, "1 000 000", "eine Million"},
        // 6 digits, budget 4, first digit 1, a 1 at place 3: the game
        // writes «einhunderteinstausend».
        {{2, 2, 4, 0, 1, 0}, "101 000", "einhunderteintausend"},
    };
    // clang-format on
    for (const Uebung uebung : {Uebung::Lesen, Uebung::Hoeren}) {
        for (const Vorlesefall& fall : faelle) {
            Spiel spiel;
            spiel.uebungSetzen(uebung);
            spiel.zufallsquelleSetzen(Skriptzufall(fall.wuerfe));
            spiel.starten();
            ASSERT_EQ(spiel.zahl().alsUtf8(), fall.zahl);
            EXPECT_EQ(spiel.vorleseText(), fall.gesagt) << fall.zahl;
            EXPECT_EQ(spiel.sprichtAufgaben(), uebung == Uebung::Hoeren);
        }
    }
}
