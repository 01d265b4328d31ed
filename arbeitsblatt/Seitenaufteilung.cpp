// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Seitenaufteilung.h"

#include <limits>

namespace arbeitsblatt {

std::vector<std::size_t> gleichmaessigAufteilen(const std::vector<double>& hoehen, double platz)
{
    const std::size_t n = hoehen.size();
    std::vector<double> bisHier(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        bisHier[i + 1] = bisHier[i] + hoehen[i];
    }
    // One block always fits, even a block taller than the page.
    const auto passt = [&](std::size_t von, std::size_t bis) {
        return bis == von + 1 || bisHier[bis] - bisHier[von] <= platz;
    };

    // As few pages as filling one after the other gives.
    std::size_t seitenzahl = 0;
    for (std::size_t von = 0; von < n; ++seitenzahl) {
        std::size_t bis = von + 1;
        while (bis < n && passt(von, bis + 1)) {
            ++bis;
        }
        von = bis;
    }

    // On those pages, the counts with the least sum of squares are the most
    // even: kosten[s][i] for the blocks from i on, on s pages. On a tie the
    // earlier page takes more.
    constexpr double Unmoeglich = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> kosten(seitenzahl + 1, std::vector<double>(n + 1, Unmoeglich));
    std::vector<std::vector<std::size_t>> anzahl(seitenzahl + 1, std::vector<std::size_t>(n + 1, 0));
    kosten[0][n] = 0;
    for (std::size_t s = 1; s <= seitenzahl; ++s) {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t k = n - i; k >= 1; --k) {
                if (!passt(i, i + k) || kosten[s - 1][i + k] == Unmoeglich) {
                    continue;
                }
                const double wert = static_cast<double>(k * k) + kosten[s - 1][i + k];
                if (wert < kosten[s][i]) {
                    kosten[s][i] = wert;
                    anzahl[s][i] = k;
                }
            }
        }
    }

    std::vector<std::size_t> seiten;
    for (std::size_t s = seitenzahl, i = 0; s > 0; --s) {
        seiten.push_back(anzahl[s][i]);
        i += anzahl[s][i];
    }
    return seiten;
}

} // namespace arbeitsblatt
