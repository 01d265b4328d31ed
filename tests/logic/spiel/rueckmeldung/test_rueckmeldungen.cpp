// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of feedback forms and the parts they set into the view state:
// each form's part is found by its type, the parts compare as a whole, and
// only the forms the settings ask for set one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Ansicht.h"
#include "rueckmeldung/Gesichtsrueckmeldung.h"
#include "rueckmeldung/Rueckmeldungen.h"
#include "rueckmeldung/Tafelrueckmeldung.h"
#include "Skriptzufall.h"
#include "Spiel.h"

namespace {

struct Satz {
    std::string text;
    friend bool operator==(const Satz&, const Satz&) = default;
};

} // namespace

TEST(Rueckmeldeteile, FindsEachPartByItsTypeAndComparesThemAll)
{
    lesoplan::Rueckmeldeteile teile;
    EXPECT_TRUE(teile.leer());
    EXPECT_FALSE(teile.teil<Satz>());
    teile.setzen(lesoplan::Gesichtsansicht{lesoplan::Bild::Frage, 1});
    teile.setzen(Satz{"eins"});
    EXPECT_EQ(teile.teil<Satz>(), Satz{"eins"});
    EXPECT_EQ(teile.teil<lesoplan::Gesichtsansicht>()->bild, lesoplan::Bild::Frage);
    EXPECT_FALSE(teile.teil<lesoplan::Tafelansicht>());

    lesoplan::Rueckmeldeteile gleich = teile;
    EXPECT_EQ(gleich, teile);
    // A part set again replaces the one before.
    gleich.setzen(Satz{"zwei"});
    EXPECT_EQ(gleich.teil<Satz>(), Satz{"zwei"});
    EXPECT_NE(gleich, teile);
    gleich.setzen(Satz{"eins"});
    EXPECT_EQ(gleich, teile);

    // Another part, or one part fewer, is another view.
    lesoplan::Rueckmeldeteile anders;
    anders.setzen(lesoplan::Gesichtsansicht{lesoplan::Bild::Frage, 1});
    EXPECT_NE(anders, teile);
    anders.setzen(lesoplan::Tafelansicht{"1", "2", "Ziffer falsch."});
    EXPECT_NE(anders, teile);
}

// The face in every game, the table where the settings ask for it; each
// form reads the game as it stands.
TEST(Rueckmeldungen, SetThePartsOfTheFormsTheSettingsAskFor)
{
    // The face first, as every game shows it; the table among the rest.
    const auto& alle = lesoplan::alleRueckmeldeformen();
    ASSERT_FALSE(alle.empty());
    const lesoplan::Rueckmeldeform& gesicht = *alle.front();
    EXPECT_NE(dynamic_cast<const lesoplan::Gesichtsrueckmeldung*>(&gesicht), nullptr);
    const auto tafelform = std::find_if(alle.begin(), alle.end(), [](const lesoplan::Rueckmeldeform* form) {
        return dynamic_cast<const lesoplan::Tafelrueckmeldung*>(form) != nullptr;
    });
    ASSERT_NE(tafelform, alle.end());
    struct Fall {
        lesoplan::Uebung uebung;
        lesoplan::Rueckmeldung rueckmeldung;
        bool tafel;
    };
    for (const Fall& fall : {Fall{lesoplan::Uebung::Lesen, lesoplan::Rueckmeldung::Voreinstellung, false},
                             Fall{lesoplan::Uebung::Lesen, lesoplan::Rueckmeldung::Stellenwerttafel, true},
                             Fall{lesoplan::Uebung::Hoeren, lesoplan::Rueckmeldung::Voreinstellung, true},
                             Fall{lesoplan::Uebung::Hoeren, lesoplan::Rueckmeldung::Keine, false}}) {
        lesoplan::Spiel spiel;
        spiel.zufallsquelleSetzen(Skriptzufall({3, 3, 4, 0, 0, 1, 4, 2, 6, 4}, true));
        lesoplan::Einstellungen einstellungen;
        einstellungen.uebung = fall.uebung;
        einstellungen.rueckmeldung = fall.rueckmeldung;
        spiel.einstellen(einstellungen);
        const std::string wo = std::string(fall.uebung.name()) + (fall.tafel ? " mit Tafel" : " ohne Tafel");
        EXPECT_TRUE(gesicht.gewaehlt(spiel.einstellungen())) << wo;
        EXPECT_EQ((*tafelform)->gewaehlt(spiel.einstellungen()), fall.tafel) << wo;

        spiel.starten();
        static_cast<void>(spiel.antworten("12000350"));
        const lesoplan::Rueckmeldeteile teile = lesoplan::rueckmeldeteileVon(spiel);
        EXPECT_EQ(teile, lesoplan::ansichtVon(spiel).rueckmeldung) << wo;
        EXPECT_EQ(teile.teil<lesoplan::Gesichtsansicht>(),
                  (lesoplan::Gesichtsansicht{lesoplan::Bild::Trauer, spiel.bildZeichnungen()}))
            << wo;
        EXPECT_EQ(teile.teil<lesoplan::Tafelansicht>().has_value(), fall.tafel) << wo;
        // The face tells nothing of its own: «Falsch.» begins the message;
        // the table's sentence is told where the table is shown.
        EXPECT_EQ(gesicht.ansage(spiel), "") << wo;
        const std::string satz = (*tafelform)->ansage(spiel);
        ASSERT_FALSE(satz.empty()) << wo;
        EXPECT_EQ(lesoplan::rueckmeldeansage(spiel).find(' ' + satz) != std::string::npos, fall.tafel) << wo;
    }
}
