// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fensterlage.h"

#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void aufBildschirmZentrieren(QWidget& fenster)
{
    const QScreen* bildschirm = fenster.screen();
    if (bildschirm == nullptr) {
        return;
    }
    fenster.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster.size(), bildschirm->availableGeometry()));
}

void knopfflaecheAlsHintergrund(QWidget& fenster)
{
    QPalette palette = fenster.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    fenster.setPalette(palette);
}
