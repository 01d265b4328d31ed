// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// F1 in the game opens the teacher's handbook in the desktop's browser;
// without a browser a message says where the handbook is.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <utility>

#include "Handbuch.h"
#include "SpielImFenster.h"

class Handbuchtest : public QObject {
    Q_OBJECT

    QTemporaryDir pfade;
    // The handbook where the game looks for it beside its program; this
    // test's program lies elsewhere than the game's.
    QString handbuch;
    // The first folder on its way that the test made, and takes away again.
    QString angelegt;

private Q_SLOTS:
    void initTestCase()
    {
        fenstertestVorbereiten();
        QVERIFY(pfade.isValid());
        handbuch = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                   QStringLiteral(LESOPLAN_HANDBUCH_RELATIV));
        if (!QFile::exists(handbuch)) {
            for (QString ordner = QFileInfo(handbuch).path(); !QFileInfo::exists(ordner);
                 ordner = QFileInfo(ordner).path()) {
                angelegt = ordner;
            }
            QVERIFY(QDir().mkpath(QFileInfo(handbuch).path()));
            QVERIFY(QFile::copy(QStringLiteral(LESOPLAN_HANDBUCH_QUELLE), handbuch));
        }
        QCOMPARE(handbuchPfad(), handbuch);
        // No browser of the machine's, and none that a variable names.
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        qputenv("PATH", QFile::encodeName(pfade.path()));
    }
    void cleanupTestCase()
    {
        if (!angelegt.isEmpty()) {
            QDir(angelegt).removeRecursively();
        } else if (QFileInfo(handbuch).isWritable() && !QFile::exists(handbuch)) {
            QFAIL("the handbook beside the test's program is gone");
        }
    }

    // Qt keeps the browser it found; so this comes first.
    void withoutABrowserAMessageGivesThePath()
    {
        Spiel spiel(Spiel::Startwert{3});
        QVERIFY(spiel.starten());
        Fehlerbox box;
        naechstenDialogBeantworten([&box](QWidget* dialog) { fehlerboxBeantworten(dialog, box); });
        QTest::keyClick(spiel.antwort(), Qt::Key_F1);
        QVERIFY(QTest::qWaitFor([&box] { return !box.text.isEmpty(); }));
        QCOMPARE(box.titel, QStringLiteral("Handbuch"));
        QCOMPARE(box.text,
                 QStringLiteral("Es gibt keinen Browser, der das Handbuch öffnet. Es liegt in „%1“.").arg(handbuch));
        QVERIFY(spiel.form.close());
    }

    // On a projector at 200 % the teacher reads where the handbook lies
    // as large as the game, and can still select the path to copy it.
    void theMessageIsAsLargeAsTheWindow()
    {
        const auto oeffnen = [](Spiel& spiel) {
            QFont schrift;
            Qt::TextInteractionFlags umgang;
            naechstenDialogBeantworten([&](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                QVERIFY(box != nullptr);
                schrift = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
                umgang = box->textInteractionFlags();
                box->button(QMessageBox::Ok)->click();
            });
            QTest::keyClick(spiel.antwort(), Qt::Key_F1);
            static_cast<void>(QTest::qWaitFor([&umgang] { return umgang != Qt::TextInteractionFlags(); }));
            return std::pair(schrift, umgang);
        };
        Spiel spiel(Spiel::Startwert{3});
        QVERIFY(spiel.starten());
        const auto [klassisch, klassischerUmgang] = oeffnen(spiel);
        QCOMPARE(klassischerUmgang, Qt::TextInteractionFlags(Qt::TextSelectableByMouse));
        // Offscreen, the activation does not come back by itself.
        spiel.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&spiel.form));
        QTest::keyClick(spiel.antwort(), Qt::Key_0, Qt::ControlModifier);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(spiel.antwort(), Qt::Key_Plus, Qt::ControlModifier);
        }
        QCOMPARE(spiel.form.groesse(), 200);
        const auto [gross, umgang] = oeffnen(spiel);
        QCOMPARE(gross.pointSizeF(), 2 * klassisch.pointSizeF());
        QCOMPARE(umgang, klassischerUmgang);
        QVERIFY(spiel.form.close());
    }

    void theDesktopsBrowserOpensTheHandbook()
    {
        const QString mitschrift = pfade.filePath(QStringLiteral("geoeffnet"));
        QFile browser(pfade.filePath(QStringLiteral("xdg-open")));
        QVERIFY(browser.open(QIODevice::WriteOnly));
        browser.write("#!/bin/sh\nprintf '%s' \"$*\" > '" + QFile::encodeName(mitschrift) + ".neu' && mv '" +
                      QFile::encodeName(mitschrift) + ".neu' '" + QFile::encodeName(mitschrift) + "'\n");
        browser.close();
        QVERIFY(browser.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("PATH", QFile::encodeName(pfade.path()) + ":/usr/bin:/bin");

        Spiel spiel(Spiel::Startwert{3});
        QVERIFY(spiel.starten());
        const OhneDialog ohne;
        QTest::keyClick(spiel.zufall(), Qt::Key_F1);
        QVERIFY(QTest::qWaitFor([&mitschrift] { return QFile::exists(mitschrift); }, 10000));
        QFile gelesen(mitschrift);
        QVERIFY(gelesen.open(QIODevice::ReadOnly));
        QCOMPARE(QUrl::fromEncoded(gelesen.readAll()), QUrl::fromLocalFile(handbuch));
        QVERIFY(spiel.form.close());
    }
};

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    Handbuchtest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handbuch.moc"
