// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The place-value table as the window shows it after a wrong number: below
// all else, clear of every other control, the differing places framed, its
// sentence beside it; gone with the next task; and nowhere where it is off.
// Also the writing exercise's field with the words of a 60-digit number.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextCursor>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "Befehlszeile.h"
#include "Cp1252.h"
#include "FensterHilfen.h"
#include "KurzText.h"
#include "Mitschreiber.h"
#include "SpielImFenster.h"
#include "Stellenwerttafel.h"
#include "Vorlesetext.h"
#include "ZahlInWorteDuden.h"

namespace {

// The exercises the tests play, by the name a table of cases can hold.
lesoplan::Uebung uebungNamens(const QString& name)
{
    if (name == QStringLiteral("hoeren")) {
        return lesoplan::Uebung::Hoeren;
    }
    return name == QStringLiteral("schreiben") ? lesoplan::Uebung::Schreiben : lesoplan::Uebung::Lesen;
}

bool dunkel(const QColor& farbe)
{
    return farbe.red() < 90 && farbe.green() < 90 && farbe.blue() < 90;
}

// Whether the cell has a dark line near its left edge, half way down,
// where a digit never reaches: the frame of a marked place.
bool gerahmt(const Stellenwerttafel& tafel, const QImage& bild, int zeile, int spalte)
{
    const QPoint ursprung = tafel.viewport()->mapTo(&tafel, QPoint(0, 0));
    const int x = ursprung.x() + tafel.columnViewportPosition(spalte);
    const int y = ursprung.y() + tafel.rowViewportPosition(zeile) + tafel.rowHeight(zeile) / 2;
    for (int dx = 0; dx < 6; ++dx) {
        if (dunkel(bild.pixelColor(x + dx, y))) {
            return true;
        }
    }
    return false;
}

double punkte(const QFont& schrift)
{
    return schrift.pointSizeF() > 0 ? schrift.pointSizeF() : schrift.pixelSize() * 72.0 / 96.0;
}

// Where each named control of the window stands; the scores' labels take
// the width of their text.
std::map<QString, QPoint> lagen(QWidget& fenster)
{
    std::map<QString, QPoint> ergebnis;
    for (QWidget* kind : fenster.findChildren<QWidget*>()) {
        if (!kind->objectName().isEmpty() && !kind->objectName().startsWith(QStringLiteral("qt_"))) {
            ergebnis[kind->objectName()] = kind->pos();
        }
    }
    return ergebnis;
}

// The right digits with the units and tens swapped, or the units changed
// where both are the same.
QString vertauscht(QString ziffern)
{
    const qsizetype n = ziffern.size();
    if (ziffern[n - 1] != ziffern[n - 2]) {
        std::swap(ziffern[n - 1], ziffern[n - 2]);
    } else {
        ziffern[n - 1] = ziffern[n - 1] == QLatin1Char('5') ? QLatin1Char('6') : QLatin1Char('5');
    }
    return ziffern;
}

} // namespace

class Rueckmeldung : public QObject {
    Q_OBJECT

private:
    // The game in `uebung` with `stellen` digits and a voice that says
    // nothing.
    static void einrichten(Spiel& spiel, lesoplan::Uebung uebung, int stellen, bool tafel = false)
    {
        Befehlszeile befehlszeile;
        befehlszeile.uebung = uebung;
        befehlszeile.stellen = lesoplan::Stellenbereich{stellen, stellen};
        befehlszeile.stellenwerttafel = tafel;
        spiel.form.befehlszeileSetzen(befehlszeile);
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(std::make_shared<Mitschreiber::Protokoll>()));
    }

    // Types a wrong answer: the task's digits, or in the writing exercise
    // its words, with the units and the tens swapped. Gives the right digits.
    static QString falschEintragen(Spiel& spiel)
    {
        QString ziffern = spiel.zahl().remove(QLatin1Char(' '));
        const QString falsch = vertauscht(ziffern);
        if (spiel.wortfeld()->isVisible()) {
            spiel.wortfeld()->setText(QString::fromStdString(
                lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(lesoplan::KurzText{falsch.toStdString()}))));
        } else {
            spiel.antwort()->setText(falsch);
        }
        return ziffern;
    }
    static QString falschAntworten(Spiel& spiel)
    {
        QString richtig = falschEintragen(spiel);
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        return richtig;
    }

    static Stellenwerttafel* tafel(Spiel& spiel) { return spiel.form.findChild<Stellenwerttafel*>(); }
    static QLabel* satz(Spiel& spiel) { return spiel.kind<QLabel>("Tafelsatz"); }
    // Not on the screen: hidden, or not made yet.
    static bool ungezeigt(const QWidget* teil) { return teil == nullptr || teil->isHidden(); }

