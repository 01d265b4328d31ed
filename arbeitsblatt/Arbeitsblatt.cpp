// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arbeitsblatt.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <string_view>

#include "Aufgabenquelle.h"
#include "Blattmasse.h"
#include "Cp1252.h"
#include "KurzText.h"
#include "Seitenaufteilung.h"
#include "Standardkanaele.h"
#include "Systemfehler.h"
#include "Zeilenaufteilung.h"
#include "Zieldatei.h"
#include "Ziffern.h"
#include "Zufallsgenerator.h"

namespace arbeitsblatt {

std::vector<Aufgabe> ziehen(std::size_t anzahl, std::optional<std::uint32_t> keim,
                            lesoplan::Wortschreibung schreibweise, const lesoplan::Einstellungen& zahlen)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(keim);
    lesoplan::Einstellungen einstellungen;
    einstellungen.stellen = zahlen.stellen;
    einstellungen.zahlenraum = zahlen.zahlenraum;
    einstellungen.nullen = zahlen.nullen;
    einstellungen.schreibweise = schreibweise;
    // A sheet asks each of its numbers once.
    lesoplan::Aufgabenquelle quelle(einstellungen, anzahl);
    std::vector<Aufgabe> aufgaben;
    std::vector<lesoplan::KurzText> gezogen;
    // The caller has made sure that there are enough different numbers;
    // should it not have, the sheet is shorter rather than never done.
    const auto ziel = static_cast<std::size_t>(std::min<std::uint64_t>(anzahl, quelle.moeglicheAufgaben()));
    while (aufgaben.size() < ziel) {
        const lesoplan::KurzText ziffern = quelle.ziffernZiehen(zufall);
        if (std::find(gezogen.begin(), gezogen.end(), ziffern) != gezogen.end()) {
            continue;
        }
        gezogen.push_back(ziffern);
        const lesoplan::Aufgabe aufgabe = quelle.aufgabeBilden(ziffern);
        std::string worte;
        for (const std::string& zeile : aufgabe.worte) {
            worte += zeile;
        }
        aufgaben.push_back({aufgabe.zahl.alsUtf8(), worte});
    }
    return aufgaben;
}

std::vector<Aufgabe> aufgabenZu(const std::vector<std::string>& ziffern, lesoplan::Wortschreibung schreibweise)
{
    lesoplan::Aufgabenquelle quelle(std::nullopt, schreibweise);
    std::vector<Aufgabe> aufgaben;
    for (const std::string& zahl : ziffern) {
        const lesoplan::Aufgabe aufgabe = quelle.aufgabeBilden(lesoplan::KurzText(zahl));
        std::string worte;
        for (const std::string& zeile : aufgabe.worte) {
            worte += zeile;
        }
        aufgaben.push_back({aufgabe.zahl.alsUtf8(), worte});
    }
    return aufgaben;
}

namespace {

// Breaks the words into lines that fit the width, only at blanks: the
// words of a group are one word, so a power word never splits. The lines are
// as even as the words allow, so that a short word is not left alone.
QStringList umbrechen(const QString& worte, const QFontMetricsF& masse, qreal breite)
{
    const QStringList woerter = worte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<double> breiten;
    breiten.reserve(static_cast<std::size_t>(woerter.size()));
    for (const QString& wort : woerter) {
        breiten.push_back(masse.horizontalAdvance(wort));
    }
    QStringList zeilen;
    qsizetype wort = 0;
    for (const std::size_t anzahl : zeilenAufteilen(breiten, masse.horizontalAdvance(QLatin1Char(' ')), breite)) {
        zeilen << woerter.mid(wort, static_cast<qsizetype>(anzahl)).join(QLatin1Char(' '));
        wort += static_cast<qsizetype>(anzahl);
    }
    if (zeilen.isEmpty()) {
        zeilen << QString();
    }
    return zeilen;
}

// Cuts a word wider than the line after «tausend», where a reader pauses
// anyway; each piece but the last ends in a hyphen. Only the standard
// spelling's one word below a million gets that wide, beside the long digits
// of a key. A word without such a place stays whole.
QStringList trennen(const QString& wort, const QFontMetricsF& masse, qreal breite)
{
    static const QString Tausend = QStringLiteral("tausend");
    QStringList teile;
    QString rest = wort;
    while (masse.horizontalAdvance(rest) > breite) {
        const qsizetype stelle = rest.indexOf(Tausend);
        if (stelle < 0 || stelle + Tausend.size() >= rest.size()) {
            break;
        }
        const qsizetype ende = stelle + Tausend.size();
        teile << rest.left(ende) + QLatin1Char('-');
        rest = rest.mid(ende);
    }
    teile << rest;
    return teile;
}

// As umbrechen, but a word that no line holds is cut by trennen; each of
// its pieces starts a line of its own.
QStringList umbrechenUndTrennen(const QString& worte, const QFontMetricsF& masse, qreal breite)
{
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : worte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList teile = trennen(wort, masse, breite);
        for (qsizetype i = 0; i < teile.size(); ++i) {
            const QString laenger = zeile.isEmpty() ? teile[i] : zeile + QLatin1Char(' ') + teile[i];
            if (!zeile.isEmpty() && (i > 0 || teile.size() > 1 || masse.horizontalAdvance(laenger) > breite)) {
                zeilen << zeile;
                zeile = teile[i];
            } else {
                zeile = laenger;
            }
        }
    }
    if (!zeile.isEmpty() || zeilen.isEmpty()) {
        zeilen << zeile;
    }
    return zeilen;
}

