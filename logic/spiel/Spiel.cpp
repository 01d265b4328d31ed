// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spiel.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "Cp1252.h"
#include "uebungen/Uebungen.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace lesoplan {

Spiel::Spiel(Nachrichtenverteiler nachrichtenVerteilen)
    : nachrichtenVerteilen_(std::move(nachrichtenVerteilen)),
      zufall_([this](int grenze) { return zufallsgenerator_(grenze); })
{
}

void Spiel::aufgabeZiehen()
{
    // Nested calls may run while the task is drawn; everything after the
    // drawing is this call's own.
    Aufgabe aufgabe;
    std::optional<std::string> zurueck;
    // The task being left is counted once, also where a nested drawing
    // runs while this one draws.
    if (wiederholtFehler(einstellungen_) && !ziffern_.leer()) {
        wiederholung_.beantwortet(ziffern_.alsUtf8(), aufgabenzahl_, verfehlt_);
        ziffern_ = KurzText();
        zurueck = wiederholung_.faelligeAufgabe(aufgabenzahl_ + 1);
    }
    if (zurueck) {
        aufgabe = aufgabenquelle_.aufgabeBilden(KurzText{*zurueck});
    } else {
        aufgabe = aufgabenquelle_.ziehen(zufall_, nachrichtenVerteilen_);
    }
    verfehlt_ = false;
    wiederholt_ = zurueck.has_value();
    ziffern_ = aufgabe.ziffern;
    zahl_ = aufgabe.zahl;
    worte_ = std::move(aufgabe.worte);
    worteAufgedeckt_ = false;
    hinweis_.clear();
    markierung_.reset();
    markierungAnsage_.clear();
    letztesUrteil_.reset();
    antwortBeurteilt_ = false;
    zeilenBilden();
    phase_ = Phase::Frage;
    bild_ = Bild::Frage;
    ++aufgabenzahl_;
    ++bildZeichnungen_;
}

Aufgabenstand Spiel::stand() const
{
    return {zahl_, worte_, hinweis_, worteAufgedeckt_, stimmeWirdBereit_};
}

void Spiel::zeilenBilden()
{
    aufgabenZeilen_.clear();
    if (!zahl_.leer()) {
        aufgabenZeilen_ = uebungsform_->aufgabenZeilen(stand());
    }
}

void Spiel::stimmeWirdBereitSetzen(bool wirdBereit)
{
    stimmeWirdBereit_ = wirdBereit;
    zeilenBilden();
}

std::size_t Spiel::antwortgrenze() const
{
    return uebungsform_->antwortgrenze(einstellungen_);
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

Urteil Spiel::antworten(std::string_view antwort)
{
    // The same answer under the right one shown is not judged again.
    if (okGehtWeiter(antwort) && letztesUrteil_) {
        return *letztesUrteil_;
    }
    Urteil urteil = uebungsform_->beurteilen(antwort, zahl_, einstellungen_);
    Kinderhinweis hinweis = uebungsform_->hinweis(antwort, urteil);
    hinweis_ = std::move(hinweis.text);
    markierung_ = hinweis.markierung;
    markierungAnsage_ = std::move(hinweis.markierungAnsage);
    letztesUrteil_ = urteil;
    antwortBeurteilt_ = true;
    zeilenBilden();
    beurteilteAntwort_ = antwort;
    if (urteil.richtig) {
        ++anzahlRichtig_;
        phase_ = Phase::Richtig;
        bild_ = Bild::Lachen;
        ++bildZeichnungen_;
        loesungSichtbar_ = false;
        // Evaluated once; a change of the answer allows the next.
        okMoeglich_ = false;
    } else {
        verfehlt_ = true;
        ++anzahlFalsch_;
        phase_ = Phase::Falsch;
        bild_ = Bild::Trauer;
        ++bildZeichnungen_;
        loesungSichtbar_ = true;
        loesungMoeglich_ = true;
        // Each further Ok counts once more, edited or not.
        okMoeglich_ = true;
    }
    ergebnisText_.clear();
    naechsteMoeglich_ = true;
    richtigText_ = "richtig : " + std::to_string(anzahlRichtig_);
    falschText_ = "falsch : " + std::to_string(anzahlFalsch_);
    return urteil;
}

Wortschreibung Spiel::gesprocheneSchreibweise() const
{
    return gewaehlteSchreibweise_ == Wortschreibung::Lesoplan ? Wortschreibung::Lesoplan : Wortschreibung::Duden;
}

std::string Spiel::vorleseText() const
{
    if (zahl_.leer()) {
        return {};
    }
    if (gesprocheneSchreibweise() == Wortschreibung::Duden) {
        return cp1252::nachUtf8(ZahlInWorteDuden(zahl_));
    }
    // The box's lines as one, with single blanks between the words.
    std::string text;
    for (const std::string& zeile : worte_) {
        for (const char zeichen : zeile) {
            if (zeichen != ' ') {
                text += zeichen;
            } else if (!text.empty() && text.back() != ' ') {
                text += ' ';
            }
        }
        if (!text.empty() && text.back() != ' ') {
            text += ' ';
        }
    }
    if (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::vector<Satz> Spiel::vortrag(bool neueAufgabe) const
{
    Einstellungen gesprochen = einstellungen_;
    gesprochen.schreibweise = gesprocheneSchreibweise();
    return lesoplan::vortrag(zahl_, gesprochen, neueAufgabe);
}

void Spiel::loesungZeigen()
{
    phase_ = Phase::LoesungGezeigt;
    worteAufgedeckt_ = true;
    zeilenBilden();
    ergebnisText_ = uebungsform_->loesungText(stand());
}

std::string Spiel::loesungAnsage() const
{
    return uebungsform_->loesungAnsage(stand());
}

std::string Spiel::aufgabeVorlesen() const
{
    return uebungsform_->aufgabeVorlesen(stand());
}

void Spiel::antwortGeaendert(std::string_view antwort)
{
    ergebnisText_.clear();
    antwortBeurteilt_ = false;
    // Any character counts, a single blank too.
    okMoeglich_ = !antwort.empty();
}

} // namespace lesoplan
