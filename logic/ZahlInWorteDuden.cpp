// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZahlInWorteDuden.h"

#include <array>
#include <string_view>

#include "HunderterTabelle.h"
#include "Lexikon.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {

// As many digits as there are power words for.
constexpr std::size_t HoechsteZiffernzahl = Stufenzahl * 3;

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
    const std::size_t erste = ziffern.ansicht().find_first_not_of('0');
    if (ziffern.laenge() > HoechsteZiffernzahl || erste == std::string_view::npos) {
        wieImSpiel(ziffern, zeile);
        return;
    }

    const std::string_view wert = ziffern.ansicht().substr(erste);
    // Below a million everything is one word; a power word from «Million» up
    // stands apart, with one blank on either side.
    bool wortEnde = false;
    for (std::size_t anfang = 0, laenge = (wert.size() - 1) % 3 + 1; anfang < wert.size();
         anfang += laenge, laenge = 3) {
        const auto g = static_cast<std::size_t>(GruppenWert(wert.substr(anfang, laenge)));
        const std::size_t stufe = (wert.size() - anfang - 1) / 3;
        if (g == 0) {
            continue;
        }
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
    }
}

std::string ZahlInWorteDuden(const KurzText& text)
{
    std::string zeile;
    ZahlInWorteDuden(text, zeile);
    return zeile;
}

} // namespace lesoplan
