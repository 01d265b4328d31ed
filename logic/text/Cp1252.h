// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Utf8.h"

// Windows-1252 at the edges of the program: UTF-8 comes in from the outside
// world and goes back out, one byte per character inside.
namespace lesoplan::cp1252 {

// What a non-representable or undecodable character becomes.
inline constexpr char Ersatzzeichen = '?';

// Code points of the bytes 0x80 to 0x9F. The five bytes that the code page
// leaves undefined stand for the C1 control of the same number, so that every
// byte survives a trip through UTF-8.
// clang-format off
inline constexpr std::array<char32_t, 32> Zeichen80bis9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

[[nodiscard]] constexpr char32_t codepunkt(char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    return (b >= 0x80 && b <= 0x9F) ? Zeichen80bis9F[b - 0x80] : char32_t{b};
}

[[nodiscard]] constexpr char ausCodepunkt(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < Zeichen80bis9F.size(); ++i) {
        if (Zeichen80bis9F[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return Ersatzzeichen;
}

// Decodes UTF-8 and hands each Windows-1252 character to `ausgeben`, which
// returns false to stop early (a full short text needs no more).
template <typename Ausgabe>
constexpr void ausUtf8(std::string_view utf8, Ausgabe&& ausgeben)
{
    utf8::durchlaufen(utf8, [&ausgeben](const utf8::Gelesen& zeichen, std::size_t) {
        return ausgeben(zeichen.gueltig ? ausCodepunkt(zeichen.codepunkt) : Ersatzzeichen);
    });
}

[[nodiscard]] std::string nachUtf8(std::string_view cp1252);
void nachUtf8Anhaengen(std::string_view cp1252, std::string& ziel);

} // namespace lesoplan::cp1252
