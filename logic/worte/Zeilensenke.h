// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstddef>

#include "KurzText.h"

namespace lesoplan {

// The room a sink gives every line: the longest line, 254 characters, and
// behind it the padding that the converter's fixed-size copies may write.
inline constexpr std::size_t Zeilenraum = KurzText::Kapazitaet - 1 + KurzText::Polster;

// Where WorteSchreiben writes its lines straight in, instead of handing
// finished short texts to a Zeilenliste. zeileBeginnen() returns the place
// of the next line with Zeilenraum bytes of room; the converter writes the
// line's characters from there and hands over where they end with
// zeileBeenden(ende), before it begins the next line. Bytes from `ende` on
// may have been written too and are not part of the line.
template <typename S>
concept Zeilensenke = requires(S& senke, char* ende)
{
    {
        senke.zeileBeginnen()
        } -> std::same_as<char*>;
    senke.zeileBeenden(ende);
};

} // namespace lesoplan
