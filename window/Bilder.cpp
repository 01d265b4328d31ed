// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bilder.h"

// The XPM files are C arrays; they stay files of their own, which image
// editors open as they are.
namespace xpm {
// NOLINTBEGIN
#include "bilder/haende.xpm"
#include "bilder/haendedruck.xpm"
#include "bilder/ok.xpm"
#include "bilder/ok_grau.xpm"
#include "bilder/schuessel.xpm"
// NOLINTEND
} // namespace xpm

namespace bilder {

QIcon schuessel()
{
    return QIcon{QPixmap{xpm::schuessel}};
}

QIcon haende()
{
    return QIcon{QPixmap{xpm::haende}};
}

QPixmap haendedruck()
{
    return QPixmap{xpm::haendedruck};
}

QIcon ok()
{
    QIcon icon{QPixmap{xpm::ok}};
    icon.addPixmap(QPixmap{xpm::ok_grau}, QIcon::Disabled);
    return icon;
}

} // namespace bilder
