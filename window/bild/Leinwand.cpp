// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Leinwand.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace {

QRectF ausKanten(int links, int oben, int rechts, int unten)
{
    return {QPointF(links, oben), QPointF(rechts, unten)};
}

// The parametric angle of the point where the ray from the centre at
// `strahl` (radians, y upwards) meets an ellipse with half-axes a and b.
double parameterwinkel(double strahl, double a, double b)
{
    return std::atan2(std::sin(strahl) / b, std::cos(strahl) / a);
}

} // namespace

Bogenwinkel bogenwinkel(const QRectF& rechteck, QPointF start, QPointF ende)
{
    const QPointF mitte = rechteck.center();
    const double a = rechteck.width() / 2.0;
    const double b = rechteck.height() / 2.0;
    const auto strahl = [&mitte](QPointF punkt) { return std::atan2(mitte.y() - punkt.y(), punkt.x() - mitte.x()); };
    const double anfang = qRadiansToDegrees(parameterwinkel(strahl(start), a, b));
    double spanne = qRadiansToDegrees(parameterwinkel(strahl(ende), a, b)) - anfang;
    while (spanne <= 0.0) {
        spanne += 360.0; // equal rays give the whole ellipse
    }
    return {anfang, spanne};
}

Leinwand::Leinwand(const QRect& bereich, qreal pixelverhaeltnis)
    : bereich_(bereich), pixelverhaeltnis_(pixelverhaeltnis), ursprung_(bereich.topLeft())
{
}

void Leinwand::massstabSetzen(qreal faktor)
{
    if (faktor == faktor_) {
        return;
    }
    faktor_ = faktor;
    if (bild_.isNull()) {
        return;
    }
    bild_ = QImage();
    for (const Zug& zug : zuege_) {
        ausfuehren(zug);
    }
}

QImage& Leinwand::flaeche()
{
    // Made at the first stroke: until then there is nothing to hold, and
    // the window's start does without the memory.
    if (bild_.isNull()) {
        const QSize groesse(qRound(bereich_.width() * faktor_), qRound(bereich_.height() * faktor_));
        bild_ = QImage(groesse * pixelverhaeltnis_, QImage::Format_ARGB32_Premultiplied);
        bild_.setDevicePixelRatio(pixelverhaeltnis_);
        bild_.fill(Qt::transparent);
    }
    return bild_;
}

void Leinwand::zeichnen(Zug zug)
{
    ausfuehren(zug);
    zuege_.push_back(std::move(zug));
}

void Leinwand::ausfuehren(const Zug& zug)
{
    QPainter maler(&flaeche());
    ausrichten(maler);
    zug(maler);
}

void Leinwand::ausrichten(QPainter& maler) const
{
    if (faktor_ != 1) {
        maler.scale(faktor_, faktor_);
    }
    maler.translate(-ursprung_);
}

void Leinwand::stiftSetzen(const QColor& farbe, int breite)
{
    stift_ = QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Leinwand::pinselSetzen(const QColor& farbe)
{
    pinsel_ = QBrush(farbe);
}

void Leinwand::schriftSetzen(const QFont& schrift, const QColor& farbe)
{
    schrift_ = schrift;
    schriftfarbe_ = farbe;
}

void Leinwand::Ellipse(int links, int oben, int rechts, int unten)
{
    zeichnen([stift = stift_, pinsel = pinsel_, rechteck = ausKanten(links, oben, rechts, unten)](QPainter& maler) {
        maler.setPen(stift);
        maler.setBrush(pinsel);
        maler.drawEllipse(rechteck);
    });
}

void Leinwand::Arc(int links, int oben, int rechts, int unten, QPointF start, QPointF ende)
{
    const QRectF rechteck = ausKanten(links, oben, rechts, unten);
    const Bogenwinkel winkel = bogenwinkel(rechteck, start, ende);
    zeichnen([stift = stift_, rechteck, winkel](QPainter& maler) {
        maler.setPen(stift);
        maler.setBrush(Qt::NoBrush);
        maler.drawArc(rechteck, qRound(winkel.start * 16.0), qRound(winkel.spanne * 16.0));
    });
}

void Leinwand::TextOut(int x, int y, const QString& text)
{
    // Measured at the classic size, where the positions are.
    const QFontMetrics masse(schrift_, &flaeche());
    const QRect zelle(x, y, masse.horizontalAdvance(text), masse.height());
    const QPoint grundlinie(x, y + masse.ascent());
    zeichnen([schrift = schrift_, farbe = schriftfarbe_, pinsel = pinsel_, zelle, grundlinie, text](QPainter& maler) {
        maler.setRenderHint(QPainter::TextAntialiasing);
        maler.setFont(schrift);
        maler.fillRect(zelle, pinsel);
        maler.setPen(farbe);
        maler.drawText(grundlinie, text);
    });
}
