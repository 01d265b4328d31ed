// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The view state tells a window not only what to show but what to show
// afresh: a new task and each drawing of the picture, also where they look
// as before.

#include <gtest/gtest.h>

#include "Ansicht.h"
#include "rueckmeldung/Gesichtsrueckmeldung.h"
#include "Skriptzufall.h"
#include "Spiel.h"

using lesoplan::Bild;

namespace {

lesoplan::Gesichtsansicht gesicht(const lesoplan::Ansicht& ansicht)
{
    return ansicht.rueckmeldung.teil<lesoplan::Gesichtsansicht>().value();
}

} // namespace

TEST(Ansicht, CountsEachTaskAndEachDrawingOfThePicture)
{
    lesoplan::Spiel spiel;
    // 12000305 over and over: the next task has the same lines.
    spiel.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}, true));
    const lesoplan::Ansicht vorher = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(gesicht(vorher).bild, Bild::Keines);
    EXPECT_TRUE(vorher.aufgabenZeilen.empty());

    spiel.starten();
    const lesoplan::Ansicht gestartet = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(gesicht(gestartet).bild, Bild::Frage);
    EXPECT_EQ(gestartet.aufgabe, vorher.aufgabe + 1);
    EXPECT_EQ(gesicht(gestartet).zeichnungen, gesicht(vorher).zeichnungen + 1);

    static_cast<void>(spiel.antworten("1"));
    static_cast<void>(spiel.antworten("1"));
    // The frown twice: the classic canvas painted it twice.
    const lesoplan::Ansicht zweimalFalsch = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(gesicht(zweimalFalsch).bild, Bild::Trauer);
    EXPECT_EQ(gesicht(zweimalFalsch).zeichnungen, gesicht(gestartet).zeichnungen + 2);
    EXPECT_EQ(zweimalFalsch.aufgabe, gestartet.aufgabe);
    EXPECT_EQ(zweimalFalsch.falsch, "falsch : 2");
    EXPECT_EQ(zweimalFalsch.falschName, "2 falsch");

    spiel.loesungZeigen();
    EXPECT_EQ(gesicht(lesoplan::ansichtVon(spiel)).zeichnungen, gesicht(zweimalFalsch).zeichnungen);

    spiel.neueAufgabe();
    const lesoplan::Ansicht naechste = lesoplan::ansichtVon(spiel);
    EXPECT_EQ(naechste.aufgabenZeilen, gestartet.aufgabenZeilen);
    EXPECT_EQ(naechste.aufgabe, gestartet.aufgabe + 1);
    EXPECT_EQ(gesicht(naechste).bild, Bild::Frage);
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
