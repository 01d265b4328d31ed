// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Befehlsoptionen.h"

namespace lesoplan {

void Befehlsoptionen::anwenden(Einstellungen& einstellungen) const
{
    // Every setting the command line chose; the fields below say the same
    // of theirs, and win where a caller set them otherwise.
    befehlswahlAnwenden(angaben, einstellungen);
    // A range given here replaces the file's, of either kind.
    if (stellen || zahlenraum) {
        einstellungen.stellen = stellen;
        einstellungen.zahlenraum = zahlenraum;
    }
    if (nullen) {
        einstellungen.nullen = nullen;
    }
    if (duden) {
        einstellungen.schreibweise = Wortschreibung::Duden;
    }
    if (schweiz) {
        einstellungen.schreibweise = Wortschreibung::Schweiz;
    }
    if (uebung) {
        einstellungen.uebung = *uebung;
    }
    if (kontrast) {
        einstellungen.kontrast = Kontrast::Hoch;
    }
    if (sprechtempo) {
        einstellungen.sprechtempo = *sprechtempo;
    }
    if (diktat) {
        einstellungen.diktat = Diktat::Zweimal;
    }
    if (zehneins) {
        einstellungen.sprechweise = Sprechweise::Zehneins;
    }
    if (schrift) {
        einstellungen.schrift = *schrift;
    }
    if (wiederholen) {
        einstellungen.wiederholen = Wiederholen::Ja;
    }
    if (stellenwerttafel) {
        einstellungen.rueckmeldung = Rueckmeldung::Stellenwerttafel;
    }
    if (groesse) {
        einstellungen.groesse = *groesse;
    }
    if (protokoll) {
        einstellungen.protokollordner = protokoll;
    }
}

} // namespace lesoplan
