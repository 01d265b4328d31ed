// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Auswertungsblatt.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>

#include "Blattmasse.h"

namespace arbeitsblatt {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Draws from the top down and begins a new page where the next block
// would not fit.
class Bogen {
public:
    explicit Bogen(QPdfWriter& drucker) : drucker_(drucker), maler_(&drucker)
    {
        const QRect flaeche = drucker.pageLayout().paintRectPixels(Aufloesung);
        breite_ = flaeche.width();
        hoehe_ = flaeche.height();
    }
    ~Bogen() { fuss(); }
    Bogen(const Bogen&) = delete;
    Bogen& operator=(const Bogen&) = delete;

    [[nodiscard]] qreal breite() const { return breite_; }
    [[nodiscard]] qreal zeile(const QFont& font) const { return QFontMetricsF(font, &drucker_).lineSpacing(); }
    [[nodiscard]] qreal weite(const QFont& font, const QString& t) const
    {
        return QFontMetricsF(font, &drucker_).horizontalAdvance(t);
    }

    // Room for `hoehe` more, on this page or the next.
    void platz(qreal hoehe)
    {
        if (y_ + hoehe > hoehe_ - zeile(fussschrift_) - mm(3)) {
            fuss();
            drucker_.newPage();
            y_ = 0;
        }
    }
    void schreiben(qreal x, const QString& t, const QFont& font)
    {
        maler_.setPen(Qt::black);
        maler_.setFont(font);
        maler_.drawText(QPointF(x, y_ + QFontMetricsF(font, &drucker_).ascent()), t);
    }
    // A line of text that is cut with «…» where it would run off the page.
    void schreibenBis(qreal x, qreal bis, const QString& t, const QFont& font)
    {
        schreiben(x, QFontMetricsF(font, &drucker_).elidedText(t, Qt::ElideRight, bis - x), font);
    }
    // `vorn` and then the parts, separated by commas, on as many lines as
    // they need; a part too wide for any line is cut.
    void aufzaehlen(qreal x, const QString& vorn, const QStringList& teile, const QFont& font)
    {
        QString aktuell = vorn;
        bool leer = true;
        for (qsizetype i = 0; i < teile.size(); ++i) {
            const QString teil = teile[i] + (i + 1 < teile.size() ? QStringLiteral(",") : QString());
            const QString laenger = leer ? aktuell + teil : aktuell + QLatin1Char(' ') + teil;
            if (!leer && weite(font, laenger) > breite_ - x) {
                schreibenBis(x, breite_, aktuell, font);
                weiter(zeile(font));
                aktuell = QStringLiteral("    ") + teil;
            } else {
                aktuell = laenger;
            }
            leer = false;
        }
        schreibenBis(x, breite_, aktuell, font);
        weiter(zeile(font));
    }
    // A text broken between its words over as many lines as it needs.
    void absatz(qreal x, const QString& t, const QFont& font)
    {
        QString aktuell;
        for (const QString& wort : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString laenger = aktuell.isEmpty() ? wort : aktuell + QLatin1Char(' ') + wort;
            if (!aktuell.isEmpty() && weite(font, laenger) > breite_ - x) {
                platz(zeile(font));
                schreibenBis(x, breite_, aktuell, font);
                weiter(zeile(font));
                aktuell = wort;
            } else {
                aktuell = laenger;
            }
        }
        platz(zeile(font));
        schreibenBis(x, breite_, aktuell, font);
        weiter(zeile(font));
    }
    void balken(qreal x, qreal laenge, qreal hoehe)
    {
        maler_.fillRect(QRectF(x, y_ + hoehe * 0.15, std::max<qreal>(laenge, mm(0.4)), hoehe * 0.7),
                        QColor(0x40, 0x40, 0x40));
    }
    void weiter(qreal um) { y_ += um; }

private:
    void fuss()
    {
        ++seite_;
        const QString t = QStringLiteral("Seite %1").arg(seite_);
        maler_.setFont(fussschrift_);
        maler_.drawText(
            QPointF(breite_ - weite(fussschrift_, t), hoehe_ - QFontMetricsF(fussschrift_, &drucker_).descent()), t);
    }

