// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bildknopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void Bildknopf::paintEvent(QPaintEvent* /*ereignis*/)
{
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString beschriftung = option.text;
    option.text.clear();
    option.icon = QIcon();
    maler.drawControl(QStyle::CE_PushButton, option);

    const QIcon::Mode modus = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QSize bild = iconSize();
    const QRect bildRechteck(BildAbstand, (height() - bild.height()) / 2, bild.width(), bild.height());
    maler.drawPixmap(bildRechteck, icon().pixmap(bild, devicePixelRatio(), modus));

    const QRect textRechteck(bildRechteck.right() + 1, 0, width() - bildRechteck.right() - 1, height());
    maler.drawItemText(textRechteck, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), beschriftung,
                       QPalette::ButtonText);
}
