// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansicht.h"

#include "Ansagen.h"
#include "Meldungen.h"

namespace lesoplan {

std::optional<Tafelansicht> tafelansichtVon(const Spiel& spiel)
{
    const auto& urteil = spiel.letztesUrteil();
    if (!urteil || urteil->art != Fehlerart::FalscheZahl || !zeigtStellenwerttafel(spiel.einstellungen())) {
        return std::nullopt;
    }
    return Tafelansicht{urteil->erwartet, urteil->gegeben, spiel.uebungsform().tafelsatz(*urteil)};
}

Ansicht ansichtVon(const Spiel& spiel)
{
    Ansicht ansicht;
    ansicht.aufgabenZeilen = spiel.aufgabenZeilen();
    ansicht.aufgabe = spiel.aufgabenzahl();
    ansicht.bild = spiel.bild();
    ansicht.bildZeichnungen = spiel.bildZeichnungen();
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
    ansicht.beurteilt = spiel.letztesUrteil().has_value();
    ansicht.antwortBeurteilt = spiel.antwortBeurteilt();
    ansicht.tafel = tafelansichtVon(spiel);
    ansicht.aufgabeBeschreibung = aufgabeBeschreibung(spiel.uebung());
    ansicht.antwortfeldName = antwortfeldName(spiel.uebung());
    ansicht.antwortfeldBeschreibung = antwortfeldBeschreibung(spiel.uebung());
    ansicht.aufgabeVorlesen = aufgabeVorlesen(spiel);
    ansicht.richtigName = richtigName(spiel);
    ansicht.falschName = falschName(spiel);
    return ansicht;
}

} // namespace lesoplan
