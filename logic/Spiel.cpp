// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spiel.h"

#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Ziffern.h"
#include "ZufallsZahl.h"

namespace lesoplan {

namespace {
constexpr std::string_view WaereRichtig = "  wäre richtig";
} // namespace

Spiel::Spiel(Nachrichtenverteiler nachrichtenVerteilen)
    : nachrichtenVerteilen_(std::move(nachrichtenVerteilen)),
      zufall_([this](int grenze) { return zufallsgenerator_(grenze); })
{
}

void Spiel::aufgabeZiehen()
{
    // Nested calls may run while the task is drawn; everything after the
    // drawing is this call's own.
    zahl_ = Gliedern(ZufallsZahl(zufall_, nachrichtenVerteilen_, worteGebildet_), ' ');
    GesammelteZeilen zeilen;
    ZahlInWorte(zahl_, zeilen, worteGebildet_);
    worte_.clear();
    for (const KurzText& zeile : zeilen.zeilen()) {
        worte_.push_back(zeile.alsUtf8());
    }
    phase_ = Phase::Frage;
    bild_ = Bild::Frage;
}

void Spiel::starten()
{
    aufgabeZiehen();
    // The labels keep what they show until the first answer.
    anzahlRichtig_ = 0;
    anzahlFalsch_ = 0;
}

void Spiel::neueAufgabe()
{
    aufgabeZiehen();
    ergebnisText_.clear();
    okMoeglich_ = false;
    naechsteMoeglich_ = false;
    loesungMoeglich_ = false;
    loesungSichtbar_ = false;
}

bool Spiel::antworten(std::string_view antwort)
{
    const bool richtig = NurZiffern(zahl_) == NurZiffern(KurzText::ausUtf8(antwort));
    if (richtig) {
        ++anzahlRichtig_;
        phase_ = Phase::Richtig;
        bild_ = Bild::Lachen;
        loesungSichtbar_ = false;
        // Evaluated once; a change of the answer allows the next.
        okMoeglich_ = false;
    } else {
        ++anzahlFalsch_;
        phase_ = Phase::Falsch;
        bild_ = Bild::Trauer;
        loesungSichtbar_ = true;
        loesungMoeglich_ = true;
        // Each further Ok counts once more, edited or not.
        okMoeglich_ = true;
    }
    ergebnisText_.clear();
    naechsteMoeglich_ = true;
    richtigText_ = "richtig : " + std::to_string(anzahlRichtig_);
    falschText_ = "falsch : " + std::to_string(anzahlFalsch_);
    return richtig;
}

void Spiel::loesungZeigen()
{
    phase_ = Phase::LoesungGezeigt;
    ergebnisText_ = zahl_.alsUtf8();
    ergebnisText_ += WaereRichtig;
}

void Spiel::antwortGeaendert(std::string_view antwort)
{
    ergebnisText_.clear();
    // Any character counts, a single blank too.
    okMoeglich_ = !antwort.empty();
}

} // namespace lesoplan
