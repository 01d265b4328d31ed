// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "KurzText.h"
#include "Lexikon.h"
#include "Ziffern.h"

namespace lesoplan {

// As many digits as there are power words for.
inline constexpr std::size_t HoechsteZiffernzahl = Stufenzahl * 3;

// The digits of a text that the words are written of: without the zeros in
// front, and only if there are some, not all zeros, and no more than there
// are power words for. Otherwise nothing, and the writer says «null»,
// «ungültige Zahl» or «zu große Zahl» instead.
[[nodiscard]] inline std::optional<std::string_view> zahlwert(const KurzText& ziffern)
{
    const std::size_t erste = ziffern.ansicht().find_first_not_of('0');
    if (ziffern.laenge() > HoechsteZiffernzahl || erste == std::string_view::npos) {
        return std::nullopt;
    }
    return ziffern.ansicht().substr(erste);
}

// Calls `gruppe(g, stufe)` for each group of three digits of `wert` from the
// highest, with its value g and its power of a thousand; groups of value 0
// are left out, as they have no words.
template <typename F>
void gruppenDurchgehen(std::string_view wert, F&& gruppe)
{
    for (std::size_t anfang = 0, laenge = (wert.size() - 1) % 3 + 1; anfang < wert.size();
         anfang += laenge, laenge = 3) {
        const auto g = static_cast<std::size_t>(GruppenWert(wert.substr(anfang, laenge)));
        if (g != 0) {
            gruppe(g, (wert.size() - anfang - 1) / 3);
        }
    }
}

} // namespace lesoplan
