// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view state tells a window not only what to show but what to show
// afresh: a new task and each drawing of the picture, also where they look
// as before.

#include <gtest/gtest.h>

#include "Ansicht.h"
#include "Skriptzufall.h"
#include "Spiel.h"

using lesoplan::Bild;

TEST(Ansicht, CountsEachTaskAndEachDrawingOfThePicture)
{
    lesoplan::Spiel spiel;
    // 12000305 over and over: the next task has the same lines.
    spiel.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}, true));
    const lesoplan::Ansicht vorher = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(vorher.bild, Bild::Keines);
    EXPECT_TRUE(vorher.aufgabenZeilen.empty());

    spiel.starten();
    const lesoplan::Ansicht gestartet = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(gestartet.bild, Bild::Frage);
    EXPECT_EQ(gestartet.aufgabe, vorher.aufgabe + 1);
    EXPECT_EQ(gestartet.bildZeichnungen, vorher.bildZeichnungen + 1);

    static_cast<void>(spiel.antworten("1"));
    static_cast<void>(spiel.antworten("1"));
    // The frown twice: the classic canvas painted it twice.
    const lesoplan::Ansicht zweimalFalsch = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(zweimalFalsch.bild, Bild::Trauer);
    EXPECT_EQ(zweimalFalsch.bildZeichnungen, gestartet.bildZeichnungen + 2);
    EXPECT_EQ(zweimalFalsch.aufgabe, gestartet.aufgabe);
    EXPECT_EQ(zweimalFalsch.falsch, "falsch : 2");
    EXPECT_EQ(zweimalFalsch.falschName, "2 falsch");

    spiel.loesungZeigen();
    EXPECT_EQ(lesoplan::ansichtVon(spiel).bildZeichnungen, zweimalFalsch.bildZeichnungen);

    spiel.neueAufgabe();
    const lesoplan::Ansicht naechste = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(naechste.aufgabenZeilen, gestartet.aufgabenZeilen);
    EXPECT_EQ(naechste.aufgabe, gestartet.aufgabe + 1);
    EXPECT_EQ(naechste.bild, Bild::Frage);
    EXPECT_FALSE(naechste.okMoeglich);
    EXPECT_FALSE(naechste.naechsteMoeglich);
    EXPECT_FALSE(naechste.loesungSichtbar);
}

TEST(Ansicht, TakesTheExercisesTexts)
{
    lesoplan::Spiel spiel;
    spiel.uebungSetzen(lesoplan::Uebung::Schreiben);
    const lesoplan::Ansicht schreiben = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(schreiben.anweisung, "Schreib die Zahl oben in Worten.");
    EXPECT_EQ(schreiben.antwortfeldName, "Deine Antwort in Worten");
    EXPECT_GT(schreiben.antwortgrenze, 60U);
    spiel.uebungSetzen(lesoplan::Uebung::Lesen);
    const lesoplan::Ansicht lesen = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(lesen.anweisung, "Schreibe die obige Zahl in Ziffern. ");
    EXPECT_EQ(lesen.zweiteAnweisung, "Zur Gliederung kannst Du beliebige Zeichen verwenden.");
    EXPECT_EQ(lesen.antwortgrenze, 60U);
}

// The place-value table comes with a wrong number where the settings ask
// for it, stays while the pupil tries again or looks at the solution, and
// goes with a right answer or the next task.
TEST(Ansicht, ShowsThePlaceValueTableAfterAWrongNumberUntilTheNextTask)
{
    using lesoplan::Rueckmeldung;
    using lesoplan::Uebung;
    struct Fall {
        Uebung uebung;
        Rueckmeldung rueckmeldung;
        const char* falsch;
        bool tafel;
    };
    for (const Fall& fall : {
             Fall{Uebung::Lesen, Rueckmeldung::Voreinstellung, "12305", false},
             Fall{Uebung::Lesen, Rueckmeldung::Stellenwerttafel, "12305", true},
             Fall{Uebung::Hoeren, Rueckmeldung::Voreinstellung, "12 305", true},
             Fall{Uebung::Hoeren, Rueckmeldung::Keine, "12305", false},
             Fall{Uebung::Schreiben, Rueckmeldung::Voreinstellung, "zwölftausend dreihundertfünf", true},
             Fall{Uebung::Schreiben, Rueckmeldung::Keine, "zwölftausend dreihundertfünf", false},
             // Words that read as no number have a hint of their own.
             Fall{Uebung::Schreiben, Rueckmeldung::Voreinstellung, "zwölf Millionen dreihundertdreizig", false},
         }) {
        lesoplan::Spiel spiel;
        spiel.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}, true));
        lesoplan::Einstellungen einstellungen;
        einstellungen.uebung = fall.uebung;
        einstellungen.rueckmeldung = fall.rueckmeldung;
        spiel.einstellen(einstellungen);
        spiel.starten();
        ASSERT_EQ(spiel.zahl().alsUtf8(), "12 000 305");
        EXPECT_FALSE(lesoplan::ansichtVon(spiel).tafel);
        static_cast<void>(spiel.antworten(fall.falsch));
        const auto tafel = lesoplan::ansichtVon(spiel).tafel;
        ASSERT_EQ(tafel.has_value(), fall.tafel) << fall.falsch << " " << fall.uebung.name();
        if (!fall.tafel) {
            continue;
        }
        // The writing exercise says the slip in its task box; its table
        // only names the kind.
        EXPECT_EQ(*tafel,
                  (lesoplan::Tafelansicht{"12000305", "12305",
                                          fall.uebung == Uebung::Schreiben
                                              ? "Stelle verschoben."
                                              : "Stelle verschoben: Die Hunderttausender, Zehntausender und "
                                                "Tausender fehlen. Darum stimmen auch die Zehnmillionen und "
                                                "Millionen nicht. Eine leere Stelle bekommt immer eine Null."}));
        spiel.loesungZeigen();
        EXPECT_EQ(lesoplan::ansichtVon(spiel).tafel, tafel);
        spiel.neueAufgabe();
        EXPECT_FALSE(lesoplan::ansichtVon(spiel).tafel);
        static_cast<void>(spiel.antworten(fall.falsch));
        ASSERT_TRUE(lesoplan::ansichtVon(spiel).tafel);
        static_cast<void>(
            spiel.antworten(fall.uebung == Uebung::Schreiben ? "zwölf Millionen dreihundertfünf" : "12000305"));
        EXPECT_FALSE(lesoplan::ansichtVon(spiel).tafel);
    }
}
