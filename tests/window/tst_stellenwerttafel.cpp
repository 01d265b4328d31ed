// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The place-value table: its columns, the marked places, sizes a class can
// read from the back, and what a screen reader finds in it.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QImage>
#include <QScopeGuard>
#include <QtTest>

#include <string>

#include "Stellenwerttafel.h"

namespace {

double punkte(const QFont& schrift)
{
    return schrift.pointSizeF() > 0 ? schrift.pointSizeF() : schrift.pixelSize() * 72.0 / 96.0;
}

bool dunkel(QRgb farbe)
{
    return qRed(farbe) < 90 && qGreen(farbe) < 90 && qBlue(farbe) < 90;
}

// Whether the cell has a dark line near its left edge, half way down,
// where a digit never reaches.
bool gerahmt(const Stellenwerttafel& tafel, const QImage& bild, int zeile, int spalte)
{
    const QPoint ursprung = tafel.viewport()->mapTo(&tafel, QPoint(0, 0));
    const int x = ursprung.x() + tafel.columnViewportPosition(spalte);
    const int y = ursprung.y() + tafel.rowViewportPosition(zeile) + tafel.rowHeight(zeile) / 2;
    for (int dx = 0; dx < 6; ++dx) {
        if (dunkel(bild.pixel(x + dx, y))) {
            return true;
        }
    }
    return false;
}

} // namespace

class StellenwerttafelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headsAsManyPlacesAsTheLongerNumber_data()
    {
        QTest::addColumn<QString>("richtig");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QStringList>("koepfe");
        QTest::addColumn<QList<int>>("markiert");
        QTest::newRow("Zahlendreher") << "54"
                                      << "45" << QStringList{"Z", "E"} << QList<int>{0, 1};
        QTest::newRow("Null fehlt") << "109"
                                    << "19" << QStringList{"H", "Z", "E"} << QList<int>{1, 2};
        QTest::newRow("Stelle verschoben")
            << "12000305"
            << "12305" << QStringList{"ZM", "M", "HT", "ZT", "T", "H", "Z", "E"} << QList<int>{3, 4, 5, 6, 7};
        QTest::newRow("longer answer") << "19"
                                       << "1009" << QStringList{"T", "H", "Z", "E"} << QList<int>{1, 2, 3};
        QTest::newRow("twelve digits") << "123456789012"
                                       << "123456789021" << QStringList{"HMrd", "ZMrd", "Mrd", "HM", "ZM", "M",
                                                                        "HT",   "ZT",   "T",   "H",  "Z",  "E"}
                                       << QList<int>{0, 1};
        QTest::newRow("eighteen digits") << "987654321098765432"
                                         << "987654321098765433"
                                         << QStringList{"HBrd", "ZBrd", "Brd", "HB", "ZB", "B", "HMrd", "ZMrd", "Mrd",
                                                        "HM",   "ZM",   "M",   "HT", "ZT", "T", "H",    "Z",    "E"}
                                         << QList<int>{0};
        QTest::newRow("past eighteen the front is left out")
            << "1" + QString(19, '0') << "1" + QString(19, '0') << QStringList{} << QList<int>{};
    }
    void headsAsManyPlacesAsTheLongerNumber()
    {
        QFETCH(QString, richtig);
        QFETCH(QString, antwort);
        QFETCH(QStringList, koepfe);
        QFETCH(QList<int>, markiert);
        Stellenwerttafel tafel;
        tafel.zeigen(richtig.toStdString(), antwort.toStdString());
        if (koepfe.isEmpty()) {
            QCOMPARE(tafel.columnCount(), 18);
            return;
        }
        QStringList gesehen;
        for (int spalte = 0; spalte < tafel.columnCount(); ++spalte) {
            gesehen << tafel.horizontalHeaderItem(spalte)->text();
        }
        QCOMPARE(gesehen, koepfe);
        QList<int> markiertGesehen;
        for (int stelle = 0; stelle < tafel.columnCount(); ++stelle) {
            if (tafel.markiert(stelle)) {
                markiertGesehen << stelle;
            }
        }
        QCOMPARE(markiertGesehen, markiert);
        // The pupil's row on top, the right one below, right-aligned by place.
        const int einer = tafel.columnCount() - 1;
        QCOMPARE(tafel.item(0, einer)->text(), antwort.right(1));
        QCOMPARE(tafel.item(1, einer)->text(), richtig.right(1));
    }

    void fitsItsTextAtReadingSize_data()
    {
        QTest::addColumn<QString>("richtig");
        QTest::addColumn<QString>("antwort");
        QTest::newRow("12") << "800000000000"
                            << "80000000000";
        QTest::newRow("18") << "888888888888888888"
                            << "888888888888888880";
    }
    void fitsItsTextAtReadingSize()
    {
        QFETCH(QString, richtig);
        QFETCH(QString, antwort);
        Stellenwerttafel tafel;
        tafel.zeigen(richtig.toStdString(), antwort.toStdString());
        tafel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tafel));
        QVERIFY(punkte(tafel.font()) >= 13);
        QVERIFY(punkte(tafel.horizontalHeader()->font()) >= 13);
        QVERIFY(punkte(tafel.verticalHeader()->font()) >= 13);
        // Every column is seen whole, side by side, and holds its text.
        int rechts = 0;
        for (int spalte = 0; spalte < tafel.columnCount(); ++spalte) {
            const int links = tafel.columnViewportPosition(spalte);
            QVERIFY2(links >= rechts, qPrintable(QString("column %1 overlaps").arg(spalte)));
            rechts = links + tafel.columnWidth(spalte);
            const QHeaderView& kopf = *tafel.horizontalHeader();
            QVERIFY(QFontMetrics(kopf.font()).horizontalAdvance(tafel.horizontalHeaderItem(spalte)->text()) <
                    tafel.columnWidth(spalte));
            for (int zeile = 0; zeile < 2; ++zeile) {
                const QTableWidgetItem& zelle = *tafel.item(zeile, spalte);
                QVERIFY(punkte(zelle.font()) >= 13);
                QVERIFY(QFontMetrics(zelle.font()).horizontalAdvance(zelle.text()) < tafel.columnWidth(spalte));
                QVERIFY(QFontMetrics(zelle.font()).height() <= tafel.rowHeight(zeile));
            }
        }
        QVERIFY(rechts <= tafel.viewport()->width());
        QVERIFY(tafel.rowViewportPosition(1) + tafel.rowHeight(1) <= tafel.viewport()->height());
        QVERIFY(tafel.verticalHeader()->width() >=
                QFontMetrics(tafel.verticalHeader()->font()).horizontalAdvance(QStringLiteral("deine Zahl")));
    }

    void framesTheMarkedPlacesOnly()
    {
        Stellenwerttafel tafel;
        tafel.zeigen("12000305", "12305");
        tafel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tafel));
        const QImage bild = tafel.grab().toImage();
        for (int stelle = 0; stelle < tafel.columnCount(); ++stelle) {
            const int spalte = tafel.columnCount() - 1 - stelle;
            for (int zeile = 0; zeile < 2; ++zeile) {
                QCOMPARE(gerahmt(tafel, bild, zeile, spalte), tafel.markiert(stelle));
            }
            QCOMPARE(tafel.item(1, spalte)->font().bold(), tafel.markiert(stelle));
        }
    }

    void isATableWithHeadersForAScreenReader()
    {
        Stellenwerttafel tafel;
        tafel.zeigen("109", "19");
        tafel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tafel));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&tafel);
        QVERIFY(zugang != nullptr);
        QCOMPARE(zugang->role(), QAccessible::Table);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Stellenwerttafel"));
        QAccessibleTableInterface* tabelle = zugang->tableInterface();
        QVERIFY(tabelle != nullptr);
        QCOMPARE(tabelle->columnCount(), 3);
        QCOMPARE(tabelle->rowCount(), 2);
        QAccessibleTableCellInterface* zehner = tabelle->cellAt(1, 1)->tableCellInterface();
        QVERIFY(zehner != nullptr);
        // Qt makes the header cells' interfaces anew for each call and
        // registers them nowhere; only a registered one can be deleted.
        const auto loeschen = [](const QList<QAccessibleInterface*>& koepfe) {
            for (QAccessibleInterface* kopf : koepfe) {
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(kopf));
            }
        };
        const auto spaltenkoepfe = zehner->columnHeaderCells();
        const auto spaltenkoepfeLoeschen = qScopeGuard([&] { loeschen(spaltenkoepfe); });
        QCOMPARE(spaltenkoepfe.size(), 1);
        QCOMPARE(spaltenkoepfe.first()->text(QAccessible::Name), QStringLiteral("Zehner"));
        const auto zeilenkoepfe = zehner->rowHeaderCells();
        const auto zeilenkoepfeLoeschen = qScopeGuard([&] { loeschen(zeilenkoepfe); });
        QCOMPARE(zeilenkoepfe.size(), 1);
        QCOMPARE(zeilenkoepfe.first()->text(QAccessible::Name), QStringLiteral("richtig"));
        QCOMPARE(tabelle->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("0 ,"));
        QCOMPARE(tabelle->cellAt(1, 1)->text(QAccessible::Description), QStringLiteral("anders"));
        QCOMPARE(tabelle->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("leer"));
    }
};

QTEST_MAIN(StellenwerttafelTest)
#include "tst_stellenwerttafel.moc"
