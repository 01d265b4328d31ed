// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Leseschrift.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTextOption>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Aufgabenbox.h"
#include "Cp1252.h"
#include "KurzText.h"
#include "Schriften.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Ziffern.h"
#include "ZufallsZahl.h"

namespace leseschrift {

namespace {

// The box's height as the layout made it, kept on the box itself so that a
// second call starts from there.
constexpr const char* KlassischeHoehe = "lesoplanKlassischeHoehe";

// Groups of each length, 1 to 3 digits, whose words are the widest in the
// face: a number made of them has the longest lines of its length.
constexpr int Kandidaten = 5;

QStringList spielzeilen(const lesoplan::KurzText& zahl)
{
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(zahl, zeilen);
    QStringList ergebnis;
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        ergebnis << QString::fromStdString(zeile.alsUtf8());
    }
    return ergebnis;
}

// The widest groups of `stellen` digits, by the width of their words alone.
std::vector<QString> breitesteGruppen(int stellen, const QFontMetricsF& masse)
{
    const int von = stellen == 1 ? 1 : static_cast<int>(std::pow(10, stellen - 1));
    const int bis = static_cast<int>(std::pow(10, stellen)) - 1;
    std::vector<std::pair<qreal, QString>> breiten;
    for (int wert = von; wert <= bis; ++wert) {
        const QString ziffern = QString::number(wert);
        const QStringList zeilen = spielzeilen(lesoplan::KurzText(ziffern.toStdString()));
        breiten.emplace_back(masse.horizontalAdvance(zeilen.join(QString())), ziffern);
    }
    std::sort(breiten.begin(), breiten.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<QString> gruppen;
    for (std::size_t i = 0; i < breiten.size() && gruppen.size() < Kandidaten; ++i) {
        gruppen.push_back(breiten[i].second);
    }
    return gruppen;
}

} // namespace

std::vector<QStringList> laengsteAufgaben(std::optional<lesoplan::Stellenbereich> stellen)
{
    const lesoplan::Stellenbereich bereich = stellen.value_or(lesoplan::KlassischeStellen);
    const QFontMetricsF masse(schriften::Leseschrift(Pixel));
    std::vector<std::vector<QString>> gruppen;
    for (int laenge = 1; laenge <= 3; ++laenge) {
        gruppen.push_back(breitesteGruppen(laenge, masse));
    }
    std::vector<QStringList> aufgaben;
    for (int laenge = bereich.von; laenge <= std::min(bereich.bis, MeisteStellen); ++laenge) {
        const int vorne = (laenge - 1) % 3 + 1;
        for (const QString& erste : gruppen[static_cast<std::size_t>(vorne - 1)]) {
            for (const QString& weitere : gruppen[2]) {
                QString ziffern = erste;
                for (int rest = laenge - vorne; rest > 0; rest -= 3) {
                    ziffern += weitere;
                }
                const lesoplan::KurzText zahl = lesoplan::Gliedern(lesoplan::KurzText(ziffern.toStdString()), ' ');
                aufgaben.push_back(spielzeilen(zahl));
                aufgaben.push_back(
                    {QString::fromStdString(lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(zahl)))});
            }
        }
    }
    return aufgaben;
}

int noetigeHoehe(const QPlainTextEdit& aufgabe, const QStringList& zeilen)
{
    // As the box lays out its lines: at the width of its viewport beside the
    // scroll bar that it always shows, within the document's margins.
    const qreal rand = aufgabe.document()->documentMargin();
    const int rahmen = aufgabe.frameWidth();
    const qreal breite = aufgabenbox::zeilenbreite(aufgabe);
    QTextOption umbruch = aufgabe.document()->defaultTextOption();
    umbruch.setWrapMode(aufgabe.wordWrapMode());
    qreal hoehe = 0;
    for (const QString& zeile : zeilen) {
        // Broken as the box breaks it, between the parts of a long word.
        QTextLayout satz(aufgabenbox::zeileFuerBox(aufgabe, zeile), aufgabe.font());
        satz.setTextOption(umbruch);
        satz.beginLayout();
        for (QTextLine linie = satz.createLine(); linie.isValid(); linie = satz.createLine()) {
            linie.setLeadingIncluded(true);
            linie.setLineWidth(breite);
            hoehe += linie.height();
        }
        satz.endLayout();
    }
    // The box counts a line as shown only when a pixel is left below the
    // lower margin.
    return static_cast<int>(std::ceil(hoehe + 2 * rand)) + 1 + 2 * rahmen;
}

void einrichten(QWidget& fenster, QPlainTextEdit& aufgabe, std::optional<lesoplan::Stellenbereich> stellen)
{
    aufgabe.setFont(schriften::Leseschrift(Pixel));
    if (!aufgabe.property(KlassischeHoehe).isValid()) {
        aufgabe.setProperty(KlassischeHoehe, aufgabe.height());
    }
    int hoehe = aufgabe.property(KlassischeHoehe).toInt();
    for (const QStringList& zeilen : laengsteAufgaben(stellen)) {
        hoehe = std::max(hoehe, noetigeHoehe(aufgabe, zeilen));
    }
    const int zuwachs = hoehe - aufgabe.height();
    if (zuwachs == 0) {
        return;
    }
    const int unterkante = aufgabe.geometry().bottom();
    for (QWidget* kind : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind != &aufgabe && !kind->isWindow() && kind->y() > unterkante) {
            kind->move(kind->x(), kind->y() + zuwachs);
        }
    }
    aufgabe.resize(aufgabe.width(), hoehe);
    fenster.setFixedSize(fenster.width(), fenster.height() + zuwachs);
}

} // namespace leseschrift
