// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ziffern.h"

#include <numeric>

namespace lesoplan {

KurzText NurZiffern(const KurzText& text)
{
    // Compacts a copy in place: every character is written, and only digits
    // move the end on, so no branch depends on the text.
    KurzText ziffern = text;
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < text.laenge(); ++i) {
        ziffern.setzen(anzahl, text[i]);
        anzahl += istZiffer(text[i]) ? 1 : 0;
    }
    ziffern.kuerzen(anzahl);
    return ziffern;
}

KurzText Gliedern(const KurzText& text, char trenner)
{
    const KurzText ziffern = NurZiffern(text);
    const std::size_t anzahl = ziffern.laenge();
    // Inserting from the right and cutting at the capacity after every
    // insertion leaves the same text as grouping from the left and cutting once.
    KurzText gegliedert;
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (i != 0 && (anzahl - i) % 3 == 0 && !gegliedert.anhaengen(trenner)) {
            break;
        }
        if (!gegliedert.anhaengen(ziffern[i])) {
            break;
        }
    }
    return gegliedert;
}

std::int16_t GruppenWert(std::string_view ziffern)
{
    // Unsigned, so that the wrap past 65535 is defined; read back as signed.
    const auto wert =
        std::accumulate(ziffern.begin(), ziffern.end(), std::uint16_t{0}, [](std::uint16_t bisher, char zeichen) {
            return static_cast<std::uint16_t>(bisher * 10U + static_cast<unsigned char>(zeichen) - 48U);
        });
    return static_cast<std::int16_t>(wert);
}

} // namespace lesoplan
