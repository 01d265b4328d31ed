// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

// A retained drawing layer over part of a window's client area, with the
// drawing state that lasts from one call to the next: pen, brush and font.
// Positions are the window's; what falls outside the part is cut off.
// Rectangles are (left, top, right, bottom) as the drawing routines give
// them; an ellipse or arc lies on the ellipse inscribed in its rectangle,
// the pen centred on that outline. Shapes are drawn without antialiasing,
// so that drawing the same picture again gives the very same pixels.
class Leinwand {
public:
    // `bereich` in the window's logical pixels; the layer holds
    // `pixelverhaeltnis` device pixels for each, so that it stays sharp on
    // screens that Qt scales.
    Leinwand(const QRect& bereich, qreal pixelverhaeltnis);

    void stiftSetzen(const QColor& farbe, int breite);
    void pinselSetzen(const QColor& farbe);
    void schriftSetzen(const QFont& schrift, const QColor& farbe);

    void Ellipse(int links, int oben, int rechts, int unten);
    // The arc starts where the ray from the centre through the start point
    // meets the ellipse and runs counter-clockwise on screen to the ray
    // through the end point.
    void Arc(int links, int oben, int rechts, int unten, QPointF start, QPointF ende);
    // The character cell's top-left corner at (x, y), its background filled
    // with the brush colour.
    void TextOut(int x, int y, const QString& text);

    // Everything drawn so far drawn again, `faktor` times as large in each
    // direction; the positions stay the window's at its classic size.
    void massstabSetzen(qreal faktor);
    [[nodiscard]] qreal massstab() const { return faktor_; }

    // Empty until the first stroke.
    [[nodiscard]] const QImage& bild() const { return bild_; }

private:
    using Zug = std::function<void(QPainter&)>;
    // Draws and keeps the stroke for drawing again.
    void zeichnen(Zug zug);
    void ausfuehren(const Zug& zug);
    // The layer at its present size, made when first wanted.
    QImage& flaeche();
    // A painter on the layer that takes the window's positions.
    void ausrichten(QPainter& maler) const;

    QRect bereich_;
    qreal pixelverhaeltnis_;
    qreal faktor_ = 1;
    QPoint ursprung_;
    QImage bild_;
    std::vector<Zug> zuege_;
    QPen stift_{Qt::black};
    QBrush pinsel_{Qt::white};
    QFont schrift_;
    QColor schriftfarbe_{Qt::black};
};

// The arc's start and sweep in Qt's parametric degrees, counter-clockwise
// from 3 o'clock, for an ellipse in `rechteck` and the two ray points.
struct Bogenwinkel {
    double start;
    double spanne;
};
[[nodiscard]] Bogenwinkel bogenwinkel(const QRectF& rechteck, QPointF start, QPointF ende);