private Q_SLOTS:
    void initTestCase() { fenstertestVorbereiten(); }
    void cleanup() { ablageEntfernen(); }

    // The start pays nothing for the table: it is made when a wrong number
    // first shows it, in a grown window as large as the rest.
    void theTableIsMadeOnlyWhenFirstWanted()
    {
        Spiel klassisch(Spiel::Startwert{7});
        einrichten(klassisch, lesoplan::Uebung::Hoeren, 12);
        QVERIFY(klassisch.starten());
        QVERIFY(tafel(klassisch) == nullptr);
        QVERIFY(satz(klassisch) == nullptr);
        falschAntworten(klassisch);
        QVERIFY(tafel(klassisch) != nullptr && tafel(klassisch)->isVisible());

        Spiel gross(Spiel::Startwert{7});
        einrichten(gross, lesoplan::Uebung::Hoeren, 12);
        QVERIFY(gross.starten());
        gross.form.groesseSetzen(200);
        QVERIFY(tafel(gross) == nullptr);
        falschAntworten(gross);
        QVERIFY(tafel(gross) != nullptr && tafel(gross)->isVisible());
        QCOMPARE(punkte(tafel(gross)->font()), 2 * punkte(tafel(klassisch)->font()));
        QCOMPARE(punkte(satz(gross)->font()), 2 * punkte(satz(klassisch)->font()));
        QVERIFY(gross.form.rect().contains(tafel(gross)->geometry()));
        QVERIFY(tafel(gross)->geometry().top() > gross.kind<QWidget>("BuZufall")->geometry().bottom());

        // Back at the classic size, the table is too.
        gross.form.groesseSetzen(100);
        QCOMPARE(punkte(tafel(gross)->font()), punkte(tafel(klassisch)->font()));
    }

    void theTableStandsBelowAllElseWithItsMarksAndSentence_data()
    {
        QTest::addColumn<QString>("uebung");
        QTest::addColumn<int>("stellen");
        QTest::newRow("listening, 12 digits") << QStringLiteral("hoeren") << 12;
        QTest::newRow("listening, 18 digits") << QStringLiteral("hoeren") << 18;
        QTest::newRow("writing, 12 digits") << QStringLiteral("schreiben") << 12;
        QTest::newRow("writing, 18 digits") << QStringLiteral("schreiben") << 18;
    }
    void theTableStandsBelowAllElseWithItsMarksAndSentence()
    {
        QFETCH(QString, uebung);
        QFETCH(int, stellen);
        Spiel spiel(Spiel::Startwert{7});
        einrichten(spiel, uebungNamens(uebung), stellen);
        QVERIFY(spiel.starten());
        QVERIFY(ungezeigt(tafel(spiel)));
        QVERIFY(ungezeigt(satz(spiel)));
        const QString richtig = falschEintragen(spiel);
        const QSize vorher = spiel.form.size();
        const std::map<QString, QPoint> klassisch = lagen(spiel.form);
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        Stellenwerttafel& gezeigt = *tafel(spiel);
        QLabel& text = *satz(spiel);
        QVERIFY(gezeigt.isVisible());
        QVERIFY(text.isVisible());
        QVERIFY2(text.text().startsWith(QStringLiteral("Zahlendreher")) ||
                     text.text().startsWith(QStringLiteral("Ziffer falsch")),
                 qPrintable(text.text()));
        // A screen reader hears it without the colon it would read out.
        QCOMPARE(text.accessibleName(), QString::fromStdString(lesoplan::vorlesetext(text.text().toStdString())));
        QVERIFY(!text.accessibleName().contains(QLatin1Char(':')));
        QVERIFY(punkte(text.font()) >= 13);
        QVERIFY(punkte(gezeigt.font()) >= 13);
        QVERIFY(punkte(gezeigt.horizontalHeader()->font()) >= 13);
        QCOMPARE(gezeigt.columnCount(), stellen);

        // Nothing of the rest moved; the window grew for the table alone.
        const std::map<QString, QPoint> jetzt = lagen(spiel.form);
        for (const auto& [name, lage] : klassisch) {
            if (name != QStringLiteral("Stellenwerttafel") && name != QStringLiteral("Tafelsatz")) {
                QCOMPARE(jetzt.at(name), lage);
            }
        }
        QVERIFY(spiel.form.height() > vorher.height());
        QVERIFY(spiel.form.width() >= vorher.width());

        // Clear of every other control and inside the window, and the
        // sentence's lines all in its label.
        for (QWidget* neu : {static_cast<QWidget*>(&gezeigt), static_cast<QWidget*>(&text)}) {
            QVERIFY2(spiel.form.rect().contains(neu->geometry()), qPrintable(neu->objectName()));
            for (QWidget* anderes : spiel.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (anderes != neu && anderes->isVisible() && !anderes->isWindow()) {
                    QVERIFY2(!anderes->geometry().intersects(neu->geometry()),
                             qPrintable(neu->objectName() + QStringLiteral(" / ") + anderes->objectName()));
                }
            }
        }
        QVERIFY(text.heightForWidth(text.width()) <= text.height());
        QVERIFY(gezeigt.sizeHint().width() <= gezeigt.width());

        // The pupil's digits above the right ones, place by place; the
        // differing places framed in the window's picture and set in bold.
        const QImage bild = spiel.form.grab().toImage().copy(gezeigt.geometry());
        int markiert = 0;
        for (int stelle = 0; stelle < stellen; ++stelle) {
            const int spalte = stellen - 1 - stelle;
            const QChar soll = richtig[richtig.size() - 1 - stelle];
            QCOMPARE(gezeigt.item(1, spalte)->text(), QString(soll));
            const bool anders = gezeigt.item(0, spalte)->text() != gezeigt.item(1, spalte)->text();
            QCOMPARE(gezeigt.markiert(stelle), anders);
            markiert += anders ? 1 : 0;
            for (int zeile = 0; zeile < 2; ++zeile) {
                QVERIFY2(gerahmt(gezeigt, bild, zeile, spalte) == anders,
                         qPrintable(QStringLiteral("place %1 row %2").arg(stelle).arg(zeile)));
                QCOMPARE(gezeigt.item(zeile, spalte)->font().bold(), anders);
            }
        }
        QVERIFY(markiert >= 1 && markiert <= 2);

        // A screen reader finds it in the window as a table with headers.
        QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&spiel.form);
        QAccessibleInterface* zugang = nullptr;
        for (int i = 0; i < fenster->childCount(); ++i) {
            if (fenster->child(i)->role() == QAccessible::Table) {
                zugang = fenster->child(i);
            }
        }
        QVERIFY(zugang != nullptr);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Stellenwerttafel"));
        QAccessibleTableInterface* tabelle = zugang->tableInterface();
        QVERIFY(tabelle != nullptr);
        QCOMPARE(tabelle->columnCount(), stellen);
        QCOMPARE(tabelle->columnDescription(stellen - 1), QStringLiteral("E"));

        // «Ergebnis zeigen» keeps it; the next task takes it away, and the
        // window is as it was.
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QVERIFY(gezeigt.isVisible());
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QVERIFY(gezeigt.isHidden());
        QVERIFY(text.isHidden());
        QCOMPARE(spiel.form.size(), QSize(632, 453));
        QCOMPARE(spiel.form.minimumSize(), QSize(632, 453));
    }

    // Switched off, or in the reading game without a word about it, a
    // wrong number leaves the window exactly as it was.
    void withoutTheTableTheWindowStaysAsItWas_data()
    {
        QTest::addColumn<QString>("uebung");
        QTest::addColumn<QByteArray>("ablage");
        QTest::newRow("reading game") << QStringLiteral("lesen") << QByteArray();
        QTest::newRow("listening, switched off")
            << QStringLiteral("hoeren") << QByteArray("[Aufgaben]\nRueckmeldung=keine\n");
        QTest::newRow("writing, switched off")
            << QStringLiteral("schreiben") << QByteArray("[Aufgaben]\nRückmeldung=aus\n");
    }
    void withoutTheTableTheWindowStaysAsItWas()
    {
        QFETCH(QString, uebung);
        QFETCH(QByteArray, ablage);
        if (!ablage.isEmpty()) {
            QFile datei(ablagePfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(ablage);
        }
        Spiel spiel(Spiel::Startwert{7});
        einrichten(spiel, uebungNamens(uebung), 12);
        QVERIFY(spiel.starten());
        falschEintragen(spiel);
        const QSize vorher = spiel.form.size();
        const std::map<QString, QPoint> klassisch = lagen(spiel.form);
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QVERIFY(ungezeigt(tafel(spiel)));
        QVERIFY(ungezeigt(satz(spiel)));
        QCOMPARE(spiel.form.size(), vorher);
        QCOMPARE(lagen(spiel.form), klassisch);
    }

    // Drawn larger while it is shown, the window is laid out anew with the
    // table below all else, and is at the larger size without it afterwards.
    void aLargerWindowKeepsTheTableBelowAllElse()
    {
        Spiel spiel(Spiel::Startwert{7});
        einrichten(spiel, lesoplan::Uebung::Hoeren, 12);
        QVERIFY(spiel.starten());
        spiel.form.groesseSetzen(150);
        const QSize gross = spiel.form.size();
        QVERIFY(gross.width() > 632);
        spiel.form.groesseSetzen(100);
        QCOMPARE(spiel.form.size(), QSize(632, 453));
        falschAntworten(spiel);
        const int klassischMitTafel = spiel.form.height();

        spiel.form.groesseSetzen(150);
        Stellenwerttafel& gezeigt = *tafel(spiel);
        QVERIFY(gezeigt.isVisible());
        QVERIFY(satz(spiel)->isVisible());
        QVERIFY(spiel.form.height() > gross.height());
        QVERIFY(spiel.form.height() > klassischMitTafel);
        for (QWidget* neu : {static_cast<QWidget*>(&gezeigt), static_cast<QWidget*>(satz(spiel))}) {
            QVERIFY2(spiel.form.rect().contains(neu->geometry()), qPrintable(neu->objectName()));
            for (QWidget* anderes : spiel.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (anderes != neu && anderes->isVisible() && !anderes->isWindow()) {
                    QVERIFY2(!anderes->geometry().intersects(neu->geometry()),
                             qPrintable(neu->objectName() + QStringLiteral(" / ") + anderes->objectName()));
                }
            }
        }
        QVERIFY(gezeigt.sizeHint().width() <= gezeigt.width());

        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QVERIFY(gezeigt.isHidden());
        QCOMPARE(spiel.form.size(), gross);
        spiel.form.groesseSetzen(100);
        QCOMPARE(spiel.form.size(), QSize(632, 453));
    }

    // Below the game at every size by the window's measures at that size:
    // 8 pixels from the edges, 6 between the game, the sentence and the
    // table, as wide as the window or the table; on the full screen from
    // the game's left edge, where the task box begins.
    void theTableKeepsTheWindowsMeasuresAtEverySize()
    {
        Spiel spiel;
        Befehlszeile befehlszeile;
        befehlszeile.stellenwerttafel = true;
        spiel.form.befehlszeileSetzen(befehlszeile);
        QVERIFY(spiel.starten());
        for (const int groesse : {100, 150, 200, 300}) {
            const QString wo = QString::number(groesse);
            spiel.form.groesseSetzen(groesse);
            const QSize ohne = spiel.form.size();
            spiel.antworten(QStringLiteral("12000350"));
            const Stellenwerttafel& gezeigt = *tafel(spiel);
            const QLabel& text = *satz(spiel);
            QVERIFY2(gezeigt.isVisible() && text.isVisible(), qPrintable(wo));
            const qreal faktor = groesse / 100.0;
            const int rand = qRound(8 * faktor);
            const int abstand = qRound(6 * faktor);
            const int breite = std::max(ohne.width(), gezeigt.width() + 2 * rand);
            QCOMPARE(text.geometry(),
                     QRect(rand, ohne.height() + abstand, breite - 2 * rand, text.heightForWidth(breite - 2 * rand)));
            QCOMPARE(gezeigt.pos(), QPoint(rand, text.geometry().bottom() + 1 + abstand));
            QCOMPARE(spiel.form.size(), QSize(breite, gezeigt.geometry().bottom() + 1 + rand));
            QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
            QCOMPARE(spiel.form.size(), ohne);
        }
        spiel.form.groesseSetzen(100);
        QTest::keyClick(spiel.antwort(), Qt::Key_F11);
        const QSize bildschirm = spiel.form.screen()->geometry().size();
        QVERIFY(QTest::qWaitFor([&] { return spiel.form.isFullScreen() && spiel.form.size() == bildschirm; }));
        spiel.antworten(QStringLiteral("12000350"));
        const QRect memo = spiel.kind<QPlainTextEdit>("Memo1")->geometry();
        const QRect oben = satz(spiel)->geometry();
        const QRect unten = tafel(spiel)->geometry();
        QCOMPARE(oben.left(), memo.left());
        QCOMPARE(unten.left(), memo.left());
        QVERIFY(oben.top() > spiel.kind<QWidget>("BuZufall")->geometry().bottom());
        QVERIFY(unten.top() > oben.bottom());
        QVERIFY(unten.bottom() < bildschirm.height());
    }

    // A teacher may show it in the reading game too.
    void theCommandLineShowsItInTheReadingGame()
    {
        const Befehlszeilenergebnis gelesen =
            befehlszeileLesen({QStringLiteral("lesoplan"), QStringLiteral("--stellenwerttafel")});
        QVERIFY(!gelesen.ende);
        QVERIFY(gelesen.befehlszeile.stellenwerttafel);
        Spiel spiel(Spiel::Startwert{7});
        einrichten(spiel, lesoplan::Uebung::Lesen, 12, gelesen.befehlszeile.stellenwerttafel);
        QVERIFY(spiel.starten());
        const QSize vorher = spiel.form.size();
        QCOMPARE(vorher, QSize(632, 453));
        falschAntworten(spiel);
        QVERIFY(tafel(spiel)->isVisible());
        QVERIFY(spiel.form.height() > vorher.height());
        // Right at the second try: the table goes, the task stays.
        spiel.antworten(spiel.zahl());
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 1"));
        QVERIFY(tafel(spiel)->isHidden());
        QCOMPARE(spiel.form.size(), vorher);
    }

    // The words of a 60-digit number, the longest a pupil could mean,
    // wrap over lines that all show in the field as high as it asks to
    // be, nothing scrolled out; Enter still sends them off.
    void theFieldShowsTheWordsOfSixtyDigitsWhole()
    {
        const QString worte = QString::fromStdString(
            lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(lesoplan::KurzText{std::string(60, '7')})));
        QVERIFY(worte.size() > 600);
        Spiel spiel;
        spiel.form.befehlszeileSetzen([] {
            Befehlszeile befehlszeile;
            befehlszeile.uebung = lesoplan::Uebung::Schreiben;
            return befehlszeile;
        }());
        QVERIFY(spiel.starten());
        const Wortfeld& imFenster = *spiel.wortfeld();
        // The field as the window makes it, at its width and face.
        Wortfeld feld;
        feld.setFont(imFenster.font());
        feld.setMaxLength(static_cast<int>(worte.size()) + 10);
        feld.resize(imFenster.width(), imFenster.height());
        feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&feld));
        feld.setText(worte);
        feld.resize(feld.width(), feld.noetigeHoehe());
        QCoreApplication::processEvents();
        QCOMPARE(feld.text(), worte);
        QTextCursor anfang(feld.document());
        QTextCursor ende(feld.document());
        ende.movePosition(QTextCursor::End);
        const QRect oben = feld.cursorRect(anfang);
        const QRect unten = feld.cursorRect(ende);
        QVERIFY(unten.top() >= oben.bottom() + 8 * oben.height());
        QVERIFY2(feld.viewport()->rect().contains(oben) && feld.viewport()->rect().contains(unten),
                 qPrintable(QStringLiteral("%1 %2").arg(unten.bottom()).arg(feld.viewport()->height())));
        QCOMPARE(feld.verticalScrollBar()->value(), 0);
        QCOMPARE(feld.horizontalScrollBar()->maximum(), 0);

        QSignalSpy abgeschickt(&feld, &Wortfeld::abschicken);
        QTest::keyClick(&feld, Qt::Key_Return);
        QCOMPARE(abgeschickt.count(), 1);
        QCOMPARE(feld.text(), worte);
    }
};

QTEST_MAIN(Rueckmeldung)
#include "tst_rueckmeldung.moc"
