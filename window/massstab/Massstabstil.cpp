// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Massstabstil.h"

#include <QApplication>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

// A style of the same kind as the application's, of its own: a proxy of
// the application's style itself would become that style's proxy for every
// window. Without one of that name, the proxy makes the desktop's.
Massstabstil::Massstabstil(qreal faktor)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), faktor_(faktor)
{
}

int Massstabstil::pixelMetric(PixelMetric mass, const QStyleOption* option, const QWidget* widget) const
{
    // Every measure is a length in pixels; a negative one means «none».
    const int wert = QProxyStyle::pixelMetric(mass, option, widget);
    if (wert <= 0) {
        return wert;
    }
    return static_cast<int>(std::lround(wert * faktor_));
}

QFont grosseSchrift(QFont schrift, qreal faktor)
{
    if (schrift.pixelSize() > 0) {
        schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(schrift.pixelSize() * faktor))));
    } else if (schrift.pointSizeF() > 0) {
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    }
    return schrift;
}
