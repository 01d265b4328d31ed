// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, the one way the program reads and writes it. Strict: only the
// shortest form of each character, no surrogates, nothing past U+10FFFF.
// Reading never fails: a byte that starts no valid character is one
// character of its own, so every byte of the input is accounted for and no
// broken sequence swallows the character after it.
namespace lesoplan::utf8 {

inline constexpr char32_t Ersatz = 0xFFFD;
inline constexpr char32_t Hoechster = 0x10FFFF;

// One character as read at a place of a text.
struct Gelesen {
    // Ersatz when not valid.
    char32_t codepunkt = Ersatz;
    // Bytes it takes: 1 to 4, and 1 for a byte that starts nothing valid.
    std::size_t laenge = 1;
    bool gueltig = false;
};

[[nodiscard]] constexpr bool istSurrogat(char32_t cp)
{
    return cp >= 0xD800 && cp <= 0xDFFF;
}

// The character that begins at `stelle`, which must be inside the text.
[[nodiscard]] constexpr Gelesen lesen(std::string_view text, std::size_t stelle)
{
    const auto b0 = static_cast<unsigned char>(text[stelle]);
    if (b0 < 0x80) {
        return {b0, 1, true};
    }
    std::size_t folge = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        folge = 1, cp = b0 & 0x1FU, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        folge = 2, cp = b0 & 0x0FU, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        folge = 3, cp = b0 & 0x07U, minimum = 0x10000;
    } else {
        return {}; // a stray continuation byte or a lead byte no character has
    }
    if (folge >= text.size() - stelle) {
        return {}; // cut off by the end of the text
    }
    for (std::size_t k = 1; k <= folge; ++k) {
        const auto b = static_cast<unsigned char>(text[stelle + k]);
        if ((b & 0xC0U) != 0x80U) {
            return {};
        }
        cp = (cp << 6U) | (b & 0x3FU);
    }
    if (cp < minimum || cp > Hoechster || istSurrogat(cp)) {
        return {};
    }
    return {cp, folge + 1, true};
}

// Each character of the text to `weiter(Gelesen, stelle)`, which returns
// false to stop early.
template <typename Weiter>
constexpr void durchlaufen(std::string_view text, Weiter&& weiter)
{
    std::size_t stelle = 0;
    while (stelle < text.size()) {
        const Gelesen zeichen = lesen(text, stelle);
        if (!weiter(zeichen, stelle)) {
            return;
        }
        stelle += zeichen.laenge;
    }
}

[[nodiscard]] constexpr bool gueltig(std::string_view text)
{
    bool ergebnis = true;
    durchlaufen(text, [&ergebnis](const Gelesen& zeichen, std::size_t) {
        ergebnis = zeichen.gueltig;
        return ergebnis;
    });
    return ergebnis;
}

// The bytes of one character, each to `byte(unsigned char)`. What no valid
// text can hold (a surrogate, a number past U+10FFFF) is written as Ersatz.
template <typename Byte>
constexpr void schreiben(char32_t cp, Byte&& byte)
{
    if (cp > Hoechster || istSurrogat(cp)) {
        cp = Ersatz;
    }
    if (cp < 0x80) {
        byte(static_cast<unsigned char>(cp));
    } else if (cp < 0x800) {
        byte(static_cast<unsigned char>(0xC0U | (cp >> 6U)));
        byte(static_cast<unsigned char>(0x80U | (cp & 0x3FU)));
    } else if (cp < 0x10000) {
        byte(static_cast<unsigned char>(0xE0U | (cp >> 12U)));
        byte(static_cast<unsigned char>(0x80U | ((cp >> 6U) & 0x3FU)));
        byte(static_cast<unsigned char>(0x80U | (cp & 0x3FU)));
    } else {
        byte(static_cast<unsigned char>(0xF0U | (cp >> 18U)));
        byte(static_cast<unsigned char>(0x80U | ((cp >> 12U) & 0x3FU)));
        byte(static_cast<unsigned char>(0x80U | ((cp >> 6U) & 0x3FU)));
        byte(static_cast<unsigned char>(0x80U | (cp & 0x3FU)));
    }
}

inline void anhaengen(char32_t cp, std::string& ziel)
{
    schreiben(cp, [&ziel](unsigned char b) { ziel.push_back(static_cast<char>(b)); });
}

} // namespace lesoplan::utf8
