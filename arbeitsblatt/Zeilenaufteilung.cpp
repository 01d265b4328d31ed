// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zeilenaufteilung.h"

#include <limits>

namespace arbeitsblatt {

// One search over the breaks, kept in one piece to be read as one.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::vector<std::size_t> zeilenAufteilen(const std::vector<double>& breiten, double zwischenraum, double zeilenbreite)
{
    const std::size_t n = breiten.size();
    // The width of the words from `von` to before `bis` on one line.
    std::vector<double> bisHier(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        bisHier[i + 1] = bisHier[i] + breiten[i];
    }
    const auto breite = [&](std::size_t von, std::size_t bis) {
        return bisHier[bis] - bisHier[von] + zwischenraum * static_cast<double>(bis - von - 1);
    };
    const auto passt = [&](std::size_t von, std::size_t bis) {
        return bis == von + 1 || breite(von, bis) <= zeilenbreite;
    };

    std::size_t zeilenzahl = 0;
    for (std::size_t von = 0; von < n; ++zeilenzahl) {
        std::size_t bis = von + 1;
        while (bis < n && passt(von, bis + 1)) {
            ++bis;
        }
        von = bis;
    }

    // On that many lines, the least sum of the squares of the room left on
    // each, the last line too: kosten[z][i] for the words from i on, on z
    // lines. A word wider than the line leaves no room rather than less.
    constexpr double Unmoeglich = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> kosten(zeilenzahl + 1, std::vector<double>(n + 1, Unmoeglich));
    std::vector<std::vector<std::size_t>> anzahl(zeilenzahl + 1, std::vector<std::size_t>(n + 1, 0));
    kosten[0][n] = 0;
    for (std::size_t z = 1; z <= zeilenzahl; ++z) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = 1; i + k <= n && passt(i, i + k); ++k) {
                if (kosten[z - 1][i + k] == Unmoeglich) {
                    continue;
                }
                const double rest = zeilenbreite - breite(i, i + k);
                const double wert = (rest > 0 ? rest * rest : 0) + kosten[z - 1][i + k];
                // Of even breaks the one with the fuller earlier lines.
                if (wert <= kosten[z][i]) {
                    kosten[z][i] = wert;
                    anzahl[z][i] = k;
                }
            }
        }
    }

    std::vector<std::size_t> zeilen;
    for (std::size_t z = zeilenzahl, i = 0; z > 0; --z) {
        zeilen.push_back(anzahl[z][i]);
        i += anzahl[z][i];
    }
    return zeilen;
}

} // namespace arbeitsblatt
