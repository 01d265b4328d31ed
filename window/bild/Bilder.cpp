// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bilder.h"

#include "XpmBild.h"

// The XPM files are C arrays; they stay files of their own, which image
// editors open as they are.
namespace xpm {
#include "bilder/haende.xpm"
#include "bilder/haendedruck.xpm"
#include "bilder/ok.xpm"
#include "bilder/ok_grau.xpm"
#include "bilder/schuessel.xpm"
} // namespace xpm

namespace bilder {

namespace {
QPixmap bild(const char* const* xpm)
{
    return QPixmap::fromImage(xpmBild(xpm));
}
} // namespace

QIcon schuessel()
{
    return QIcon{bild(xpm::schuessel)};
}

QIcon haende()
{
    return QIcon{bild(xpm::haende)};
}

QPixmap haendedruck()
{
    return bild(xpm::haendedruck);
}

QIcon ok()
{
    QIcon icon{bild(xpm::ok)};
    icon.addPixmap(bild(xpm::ok_grau), QIcon::Disabled);
    return icon;
}

} // namespace bilder
