// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bilder.h"

// The XPM files are C arrays; they stay files of their own, which image
// editors open as they are.
namespace {
// NOLINTBEGIN
#include "bilder/haende.xpm"
#include "bilder/haendedruck.xpm"
#include "bilder/ok.xpm"
#include "bilder/ok_grau.xpm"
#include "bilder/schuessel.xpm"
// NOLINTEND
} // namespace

namespace bilder {

QIcon schuessel()
{
    return QIcon(QPixmap(::schuessel));
}

QIcon haende()
{
    return QIcon(QPixmap(::haende));
}

QPixmap haendedruck()
{
    return QPixmap(::haendedruck);
}

QIcon ok()
{
    QIcon icon(QPixmap(::ok));
    icon.addPixmap(QPixmap(ok_grau), QIcon::Disabled);
    return icon;
}

} // namespace bilder
