// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "Utf8.h"

// A broken invariant stops the fuzzer at once and names itself; libFuzzer
// then saves the input that did it.
#define PRUEFEN(bedingung)                                                                                             \
    do {                                                                                                               \
        if (!(bedingung)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: verletzt: %s\n", __FILE__, __LINE__, #bedingung);                             \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace fuzz {

inline std::string_view alsText(const std::uint8_t* daten, std::size_t groesse)
{
    return {reinterpret_cast<const char*>(daten), groesse};
}

// What the digit filter must keep: the characters '0' to '9', in their order.
inline std::string zifferfolge(std::string_view text)
{
    std::string ziffern;
    std::copy_if(text.begin(), text.end(), std::back_inserter(ziffern),
                 [](char zeichen) { return zeichen >= '0' && zeichen <= '9'; });
    return ziffern;
}

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
inline bool gueltigesUtf8(std::string_view text)
{
    return lesoplan::utf8::gueltig(text);
}

} // namespace fuzz
