// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SichtbarerText.h"

#include <array>

#include "Utf8.h"

namespace lesoplan {

namespace {

std::string hex(unsigned long wert, int stellen)
{
    constexpr std::string_view Ziffern = "0123456789ABCDEF";
    std::string text;
    while (stellen-- > 0 || wert != 0) {
        text.insert(text.begin(), Ziffern[wert % 16]);
        wert /= 16;
    }
    return text;
}

} // namespace

bool unsichtbar(char32_t cp)
{
    struct Bereich {
        char32_t von;
        char32_t bis;
    };
    // The general categories Cc and Cf, Zl and Zp, and the noncharacters.
    constexpr std::array<Bereich, 21> Bereiche{{
        {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD}, {0x070F, 0x070F}, {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFDD0, 0xFDEF},
        {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB}, {0x110BD, 0x110BD}, {0x1D173, 0x1D17A}, {0xE0001, 0xE007F},
        {0xD800, 0xDFFF},
    }};
    for (const Bereich& bereich : Bereiche) {
        if (cp >= bereich.von && cp <= bereich.bis) {
            return true;
        }
    }
    // U+FFFE, U+FFFF and their like at the end of every plane.
    return (cp & 0xFFFEU) == 0xFFFEU;
}

std::string zeichencode(char32_t cp)
{
    return "<U+" + hex(cp, 4) + ">";
}

std::string sichtbar(std::string_view text, std::size_t hoechstens)
{
    std::string ergebnis;
    std::size_t gezeigt = 0;
    std::size_t stelle = 0;
    while (stelle < text.size()) {
        const utf8::Gelesen zeichen = utf8::lesen(text, stelle);
        std::string stueck;
        std::size_t breite = 1;
        if (!zeichen.gueltig) {
            stueck = "<Byte " + hex(static_cast<unsigned char>(text[stelle]), 2) + ">";
            breite = stueck.size();
        } else if (zeichen.codepunkt == '\t') {
            stueck = " ";
        } else if (unsichtbar(zeichen.codepunkt)) {
            stueck = zeichencode(zeichen.codepunkt);
            breite = stueck.size();
        } else {
            stueck = text.substr(stelle, zeichen.laenge);
        }
        if (gezeigt + breite > hoechstens) {
            ergebnis += "…";
            break;
        }
        ergebnis += stueck;
        gezeigt += breite;
        stelle += zeichen.laenge;
    }
    return ergebnis;
}

} // namespace lesoplan
