// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ansagen.h"

#include <string_view>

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
    switch (uebung) {
    case Uebung::Hoeren:
        return "Die Zahl wird vorgesprochen; F5 spricht sie noch einmal";
    case Uebung::Schreiben:
        return "Die Zahl in Ziffern";
    case Uebung::Lesen:
        break;
    }
    return "Die Zahl in Worten";
}

std::string antwortfeldName(Uebung uebung)
{
    return uebung == Uebung::Schreiben ? "Deine Antwort in Worten" : "Deine Antwort in Ziffern";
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
    }
    ansage += " " + richtigName(spiel) + ", " + falschName(spiel) + '.';
    return ansage;
}

std::string ansageNachLoesung(const Spiel& spiel)
{
    // The label only points to the task box, whose last line has the words.
    if (spiel.uebung() == Uebung::Schreiben && !spiel.aufgabenZeilen().empty()) {
        return ohneRandleerzeichen(spiel.aufgabenZeilen().back()) + '.';
    }
    return ohneRandleerzeichen(spiel.ergebnisText()) + '.';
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
