// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollname.h"

#include <array>
#include <ctime>

#include "Ortszeit.h"
#include "Utf8.h"

namespace lesoplan {

std::string dateinameSicher(std::string_view name)
{
    constexpr std::string_view Verboten = "/\\:*?\"<>|;'`$&%!#{}[]()~^=+,";
    std::string sicher;
    for (std::size_t stelle = 0; stelle < name.size();) {
        const utf8::Gelesen zeichen = utf8::lesen(name, stelle);
        const std::size_t laenge = zeichen.laenge == 0 ? 1 : zeichen.laenge;
        const char32_t cp = zeichen.codepunkt;
        const bool ersetzen = !zeichen.gueltig || cp <= 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0xA0) ||
                              cp == 0xAD || (cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) ||
                              cp == 0xFEFF ||
                              (cp < 0x80 && Verboten.find(static_cast<char>(cp)) != std::string_view::npos);
        std::string stueck = ersetzen ? std::string("_") : std::string(name.substr(stelle, laenge));
        if (sicher.size() + stueck.size() > LaengsterDateiname) {
            break;
        }
        if (!(stueck == "_" && !sicher.empty() && sicher.back() == '_')) {
            sicher += stueck;
        }
        stelle += laenge;
    }
    while (!sicher.empty() && (sicher.front() == '.' || sicher.front() == '_' || sicher.front() == '-')) {
        sicher.erase(0, 1);
    }
    while (!sicher.empty() && (sicher.back() == '.' || sicher.back() == '_')) {
        sicher.pop_back();
    }
    return sicher.empty() ? std::string("Schueler") : sicher;
}

std::string protokollstamm(std::string_view name, std::int64_t sekunden)
{
    const Ortszeit zeit = ortszeit(sekunden);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "_%Y-%m-%d_%H-%M-%S", &zeit.teile);
    return dateinameSicher(name) + text.data();
}

} // namespace lesoplan
