// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of the game, step by step, and whether the
// window's colours can be read: the texts without a window.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Ansagen.h"
#include "Kontrast.h"
#include "Skriptzufall.h"
#include "Spiel.h"

using lesoplan::Bild;
using lesoplan::Rgb;
using lesoplan::Spiel;
using lesoplan::Uebung;

namespace {

// Draws that give 12000305, as the game's rule tables use them.
const std::vector<int> Aufgabe12000305 = {3, 3, 4, 0, 0, 1, 4, 2, 6, 4};

struct Schritt {
    const char* name;
    Uebung uebung;
    std::function<void(Spiel&)> tun;
    std::function<std::string(const Spiel&)> ansage;
    std::string erwartet;
};

void PrintTo(const Schritt& schritt, std::ostream* aus)
{
    *aus << schritt.name;
}

const auto nichts = [](Spiel&) {};

struct Farbpaar {
    const char* name;
    Rgb a;
    Rgb b;
    double verhaeltnis;
};

// The grey is the window's background; the figures were worked out with
// WCAG's formula apart from this code.
constexpr Rgb Grau{239, 239, 239};

} // namespace

class AnsageNachSchritt : public testing::TestWithParam<Schritt> {};

TEST_P(AnsageNachSchritt, saysWhatTheWindowShows)
{
    const Schritt& schritt = GetParam();
    Spiel spiel;
    lesoplan::Einstellungen einstellungen;
    einstellungen.uebung = schritt.uebung;
    spiel.einstellen(einstellungen);
    spiel.zufallsquelleSetzen(Skriptzufall(Aufgabe12000305, true));
    spiel.starten();
    schritt.tun(spiel);
    EXPECT_EQ(schritt.ansage(spiel), schritt.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Ansagen, AnsageNachSchritt,
    testing::Values(
        Schritt{"firstTask", Uebung::Lesen, nichts, lesoplan::ansageNeueAufgabe,
                "Neue Aufgabe, zwölf Millionen dreihundertfünf"},
        Schritt{"nextTask", Uebung::Lesen, [](Spiel& s) { s.antworten("1"), s.neueAufgabe(); },
                lesoplan::ansageNeueAufgabe, "Neue Aufgabe, zwölf Millionen dreihundertfünf"},
        // The listening exercise must not give the number away.
        Schritt{"taskToHear", Uebung::Hoeren, nichts, lesoplan::ansageNeueAufgabe,
                "Neue Aufgabe, Hör gut zu, mit F5 hörst du die Zahl noch einmal"},
        Schritt{"rightAnswer", Uebung::Lesen, [](Spiel& s) { s.antworten("12.000.305"); }, lesoplan::ansageNachAntwort,
                "Richtig! 1 richtig, 0 falsch"},
        Schritt{"wrongAnswer", Uebung::Lesen, [](Spiel& s) { s.antworten("1200305"); }, lesoplan::ansageNachAntwort,
                "Falsch. 0 richtig, 1 falsch"},
        // Where the place-value table shows the slip, its sentence is said.
        Schritt{"wrongNumberHeard", Uebung::Hoeren, [](Spiel& s) { s.antworten("1200305"); },
                lesoplan::ansageNachAntwort,
                "Falsch. Null fehlt, Bei den Hunderttausendern fehlt eine Null. Darum stimmen auch die Zehnmillionen "
                "und Millionen nicht. Eine leere Stelle bekommt immer eine Null. 0 richtig, 1 falsch"},
        Schritt{"wrongThenRight", Uebung::Lesen, [](Spiel& s) { s.antworten("0"), s.antworten("12000305"); },
                lesoplan::ansageNachAntwort, "Richtig! 1 richtig, 1 falsch"},
        // The label's blanks only place it; the digits are as shown, with
        // no full stop that would make the number an ordinal.
        Schritt{"solutionShown", Uebung::Lesen, [](Spiel& s) { s.antworten("0"), s.loesungZeigen(); },
                lesoplan::ansageNachLoesung, "12 000 305 wäre richtig"},
        // The writing exercise's hint and right words stand in the task box;
        // its task is said digit by digit, as its words are the answer.
        Schritt{"taskToWrite", Uebung::Schreiben, nichts, lesoplan::ansageNeueAufgabe,
                "Neue Aufgabe, eins zwei, null null null, drei null fünf"},
        Schritt{"wrongWords", Uebung::Schreiben, [](Spiel& s) { s.antworten("zwölf millionen dreihundertfünf"); },
                lesoplan::ansageNachAntwort,
                "Falsch. Million schreibt man groß. Markiert ist m in millionen. 0 richtig, 1 falsch"},
        Schritt{"misspeltWord", Uebung::Schreiben, [](Spiel& s) { s.antworten("zwölf Millionen dreizig"); },
                lesoplan::ansageNachAntwort,
                "Falsch. Dreißig schreibst du mit ß, dreißig. Markiert ist dreizig. 0 richtig, 1 falsch"},
        Schritt{"rightWords", Uebung::Schreiben, [](Spiel& s) { s.antworten("zwölf Millionen dreihundertfünf"); },
                lesoplan::ansageNachAntwort, "Richtig! 1 richtig, 0 falsch"},
        Schritt{"wordsShown", Uebung::Schreiben, [](Spiel& s) { s.antworten("zwölf"), s.loesungZeigen(); },
                lesoplan::ansageNachLoesung, "zwölf Millionen dreihundertfünf wäre richtig"}),
    [](const testing::TestParamInfo<Schritt>& fall) { return std::string(fall.param.name); });

TEST(Ansagen, theScoresAreNamedBeforeTheFirstAnswer)
{
    Spiel spiel;
    spiel.zufallsquelleSetzen(Skriptzufall(Aufgabe12000305, true));
    spiel.starten();
    // The labels themselves are still empty here.
    EXPECT_EQ(spiel.richtigText(), "");
    EXPECT_EQ(lesoplan::richtigName(spiel), "0 richtig");
    EXPECT_EQ(lesoplan::falschName(spiel), "0 falsch");
    spiel.antworten("7");
    EXPECT_EQ(lesoplan::falschName(spiel), "1 falsch");
}

TEST(Ansagen, thePictureIsNamedAfterWhatItShows)
{
    EXPECT_EQ(lesoplan::bildName(Bild::Keines), "");
    EXPECT_EQ(lesoplan::bildName(Bild::Frage), "Frage");
    EXPECT_EQ(lesoplan::bildName(Bild::Lachen), "richtig");
    EXPECT_EQ(lesoplan::bildName(Bild::Trauer), "falsch");
}

TEST(Ansagen, theAnswerFieldSaysWhatToWrite)
{
    EXPECT_EQ(lesoplan::antwortfeldName(Uebung::Lesen), "Deine Antwort in Ziffern");
    EXPECT_EQ(lesoplan::antwortfeldName(Uebung::Hoeren), "Deine Antwort in Ziffern");
    EXPECT_EQ(lesoplan::antwortfeldName(Uebung::Schreiben), "Deine Antwort in Worten");
}

class Kontrastverhaeltnis : public testing::TestWithParam<Farbpaar> {};

TEST_P(Kontrastverhaeltnis, isMeasuredAsWcagDoes)
{
    const Farbpaar& paar = GetParam();
    EXPECT_NEAR(lesoplan::kontrastverhaeltnis(paar.a, paar.b), paar.verhaeltnis, 0.005);
    EXPECT_NEAR(lesoplan::kontrastverhaeltnis(paar.b, paar.a), paar.verhaeltnis, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Farben, Kontrastverhaeltnis,
                         testing::Values(Farbpaar{"blackOnWhite", {0, 0, 0}, {255, 255, 255}, 21.0},
                                         Farbpaar{"sameColour", Grau, Grau, 1.0},
                                         // Below 0.04045 a channel is linear.
                                         Farbpaar{"darkGreys", {10, 10, 10}, {0, 0, 0}, 1.0607},
                                         Farbpaar{"classicRed", {255, 0, 0}, Grau, 3.4774},
                                         Farbpaar{"classicTeal", {0, 128, 128}, Grau, 4.1513},
                                         Farbpaar{"darkRed", {176, 0, 0}, Grau, 6.4171},
                                         Farbpaar{"darkTeal", {0, 96, 96}, Grau, 6.4260}),
                         [](const testing::TestParamInfo<Farbpaar>& fall) { return std::string(fall.param.name); });
