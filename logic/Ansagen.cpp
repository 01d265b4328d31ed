// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansagen.h"

#include <string_view>

#include "uebungen/Uebungen.h"

namespace lesoplan {

namespace {

// A label's text without the blanks that place it on the screen: none at
// either end, one between words.
std::string ohneRandleerzeichen(std::string_view text)
{
    std::string ergebnis;
    bool luecke = false;
    for (const char zeichen : text) {
        if (zeichen == ' ') {
            luecke = !ergebnis.empty();
            continue;
        }
        if (luecke) {
            ergebnis += ' ';
            luecke = false;
        }
        ergebnis += zeichen;
    }
    return ergebnis;
}

} // namespace

std::string aufgabeBeschreibung(Uebung uebung)
{
    return uebungsform(uebung).aufgabeBeschreibung();
}

std::string antwortfeldName(Uebung uebung)
{
    return uebungsform(uebung).antwortfeldName();
}

std::string richtigName(const Spiel& spiel)
{
    return "richtig: " + std::to_string(spiel.anzahlRichtig());
}

std::string falschName(const Spiel& spiel)
{
    return "falsch: " + std::to_string(spiel.anzahlFalsch());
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
    const std::string ergebnis = ohneRandleerzeichen(spiel.ergebnisText());
    if (!ergebnis.empty()) {
        ansage += ' ' + ergebnis;
    }
    // The writing exercise's hint stands in the task box, which is not read
    // out by itself.
    if (!spiel.hinweis().empty()) {
        ansage += ' ' + spiel.hinweis();
        // The field selects the part the hint is about; a listener hears it.
        if (!spiel.markierungAnsage().empty()) {
            ansage += ' ' + spiel.markierungAnsage();
        }
    }
    ansage += " " + richtigName(spiel) + ", " + falschName(spiel) + '.';
    return ansage;
}

std::string ansageNachLoesung(const Spiel& spiel)
{
    return ohneRandleerzeichen(spiel.loesungAnsage()) + '.';
}

std::string ansageNeueAufgabe(const Spiel& spiel)
{
    std::string ansage = "Neue Aufgabe:";
    for (const std::string& zeile : spiel.aufgabenZeilen()) {
        ansage += ' ' + zeile;
    }
    return ansage;
}

} // namespace lesoplan
