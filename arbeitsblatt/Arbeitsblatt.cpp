// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arbeitsblatt.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <string_view>

#include <unistd.h>

#include "KurzText.h"
#include "Systemfehler.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Zieldatei.h"
#include "Ziffern.h"
#include "Zufallsgenerator.h"
#include "ZufallsZahl.h"

namespace arbeitsblatt {

std::vector<Aufgabe> ziehen(std::size_t anzahl, std::optional<std::uint32_t> keim)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(keim);
    std::vector<Aufgabe> aufgaben;
    bool worteGebildet = false;
    lesoplan::GesammelteZeilen zeilen;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const lesoplan::KurzText zahl =
            lesoplan::Gliedern(lesoplan::ZufallsZahl(zufall, lesoplan::KeineEreignisse, worteGebildet), ' ');
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahl, zeilen, worteGebildet);
        std::string worte;
        for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
            worte += zeile.alsUtf8();
        }
        aufgaben.push_back({zahl.alsUtf8(), worte});
    }
    return aufgaben;
}

namespace {

constexpr int Aufloesung = 300; // dots per inch
constexpr qreal RandMm = 15;    // every school printer manages that

qreal mm(qreal millimeter)
{
    return millimeter * Aufloesung / 25.4;
}

QFont schrift(qreal punkte, bool fett = false)
{
    // Liberation Sans has the metrics of Arial and comes with the package.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(punkte);
    font.setBold(fett);
    return font;
}

// Breaks the words into lines that fit the width, only at blanks: the
// words of a group are one word, so a power word never splits.
QStringList umbrechen(const QString& worte, const QFontMetricsF& masse, qreal breite)
{
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : worte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        if (!zeile.isEmpty() && masse.horizontalAdvance(laenger) > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty() || zeilen.isEmpty()) {
        zeilen << zeile;
    }
    return zeilen;
}

class Seiten {
public:
    explicit Seiten(QPdfWriter& drucker) : drucker_(drucker), maler_(&drucker)
    {
        hoehe_ = drucker.pageLayout().paintRectPixels(Aufloesung).height();
        breite_ = drucker.pageLayout().paintRectPixels(Aufloesung).width();
        QPen stift(Qt::black);
        stift.setWidthF(mm(0.25));
        maler_.setPen(stift);
    }

    [[nodiscard]] qreal breite() const { return breite_; }
    [[nodiscard]] QPainter& maler() { return maler_; }
    [[nodiscard]] qreal& y() { return y_; }

    // Starts a new page unless `hoehe` still fits below.
    void platzFuer(qreal hoehe)
    {
        if (y_ > 0 && y_ + hoehe > hoehe_) {
            neueSeite();
        }
    }
    void neueSeite()
    {
        drucker_.newPage();
        y_ = 0;
    }

    void text(qreal x, const QString& text, const QFont& font)
    {
        maler_.setFont(font);
        maler_.drawText(QPointF(x, y_ + QFontMetricsF(font, &drucker_).ascent()), text);
    }
    void linie(qreal x1, qreal x2, qreal yLinie) { maler_.drawLine(QPointF(x1, yLinie), QPointF(x2, yLinie)); }

private:
    QPdfWriter& drucker_;
    QPainter maler_;
    qreal hoehe_ = 0;
    qreal breite_ = 0;
    qreal y_ = 0;
};

void blattZeichnen(Seiten& seiten, const std::vector<Aufgabe>& aufgaben, QPdfWriter& drucker)
{
    const QFont titel = schrift(16, true);
    const QFont normal = schrift(11);
    const QFontMetricsF masse(normal, &drucker);
    const qreal zeile = masse.lineSpacing();

    seiten.text(0, QStringLiteral("Zahlen in Ziffern schreiben"), titel);
    seiten.y() += QFontMetricsF(titel, &drucker).lineSpacing() + mm(6);
    seiten.text(0, QStringLiteral("Name:"), normal);
    seiten.linie(mm(14), seiten.breite() * 0.58, seiten.y() + masse.ascent());
    seiten.text(seiten.breite() * 0.62, QStringLiteral("Datum:"), normal);
    seiten.linie(seiten.breite() * 0.62 + mm(15), seiten.breite(), seiten.y() + masse.ascent());
    seiten.y() += zeile + mm(6);

    const qreal einzug = mm(10);
    const qreal schreibraum = mm(7.5); // room to write the digits, as on ruled paper
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const QStringList zeilen =
            umbrechen(QString::fromStdString(aufgaben[i].worte), masse, seiten.breite() - einzug);
        seiten.platzFuer(zeile * static_cast<qreal>(zeilen.size()) + schreibraum + mm(2));
        seiten.text(0, QStringLiteral("%1.").arg(i + 1), normal);
        for (const QString& text : zeilen) {
            seiten.text(einzug, text, normal);
            seiten.y() += zeile;
        }
        seiten.y() += schreibraum;
        seiten.linie(einzug, seiten.breite(), seiten.y());
        seiten.y() += mm(2);
    }
}

void loesungenZeichnen(Seiten& seiten, const std::vector<Aufgabe>& aufgaben, QPdfWriter& drucker)
{
    const QFont titel = schrift(16, true);
    const QFont normal = schrift(12);
    const qreal zeile = QFontMetricsF(normal, &drucker).lineSpacing() * 1.25;

    seiten.neueSeite();
    seiten.text(0, QStringLiteral("Lösungen"), titel);
    seiten.y() += QFontMetricsF(titel, &drucker).lineSpacing() + mm(4);
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        seiten.platzFuer(zeile);
        seiten.text(0, QStringLiteral("%1.").arg(i + 1), normal);
        seiten.text(mm(10), QString::fromStdString(aufgaben[i].zahl), normal);
        seiten.y() += zeile;
    }
}

} // namespace

std::optional<std::string> speichern(const QByteArray& pdf, const std::optional<std::string>& datei)
{
    const std::string_view daten(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (!datei) {
        if (const int fehler = lesoplan::allesSchreiben(STDOUT_FILENO, daten); fehler != 0) {
            return "Schreiben auf die Standardausgabe misslungen: " + lesoplan::Systemfehler(fehler);
        }
        return std::nullopt;
    }
    if (const auto grund = inDateiSchreiben(*datei, daten)) {
        return "Kann Datei «" + *datei + "» nicht schreiben: " + *grund;
    }
    return std::nullopt;
}

QByteArray alsPdf(const std::vector<Aufgabe>& aufgaben)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter drucker(&puffer);
        drucker.setResolution(Aufloesung);
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(RandMm, RandMm, RandMm, RandMm), QPageLayout::Millimeter));
        drucker.setTitle(QStringLiteral("Zahlen in Ziffern schreiben"));
        drucker.setCreator(QStringLiteral("Lesoplan"));
        Seiten seiten(drucker);
        blattZeichnen(seiten, aufgaben, drucker);
        loesungenZeichnen(seiten, aufgaben, drucker);
    }
    return pdf;
}

} // namespace arbeitsblatt
