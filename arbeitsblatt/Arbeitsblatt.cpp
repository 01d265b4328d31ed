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

#include <algorithm>
#include <string_view>

#include <unistd.h>

#include "Cp1252.h"
#include "KurzText.h"
#include "Seitenaufteilung.h"
#include "Systemfehler.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Zieldatei.h"
#include "Ziffern.h"
#include "Zufallsgenerator.h"
#include "ZufallsZahl.h"
#include "ZufallsZahlStellen.h"

namespace arbeitsblatt {

std::vector<Aufgabe> ziehen(std::size_t anzahl, std::optional<std::uint32_t> keim,
                            lesoplan::Wortschreibung schreibweise, std::optional<lesoplan::Stellenbereich> stellen)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(keim);
    std::vector<Aufgabe> aufgaben;
    std::vector<lesoplan::KurzText> gezogen;
    bool worteGebildet = false;
    lesoplan::GesammelteZeilen zeilen;
    std::string duden;
    // The caller has made sure that there are enough different numbers;
    // should it not have, the sheet is shorter rather than never done.
    const auto ziel = static_cast<std::size_t>(
        std::min<std::uint64_t>(anzahl, lesoplan::MoeglicheZahlen(stellen.value_or(SpielStellen))));
    while (aufgaben.size() < ziel) {
        const lesoplan::KurzText ziffern =
            stellen ? lesoplan::ZufallsZahlMitStellen(zufall, *stellen, lesoplan::KeineEreignisse, worteGebildet)
                    : lesoplan::ZufallsZahl(zufall, lesoplan::KeineEreignisse, worteGebildet);
        if (std::find(gezogen.begin(), gezogen.end(), ziffern) != gezogen.end()) {
            continue;
        }
        gezogen.push_back(ziffern);
        const lesoplan::KurzText zahl = lesoplan::Gliedern(ziffern, ' ');
        std::string worte;
        if (schreibweise == lesoplan::Wortschreibung::Duden) {
            lesoplan::ZahlInWorteDuden(zahl, duden);
            worte = lesoplan::cp1252::nachUtf8(duden);
        } else {
            zeilen.leeren();
            lesoplan::ZahlInWorte(zahl, zeilen, worteGebildet);
            for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
                worte += zeile.alsUtf8();
            }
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

// Sizes for pupils who read the sheet on the desk at arm's length and write
// the digits by hand, as on the ruled paper of the first school years.
struct Gestaltung {
    QFont titel = schrift(16, true);
    QFont kopf = schrift(12);
    QFont aufgabe = schrift(14);
    QFont loesung = schrift(12);
    QFont fuss = schrift(10);
    qreal einzug = mm(11);
    qreal schreibraum = mm(10);
    qreal abstand = mm(3);
};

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
    [[nodiscard]] qreal hoehe() const { return hoehe_; }
    [[nodiscard]] qreal& y() { return y_; }
    [[nodiscard]] qreal zeilenhoehe(const QFont& font) const { return QFontMetricsF(font, &drucker_).lineSpacing(); }
    [[nodiscard]] QFontMetricsF masse(const QFont& font) const { return {font, &drucker_}; }

    void neueSeite()
    {
        if (begonnen_) {
            drucker_.newPage();
        }
        begonnen_ = true;
        y_ = 0;
    }

    void text(qreal x, const QString& text, const QFont& font)
    {
        maler_.setFont(font);
        maler_.drawText(QPointF(x, y_ + QFontMetricsF(font, &drucker_).ascent()), text);
    }
    // Right-aligned, on the last line of the page.
    void fuss(const QString& text, const QFont& font)
    {
        const QFontMetricsF metrik(font, &drucker_);
        maler_.setFont(font);
        maler_.drawText(QPointF(breite_ - metrik.horizontalAdvance(text), hoehe_ - metrik.descent()), text);
    }
    void linie(qreal x1, qreal x2, qreal yLinie) { maler_.drawLine(QPointF(x1, yLinie), QPointF(x2, yLinie)); }

private:
    QPdfWriter& drucker_;
    QPainter maler_;
    qreal hoehe_ = 0;
    qreal breite_ = 0;
    qreal y_ = 0;
    bool begonnen_ = false;
};

QString seitenzahl(std::size_t seite, std::size_t seiten)
{
    return QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten);
}

