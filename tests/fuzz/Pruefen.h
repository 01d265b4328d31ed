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
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t folge = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if ((b & 0xE0) == 0xC0) {
            folge = 1, cp = b & 0x1Fu, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2, cp = b & 0x0Fu, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3, cp = b & 0x07u, minimum = 0x10000;
        } else {
            return false;
        }
        if (i + folge >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (f & 0x3Fu);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += folge + 1;
    }
    return true;
}

} // namespace fuzz