    QPdfWriter& drucker_;
    QPainter maler_;
    QFont fussschrift_ = schrift(10);
    qreal breite_ = 0;
    qreal hoehe_ = 0;
    qreal y_ = 0;
    int seite_ = 0;
};

QStringList haeufigkeitsteile(const std::vector<lesoplan::Haeufigkeit>& liste, const QString& mal)
{
    QStringList teile;
    for (const auto& [name, anzahl] : liste) {
        teile << QStringLiteral("%1 (%2%3)").arg(text(name)).arg(anzahl).arg(mal);
    }
    return teile;
}

QString haeufigkeiten(const std::vector<lesoplan::Haeufigkeit>& liste, const QString& mal)
{
    return haeufigkeitsteile(liste, mal).join(QStringLiteral(", "));
}

void klasseZeichnen(Bogen& bogen, const lesoplan::Klassenbild& bild)
{
    const QFont ueberschrift = schrift(13, true);
    const QFont normal = schrift(11);
    const QFont klein = schrift(9.5);
    bogen.platz(bogen.zeile(ueberschrift) * 3);
    bogen.schreiben(0, QStringLiteral("Fehlerarten der Klasse"), ueberschrift);
    bogen.weiter(bogen.zeile(ueberschrift) + mm(2));
    const std::size_t groesste = std::max<std::size_t>(1, *std::max_element(bild.summen.begin(), bild.summen.end()));
    qreal namensbreite = 0;
    for (const std::string& art : bild.arten) {
        namensbreite = std::max(namensbreite, bogen.weite(normal, text(art)));
    }
    const qreal balkenAb = namensbreite + mm(4);
    const qreal balkenLaenge = mm(60);
    const qreal hoehe = bogen.zeile(normal);
    for (std::size_t art = 0; art < bild.arten.size(); ++art) {
        bogen.platz(hoehe * 2 + mm(2));
        bogen.schreiben(0, text(bild.arten[art]), normal);
        const qreal laenge = balkenLaenge * static_cast<qreal>(bild.summen[art]) / static_cast<qreal>(groesste);
        if (bild.summen[art] > 0) {
            bogen.balken(balkenAb, laenge, hoehe);
        }
        bogen.schreiben(balkenAb + laenge + mm(2), QString::number(bild.summen[art]), normal);
        bogen.weiter(hoehe);
        if (!bild.meiste[art].empty()) {
            bogen.schreibenBis(balkenAb, bogen.breite(),
                               QStringLiteral("am meisten: ") + haeufigkeiten(bild.meiste[art], QString()), klein);
            bogen.weiter(bogen.zeile(klein));
        }
        bogen.weiter(mm(2));
    }
    bogen.weiter(mm(4));
}

// What reading passed over or read back otherwise, before any figure.
void hinweiseZeichnen(Bogen& bogen, const lesoplan::Klassenbild& bild)
{
    if (bild.hinweise.empty()) {
        return;
    }
    const QFont ueberschrift = schrift(13, true);
    const QFont normal = schrift(10);
    bogen.platz(bogen.zeile(ueberschrift) + bogen.zeile(normal) * 2);
    bogen.schreiben(0, QStringLiteral("Hinweise zu den Protokollen"), ueberschrift);
    bogen.weiter(bogen.zeile(ueberschrift) + mm(1));
    for (const std::string& hinweis : bild.hinweise) {
        bogen.absatz(mm(5), QStringLiteral("– ") + text(hinweis), normal);
    }
    bogen.weiter(mm(5));
}

void schuelerZeichnen(Bogen& bogen, const lesoplan::Klassenbild& bild)
{
    const QFont ueberschrift = schrift(13, true);
    const QFont name = schrift(11, true);
    const QFont normal = schrift(10.5);
    bogen.platz(bogen.zeile(ueberschrift) * 2 + bogen.zeile(name) * 4);
    bogen.schreiben(0, QStringLiteral("Schülerinnen und Schüler"), ueberschrift);
    bogen.weiter(bogen.zeile(ueberschrift) + mm(2));
    const qreal einzug = mm(5);
    for (const lesoplan::Schuelerbild& s : bild.schueler) {
        bogen.platz(bogen.zeile(name) + bogen.zeile(normal) * 5 + mm(3));
        bogen.schreibenBis(0, bogen.breite(), s.name.empty() ? QStringLiteral("(ohne Namen)") : text(s.name), name);
        bogen.weiter(bogen.zeile(name));
        bogen.schreibenBis(einzug, bogen.breite(),
                           QStringLiteral("%1 %2, %3 Aufgaben, %4 Antworten, beim ersten Versuch richtig: %5")
                               .arg(s.sitzungen)
                               .arg(s.sitzungen == 1 ? QStringLiteral("Sitzung") : QStringLiteral("Sitzungen"))
                               .arg(s.aufgaben)
                               .arg(s.antworten)
                               .arg(text(lesoplan::prozent(s.anteilSofortRichtig()))),
                           normal);
        bogen.weiter(bogen.zeile(normal));
        std::vector<lesoplan::Haeufigkeit> fehler;
        for (std::size_t art = 0; art < bild.arten.size(); ++art) {
            if (s.fehler[art] > 0) {
                fehler.emplace_back(bild.arten[art], s.fehler[art]);
            }
        }
        std::stable_sort(fehler.begin(), fehler.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        bogen.aufzaehlen(einzug, QStringLiteral("Fehler: "),
                         fehler.empty() ? QStringList{QStringLiteral("keine")} : haeufigkeitsteile(fehler, QString()),
                         normal);
        if (!s.oftFalsch.empty()) {
            bogen.aufzaehlen(einzug, QStringLiteral("Oft falsch: "),
                             haeufigkeitsteile(s.oftFalsch, QStringLiteral("×")), normal);
        }
        bogen.weiter(mm(3));
    }
}

} // namespace

QByteArray auswertungAlsPdf(const lesoplan::Klassenbild& bild, const QString& herkunft)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter drucker(&puffer);
        drucker.setResolution(Aufloesung);
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(RandMm, RandMm, RandMm, RandMm), QPageLayout::Millimeter));
        drucker.setTitle(QStringLiteral("Übersicht der Protokolle"));
        drucker.setCreator(QStringLiteral("Lesoplan"));
        Bogen bogen(drucker);
        const QFont titel = schrift(16, true);
        const QFont klein = schrift(10);
        bogen.schreiben(0, QStringLiteral("Übersicht der Protokolle"), titel);
        bogen.weiter(bogen.zeile(titel));
        bogen.schreibenBis(0, bogen.breite(),
                           QStringLiteral("aus %1, %2 %3")
                               .arg(herkunft)
                               .arg(bild.schueler.size())
                               .arg(bild.schueler.size() == 1 ? QStringLiteral("Schülerin oder Schüler")
                                                              : QStringLiteral("Schülerinnen und Schüler")),
                           klein);
        bogen.weiter(bogen.zeile(klein) + mm(6));
        hinweiseZeichnen(bogen, bild);
        klasseZeichnen(bogen, bild);
        schuelerZeichnen(bogen, bild);
    }
    return pdf;
}

} // namespace arbeitsblatt
