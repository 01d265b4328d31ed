// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansagen.h"

#include "Ansicht.h"
#include "rueckmeldung/Rueckmeldungen.h"
#include "uebungen/Uebungen.h"
#include "Vorlesetext.h"

namespace lesoplan {

std::string aufgabeBeschreibung(const Uebung& uebung)
{
    return uebungsform(uebung).aufgabeBeschreibung();
}

std::string antwortfeldName(const Uebung& uebung)
{
    return uebungsform(uebung).antwortfeldName();
}

std::string antwortfeldBeschreibung(const Uebung& uebung)
{
    return uebungsform(uebung).antwortfeldBeschreibung();
}

std::string aufgabeVorlesen(const Spiel& spiel)
{
    return vorlesetext(spiel.aufgabeVorlesen());
}

// The number first: «richtig: 0» would be read with its colon, and a
// number before a full stop as an ordinal.
std::string richtigName(const Spiel& spiel)
{
    return std::to_string(spiel.anzahlRichtig()) + " richtig";
}

std::string falschName(const Spiel& spiel)
{
    return std::to_string(spiel.anzahlFalsch()) + " falsch";
}

std::string bildName(Bild bild)
{
    switch (bild) {
    case Bild::Frage:
        return "Frage";
    case Bild::Lachen:
        return "richtig";
    case Bild::Trauer:
        return "falsch";
    case Bild::Keines:
        break;
    }
    return {};
}

std::string ansageNachAntwort(const Spiel& spiel)
{
    std::string ansage = spiel.phase() == Phase::Richtig ? "Richtig!" : "Falsch.";
    ansage += ' ' + spiel.ergebnisText();
    // The writing exercise's hint stands in the task box, which is not read
    // out by itself.
    if (!spiel.hinweis().empty()) {
        ansage += ' ' + spiel.hinweis() + '.';
        // The field selects the part the hint is about; a listener hears it.
        if (!spiel.markierungAnsage().empty()) {
            ansage += ' ' + spiel.markierungAnsage();
        }
    } else {
        // What the feedback below the game shows, e.g. the place-value
        // table's sentence on the kind of slip.
        ansage += rueckmeldeansage(spiel);
    }
    return vorlesetext(ansage + ' ' + richtigName(spiel) + ", " + falschName(spiel));
}

std::string ansageNachLoesung(const Spiel& spiel)
{
    return vorlesetext(spiel.loesungAnsage());
}

std::string ansageNeueAufgabe(const Spiel& spiel)
{
    return "Neue Aufgabe, " + aufgabeVorlesen(spiel);
}

std::string ansageEinstellungsfehler()
{
    return "In der Einstellungsdatei ist ein Fehler, für deine Lehrerin oder deinen Lehrer. Das Spiel geht "
           "trotzdem.";
}

} // namespace lesoplan
