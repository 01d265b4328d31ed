// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Umwandler.h"

#include <cstdint>
#include <cstring>

#include "Utf8Wortplaetze.h"
#include "WorteSchreiben.h"
#include "ZahlInWorteDuden.h"

namespace {

bool nurAscii(std::string_view text)
{
    std::uint64_t oder = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t stueck = 0;
        std::memcpy(&stueck, text.data() + i, 8);
        oder |= stueck;
    }
    for (; i < text.size(); ++i) {
        oder |= static_cast<unsigned char>(text[i]);
    }
    return (oder & 0x8080808080808080) == 0;
}

} // namespace

std::string_view zifferntext(std::string_view utf8, lesoplan::KurzText& entschluesselt)
{
    using lesoplan::KurzText;
    if (utf8.size() <= KurzText::Kapazitaet) {
        return utf8;
    }
    if (nurAscii(utf8.substr(0, KurzText::Kapazitaet))) {
        return utf8.substr(0, KurzText::Kapazitaet);
    }
    entschluesselt = KurzText::ausUtf8(utf8);
    return entschluesselt.ansicht();
}

void Umwandler::umwandeln(std::string_view utf8)
{
    const std::string_view text = zifferntext(utf8, entschluesselt_);
    if (duden_) {
        lesoplan::ZahlInWorteDuden(lesoplan::KurzText{text}, dudenZeile_);
        ausgabe_.zeile(dudenZeile_);
    } else {
        lesoplan::WorteSchreiben<lesoplan::detail::Utf8Plaetze>(text, ausgabe_);
    }
    ausgabe_.eingabeFertig();
}
