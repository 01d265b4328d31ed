// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at 200 % and 300 % on the screen it is shown on, a school
// computer's 1280 × 1024 or a projector's 1920 × 1080: after a wrong
// answer, with the place-value table, all of it within the screen's free
// area, and as large as that area lets it be.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <vector>

#include "Befehlszeile.h"
#include "FensterHilfen.h"
#include "Fenstermassstab.h"
#include "Mitschreiber.h"
#include "SpielImFenster.h"
#include "Stellenwerttafel.h"
#include "Uebung.h"

Q_DECLARE_METATYPE(lesoplan::Uebung)

namespace {

// Where `teil` stands on the screen.
QRect aufDemSchirm(const QWidget& teil)
{
    return {teil.mapToGlobal(QPoint(0, 0)), teil.size()};
}

} // namespace

class Bildschirmrand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        fenstertestVorbereiten();
        // Run for these two screens, and no other.
        const QSize schirm = QGuiApplication::primaryScreen()->size();
        QVERIFY2(schirm == QSize(1280, 1024) || schirm == QSize(1920, 1080), "a screen of the size the test is for");
    }

    void theWindowWithItsTableStaysOnTheScreen_data()
    {
        QTest::addColumn<lesoplan::Uebung>("uebung");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<bool>("leseschrift");
        for (const int groesse : {200, 300}) {
            const QByteArray g = QByteArray::number(groesse);
            QTest::newRow("lesen " + g) << lesoplan::Uebung::Lesen << groesse << false;
            QTest::newRow("lesen Leseschrift " + g) << lesoplan::Uebung::Lesen << groesse << true;
            QTest::newRow("hoeren " + g) << lesoplan::Uebung::Hoeren << groesse << false;
            QTest::newRow("hoeren Leseschrift " + g) << lesoplan::Uebung::Hoeren << groesse << true;
            QTest::newRow("schreiben " + g) << lesoplan::Uebung::Schreiben << groesse << false;
        }
    }
    void theWindowWithItsTableStaysOnTheScreen()
    {
        QFETCH(lesoplan::Uebung, uebung);
        QFETCH(int, groesse);
        QFETCH(bool, leseschrift);
        Spiel spiel;
        Befehlszeile befehlszeile;
        befehlszeile.uebung = uebung;
        befehlszeile.groesse = groesse;
        // On by default where the task is heard or written; asked for in
        // the reading game.
        befehlszeile.stellenwerttafel = uebung == lesoplan::Uebung::Lesen;
        if (leseschrift) {
            befehlszeile.schrift = lesoplan::Schrift::Gross;
        }
        auto protokoll = std::make_shared<Mitschreiber::Protokoll>();
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll));
        spiel.form.befehlszeileSetzen(befehlszeile);
        QVERIFY(spiel.starten());
        const QRect platz = spiel.form.screen()->availableGeometry();
        const auto allesDa = [&](const char* wann) {
            const QString wo = QString::fromLatin1(wann);
            QVERIFY2(platz.contains(spiel.form.frameGeometry()), qPrintable(wo + QStringLiteral(": the window")));
            for (QWidget* teil : gezeigte(spiel.form)) {
                QVERIFY2(platz.contains(aufDemSchirm(*teil)),
                         qPrintable(wo + QStringLiteral(": ") + teil->objectName()));
            }
        };
        allesDa("before the answer");
        const QSize ohneTafel = spiel.form.size();

        spiel.antworten(uebung == lesoplan::Uebung::Schreiben ? QStringLiteral("neun") : QStringLiteral("999"));
        auto* tafel = spiel.form.findChild<Stellenwerttafel*>();
        QVERIFY(tafel != nullptr);
        QVERIFY(QTest::qWaitFor([&] { return tafel->isVisible(); }));
        allesDa("with the table");
        QVERIFY2(platz.contains(aufDemSchirm(*tafel)), "the table");
        // As large as fits: the window with its table fills the free
        // area's width or height nearly, unless it is at its full size.
        const QSize mit = spiel.form.frameGeometry().size();
        const bool ganz = spiel.form.size().width() >= qRound(632 * groesse / 100.0);
        QVERIFY2(ganz || mit.width() > platz.width() * 95 / 100 || mit.height() > platz.height() * 95 / 100,
                 qPrintable(QStringLiteral("%1 × %2").arg(mit.width()).arg(mit.height())));

        // The next task keeps the size the table needed: the window does
        // not jump with every task.
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !tafel->isVisible(); }));
        allesDa("the next task");
        QVERIFY(spiel.form.size().width() <= ohneTafel.width());

        // Ctrl++ at the largest size asks for nothing the screen has no room for.
        QTest::keyClick(spiel.antwortfeld(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(spiel.antwortfeld(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(spiel.antwortfeld(), Qt::Key_Plus, Qt::ControlModifier);
        allesDa("after Ctrl++");
    }

    // What the window is too large for is not a window left at the classic
    // size: where the screen has room, the size is the one asked for.
    void whereTheScreenHasRoomTheSizeIsTheOneAskedFor()
    {
        Spiel spiel;
        Befehlszeile befehlszeile;
        befehlszeile.groesse = 150;
        spiel.form.befehlszeileSetzen(befehlszeile);
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.form.size(), QSize(948, 680));
        QVERIFY(spiel.form.screen()->availableGeometry().contains(spiel.form.frameGeometry()));
    }
};

QTEST_MAIN(Bildschirmrand)
#include "tst_bildschirmrand.moc"
