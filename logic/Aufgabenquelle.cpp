// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufgabenquelle.h"

#include "Cp1252.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace lesoplan {

Aufgabe Aufgabenquelle::aufgabeBilden(const KurzText& ziffern)
{
    Aufgabe aufgabe{ziffern, Gliedern(ziffern, ' '), {}};
    if (einstellungen_.schreibweise == Wortschreibung::Duden) {
        aufgabe.worte.push_back(cp1252::nachUtf8(ZahlInWorteDuden(aufgabe.zahl)));
    } else {
        GesammelteZeilen zeilen;
        ZahlInWorte(aufgabe.zahl, zeilen);
        for (const KurzText& zeile : zeilen.zeilen()) {
            aufgabe.worte.push_back(zeile.alsUtf8());
        }
    }
    // A drawing that this task interrupted ends at once.
    worteGebildet_ = true;
    return aufgabe;
}

} // namespace lesoplan
