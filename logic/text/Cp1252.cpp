// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cp1252.h"

#include <algorithm>

namespace lesoplan::cp1252 {

void nachUtf8Anhaengen(std::string_view cp1252, std::string& ziel)
{
    // Number words are nearly all ASCII, which passes in runs, unchanged.
    while (!cp1252.empty()) {
        const auto* const ascii = std::find_if(cp1252.begin(), cp1252.end(),
                                               [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
        ziel.append(cp1252.begin(), ascii);
        cp1252.remove_prefix(static_cast<std::size_t>(ascii - cp1252.begin()));
        if (cp1252.empty()) {
            break;
        }
        utf8::anhaengen(codepunkt(cp1252.front()), ziel);
        cp1252.remove_prefix(1);
    }
}

std::string nachUtf8(std::string_view cp1252)
{
    std::string utf8;
    utf8.reserve(cp1252.size() * 2);
    nachUtf8Anhaengen(cp1252, utf8);
    return utf8;
}

} // namespace lesoplan::cp1252
