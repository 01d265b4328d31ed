// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sprechtext.h"

#include <string_view>

#include "Cp1252.h"
#include "Lexikon.h"
#include "Zahlgruppen.h"
#include "ZahlInWorteDuden.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {

// Joins the pieces of one number word.
constexpr std::string_view Fuge = "-";

std::string utf8(const KurzText& wort)
{
    return cp1252::nachUtf8(wort.ansicht());
}

// Where the group stands: alone at the end, before «tausend», or before a
// power word from «Million» up. A count ending in one is «eins» only at the
// very end, «ein» before «tausend» and «eine» before the feminine power words.
enum class Vor { Nichts, Tausend, Stufenwort };

std::string einsVor(Vor vor)
{
    switch (vor) {
    case Vor::Tausend:
        return "ein";
    case Vor::Stufenwort:
        return "eine";
    case Vor::Nichts:
        break;
    }
    return "eins";
}

void stueckAnhaengen(std::string& wort, std::string_view stueck)
{
    if (!wort.empty()) {
        wort.append(Fuge);
    }
    wort.append(stueck);
}

// The pieces of a group of 1 to 999, joined by hyphens: the engine then
// reads each piece as it reads it alone.
std::string gruppenwort(std::size_t g, Vor vor, Sprechweise sprechweise)
{
    std::string wort;
    if (g >= 100) {
        stueckAnhaengen(wort, g < 200 ? std::string("ein") : utf8(Einer[g / 100]));
        stueckAnhaengen(wort, "hundert");
    }
    const std::size_t rest = g % 100;
    const std::size_t einer = rest % 10;
    const std::size_t zehner = rest / 10;
    // What the units are called where they end the number.
    const std::string einerAmEnde = einer == 1 ? einsVor(vor) : utf8(Einer[einer]);
    if (sprechweise == Sprechweise::Zehneins) {
        // Tens first, then units, the teens too: «zehn-drei».
        if (zehner > 0) {
            stueckAnhaengen(wort, utf8(Zehner[zehner]));
        }
        if (einer > 0) {
            stueckAnhaengen(wort, einerAmEnde);
        }
        return wort;
    }
    if (rest == 0) {
        return wort;
    }
    if (rest == 1) {
        stueckAnhaengen(wort, einerAmEnde);
    } else if (rest < 20) {
        stueckAnhaengen(wort, utf8(Einer[rest]));
    } else {
        if (einer > 0) {
            stueckAnhaengen(wort, einer == 1 ? std::string("ein") : utf8(Einer[einer]));
            stueckAnhaengen(wort, "und");
        }
        stueckAnhaengen(wort, utf8(Zehner[zehner]));
    }
    return wort;
}

// A power word from «Million» up, as the chosen spelling writes it.
std::string geschriebenesStufenwort(std::size_t stufe, bool einzahl, Wortschreibung schreibweise)
{
    const Stufenwort& wort = stufenwoerter(schreibweise)[stufe];
    return utf8(einzahl ? wort.einzahl : wort.mehrzahl);
}

// espeak-ng stresses «Milliarde» and its kin on the first syllable and
// makes four of «-lliar-»; spelled «Mill-jarde» it says «-lj'ar-», the
// stress on «ar» as in «Million».
std::string stufenwortFuerDasOhr(std::string wort)
{
    constexpr std::string_view Geschrieben = "lliard";
    constexpr std::string_view Gesprochen = "ll-jard";
    const std::size_t stelle = wort.find(Geschrieben);
    if (stelle != std::string::npos) {
        wort.replace(stelle, Geschrieben.size(), Gesprochen);
    }
    return wort;
}

} // namespace

std::vector<std::string> sprechgruppen(const KurzText& text, Wortschreibung schreibweise, Sprechweise sprechweise)
{
    const KurzText ziffern = NurZiffern(text);
    const std::optional<std::string_view> wert = zahlwert(ziffern);
    if (!wert) {
        // «null», «ungültige Zahl», «zu große Zahl»: no compound to mend.
        return {cp1252::nachUtf8(ZahlInWorteDuden(ziffern))};
    }
    std::vector<std::string> gruppen;
    gruppenDurchgehen(*wert, [&](std::size_t g, std::size_t stufe) {
        // The game's own words keep «eins» before a power word where more
        // than one stands in front of it: «einhunderteinstausend».
        const bool eins = schreibweise == Wortschreibung::Lesoplan && g > 1 && g % 100 == 1;
        if (stufe == 0) {
            gruppen.push_back(gruppenwort(g, Vor::Nichts, sprechweise));
        } else if (stufe == 1) {
            std::string gruppe = gruppenwort(g, eins ? Vor::Nichts : Vor::Tausend, sprechweise);
            stueckAnhaengen(gruppe, "tausend");
            gruppen.push_back(std::move(gruppe));
        } else {
            gruppen.push_back(gruppenwort(g, eins ? Vor::Nichts : Vor::Stufenwort, sprechweise) + ' ' +
                              stufenwortFuerDasOhr(geschriebenesStufenwort(stufe, g == 1, schreibweise)));
        }
    });
    return gruppen;
}

std::string sprechtext(const KurzText& text, Wortschreibung schreibweise, Sprechweise sprechweise)
{
    std::string ganz;
    for (const std::string& gruppe : sprechgruppen(text, schreibweise, sprechweise)) {
        if (!ganz.empty()) {
            ganz += ", ";
        }
        ganz += gruppe;
    }
    return ganz;
}

} // namespace lesoplan
