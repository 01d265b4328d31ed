// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The page every PDF of the worksheet program is drawn on: its resolution,
// its margin, millimetres in dots, and the one face of its texts.

#include <QFont>
#include <QString>

namespace arbeitsblatt {

inline constexpr int Aufloesung = 300; // dots per inch
inline constexpr qreal RandMm = 15;    // every school printer manages that

[[nodiscard]] inline qreal mm(qreal millimeter)
{
    return millimeter * Aufloesung / 25.4;
}

// Liberation Sans has the metrics of Arial and comes with the package.
[[nodiscard]] inline QFont schrift(qreal punkte, bool fett = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(punkte);
    font.setBold(fett);
    return font;
}

} // namespace arbeitsblatt
