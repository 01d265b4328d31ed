// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The place-value table as feedback: when the view state has it, what it
// holds, and what a listener hears of it.

#include <gtest/gtest.h>

#include <optional>

#include "Ansagen.h"
#include "Ansicht.h"
#include "rueckmeldung/Tafelrueckmeldung.h"
#include "Skriptzufall.h"
#include "Spiel.h"

namespace {

std::optional<lesoplan::Tafelansicht> tafel(const lesoplan::Spiel& spiel)
{
    return lesoplan::ansichtVon(spiel).rueckmeldung.teil<lesoplan::Tafelansicht>();
}

} // namespace

// The place-value table comes with a wrong number where the settings ask
// for it, stays while the pupil tries again or looks at the solution, and
// goes with a right answer or the next task.
TEST(Tafelrueckmeldung, ShowsThePlaceValueTableAfterAWrongNumberUntilTheNextTask)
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
        EXPECT_FALSE(tafel(spiel));
        static_cast<void>(spiel.antworten(fall.falsch));
        const auto gezeigt = tafel(spiel);
        ASSERT_EQ(gezeigt.has_value(), fall.tafel) << fall.falsch << " " << fall.uebung.name();
        if (!fall.tafel) {
            continue;
        }
        // The writing exercise says the slip in its task box; its table
        // only names the kind.
        EXPECT_EQ(*gezeigt,
                  (lesoplan::Tafelansicht{"12000305", "12305",
                                          fall.uebung == Uebung::Schreiben
                                              ? "Stelle verschoben."
                                              : "Stelle verschoben: Die Hunderttausender, Zehntausender und "
                                                "Tausender fehlen. Darum stimmen auch die Zehnmillionen und "
                                                "Millionen nicht. Eine leere Stelle bekommt immer eine Null."}));
        spiel.loesungZeigen();
        EXPECT_EQ(tafel(spiel), gezeigt);
        spiel.neueAufgabe();
        EXPECT_FALSE(tafel(spiel));
        static_cast<void>(spiel.antworten(fall.falsch));
        ASSERT_TRUE(tafel(spiel));
        static_cast<void>(
            spiel.antworten(fall.uebung == Uebung::Schreiben ? "zwölf Millionen dreihundertfünf" : "12000305"));
        EXPECT_FALSE(tafel(spiel));
    }
}

// Its sentence is what a listener hears of it after the verdict; where the
// table is switched off, nothing of it is heard.
TEST(Tafelrueckmeldung, IsToldAfterTheVerdictWhereItIsShown)
{
    for (const auto rueckmeldung : {lesoplan::Rueckmeldung::Stellenwerttafel, lesoplan::Rueckmeldung::Keine}) {
        lesoplan::Spiel spiel;
        spiel.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}, true));
        lesoplan::Einstellungen einstellungen;
        einstellungen.rueckmeldung = rueckmeldung;
        spiel.einstellen(einstellungen);
        spiel.starten();
        static_cast<void>(spiel.antworten("12000350"));
        const lesoplan::Tafelrueckmeldung form;
        const bool an = rueckmeldung == lesoplan::Rueckmeldung::Stellenwerttafel;
        EXPECT_EQ(form.gewaehlt(spiel.einstellungen()), an);
        EXPECT_EQ(tafel(spiel).has_value(), an);
        // The same sentence as stands above the table, in every game.
        EXPECT_EQ(form.ansage(spiel).rfind("Zahlendreher: ", 0), 0U) << form.ansage(spiel);
        if (an) {
            EXPECT_EQ(form.ansage(spiel), tafel(spiel)->satz);
        }
        const std::string ansage = lesoplan::ansageNachAntwort(spiel);
        EXPECT_EQ(ansage.find("Zahlendreher") != std::string::npos, an) << ansage;
        // A right answer takes it away, and nothing of it is told.
        static_cast<void>(spiel.antworten("12000305"));
        EXPECT_FALSE(tafel(spiel));
        EXPECT_EQ(form.ansage(spiel), "");
    }
}
