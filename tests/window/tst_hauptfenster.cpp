// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as loaded: settings, controls, fonts, tooltips, focus.

#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "TAboutBox.h"
#include "TForm1.h"
#include "uebungen/Uebungen.h"
#include "Wortfeld.h"

namespace {
std::vector<std::string> uebungsanweisungen()
{
    std::vector<std::string> alle;
    for (const lesoplan::Uebungsform* uebung : lesoplan::alleUebungen()) {
        alle.push_back(uebung->anweisung());
    }
    return alle;
}
} // namespace

class Hauptfenster : public QObject {
    Q_OBJECT

private:
    template <typename T = QWidget>
    static T* kind(TForm1& form, const char* name)
    {
        auto* widget = form.findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no child %s", name);
        }
        return widget;
    }

    // Shows the window and lets its first activation draw a task; there is
    // no about dialog in these tests.
    static void aktivieren(TForm1& form)
    {
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(!form.zahl().leer());
    }

private Q_SLOTS:
    void windowHasItsCaptionFixedClientSizeAndButtonFaceBackground()
    {
        TForm1 form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Zahlen in Wortschreibweise"));
        QCOMPARE(form.size(), QSize(632, 453));
        QCOMPARE(form.minimumSize(), QSize(632, 453));
        QCOMPARE(form.maximumSize(), QSize(632, 453));
        QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    void windowIsCentredOnItsScreen()
    {
        TForm1 form;
        const QRect frei = form.screen()->availableGeometry();
        QVERIFY(qAbs(form.geometry().center().x() - frei.center().x()) <= 1);
        QVERIFY(qAbs(form.geometry().center().y() - frei.center().y()) <= 1);
    }

    void controlsStandWhereTheLayoutPutsThem_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("eltern");
        QTest::addColumn<QRect>("lage");
        QTest::newRow("Memo1") << "Memo1" << "Form1" << QRect(8, 8, 617, 105);
        QTest::newRow("BuZufall") << "BuZufall" << "Form1" << QRect(416, 384, 169, 57);
        QTest::newRow("Panel1") << "Panel1" << "Form1" << QRect(8, 120, 617, 153);
        QTest::newRow("MaskEdit1") << "MaskEdit1" << "Panel1" << QRect(32, 72, 553, 25);
        QTest::newRow("BuOk") << "BuOk" << "Panel1" << QRect(480, 104, 89, 33);
        QTest::newRow("BuZeigen") << "BuZeigen" << "Form1" << QRect(416, 336, 169, 33);
        // clang-format on
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, eltern);
        QFETCH(QRect, lage);
        TForm1 form;
        auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->parentWidget()->objectName(), eltern);
        QCOMPARE(control->geometry(), lage);
    }

    // Labels size themselves to their captions, so only the left edge is
    // fixed; the heights follow the font.
    void labelsStartAtTheirLeftEdgesInTheirFonts_data()
    {
        // clang-format off
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("eltern");
        QTest::addColumn<QPoint>("ecke");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<QColor>("farbe");
        QTest::addColumn<QString>("text");
        const QColor rot(255, 0, 0);
        const QColor blaugruen(0, 128, 128);
        QTest::newRow("LaErgebnis") << "LaErgebnis" << "Form1" << QPoint(48, 288) << 19 << blaugruen << QString();
        QTest::newRow("LaFalsch") << "LaFalsch" << "Form1" << QPoint(208, 408) << 19 << blaugruen << " ";
        QTest::newRow("LaRichtig") << "LaRichtig" << "Form1" << QPoint(208, 376) << 19 << blaugruen << QString();
        QTest::newRow("Label1") << "Label1" << "Panel1" << QPoint(32, 16) << 19 << rot
                                << "Schreibe die obige Zahl in Ziffern. ";
        QTest::newRow("Label2") << "Label2" << "Panel1" << QPoint(32, 40) << 19 << rot
                                << "Zur Gliederung kannst Du beliebige Zeichen verwenden.";
        QTest::newRow("Label3") << "Label3" << "Panel1" << QPoint(40, 112) << 16 << rot
                                << "Bestätige die Eingabe mit dem OK-Knopf, wenn Du fertig bist";
        // clang-format on
    }
    void labelsStartAtTheirLeftEdgesInTheirFonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, eltern);
        QFETCH(QPoint, ecke);
        QFETCH(int, pixel);
        QFETCH(QColor, farbe);
        QFETCH(QString, text);
        TForm1 form;
        auto* label = form.findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->parentWidget()->objectName(), eltern);
        QCOMPARE(label->pos(), ecke);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().pixelSize(), pixel);
        QVERIFY(!label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), farbe);
        const QString familie = QFontInfo(label->font()).family();
        QVERIFY2(familie == "Arial" || familie == "Liberation Sans", qPrintable(familie));
        if (!text.trimmed().isEmpty()) {
            QCOMPARE(label->width(), label->sizeHint().width());
        }
    }

    void aLabelGrowsToTheRightWithItsCaption()
    {
        TForm1 form;
        auto* richtig = kind<QLabel>(form, "LaRichtig");
        const int links = richtig->x();
        form.BuOkClick(); // no task yet: an answer without digits counts as right
        QCOMPARE(richtig->text(), QStringLiteral("richtig : 1"));
        QCOMPARE(richtig->x(), links);
        QCOMPARE(richtig->width(), richtig->sizeHint().width());
        QVERIFY(richtig->width() > 60);
    }

    void textBoxesUseCourierNewInBlack()
    {
        TForm1 form;
        for (const auto& [name, pixel] : {std::pair{"Memo1", 13}, std::pair{"MaskEdit1", 15}}) {
            auto* box = kind(form, name);
            QCOMPARE(box->font().pixelSize(), pixel);
            const QString familie = QFontInfo(box->font()).family();
            QVERIFY2(familie == "Courier New" || familie == "Liberation Mono", qPrintable(familie));
            QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 0, 0));
        }
    }

    // The window's own texts are drawn without borrowing letters from other
    // faces, which Qt would otherwise prepare at the start: so each of their
    // letters must be in the face itself. What the pupil wrote, and the
    // hints that quote it, may hold any letter and keep borrowing.
    void theWindowsOwnTextsHaveEveryLetterInTheirFace()
    {
        TForm1 form;
        TAboutBox about(&form);
        QStringList texte;
        for (const std::string& anweisung : uebungsanweisungen()) {
            texte << QString::fromStdString(anweisung);
        }
        int geprueft = 0;
        for (QWidget* fenster : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&about)}) {
            for (QWidget* teil : fenster->findChildren<QWidget*>()) {
                QString text;
                if (auto* label = qobject_cast<QLabel*>(teil)) {
                    text = label->text();
                } else if (auto* knopf = qobject_cast<QAbstractButton*>(teil)) {
                    text = knopf->text();
                } else {
                    continue;
                }
                const QFont schrift = teil->font();
                QVERIFY2(schrift.styleStrategy() & QFont::NoFontMerging, qPrintable(teil->objectName()));
                const QFontMetrics masse(schrift);
                QStringList pruefen = texte;
                pruefen << text;
                for (const QString& pruefling : pruefen) {
                    for (const char32_t zeichen : pruefling.toUcs4()) {
                        QVERIFY2(zeichen < 0x20 || masse.inFontUcs4(zeichen),
                                 qPrintable(QStringLiteral("%1 in %2: U+%3")
                                                .arg(pruefling, teil->objectName())
                                                .arg(static_cast<uint>(zeichen), 4, 16, QLatin1Char('0'))));
                    }
                }
                ++geprueft;
            }
        }
        QVERIFY(geprueft >= 10);
        for (QWidget* eingabe : {kind(form, "Memo1"), static_cast<QWidget*>(form.findChild<Wortfeld*>())}) {
            if (eingabe == nullptr) {
                QFAIL("the writing field is missing");
            }
            QVERIFY(!(eingabe->font().styleStrategy() & QFont::NoFontMerging));
        }
    }

    // The boxes name one face and borrow what it lacks when it is wanted,
    // here a snowman, which DejaVu Sans has and Liberation Mono has not.
    void theTextBoxesBorrowALetterTheirFaceLacks()
    {
        if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) {
            QSKIP("DejaVu Sans is not installed (tools/einrichten.sh installs fonts-dejavu-core)");
        }
        TForm1 form;
        constexpr char32_t Schneemann = 0x2603;
        for (const char* name : {"Memo1", "MaskEdit1"}) {
            const QFont schrift = kind(form, name)->font();
            QVERIFY(!QRawFont::fromFont(schrift).supportsCharacter(Schneemann));
            QVERIFY2(QFontMetrics(schrift).inFontUcs4(Schneemann), name);
        }
    }

    void buttonsShowTheirCaptionsInTheWindowFont()
    {
        TForm1 form;
        QCOMPARE(kind<QPushButton>(form, "BuZufall")->text(), QStringLiteral("nächste Zahl"));
        QCOMPARE(kind<QPushButton>(form, "BuOk")->text(), QStringLiteral("Ok"));
        QCOMPARE(kind<QPushButton>(form, "BuZeigen")->text(), QStringLiteral("Ergebnis zeigen"));
        for (auto* knopf : form.findChildren<QPushButton*>()) {
            QCOMPARE(knopf->font().pixelSize(), 19);
            QVERIFY(!knopf->isDefault());
        }
    }

    void theTaskBoxIsReadOnlyButSelectableAndScrollable()
    {
        TForm1 form;
        auto* memo = kind<QPlainTextEdit>(form, "Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        memo->appendPlainText(QStringLiteral("zwölf Millionen dreihundertfünf"));
        for (int i = 0; i < 20; ++i) {
            memo->appendPlainText(QStringLiteral("eine Zeile"));
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QString vorher = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("abc"));
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->toPlainText(), vorher);

        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("zwölf Millionen dreihundertfünf"));
        memo->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("zwölf Millionen dreihundertfünf"));
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    }

    void theTaskBoxNeverShowsItsTooltip()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* memo = kind<QPlainTextEdit>(form, "Memo1");
        QCOMPARE(memo->toolTip(), QStringLiteral("Text bearbeiten"));
        for (QWidget* ziel : {static_cast<QWidget*>(memo), memo->viewport()}) {
            QHelpEvent hilfe(QEvent::ToolTip, QPoint(20, 20), ziel->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(ziel, &hilfe);
            QVERIFY(!QToolTip::isVisible());
        }
    }

    void nextNumberShowsItsHintInFourLines()
    {
        TForm1 form;
        auto* zufall = kind<QPushButton>(form, "BuZufall");
        QCOMPARE(zufall->toolTip(), QStringLiteral("Bestimmt zufällig eine\nZahl mit den in der \n"
                                                   "INI-Datei angegebenen\nEigenschaften."));
        zufall->setEnabled(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(10, 10), zufall->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(zufall, &hilfe);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text().split(QLatin1Char('\n')).size(), 4);
        QToolTip::hideText();
    }

    void theAnswerFieldTakesAtMostSixtyCharactersTypedOrPasted()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* antwort = kind<QLineEdit>(form, "MaskEdit1");
        QCOMPARE(antwort->maxLength(), 60);
        QTest::keyClicks(antwort, QString(61, QLatin1Char('7')));
        QCOMPARE(antwort->text(), QString(60, QLatin1Char('7')));

        antwort->clear();
        QGuiApplication::clipboard()->setText(QString(100, QLatin1Char('8')));
        QTest::keyClick(antwort, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(antwort->text(), QString(60, QLatin1Char('8')));
    }

    void tabVisitsTheControlsInOrderAndPassesOverDisabledOnes()
    {
        TForm1 form;
        aktivieren(form);
        kind(form, "Memo1")->setFocus();

        auto reihe = [](int schritte) {
            QStringList namen;
            for (int i = 0; i < schritte; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                namen << QApplication::focusWidget()->objectName();
            }
            return namen;
        };
        QCOMPARE(reihe(2), (QStringList{"MaskEdit1", "Memo1"}));

        kind(form, "BuZufall")->setEnabled(true);
        kind(form, "BuOk")->setEnabled(true);
        kind(form, "BuZeigen")->setVisible(true);
        QCOMPARE(reihe(5), (QStringList{"BuZufall", "MaskEdit1", "BuOk", "BuZeigen", "Memo1"}));
    }

    void tabbingIntoTheAnswerLeavesItsTextUnselected()
    {
        TForm1 form;
        aktivieren(form);
        auto* antwort = kind<QLineEdit>(form, "MaskEdit1");
        antwort->setText(QStringLiteral("12 000"));
        kind(form, "Memo1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), antwort);
        QVERIFY(!antwort->hasSelectedText());
        QTest::keyClicks(antwort, QStringLiteral(" 305"));
        QCOMPARE(antwort->text(), QStringLiteral("12 000 305"));
    }

    void closingTheWindowEndsTheEventLoopWithExitCodeZero()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTimer::singleShot(20, &form, &QWidget::close);
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        notbremse.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(Hauptfenster)
#include "tst_hauptfenster.moc"
