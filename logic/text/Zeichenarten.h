// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

// What a typed or pasted character is to the reader of number words. Text
// comes from keyboards, from word processors and from web pages, which
// write the same words with different characters: «ü» as one character or
// as «u» and a combining diaeresis, a blank as a thin or a no-break space,
// a word with a soft hyphen or a zero-width space inside.
namespace lesoplan::zeichenarten {

// Every character that Unicode counts as white space.
[[nodiscard]] constexpr bool istLeerraum(char32_t cp)
{
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Characters that show nothing and change no word: the soft hyphen, the
// zero-width space and joiners, the word joiner, and the byte order mark,
// which is also the old zero-width no-break space.
[[nodiscard]] constexpr bool istBedeutungslos(char32_t cp)
{
    return cp == 0xAD || (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 || cp == 0xFEFF;
}

namespace detail {

struct Zusammensetzung {
    char32_t basis;
    char32_t zeichen; // the combining mark
    char32_t ergebnis;
};

// Unicode's canonical composition (NFC) of every letter that Windows-1252
// holds (ß has no decomposition): the reader knows no other letters, so
// composing others would change no verdict.
// clang-format off
inline constexpr std::array<Zusammensetzung, 58> Zusammensetzungen{{
    {'A', 0x300, 0xC0}, {'E', 0x300, 0xC8}, {'I', 0x300, 0xCC}, {'O', 0x300, 0xD2}, {'U', 0x300, 0xD9},
    {'a', 0x300, 0xE0}, {'e', 0x300, 0xE8}, {'i', 0x300, 0xEC}, {'o', 0x300, 0xF2}, {'u', 0x300, 0xF9},
    {'A', 0x301, 0xC1}, {'E', 0x301, 0xC9}, {'I', 0x301, 0xCD}, {'O', 0x301, 0xD3}, {'U', 0x301, 0xDA},
    {'Y', 0x301, 0xDD}, {'a', 0x301, 0xE1}, {'e', 0x301, 0xE9}, {'i', 0x301, 0xED}, {'o', 0x301, 0xF3},
    {'u', 0x301, 0xFA}, {'y', 0x301, 0xFD},
    {'A', 0x302, 0xC2}, {'E', 0x302, 0xCA}, {'I', 0x302, 0xCE}, {'O', 0x302, 0xD4}, {'U', 0x302, 0xDB},
    {'a', 0x302, 0xE2}, {'e', 0x302, 0xEA}, {'i', 0x302, 0xEE}, {'o', 0x302, 0xF4}, {'u', 0x302, 0xFB},
    {'A', 0x303, 0xC3}, {'N', 0x303, 0xD1}, {'O', 0x303, 0xD5}, {'a', 0x303, 0xE3}, {'n', 0x303, 0xF1},
    {'o', 0x303, 0xF5},
    {'A', 0x308, 0xC4}, {'E', 0x308, 0xCB}, {'I', 0x308, 0xCF}, {'O', 0x308, 0xD6}, {'U', 0x308, 0xDC},
    {'a', 0x308, 0xE4}, {'e', 0x308, 0xEB}, {'i', 0x308, 0xEF}, {'o', 0x308, 0xF6}, {'u', 0x308, 0xFC},
    {'y', 0x308, 0xFF}, {'Y', 0x308, 0x178},
    {'A', 0x30A, 0xC5}, {'a', 0x30A, 0xE5},
    {'C', 0x327, 0xC7}, {'c', 0x327, 0xE7},
    {'S', 0x30C, 0x160}, {'s', 0x30C, 0x161}, {'Z', 0x30C, 0x17D}, {'z', 0x30C, 0x17E},
}};
// clang-format on

} // namespace detail

// The one character that `basis` followed by the combining mark `zeichen`
// stands for, as NFC writes it; nothing when they stay two.
[[nodiscard]] constexpr std::optional<char32_t> zusammensetzen(char32_t basis, char32_t zeichen)
{
    if (zeichen < 0x300 || zeichen > 0x36F) {
        return std::nullopt;
    }
    for (const detail::Zusammensetzung& z : detail::Zusammensetzungen) {
        if (z.basis == basis && z.zeichen == zeichen) {
            return z.ergebnis;
        }
    }
    return std::nullopt;
}

} // namespace lesoplan::zeichenarten
