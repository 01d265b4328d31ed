// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Gliedern writes the digits in groups of three from the right, the given
// separator between neighbouring groups, cut at 255 characters.

#include <algorithm>

#include "KurzText.h"
#include "Pruefen.h"
#include "Ziffern.h"

namespace {

std::string vollstaendigGegliedert(const std::string& ziffern, char trenner)
{
    std::string ergebnis;
    const std::size_t erste = ziffern.size() % 3 == 0 ? 3 : ziffern.size() % 3;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i >= erste && (i - erste) % 3 == 0) {
            ergebnis.push_back(trenner);
        }
        ergebnis.push_back(ziffern[i]);
    }
    return ergebnis;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    const char trenner = static_cast<char>(daten[0]);
    const lesoplan::KurzText text(fuzz::alsText(daten + 1, groesse - 1));

    const lesoplan::KurzText gegliedert = lesoplan::Gliedern(text, trenner);
    const std::string ziffern = fuzz::zifferfolge(text.ansicht());
    const std::string erwartet = vollstaendigGegliedert(ziffern, trenner);
    PRUEFEN(gegliedert.laenge() <= lesoplan::KurzText::Kapazitaet);
    PRUEFEN(gegliedert.ansicht() == std::string_view(erwartet).substr(0, lesoplan::KurzText::Kapazitaet));

    // Up to 192 digits nothing is cut: the first group has one to three
    // digits, every later one exactly three.
    if (ziffern.size() <= 192) {
        PRUEFEN(gegliedert.laenge() == erwartet.size());
        if (!(trenner >= '0' && trenner <= '9')) {
            const std::string_view ansicht = gegliedert.ansicht();
            std::size_t anfang = 0;
            bool ersteGruppe = true;
            while (anfang <= ansicht.size() && !ziffern.empty()) {
                const std::size_t ende = std::min(ansicht.find(trenner, anfang), ansicht.size());
                const std::size_t laenge = ende - anfang;
                PRUEFEN(ersteGruppe ? (laenge >= 1 && laenge <= 3) : laenge == 3);
                ersteGruppe = false;
                anfang = ende + 1;
            }
        }
    }
    // Grouping a grouped text again changes nothing, as long as it is whole.
    if (ziffern.size() <= 192 && !(trenner >= '0' && trenner <= '9')) {
        PRUEFEN(lesoplan::Gliedern(gegliedert, trenner) == gegliedert);
    }
    return 0;
}
