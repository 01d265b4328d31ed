// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansicht.h"

#include "Ansagen.h"
#include "Meldungen.h"
#include "rueckmeldung/Rueckmeldungen.h"

namespace lesoplan {

Ansicht ansichtVon(const Spiel& spiel)
{
    Ansicht ansicht;
    ansicht.aufgabenZeilen = spiel.aufgabenZeilen();
    ansicht.aufgabe = spiel.aufgabenzahl();
    ansicht.ergebnis = spiel.ergebnisText();
    ansicht.richtig = spiel.richtigText();
    ansicht.falsch = spiel.falschText();
    ansicht.okMoeglich = spiel.okMoeglich();
    ansicht.naechsteMoeglich = spiel.naechsteMoeglich();
    ansicht.loesungSichtbar = spiel.loesungSichtbar();
    ansicht.loesungMoeglich = spiel.loesungMoeglich();
    const Uebungsform& form = spiel.uebungsform();
    ansicht.anweisung = form.anweisung();
    ansicht.zweiteAnweisung =
        spiel.wiederholt() && !spiel.letztesUrteil() ? wiederholungSatz() : form.zweiteAnweisung();
    ansicht.antwortgrenze = spiel.antwortgrenze();
    ansicht.antwortInWorten = form.antwortInWorten();
    ansicht.rueckmeldung = rueckmeldeteileVon(spiel);
    ansicht.aufgabeBeschreibung = aufgabeBeschreibung(spiel.uebung());
    ansicht.antwortfeldName = antwortfeldName(spiel.uebung());
    ansicht.antwortfeldBeschreibung = antwortfeldBeschreibung(spiel.uebung());
    ansicht.aufgabeVorlesen = aufgabeVorlesen(spiel);
    ansicht.richtigName = richtigName(spiel);
    ansicht.falschName = falschName(spiel);
    return ansicht;
}

} // namespace lesoplan
