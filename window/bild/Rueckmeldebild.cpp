// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rueckmeldebild.h"

#include <QApplication>
#include <QPainter>

#include "Ansagen.h"
#include "Farben.h"
#include "rueckmeldung/Gesichtsrueckmeldung.h"

namespace {
// The picture's square (50, 340, 120, 410), with room for the disc's outline.
const QRect Bildbereich(46, 336, 78, 78);
} // namespace

Rueckmeldebild::Rueckmeldebild(QWidget* eltern) : QWidget(eltern), Canvas(Bildbereich, qApp->devicePixelRatio())
{
    setObjectName(QStringLiteral("Rueckmeldebild"));
    setGeometry(Bildbereich);
    // Clicks pass through to the window, as they did on its canvas.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rueckmeldebild::zeigen(const lesoplan::Rueckmeldeteile& teile)
{
    const auto gesicht = teile.teil<lesoplan::Gesichtsansicht>();
    if (!gesicht || gesicht->zeichnungen == zeichnungen) {
        return;
    }
    zeichnungen = gesicht->zeichnungen;
    switch (gesicht->bild) {
    case lesoplan::Bild::Frage:
        FrageZeichnen();
        break;
    case lesoplan::Bild::Lachen:
        LachenZeichnen();
        break;
    case lesoplan::Bild::Trauer:
        TrauerZeichnen();
        break;
    case lesoplan::Bild::Keines:
        break;
    }
}

void Rueckmeldebild::benennen(lesoplan::Bild bild)
{
    setAccessibleName(QString::fromStdString(lesoplan::bildName(bild)));
}

void Rueckmeldebild::paintEvent(QPaintEvent* /*ereignis*/)
{
    if (Canvas.bild().isNull()) {
        return;
    }
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), Canvas.bild());
}

void Rueckmeldebild::resizeEvent(QResizeEvent* /*ereignis*/)
{
    Canvas.massstabSetzen(static_cast<qreal>(width()) / Bildbereich.width());
}

void Rueckmeldebild::FrageZeichnen()
{
    Canvas.stiftSetzen(farben::Desktop, 4);
    Canvas.pinselSetzen(farben::Desktop);
    Canvas.Ellipse(50, 340, 120, 410);
    QFont schrift = font();
    schrift.setPixelSize(qRound(40.0 * logicalDpiY() / 72.0));
    Canvas.schriftSetzen(schrift, farben::Gelb);
    Canvas.TextOut(70, 345, QStringLiteral("?"));
    benennen(lesoplan::Bild::Frage);
    update();
}

void Rueckmeldebild::GesichtZeichnen()
{
    Canvas.stiftSetzen(farben::Schwarz, 2);
    Canvas.pinselSetzen(farben::Gelb);
    Canvas.Ellipse(50, 340, 120, 410);
    Canvas.Ellipse(65, 365, 75, 375);
    Canvas.Ellipse(95, 365, 105, 375);
}

void Rueckmeldebild::LachenZeichnen()
{
    GesichtZeichnen();
    Canvas.Arc(70, 355, 100, 395, QPointF(70, 385), QPointF(100, 385));
    benennen(lesoplan::Bild::Lachen);
    update();
}

void Rueckmeldebild::TrauerZeichnen()
{
    GesichtZeichnen();
    Canvas.Arc(70, 380, 100, 420, QPointF(100, 390), QPointF(70, 390));
    benennen(lesoplan::Bild::Trauer);
    update();
}
