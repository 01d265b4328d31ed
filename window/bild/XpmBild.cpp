// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XpmBild.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {

// The next number of the header, and the rest after it.
bool zahl(std::string_view& rest, int& wert)
{
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), wert);
    rest.remove_prefix(static_cast<std::size_t>(ende - rest.data()));
    return fehler == std::errc() && wert > 0;
}

// "#rrggbb" as an opaque colour, or "None" as the transparent one.
bool farbe(std::string_view name, QRgb& rgb)
{
    if (name == "None") {
        rgb = 0;
        return true;
    }
    unsigned wert = 0;
    if (name.size() != 7 || name.front() != '#' ||
        std::from_chars(name.data() + 1, name.data() + name.size(), wert, 16).ptr != name.data() + name.size()) {
        return false;
    }
    rgb = 0xff000000U | wert;
    return true;
}

} // namespace

QImage xpmBild(const char* const* zeilen)
{
    std::string_view kopf(zeilen[0]);
    int breite = 0;
    int hoehe = 0;
    int farben = 0;
    int zeichenJePixel = 0;
    if (!zahl(kopf, breite) || !zahl(kopf, hoehe) || !zahl(kopf, farben) || !zahl(kopf, zeichenJePixel) ||
        farben > 256 || zeichenJePixel != 1) {
        return {};
    }
    QImage bild(breite, hoehe, QImage::Format_Indexed8);
    QList<QRgb> tabelle(farben);
    std::array<int, 256> nummer{};
    nummer.fill(-1);
    for (int i = 0; i < farben; ++i) {
        const std::string_view zeile(zeilen[1 + i]);
        if (zeile.size() < 4 || zeile.substr(1, 3) != " c " || !farbe(zeile.substr(4), tabelle[i])) {
            return {};
        }
        nummer[static_cast<unsigned char>(zeile.front())] = i;
    }
    bild.setColorTable(tabelle);
    for (int y = 0; y < hoehe; ++y) {
        const char* zeile = zeilen[1 + farben + y];
        if (std::strlen(zeile) != static_cast<std::size_t>(breite)) {
            return {};
        }
        uchar* pixel = bild.scanLine(y);
        for (int x = 0; x < breite; ++x) {
            const int index = nummer[static_cast<unsigned char>(zeile[x])];
            if (index < 0) {
                return {};
            }
            pixel[x] = static_cast<uchar>(index);
        }
    }
    return bild;
}
