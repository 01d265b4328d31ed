// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The about dialog: its texts and pictures, and which keys end it.

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "FensterHilfen.h"
#include "TAboutBox.h"

class Infofenster : public QObject {
    Q_OBJECT

private:
    // Runs the dialog modally and does `tun` to it once it is open; returns
    // the dialog's result, or -1 if it was still open after a while.
    static int zeigenUnd(TAboutBox& info, std::function<void(QWidget*)> tun)
    {
        naechstenDialogBeantworten(std::move(tun));
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, &info, [&info] { info.done(-1); });
        notbremse.start(1500);
        return info.exec();
    }

private Q_SLOTS:
    void showsNameVersionAndNotesInItsLayout()
    {
        TAboutBox info;
        QCOMPARE(info.windowTitle(), QStringLiteral("Info zu Lesoplan"));
        QCOMPARE(info.size(), QSize(298, 196));
        QCOMPARE(info.minimumSize(), info.maximumSize());
        QVERIFY(!(info.windowFlags() & Qt::WindowMinMaxButtonsHint));

        const auto text = [&info](const char* name) {
            return info.findChild<QLabel*>(QString::fromLatin1(name))->text();
        };
        QCOMPARE(text("ProductName"), QStringLiteral("Spiel zum Schreiben von"));
        QCOMPARE(text("Label1"), QStringLiteral("Zahlen"));
        QCOMPARE(text("Version"), QStringLiteral("   Lesoplan     Ver.1.0"));
        QVERIFY(!text("Copyright").isEmpty());
        QVERIFY(text("Comments").contains(QStringLiteral("kostenlos")));
        QVERIFY(text("Comments").contains(QStringLiteral("Unterricht")));
        QVERIFY(info.findChild<QLabel*>(QStringLiteral("Comments"))->wordWrap());

        auto* bild = info.findChild<QLabel*>(QStringLiteral("ProgramIcon"));
        QCOMPARE(bild->geometry(), QRect(8, 8, 65, 57));
        QVERIFY(bild->hasScaledContents());
        QCOMPARE(bild->pixmap().size(), QSize(16, 16));

        for (QLabel* label : info.findChildren<QLabel*>()) {
            if (label == bild) {
                continue;
            }
            QCOMPARE(label->font().pixelSize(), 11);
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        }
        QCOMPARE(info.findChild<QWidget*>(QStringLiteral("Panel1"))->geometry(), QRect(8, 8, 281, 145));
    }

    void okButtonCarriesTheTickAndIsTheDefault()
    {
        TAboutBox info;
        auto* ok = info.findChild<QPushButton*>(QStringLiteral("OKButton"));
        QCOMPARE(ok->geometry(), QRect(111, 162, 77, 27));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());
        const QImage normal = ok->icon().pixmap(18, 18, QIcon::Normal).toImage();
        const QImage grau = ok->icon().pixmap(18, 18, QIcon::Disabled).toImage();
        QVERIFY(normal != grau);
    }

    void okButtonShowsItsTickAtTheLeftAndCentresItsCaptionInTheRest()
    {
        TAboutBox info;
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        auto* ok = info.findChild<QPushButton*>(QStringLiteral("OKButton"));
        const QImage bild = ok->grab().toImage();
        int gruenLinks = bild.width();
        int textLinks = bild.width();
        int textRechts = -1;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QColor farbe = bild.pixelColor(x, y);
                if (farbe.green() > 100 && farbe.red() < 60 && farbe.blue() < 60) {
                    gruenLinks = qMin(gruenLinks, x);
                } else if (x >= 20 && x < bild.width() - 3 && y > 3 && y < bild.height() - 3 &&
                           farbe.lightness() < 80) {
                    textLinks = qMin(textLinks, x);
                    textRechts = qMax(textRechts, x);
                }
            }
        }
        QVERIFY2(gruenLinks >= 2 && gruenLinks <= 6, qPrintable(QString::number(gruenLinks)));
        QVERIFY(textRechts > textLinks);
        const double mitte = (textLinks + textRechts + 1) / 2.0;
        const double raumMitte = (20 + ok->width()) / 2.0;
        QVERIFY2(qAbs(mitte - raumMitte) <= 2.0, qPrintable(QStringLiteral("%1 vs %2").arg(mitte).arg(raumMitte)));
    }

    void theOkButtonHasTheFocusWhenItOpens()
    {
        TAboutBox info;
        QWidget* fokus = nullptr;
        QCOMPARE(zeigenUnd(info,
                           [&fokus](QWidget* dialog) {
                               fokus = QApplication::focusWidget();
                               okDruecken(dialog);
                           }),
                 int(QDialog::Accepted));
        QCOMPARE(fokus, info.findChild<QWidget*>(QStringLiteral("OKButton")));
        QVERIFY(info.isHidden());
    }

    void enterEndsTheDialogAsOk()
    {
        TAboutBox info;
        QCOMPARE(zeigenUnd(info, [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }),
                 int(QDialog::Accepted));
    }

    void spaceOnTheFocusedButtonEndsTheDialog()
    {
        TAboutBox info;
        QCOMPARE(zeigenUnd(info, [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }),
                 int(QDialog::Accepted));
    }

    void escapeLeavesTheDialogOpen()
    {
        TAboutBox info;
        bool nochOffen = false;
        QCOMPARE(zeigenUnd(info,
                           [&](QWidget* dialog) {
                               QTest::keyClick(dialog, Qt::Key_Escape);
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                               nochOffen = dialog->isVisible();
                               okDruecken(dialog);
                           }),
                 int(QDialog::Accepted));
        QVERIFY(nochOffen);
    }

    // A window manager may minimise the dialog (and its main window with
    // it) whatever its hints say; it comes back by itself, since the game
    // is blocked behind it.
    void aMinimisedDialogComesBackByItself_data()
    {
        QTest::addColumn<bool>("mitHauptfenster");
        QTest::newRow("alone") << false;
        QTest::newRow("with its main window") << true;
    }
    void aMinimisedDialogComesBackByItself()
    {
        QFETCH(bool, mitHauptfenster);
        QWidget hauptfenster;
        hauptfenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hauptfenster));
        TAboutBox info(&hauptfenster);
        bool zurueck = false;
        QCOMPARE(zeigenUnd(info,
                           [&](QWidget* dialog) {
                               if (mitHauptfenster) {
                                   hauptfenster.showMinimized();
                               }
                               dialog->showMinimized();
                               zurueck = QTest::qWaitFor(
                                   [&] {
                                       return dialog->isVisible() && !dialog->isMinimized() &&
                                              !hauptfenster.isMinimized();
                                   },
                                   1000);
                               okDruecken(dialog);
                           }),
                 int(QDialog::Accepted));
        QVERIFY(zurueck);
    }

    void closingFromTheTitleBarEndsTheDialogToo()
    {
        TAboutBox info;
        QCOMPARE(zeigenUnd(info, [](QWidget* dialog) { dialog->close(); }), int(QDialog::Rejected));
        QVERIFY(info.isHidden());
        // It can be shown again afterwards.
        QCOMPARE(zeigenUnd(info, okDruecken), int(QDialog::Accepted));
    }
};

QTEST_MAIN(Infofenster)
#include "tst_infofenster.moc"
