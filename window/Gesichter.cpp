// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The feedback picture in the lower left of the main window: a question disc
// while a task waits, a smiling or a frowning face after an answer. Each
// routine paints over what is there, so a face drawn over the disc leaves the
// disc's wider outline as a thin ring around it.

#include "Farben.h"
#include "TForm1.h"

namespace {
// The picture's square (50, 340, 120, 410), with room for the disc's outline.
const QRect Bildbereich(46, 336, 78, 78);
} // namespace

void TForm1::FrageZeichnen()
{
    Canvas.stiftSetzen(farben::Desktop, 4);
    Canvas.pinselSetzen(farben::Desktop);
    Canvas.Ellipse(50, 340, 120, 410);
    QFont schrift = font();
    schrift.setPixelSize(qRound(40.0 * logicalDpiY() / 72.0));
    Canvas.schriftSetzen(schrift, farben::Gelb);
    Canvas.TextOut(70, 345, QStringLiteral("?"));
    bildAuffrischen();
}

void TForm1::GesichtZeichnen()
{
    Canvas.stiftSetzen(farben::Schwarz, 2);
    Canvas.pinselSetzen(farben::Gelb);
    Canvas.Ellipse(50, 340, 120, 410);
    Canvas.Ellipse(65, 365, 75, 375);
    Canvas.Ellipse(95, 365, 105, 375);
}

void TForm1::LachenZeichnen()
{
    GesichtZeichnen();
    Canvas.Arc(70, 355, 100, 395, QPointF(70, 385), QPointF(100, 385));
    bildAuffrischen();
}

void TForm1::TrauerZeichnen()
{
    GesichtZeichnen();
    Canvas.Arc(70, 380, 100, 420, QPointF(100, 390), QPointF(70, 390));
    bildAuffrischen();
}

void TForm1::bildAuffrischen()
{
    update(Bildbereich);
}
