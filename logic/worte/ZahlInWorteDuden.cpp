// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZahlInWorteDuden.h"

#include <array>
#include <string_view>

#include "HunderterTabelle.h"
#include "Lexikon.h"
#include "Zahlgruppen.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {

std::string_view stufenwort(std::size_t stufe, bool einzahl)
{
    const Stufenwort& wort = stufenwoerter(Wortschreibung::Duden)[stufe];
    return (einzahl ? wort.einzahl : wort.mehrzahl).ansicht();
}

// The words of a group that counts a power of a thousand. A count that ends
// in one ends in «ein» before «tausend» and in «eine» before the feminine
// power words: the «s» of «eins» belongs only to the very end of a number.
void zaehlerAnhaengen(std::size_t g, std::size_t stufe, std::string& zeile)
{
    std::string_view worte = detail::Hunderte[g];
    if (g % 100 == 1) {
        worte.remove_suffix(1);
    }
    zeile.append(worte);
    if (g % 100 == 1 && stufe >= 2) {
        zeile.push_back('e');
    }
}

// No digits, too many, or zero: the game's words for these.
void wieImSpiel(const KurzText& ziffern, std::string& zeile)
{
    GesammelteZeilen zeilen;
    const bool null = !ziffern.leer() && ziffern.laenge() <= HoechsteZiffernzahl;
    ZahlInWorte(null ? KurzText{"0"} : ziffern, zeilen);
    zeile.assign(zeilen.zeilen().front().ansicht());
}

} // namespace

void ZahlInWorteDuden(const KurzText& text, std::string& zeile)
{
    zeile.clear();
    const KurzText ziffern = NurZiffern(text);
    const std::optional<std::string_view> wert = zahlwert(ziffern);
    if (!wert) {
        wieImSpiel(ziffern, zeile);
        return;
    }

    // Below a million everything is one word; a power word from «Million» up
    // stands apart, with one blank on either side.
    bool wortEnde = false;
    gruppenDurchgehen(*wert, [&zeile, &wortEnde](std::size_t g, std::size_t stufe) {
        if (wortEnde) {
            zeile.push_back(' ');
        }
        if (stufe == 0) {
            zeile.append(detail::Hunderte[g]);
        } else if (stufe == 1) {
            zaehlerAnhaengen(g, stufe, zeile);
            zeile.append(TausendWort.ansicht());
        } else {
            zaehlerAnhaengen(g, stufe, zeile);
            zeile.push_back(' ');
            zeile.append(stufenwort(stufe, g == 1));
        }
        wortEnde = stufe >= 2;
    });
}

std::string ZahlInWorteDuden(const KurzText& text)
{
    std::string zeile;
    ZahlInWorteDuden(text, zeile);
    return zeile;
}

} // namespace lesoplan