QString einfacheLeerzeichen(const std::string& worte)
{
    return QString::fromStdString(worte).split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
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
    qreal abstand = mm(3);
    // After a task's last system of lines on a sheet of words, beyond the
    // room between two systems.
    qreal aufgabenabstand = mm(3);
    // Digits take less room than words: twenty lines of a dictation fit a
    // page, so forty need two.
    qreal diktatraum = mm(8.5);
    // What is written on a line sits this far above it.
    qreal ueberLinie = mm(1.2);
    // The printed task keeps this far clear of the top line of the system
    // below it, so that its descenders do not reach into the band the pupil
    // writes in.
    qreal vorDemBand = mm(2.5);
    // A sheet of a class set: «Blatt 3» beside the title, the pupil's name
    // on the name line; both empty for a sheet on its own.
    QString kennung;
    QString name;

    // The title of a key, with the sheet it belongs to; a name too long for
    // the line is cut short with «…».
    [[nodiscard]] QString zumBlatt(const QString& ueberschrift, const QFontMetricsF& masse, qreal breite) const
    {
        QString zu = kennung;
        if (!name.isEmpty()) {
            zu += (zu.isEmpty() ? QString() : QStringLiteral(", ")) + name;
        }
        return masse.elidedText(zu.isEmpty() ? ueberschrift : ueberschrift + QStringLiteral(" – ") + zu, Qt::ElideRight,
                                breite);
    }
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
    void textAufGrundlinie(qreal x, qreal grundlinie, const QString& text, const QFont& font)
    {
        maler_.setFont(font);
        maler_.drawText(QPointF(x, grundlinie), text);
    }
    // Right-aligned, on the last line of the page.
    void fuss(const QString& text, const QFont& font)
    {
        const QFontMetricsF metrik(font, &drucker_);
        maler_.setFont(font);
        maler_.drawText(QPointF(breite_ - metrik.horizontalAdvance(text), hoehe_ - metrik.descent()), text);
    }
    void linie(qreal x1, qreal x2, qreal yLinie) { maler_.drawLine(QPointF(x1, yLinie), QPointF(x2, yLinie)); }
    // One system of the Lineatur with its top at `oben`, from its line `ab`
    // on; gives the line the writing stands on.
    qreal linien(const Lineatur& lineatur, qreal x1, qreal x2, qreal oben, std::size_t ab = 0)
    {
        for (std::size_t i = ab; i < lineatur.linienzahl; ++i) {
            linie(x1, x2, oben + mm(lineatur.linien.at(i)));
        }
        return oben + mm(lineatur.linien.at(lineatur.grundlinie));
    }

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

QString titelDes(Blattart art)
{
    switch (art) {
    case Blattart::Diktat:
        return QStringLiteral("Zahlendiktat");
    case Blattart::Worte:
        return QStringLiteral("Zahlen in Wörtern schreiben");
    case Blattart::Lesen:
        break;
    }
    return QStringLiteral("Zahlen in Ziffern schreiben");
}

// Title, name and date on every page, so that a sheet that comes apart
// still says whose it is.
void kopfZeichnen(Seiten& seiten, const Gestaltung& g, const QString& titel)
{
    seiten.text(0, titel, g.titel);
    if (!g.kennung.isEmpty()) {
        seiten.text(seiten.breite() - seiten.masse(g.titel).horizontalAdvance(g.kennung), g.kennung, g.titel);
    }
    seiten.y() += seiten.zeilenhoehe(g.titel) + mm(5);
    const qreal grundlinie = seiten.y() + seiten.masse(g.kopf).ascent();
    seiten.text(0, QStringLiteral("Name:"), g.kopf);
    if (!g.name.isEmpty()) {
        // A name longer than its line is cut short with «…» before it
        // reaches «Datum:».
        seiten.textAufGrundlinie(
            mm(17), grundlinie - mm(1),
            seiten.masse(g.kopf).elidedText(g.name, Qt::ElideRight, seiten.breite() * 0.58 - mm(17)), g.kopf);
    }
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

// How much more room each task of a page gets below it, so that tasks that
// would leave more than a quarter of the page empty spread over all of it;
// a page that is nearly full stays as it is. No task gets more than as
// much again as the tasks of its page take on average, so that a sheet of
// a few tasks does not scatter them.
qreal zugabeJeAufgabe(qreal belegt, qreal platz, std::size_t anzahl)
{
    const qreal frei = platz - belegt;
    if (anzahl < 2 || frei <= platz / 4) {
        return 0;
    }
    const auto n = static_cast<qreal>(anzahl);
    return std::min(frei / n, belegt / n);
}

// What the task `k` of the `n` of a page gets of that room. On lines that
// the systems share, room in whole rows, so that the lines keep their
// rhythm: the rows the page has room for, spread evenly over its tasks.
qreal zugabeDerAufgabe(qreal zugabe, std::size_t k, std::size_t n, const Lineatur& lineatur)
{
    if (!lineatur.geteilteLinien) {
        return zugabe;
    }
    const qreal reihe = mm(lineatur.abstand);
    const auto reihen = static_cast<std::size_t>(std::floor(zugabe * static_cast<qreal>(n) / reihe + 0.001));
    // Whole rows: the integer division is meant.
    const std::size_t bisHier = (k + 1) * reihen / n;
    const std::size_t davor = k * reihen / n;
    return reihe * static_cast<qreal>(bisHier - davor);
}

qreal summeVon(const std::vector<double>& hoehen, std::size_t von, std::size_t anzahl)
{
    qreal summe = 0;
    for (std::size_t i = von; i < von + anzahl; ++i) {
        summe += hoehen[i];
    }
    return summe;
}

void blattZeichnen(Seiten& seiten, const std::vector<Aufgabe>& aufgaben, const Gestaltung& g, const Lineatur& lineatur)
{
    const QFontMetricsF masse = seiten.masse(g.aufgabe);
    const qreal zeile = masse.lineSpacing();
    // Without a Lineatur and with those that leave room above their top
    // line the print has room enough already.
    const qreal bandAb = std::max<qreal>(0, g.vorDemBand - mm(lineatur.linien.at(0)));
    std::vector<QStringList> zeilen;
    std::vector<double> hoehen;
    for (const Aufgabe& aufgabe : aufgaben) {
        zeilen.push_back(umbrechen(QString::fromStdString(aufgabe.worte), masse, seiten.breite() - g.einzug));
        hoehen.push_back(zeile * static_cast<qreal>(zeilen.back().size()) + bandAb + mm(lineatur.unten) + g.abstand);
    }
    const qreal platz = seiten.hoehe() - kopfhoehe(seiten, g) - fusshoehe(seiten, g);
    const std::vector<std::size_t> aufteilung = gleichmaessigAufteilen(hoehen, platz);

    std::size_t i = 0;
    for (std::size_t seite = 0; seite < aufteilung.size(); ++seite) {
        seiten.neueSeite();
        kopfZeichnen(seiten, g, titelDes(Blattart::Lesen));
        const qreal zugabe = zugabeJeAufgabe(summeVon(hoehen, i, aufteilung[seite]), platz, aufteilung[seite]);
        for (std::size_t ende = i + aufteilung[seite]; i < ende; ++i) {
            seiten.text(0, QStringLiteral("%1.").arg(i + 1), g.aufgabe);
            for (const QString& text : zeilen[i]) {
                seiten.text(g.einzug, text, g.aufgabe);
                seiten.y() += zeile;
            }
            seiten.y() += bandAb;
            seiten.linien(lineatur, g.einzug, seiten.breite(), seiten.y());
            seiten.y() += mm(lineatur.unten) + g.abstand + zugabe;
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
        seiten.text(0, g.zumBlatt(QStringLiteral("Lösungen"), seiten.masse(g.titel), seiten.breite()), g.titel);
        seiten.y() += kopf;
        for (std::size_t ende = i + aufteilung[seite]; i < ende; ++i) {
            seiten.text(0, QStringLiteral("%1.").arg(i + 1), g.loesung);
            seiten.text(mm(10), QString::fromStdString(aufgaben[i].zahl), g.loesung);
            seiten.y() += zeile;
        }
        seiten.fuss(QStringLiteral("Lösungen, ") + seitenzahl(seite + 1, aufteilung.size()), g.fuss);
    }
}

// The pupils' pages of a dictation: nothing but numbered lines, so that
// only what is heard can be written. Each line runs across the page, more
// than the longest number's digits need at any Lineatur's hand.
void diktatZeichnen(Seiten& seiten, std::size_t anzahl, const Gestaltung& g, const std::optional<Lineatur>& lineatur)
{
    // Digits take less room than words: without a Lineatur twenty lines of
    // a dictation fit a page, so forty need two. A Lineatur's systems follow
    // one another as in the exercise book, which leaves room enough between
    // them already.
    const qreal schritt = lineatur ? mm(lineatur->abstand) : g.diktatraum + g.abstand;
    const qreal platz = seiten.hoehe() - kopfhoehe(seiten, g) - fusshoehe(seiten, g);
    const std::vector<std::size_t> aufteilung = gleichmaessigAufteilen(std::vector<double>(anzahl, schritt), platz);
    std::size_t i = 0;
    for (std::size_t seite = 0; seite < aufteilung.size(); ++seite) {
        seiten.neueSeite();
        kopfZeichnen(seiten, g, titelDes(Blattart::Diktat));
        const qreal zugabeJe =
            zugabeJeAufgabe(schritt * static_cast<qreal>(aufteilung[seite]), platz, aufteilung[seite]);
        for (std::size_t k = 0, ende = i + aufteilung[seite]; i < ende; ++i, ++k) {
            const qreal zugabe = zugabeDerAufgabe(zugabeJe, k, aufteilung[seite], lineatur.value_or(OhneLineatur));
            qreal linie = seiten.y() + g.diktatraum;
            if (lineatur) {
                linie = seiten.linien(*lineatur, g.einzug, seiten.breite(), seiten.y());
            } else {
                seiten.linie(g.einzug, seiten.breite(), linie);
            }
            seiten.textAufGrundlinie(0, linie - g.ueberLinie, QStringLiteral("%1.").arg(i + 1), g.aufgabe);
            // Rows that share their lines are ruled on through the room
            // the page spreads them by, the last one's too.
            for (qreal leer = schritt; lineatur && lineatur->geteilteLinien && leer <= zugabe + 1; leer += schritt) {
                seiten.linie(g.einzug, seiten.breite(), linie + leer);
            }
            seiten.y() += schritt + zugabe;
        }
        seiten.fuss(seitenzahl(seite + 1, aufteilung.size()), g.fuss);
    }
}

qreal breitesteZahl(const Seiten& seiten, const std::vector<Aufgabe>& aufgaben, const QFont& font)
{
    const QFontMetricsF masse = seiten.masse(font);
    qreal breite = 0;
    for (const Aufgabe& aufgabe : aufgaben) {
        breite = std::max(breite, masse.horizontalAdvance(QString::fromStdString(aufgabe.zahl)));
    }
    return breite;
}

// How many letters a pupil writes for the words: the blanks between them
// take room in a hand too.
qreal buchstabenVon(const std::string& worte)
{
    return static_cast<qreal>(einfacheLeerzeichen(worte).size());
}

// The pupils' pages of a sheet of words: each task's digits, and beside and
// below them as many systems of lines as its words take in a pupil's hand.
// Where a page has room left, the tasks with the least line for their
// letters get a system more, round by round, for a hand that writes larger
// still, up to half as many again as they need.
void worteZeichnen(Seiten& seiten, const std::vector<Aufgabe>& aufgaben, const Gestaltung& g, const Lineatur& lineatur)
{
    // The first line of every task begins where the widest digits end, so
    // that the lines start in one column.
    const qreal linieAb = g.einzug + breitesteZahl(seiten, aufgaben, g.aufgabe) + mm(5);
    const qreal ersteLinie = seiten.breite() - linieAb;
    const qreal weitereLinie = seiten.breite() - g.einzug;
    const qreal abstand = mm(lineatur.abstand);
    // Tasks lie further apart than the systems of one task, unless the
    // systems share their lines: then the next task's row begins on the
    // last line of this one.
    const qreal nachAufgabe = lineatur.geteilteLinien ? qreal(0) : g.aufgabenabstand;
    const std::size_t weitereAb = lineatur.ersteEigeneLinie();
    const auto hoeheBei = [&](std::size_t linien) { return static_cast<qreal>(linien) * abstand + nachAufgabe; };
    std::vector<std::size_t> linien;
    std::vector<double> hoehen;
    for (const Aufgabe& aufgabe : aufgaben) {
        const qreal noetig = mm(lineatur.mmJeBuchstabe) * buchstabenVon(aufgabe.worte);
        const qreal weiter = std::max<qreal>(0, noetig - ersteLinie);
        linien.push_back(1 + static_cast<std::size_t>(std::ceil(weiter / weitereLinie)));
        hoehen.push_back(hoeheBei(linien.back()));
    }
    const qreal platz = seiten.hoehe() - kopfhoehe(seiten, g) - fusshoehe(seiten, g);
    const std::vector<std::size_t> aufteilung = gleichmaessigAufteilen(hoehen, platz);

    // A short number's words fit its first line and keep to it.
    const auto laengeJeBuchstabe = [&](std::size_t i) {
        return (ersteLinie + static_cast<qreal>(linien[i] - 1) * weitereLinie) / buchstabenVon(aufgaben[i].worte);
    };
    for (std::size_t seite = 0, von = 0; seite < aufteilung.size(); von += aufteilung[seite++]) {
        std::vector<std::size_t> mehrzeilig;
        qreal frei = platz;
        for (std::size_t i = von; i < von + aufteilung[seite]; ++i) {
            frei -= hoehen[i];
            if (linien[i] > 1) {
                mehrzeilig.push_back(i);
            }
        }
        std::stable_sort(mehrzeilig.begin(), mehrzeilig.end(),
                         [&](std::size_t a, std::size_t b) { return laengeJeBuchstabe(a) < laengeJeBuchstabe(b); });
        const std::vector<std::size_t> noetig(linien.begin(), linien.end());
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (const std::size_t i : mehrzeilig) {
                if (frei >= abstand && linien[i] < noetig[i] + (noetig[i] + 1) / 2) {
                    ++linien[i];
                    frei -= abstand;
                    weiter = true;
                }
            }
        }
    }

    std::size_t i = 0;
    for (std::size_t seite = 0; seite < aufteilung.size(); ++seite) {
        seiten.neueSeite();
        kopfZeichnen(seiten, g, titelDes(Blattart::Worte));
        const qreal belegt =
            std::accumulate(linien.begin() + static_cast<std::ptrdiff_t>(i),
                            linien.begin() + static_cast<std::ptrdiff_t>(i + aufteilung[seite]), qreal(0),
                            [&](qreal summe, std::size_t anzahl) { return summe + hoeheBei(anzahl); });
        const qreal zugabeJe = zugabeJeAufgabe(belegt, platz, aufteilung[seite]);
        for (std::size_t k = 0, ende = i + aufteilung[seite]; i < ende; ++i, ++k) {
            const qreal oben = seiten.y();
            const qreal linie = seiten.linien(lineatur, linieAb, seiten.breite(), oben);
            seiten.textAufGrundlinie(0, linie - g.ueberLinie, QStringLiteral("%1.").arg(i + 1), g.aufgabe);
            seiten.textAufGrundlinie(g.einzug, linie - g.ueberLinie, QString::fromStdString(aufgaben[i].zahl),
                                     g.aufgabe);
            for (std::size_t weitere = 1; weitere < linien[i]; ++weitere) {
                seiten.linien(lineatur, g.einzug, seiten.breite(), oben + static_cast<qreal>(weitere) * abstand,
                              weitereAb);
            }
            seiten.y() = oben + hoeheBei(linien[i]) + zugabeDerAufgabe(zugabeJe, k, aufteilung[seite], lineatur);
        }
        seiten.fuss(seitenzahl(seite + 1, aufteilung.size()), g.fuss);
    }
}

// The key with each number's digits and, beside them, its words: for the
// teacher to read aloud and to correct by; under the title of each page
// the `hinweis` how to read them, if there is one.
void loesungenMitWortenZeichnen(Seiten& seiten, const std::vector<Aufgabe>& aufgaben, const Gestaltung& g,
                                const QString& titel, const QString& hinweis = {})
{
    const QFontMetricsF masse = seiten.masse(g.loesung);
    const qreal zeile = masse.lineSpacing() * 1.25;
    const qreal nachAufgabe = mm(1.5);
    const QStringList hinweiszeilen =
        hinweis.isEmpty() ? QStringList{} : umbrechenUndTrennen(hinweis, seiten.masse(g.kopf), seiten.breite());
    const qreal hinweiszeile = seiten.zeilenhoehe(g.kopf);
    const qreal kopf = seiten.zeilenhoehe(g.titel) + mm(4) +
                       (hinweiszeilen.isEmpty() ? 0 : hinweiszeile * static_cast<qreal>(hinweiszeilen.size()) + mm(3));
    const qreal worteAb = mm(10) + breitesteZahl(seiten, aufgaben, g.loesung) + mm(6);
    std::vector<QStringList> zeilen;
    std::vector<double> hoehen;
    for (const Aufgabe& aufgabe : aufgaben) {
        zeilen.push_back(umbrechenUndTrennen(QString::fromStdString(aufgabe.worte), masse, seiten.breite() - worteAb));
        hoehen.push_back(zeile * static_cast<qreal>(zeilen.back().size()) + nachAufgabe);
    }
    const std::vector<std::size_t> aufteilung =
        gleichmaessigAufteilen(hoehen, seiten.hoehe() - kopf - fusshoehe(seiten, g));

    std::size_t i = 0;
    for (std::size_t seite = 0; seite < aufteilung.size(); ++seite) {
        seiten.neueSeite();
        const qreal oben = seiten.y();
        seiten.text(0, g.zumBlatt(titel, seiten.masse(g.titel), seiten.breite()), g.titel);
        seiten.y() += seiten.zeilenhoehe(g.titel) + mm(4);
        for (const QString& text : hinweiszeilen) {
            seiten.text(0, text, g.kopf);
            seiten.y() += hinweiszeile;
        }
        seiten.y() = oben + kopf;
        for (std::size_t ende = i + aufteilung[seite]; i < ende; ++i) {
            seiten.text(0, QStringLiteral("%1.").arg(i + 1), g.loesung);
            seiten.text(mm(10), QString::fromStdString(aufgaben[i].zahl), g.loesung);
            for (const QString& text : zeilen[i]) {
                seiten.text(worteAb, text, g.loesung);
                seiten.y() += zeile;
            }
            seiten.y() += nachAufgabe;
        }
        seiten.fuss(QStringLiteral("Lösungen, ") + seitenzahl(seite + 1, aufteilung.size()), g.fuss);
    }
}

// One task of a key: its digits and, on a key with words, their lines.
struct Schluesselzeile {
    QString zahl;
    QStringList worte;
    qreal hoehe = 0;
};

// The key of one sheet of a class set.
struct Schluessel {
    QString titel;
    std::vector<Schluesselzeile> zeilen;
    qreal worteAb = 0;
};

// What of a key goes on a page, and from where.
struct Schluesselstueck {
    std::size_t schluessel = 0;
    std::size_t von = 0;
    std::size_t bis = 0;
    qreal oben = 0;
};

// The tasks of a key from `stueck.von` to before `stueck.bis`.
void schluesselzeilenZeichnen(Seiten& seiten, const Schluessel& s, const Schluesselstueck& stueck, const QFont& font,
                              qreal zeile)
{
    for (std::size_t i = stueck.von; i < stueck.bis; ++i) {
        const Schluesselzeile& z = s.zeilen[i];
        const qreal oben = seiten.y();
        seiten.text(0, QStringLiteral("%1.").arg(i + 1), font);
        seiten.text(mm(10), z.zahl, font);
        for (const QString& text : z.worte) {
            seiten.text(s.worteAb, text, font);
            seiten.y() += zeile;
        }
        seiten.y() = oben + z.hoehe;
    }
}

// How the keys go on pages: a key begins on a page only with its title
// and at least its first task, and one that goes on over a page begins its
// next page with its title again.
std::vector<std::vector<Schluesselstueck>> schluesselVerteilen(const std::vector<Schluessel>& schluessel, qreal kopf,
                                                               qreal zwischen, qreal platz)
{
    std::vector<std::vector<Schluesselstueck>> seitenstuecke(1);
    qreal y = 0;
    for (std::size_t k = 0; k < schluessel.size(); ++k) {
        const std::vector<Schluesselzeile>& zeilen = schluessel[k].zeilen;
        std::size_t i = 0;
        do {
            const qreal erste = i < zeilen.size() ? zeilen[i].hoehe : 0;
            const bool weiter = !seitenstuecke.back().empty() && y + zwischen + kopf + erste > platz;
            if (weiter) {
                seitenstuecke.emplace_back();
            }
            Schluesselstueck stueck{k, i, i, seitenstuecke.back().empty() ? 0 : y + zwischen};
            y = stueck.oben + kopf;
            while (stueck.bis < zeilen.size() && (stueck.bis == stueck.von || y + zeilen[stueck.bis].hoehe <= platz)) {
                y += zeilen[stueck.bis++].hoehe;
            }
            seitenstuecke.back().push_back(stueck);
            i = stueck.bis;
            if (i < zeilen.size()) {
                seitenstuecke.emplace_back();
            }
        } while (i < zeilen.size());
    }
    return seitenstuecke;
}

// The keys of a class set one after the other, as many on a page as fit:
// twenty-five keys of a few tasks take a few pages, not twenty-five. Under
// each title the `hinweis` how to read them, if there is one.
void loesungenHintereinanderZeichnen(Seiten& seiten, const std::vector<Blatt>& blaetter,
                                     const std::vector<Gestaltung>& gestaltungen, const QString& titel, bool mitWorten,
                                     const QString& hinweis)
{
    const Gestaltung& g = gestaltungen.front();
    const QFontMetricsF masse = seiten.masse(g.loesung);
    const qreal zeile = masse.lineSpacing() * 1.25;
    const qreal nachAufgabe = mitWorten ? mm(1.5) : 0;
    const QStringList hinweiszeilen =
        hinweis.isEmpty() ? QStringList{} : umbrechenUndTrennen(hinweis, seiten.masse(g.kopf), seiten.breite());
    const qreal hinweiszeile = seiten.zeilenhoehe(g.kopf);
    const qreal kopf = seiten.zeilenhoehe(g.titel) + mm(4) +
                       (hinweiszeilen.isEmpty() ? 0 : hinweiszeile * static_cast<qreal>(hinweiszeilen.size()) + mm(3));

    std::vector<Schluessel> schluessel;
    for (std::size_t b = 0; b < blaetter.size(); ++b) {
        Schluessel s;
        s.titel = gestaltungen[b].zumBlatt(titel, seiten.masse(g.titel), seiten.breite());
        s.worteAb = mm(10) + breitesteZahl(seiten, blaetter[b].aufgaben, g.loesung) + mm(6);
        for (const Aufgabe& aufgabe : blaetter[b].aufgaben) {
            Schluesselzeile z;
            z.zahl = QString::fromStdString(aufgabe.zahl);
            if (mitWorten) {
                z.worte =
                    umbrechenUndTrennen(QString::fromStdString(aufgabe.worte), masse, seiten.breite() - s.worteAb);
            }
            z.hoehe = zeile * static_cast<qreal>(std::max<qsizetype>(1, z.worte.size())) + nachAufgabe;
            s.zeilen.push_back(z);
        }
        schluessel.push_back(s);
    }
    const std::vector<std::vector<Schluesselstueck>> seitenstuecke =
        schluesselVerteilen(schluessel, kopf, mm(6), seiten.hoehe() - fusshoehe(seiten, g));

    for (std::size_t seite = 0; seite < seitenstuecke.size(); ++seite) {
        seiten.neueSeite();
        for (const Schluesselstueck& stueck : seitenstuecke[seite]) {
            const Schluessel& s = schluessel[stueck.schluessel];
            seiten.y() = stueck.oben;
            seiten.text(0, s.titel, g.titel);
            seiten.y() += seiten.zeilenhoehe(g.titel) + mm(4);
            for (const QString& text : hinweiszeilen) {
                seiten.text(0, text, g.kopf);
                seiten.y() += hinweiszeile;
            }
            seiten.y() = stueck.oben + kopf;
            schluesselzeilenZeichnen(seiten, s, stueck, g.loesung, zeile);
        }
        seiten.fuss(QStringLiteral("Lösungen, ") + seitenzahl(seite + 1, seitenstuecke.size()), g.fuss);
    }
}

} // namespace

std::optional<std::string> speichern(const QByteArray& pdf, const std::optional<std::string>& datei)
{
    const std::string_view daten(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    if (!datei) {
        if (const int fehler = lesoplan::allesSchreiben(lesoplan::Standardausgabe, daten); fehler != 0) {
            return "Schreiben auf die Standardausgabe misslungen: " + lesoplan::Systemfehler(fehler);
        }
        return std::nullopt;
    }
    if (const auto grund = lesoplan::inDateiSchreiben(*datei, daten)) {
        return "Kann Datei «" + *datei + "» nicht schreiben: " + *grund;
    }
    return std::nullopt;
}

bool erstellungszeitSetzen(QByteArray& pdf, std::int64_t sekunden)
{
    static constexpr std::string_view Vorspann = "/CreationDate (D:";
    static constexpr qsizetype Ziffern = 14; // yyyyMMddHHmmss
    const qsizetype stelle = pdf.indexOf(QByteArray::fromRawData(Vorspann.data(), Vorspann.size()));
    if (stelle < 0 || pdf.size() < stelle + qsizetype(Vorspann.size()) + Ziffern + 2) {
        return false;
    }
    const qsizetype anfang = stelle + qsizetype(Vorspann.size());
    const QByteArray alt = pdf.mid(anfang, Ziffern);
    if (!std::all_of(alt.begin(), alt.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        pdf.mid(anfang + Ziffern, 2) != "Z)") {
        return false;
    }
    const QByteArray neu =
        QDateTime::fromSecsSinceEpoch(sekunden, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (neu.size() != Ziffern) {
        return false;
    }
    pdf.replace(anfang, Ziffern, neu);
    return true;
}

QByteArray alsPdf(const std::vector<Aufgabe>& aufgaben, Blattart art, std::optional<int> lineatur,
                  const Vorlesart& vorlesart)
{
    return alsPdf(std::vector<Blatt>{{aufgaben, std::nullopt, {}}}, art, lineatur, vorlesart);
}

QByteArray alsPdf(const std::vector<Blatt>& blaetter, Blattart art, std::optional<int> lineatur,
                  const Vorlesart& vorlesart)
{
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter drucker(&puffer);
        drucker.setResolution(Aufloesung);
        drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(RandMm, RandMm, RandMm, RandMm), QPageLayout::Millimeter));
        drucker.setTitle(titelDes(art));
        drucker.setCreator(QStringLiteral("Lesoplan"));
        Seiten seiten(drucker);
        std::vector<Gestaltung> gestaltungen(blaetter.size());
        for (std::size_t i = 0; i < blaetter.size(); ++i) {
            if (blaetter[i].nummer) {
                gestaltungen[i].kennung = QStringLiteral("Blatt %1").arg(*blaetter[i].nummer);
            }
            gestaltungen[i].name = QString::fromStdString(blaetter[i].name);
        }
        // The pupils' pages first, so that the keys can stay behind.
        for (std::size_t i = 0; i < blaetter.size(); ++i) {
            const std::vector<Aufgabe>& aufgaben = blaetter[i].aufgaben;
            switch (art) {
            case Blattart::Lesen:
                blattZeichnen(seiten, aufgaben, gestaltungen[i], lineaturZu(lineatur));
                break;
            case Blattart::Diktat:
                diktatZeichnen(seiten, aufgaben.size(), gestaltungen[i],
                               lineatur ? std::optional<Lineatur>(lineaturZu(lineatur)) : std::nullopt);
                break;
            case Blattart::Worte:
                worteZeichnen(seiten, aufgaben, gestaltungen[i], lineaturZu(lineatur));
                break;
            }
        }
        const QString hinweis = art == Blattart::Diktat ? QString::fromStdString(vorlesehinweis(vorlesart)) : QString();
        const QString schluesseltitel =
            art == Blattart::Diktat ? QStringLiteral("Lösungen zum Vorlesen") : QStringLiteral("Lösungen");
        // The keys of a class set share their pages; the key of a sheet on
        // its own has its own.
        if (blaetter.size() > 1) {
            loesungenHintereinanderZeichnen(seiten, blaetter, gestaltungen, schluesseltitel, art != Blattart::Lesen,
                                            hinweis);
        } else if (art == Blattart::Lesen) {
            loesungenZeichnen(seiten, blaetter.front().aufgaben, gestaltungen.front());
        } else {
            loesungenMitWortenZeichnen(seiten, blaetter.front().aufgaben, gestaltungen.front(), schluesseltitel,
                                       hinweis);
        }
    }
    return pdf;
}

} // namespace arbeitsblatt
