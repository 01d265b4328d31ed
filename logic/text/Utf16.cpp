// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Utf16.h"

#include <array>
#include <cstddef>

#include "Utf8.h"

namespace lesoplan::utf16 {

namespace {

constexpr std::string_view MarkeKlein = "\xFF\xFE";
constexpr std::string_view MarkeGross = "\xFE\xFF";

char32_t einheit(std::string_view bytes, std::size_t stelle, Reihenfolge reihenfolge)
{
    const auto erstes = static_cast<unsigned char>(bytes[stelle]);
    const auto zweites = static_cast<unsigned char>(bytes[stelle + 1]);
    return reihenfolge == Reihenfolge::KleinesEnde ? char32_t{erstes} | (char32_t{zweites} << 8U)
                                                   : (char32_t{erstes} << 8U) | char32_t{zweites};
}

bool istHoch(char32_t einheit)
{
    return einheit >= 0xD800 && einheit <= 0xDBFF;
}
bool istTief(char32_t einheit)
{
    return einheit >= 0xDC00 && einheit <= 0xDFFF;
}

} // namespace

std::optional<Reihenfolge> erkennen(std::string_view bytes)
{
    if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
        return std::nullopt;
    }
    if (bytes.starts_with(MarkeKlein)) {
        return Reihenfolge::KleinesEnde;
    }
    if (bytes.starts_with(MarkeGross)) {
        return Reihenfolge::GrossesEnde;
    }
    // Without a mark: an even length, and zero bytes in at least half of
    // the pairs, nearly always the same half of them (a character such as
    // U+0100 has its zero in the other). A binary file or a text with a
    // stray zero byte has them anywhere, or few.
    if (bytes.size() < 2 || bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::array<std::size_t, 2> nullen{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') {
            ++nullen[i % 2];
        }
    }
    const std::size_t paare = bytes.size() / 2;
    if (nullen[1] * 2 >= paare && nullen[0] * 10 <= nullen[1]) {
        return Reihenfolge::KleinesEnde;
    }
    if (nullen[0] * 2 >= paare && nullen[1] * 10 <= nullen[0]) {
        return Reihenfolge::GrossesEnde;
    }
    return std::nullopt;
}

std::string nachUtf8(std::string_view bytes, Reihenfolge reihenfolge)
{
    if (bytes.starts_with(reihenfolge == Reihenfolge::KleinesEnde ? MarkeKlein : MarkeGross)) {
        bytes.remove_prefix(2);
    }
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const char32_t erste = einheit(bytes, i, reihenfolge);
        i += 2;
        if (istHoch(erste) && i + 1 < bytes.size() && istTief(einheit(bytes, i, reihenfolge))) {
            const char32_t zweite = einheit(bytes, i, reihenfolge);
            i += 2;
            utf8::anhaengen(0x10000 + ((erste - 0xD800) << 10U) + (zweite - 0xDC00), text);
        } else {
            // A lone half of a pair is no character; utf8 writes it as U+FFFD.
            utf8::anhaengen(erste, text);
        }
    }
    if (i < bytes.size()) {
        utf8::anhaengen(utf8::Ersatz, text);
    }
    return text;
}

} // namespace lesoplan::utf16
