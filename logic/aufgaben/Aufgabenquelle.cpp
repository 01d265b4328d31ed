// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufgabenquelle.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "Cp1252.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {
// The Swiss write «ss» wherever the Duden writes «ß».
std::string mitDoppelS(std::string_view utf8)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.substr(i, 2) == "\xC3\x9F") {
            ergebnis += "ss";
            ++i;
        } else {
            ergebnis.push_back(utf8[i]);
        }
    }
    return ergebnis;
}
} // namespace

Aufgabe Aufgabenquelle::aufgabeBilden(const KurzText& ziffern)
{
    Aufgabe aufgabe{ziffern, Gliedern(ziffern, ' '), {}};
    // Without a chosen spelling, the game's own.
    const Wortschreibung schreibweise = einstellungen_.schreibweise.value_or(Wortschreibung::Lesoplan);
    if (dudenWorte(schreibweise)) {
        std::string worte = cp1252::nachUtf8(ZahlInWorteDuden(aufgabe.zahl));
        if (schreibweise == Wortschreibung::Schweiz) {
            worte = mitDoppelS(worte);
        }
        aufgabe.worte.push_back(std::move(worte));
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