// Title, name and date on every page, so that a sheet that comes apart
// still says whose it is.
void kopfZeichnen(Seiten& seiten, const Gestaltung& g)
{
    seiten.text(0, QStringLiteral("Zahlen in Ziffern schreiben"), g.titel);
    seiten.y() += seiten.zeilenhoehe(g.titel) + mm(5);
    const qreal grundlinie = seiten.y() + seiten.masse(g.kopf).ascent();
    seiten.text(0, QStringLiteral("Name:"), g.kopf);
    seiten.linie(mm(15), seiten.breite() * 0.58, grundlinie);
    seiten.text(seiten.breite() * 0.62, QStringLiteral("Datum:"), g.kopf);
    seiten.linie(seiten.breite() * 0.62 + mm(16), seiten.breite(), grundlinie);
    seiten.y() += seiten.zeilenhoehe(g.kopf) + mm(7);
}

qreal kopfhoehe(const Seiten& seiten, const Gestaltung& g)
{
    return seiten.zeilenhoehe(g.titel) + mm(5) + seiten.zeilenhoehe(g.kopf) + mm(7);
}

qreal fusshoehe(const Seiten& seiten, const Gestaltung& g)
{
    return seiten.zeilenhoehe(g.fuss) + mm(4);
}

void blattZeichnen(Seiten& seiten, const std::vector<Aufgabe>& aufgaben, const Gestaltung& g)
{
    const QFontMetricsF masse = seiten.masse(g.aufgabe);
    const qreal zeile = masse.lineSpacing();
    std::vector<QStringList> zeilen;
    std::vector<double> hoehen;
    for (const Aufgabe& aufgabe : aufgaben) {
        zeilen.push_back(umbrechen(QString::fromStdString(aufgabe.worte), masse, seiten.breite() - g.einzug));
        hoehen.push_back(zeile * static_cast<qreal>(zeilen.back().size()) + g.schreibraum + g.abstand);
    }
    const std::vector<std::size_t> aufteilung =
        gleichmaessigAufteilen(hoehen, seiten.hoehe() - kopfhoehe(seiten, g) - fusshoehe(seiten, g));

    std::size_t i = 0;
    for (std::size_t seite = 0; seite < aufteilung.size(); ++seite) {
        seiten.neueSeite();
        kopfZeichnen(seiten, g);
        for (std::size_t ende = i + aufteilung[seite]; i < ende; ++i) {
            seiten.text(0, QStringLiteral("%1.").arg(i + 1), g.aufgabe);
            for (const QString& text : zeilen[i]) {
                seiten.text(g.einzug, text, g.aufgabe);
                seiten.y() += zeile;
            }
            seiten.y() += g.schreibraum;
            seiten.linie(g.einzug, seiten.breite(), seiten.y());
            seiten.y() += g.abstand;
        }
        seiten.fuss(seitenzahl(seite + 1, aufteilung.size()), g.fuss);
    }
}

// The teacher's page, numbered on its own, so that the pupils' pages say
// how many of them there are.
void loesungenZeichnen(Seiten& seiten, const std::vector<Aufgabe>& aufgaben, const Gestaltung& g)
{
    const qreal zeile = seiten.zeilenhoehe(g.loesung) * 1.25;
    const qreal kopf = seiten.zeilenhoehe(g.titel) + mm(4);
    const std::vector<std::size_t> aufteilung = gleichmaessigAufteilen(std::vector<double>(aufgaben.size(), zeile),
                                                                       seiten.hoehe() - kopf - fusshoehe(seiten, g));

    std::size_t i = 0;
    for (std::size_t seite = 0; seite < aufteilung.size(); ++seite) {
        seiten.neueSeite();
        seiten.text(0, QStringLiteral("Lösungen"), g.titel);
        seiten.y() += kopf;
        for (std::size_t ende = i + aufteilung[seite]; i < ende; ++i) {
            seiten.text(0, QStringLiteral("%1.").arg(i + 1), g.loesung);
            seiten.text(mm(10), QString::fromStdString(aufgaben[i].zahl), g.loesung);
            seiten.y() += zeile;
        }
        seiten.fuss(QStringLiteral("Lösungen, ") + seitenzahl(seite + 1, aufteilung.size()), g.fuss);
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
        const Gestaltung gestaltung;
        blattZeichnen(seiten, aufgaben, gestaltung);
        loesungenZeichnen(seiten, aufgaben, gestaltung);
    }
    return pdf;
}

} // namespace arbeitsblatt
