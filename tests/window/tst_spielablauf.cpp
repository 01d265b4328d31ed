// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as a pupil plays it: first activation, answers, scores, the
// right answer on request, the next task, and the settings file.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>
#include <vector>

#include "Befehlszeile.h"
#include "FensterHilfen.h"
#include "Mitschreiber.h"
#include "Protokollhilfen.h"
#include "Protokollzeile.h"
#include "SpielImFenster.h"

class Spielablauf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("lesoplan")); }
    void cleanup() { ablageEntfernen(); }

    // After an answer «nächste Zahl» has the focus. Keys that edit go to the
    // answer, which takes the focus, so a correction is kept; Enter there
    // still draws the next number.
    void typingOnNextNumberCorrectsTheAnswer_data()
    {
        QTest::addColumn<std::optional<lesoplan::Uebung>>("uebung");
        QTest::addColumn<QString>("falsch");
        QTest::addColumn<QString>("richtig");
        QTest::newRow("reading game") << std::optional<lesoplan::Uebung>{} << QStringLiteral("12 000 3")
                                      << QStringLiteral("12 000 305");
    }
    void typingOnNextNumberCorrectsTheAnswer()
    {
        QFETCH(std::optional<lesoplan::Uebung>, uebung);
        QFETCH(QString, falsch);
        QFETCH(QString, richtig);
        ::Spiel spiel(ZweiAufgaben);
        Befehlszeile befehlszeile;
        befehlszeile.uebung = uebung;
        spiel.form.befehlszeileSetzen(befehlszeile);
        QVERIFY(spiel.starten());
        // Key by key, umlauts too, which QTest::keyClicks cannot type.
        for (const QChar zeichen : falsch + QStringLiteral("x")) {
            QTest::sendKeyEvent(QTest::Click, spiel.antwortfeld(), Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
        }
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QTRY_COMPARE(QApplication::focusWidget(), spiel.zufall());

        // Backspace takes away the wrong sign, Delete after the end nothing.
        QTest::keyClick(spiel.zufall(), Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), spiel.antwortfeld());
        QCOMPARE(spiel.antwortText(), falsch);
        spiel.zufall()->setFocus();
        QTest::keyClick(spiel.zufall(), Qt::Key_Delete);
        QCOMPARE(spiel.antwortText(), falsch);
        spiel.zufall()->setFocus();
        // Letters and digits are typed where the pupil typed.
        const QString rest = richtig.mid(falsch.size());
        QTest::keyClicks(spiel.zufall(), rest.left(1));
        QCOMPARE(QApplication::focusWidget(), spiel.antwortfeld());
        QTest::keyClicks(QApplication::focusWidget(), rest.mid(1));
        QCOMPARE(spiel.antwortText(), richtig);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 1"));
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));

        // Enter on «nächste Zahl» draws the next number, as it always did.
        QTRY_COMPARE(QApplication::focusWidget(), spiel.zufall());
        QTest::keyClick(spiel.zufall(), Qt::Key_Return);
        QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
        QCOMPARE(QApplication::focusWidget(), spiel.antwortfeld());
    }

    // The three exercises, with what is wrong and what is right for the
    // first task; the listening one with a voice that only takes notes.
    static void uebungenMitAntworten()
    {
        QTest::addColumn<lesoplan::Uebung>("uebung");
        QTest::addColumn<QString>("falsch");
        QTest::addColumn<QString>("richtig");
        QTest::addColumn<QString>("knopf");
        const QString worte = QStringLiteral("zwölf Millionen dreihundertfünf");
        struct Art {
            const char* name;
            lesoplan::Uebung uebung;
            QString falsch;
            QString richtig;
            QStringList knoepfe;
        };
        const std::vector<Art> uebungen = {
            {"lesen",
             lesoplan::Uebung::Lesen,
             QStringLiteral("1"),
             QStringLiteral("12000305"),
             {QStringLiteral("BuZufall"), QStringLiteral("BuOk"), QStringLiteral("BuZeigen")}},
            {"hoeren",
             lesoplan::Uebung::Hoeren,
             QStringLiteral("120"),
             QStringLiteral("12 000 305"),
             {QStringLiteral("BuZufall"), QStringLiteral("BuOk"), QStringLiteral("BuZeigen"),
              QStringLiteral("BuHoeren")}},
            {"schreiben",
             lesoplan::Uebung::Schreiben,
             QStringLiteral("zwölf Millionen"),
             worte,
             {QStringLiteral("BuZufall"), QStringLiteral("BuOk"), QStringLiteral("BuZeigen")}},
        };
        for (const auto& u : uebungen) {
            for (const QString& knopf : u.knoepfe) {
                QTest::addRow("%s, %s", u.name, qPrintable(knopf)) << u.uebung << u.falsch << u.richtig << knopf;
            }
        }
    }

    static bool einrichten(::Spiel& spiel, lesoplan::Uebung uebung, const QString& ordner = QString())
    {
        Befehlszeile befehlszeile;
        befehlszeile.uebung = uebung;
        if (!ordner.isEmpty()) {
            befehlszeile.protokoll = ordner.toStdString();
        }
        spiel.form.befehlszeileSetzen(befehlszeile);
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(std::make_shared<Mitschreiber::Protokoll>()));
        return spiel.starten();
    }

    // Key by key, umlauts too, which QTest::keyClicks cannot type; each
    // to whatever has the focus then.
    static void tippen(const QString& text)
    {
        for (const QChar zeichen : text) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(zeichen),
                                Qt::NoModifier);
        }
    }

    // A pupil told «falsch» types the right answer on whichever button has
    // the focus: it replaces the old one, and it is right.
    void typingOnAButtonAfterAnAnswerStartsItAnew_data() { uebungenMitAntworten(); }
    void typingOnAButtonAfterAnAnswerStartsItAnew()
    {
        QFETCH(lesoplan::Uebung, uebung);
        QFETCH(QString, falsch);
        QFETCH(QString, richtig);
        QFETCH(QString, knopf);
        ::Spiel spiel(ZweiAufgaben);
        QVERIFY(einrichten(spiel, uebung));
        tippen(falsch);
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(spiel.form.anzahlFalsch(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), spiel.zufall());
        auto* taste = spiel.kind<QPushButton>(qPrintable(knopf));
        QVERIFY(taste->isVisible());
        taste->setFocus();
        QCOMPARE(QApplication::focusWidget(), taste);

        tippen(richtig);
        QCOMPARE(QApplication::focusWidget(), spiel.antwortfeld());
        QCOMPARE(spiel.antwortText(), richtig);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(spiel.form.anzahlRichtig(), 1);
        QCOMPARE(spiel.form.anzahlFalsch(), 1);
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
    }

    // Backspace, Delete and the arrows on a button edit the old answer from
    // its end; once it is edited, what is typed on a button goes on from
    // its end too. Space still presses the button.
    void editingKeysOnAButtonEditTheAnswer_data() { uebungenMitAntworten(); }
    void editingKeysOnAButtonEditTheAnswer()
    {
        QFETCH(lesoplan::Uebung, uebung);
        QFETCH(QString, falsch);
        QFETCH(QString, knopf);
        ::Spiel spiel(ZweiAufgaben);
        QVERIFY(einrichten(spiel, uebung));
        tippen(falsch);
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        auto* taste = spiel.kind<QPushButton>(qPrintable(knopf));
        const auto caret = [&spiel] {
            auto* woerter = qobject_cast<QPlainTextEdit*>(spiel.antwortfeld());
            return woerter != nullptr ? woerter->textCursor().position() : spiel.antwort()->cursorPosition();
        };
        const auto markiert = [&spiel] {
            auto* woerter = qobject_cast<QPlainTextEdit*>(spiel.antwortfeld());
            return woerter != nullptr ? woerter->textCursor().hasSelection() : spiel.antwort()->hasSelectedText();
        };

        taste->setFocus();
        QTest::keyClick(taste, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), spiel.antwortfeld());
        QCOMPARE(spiel.antwortText(), falsch);
        QCOMPARE(caret(), falsch.size() - 1);
        QVERIFY(!markiert());
        taste->setFocus();
        QTest::keyClick(taste, Qt::Key_Right);
        QCOMPARE(caret(), falsch.size());
        taste->setFocus();
        QTest::keyClick(taste, Qt::Key_Delete);
        QCOMPARE(spiel.antwortText(), falsch);
        QCOMPARE(spiel.form.anzahlFalsch(), 1);

        taste->setFocus();
        QTest::keyClick(taste, Qt::Key_Backspace);
        QCOMPARE(QApplication::focusWidget(), spiel.antwortfeld());
        QCOMPARE(spiel.antwortText(), falsch.chopped(1));
        // Edited, the answer is the pupil's own again: typing on a button
        // goes on where it ends.
        taste->setFocus();
        tippen(falsch.right(1));
        QCOMPARE(spiel.antwortText(), falsch);

        // Space presses the button, as on every button.
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(spiel.form.anzahlFalsch(), 2);
        spiel.zufall()->setFocus();
        QTest::keyClick(spiel.zufall(), Qt::Key_Space);
        QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
        QCOMPARE(spiel.antwortText(), QString());
    }

    // The record has the correction as the pupil typed it.
    void theRecordHasTheCorrectionAsTyped()
    {
        QTemporaryDir klasse;
        QVERIFY(klasse.isValid());
        {
            ::Spiel spiel(ZweiAufgaben);
            QVERIFY(einrichten(spiel, lesoplan::Uebung::Lesen, klasse.path()));
            tippen(QStringLiteral("21000305"));
            QTest::keyClick(spiel.antwort(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), spiel.zufall());
            tippen(QStringLiteral("12000305"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(spiel.form.anzahlRichtig(), 1);
            QVERIFY(spiel.form.close());
        }
        const lesoplan::GelesenesProtokoll gelesen = einzigesProtokoll(klasse.path());
        QVERIFY2(gelesen.fehler.empty(), gelesen.fehler.c_str());
        QCOMPARE(gelesen.eintraege.size(), std::size_t{2});
        QCOMPARE(gelesen.eintraege[0].antwort, std::string("21000305"));
        QVERIFY(!gelesen.eintraege[0].richtig);
        QCOMPARE(gelesen.eintraege[1].antwort, std::string("12000305"));
        QVERIFY(gelesen.eintraege[1].richtig);
    }

    // Alt+Z puts the focus into the field; an Enter right after it, or Ok,
    // is meant for «nächste Zahl» and does not count the same answer as
    // wrong once more. A changed answer is judged as always.
    void enterUnderTheShownAnswerGoesOn_data()
    {
        QTest::addColumn<lesoplan::Uebung>("uebung");
        QTest::addColumn<QString>("falsch");
        QTest::addColumn<bool>("mitOk");
        QTest::newRow("lesen, Enter") << lesoplan::Uebung::Lesen << QStringLiteral("76") << false;
        QTest::newRow("lesen, Ok") << lesoplan::Uebung::Lesen << QStringLiteral("76") << true;
        QTest::newRow("hoeren, Enter") << lesoplan::Uebung::Hoeren << QStringLiteral("76") << false;
        QTest::newRow("schreiben, Enter") << lesoplan::Uebung::Schreiben << QStringLiteral("zwölf") << false;
        QTest::newRow("schreiben, Ok") << lesoplan::Uebung::Schreiben << QStringLiteral("zwölf") << true;
    }
    void enterUnderTheShownAnswerGoesOn()
    {
        QFETCH(lesoplan::Uebung, uebung);
        QFETCH(QString, falsch);
        QFETCH(bool, mitOk);
        QTemporaryDir klasse;
        QVERIFY(klasse.isValid());
        {
            ::Spiel spiel(ZweiAufgaben);
            QVERIFY(einrichten(spiel, uebung, klasse.path()));
            const auto bestaetigen = [&spiel, mitOk] {
                if (mitOk) {
                    QTest::mouseClick(spiel.ok(), Qt::LeftButton);
                } else {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                }
            };
            // A changed answer under the shown one is judged.
            tippen(falsch);
            QTest::keyClick(spiel.antwortfeld(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), spiel.antwortfeld());
            tippen(falsch);
            bestaetigen();
            QCOMPARE(spiel.form.anzahlFalsch(), 2);
            QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));

            // The same answer, unchanged: the next number.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
            QCOMPARE(spiel.antwortText(), falsch);
            bestaetigen();
            QCOMPARE(spiel.form.anzahlFalsch(), 2);
            QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 2"));
            QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
            QCOMPARE(spiel.antwortText(), QString());
            QVERIFY(spiel.form.close());
        }
        const lesoplan::GelesenesProtokoll gelesen = einzigesProtokoll(klasse.path());
        QVERIFY2(gelesen.fehler.empty(), gelesen.fehler.c_str());
        QCOMPARE(gelesen.eintraege.size(), std::size_t{2});
    }

    void beforeActivationButtonsAreGreyAndLabelsShowNothing()
    {
        Spiel spiel;
        QVERIFY(!spiel.ok()->isEnabled());
        QVERIFY(!spiel.zufall()->isEnabled());
        QVERIFY(spiel.zeigen()->isHidden());
        QVERIFY(spiel.zeigen()->isEnabled());
        QCOMPARE(spiel.text("LaErgebnis"), QString());
        QCOMPARE(spiel.text("LaRichtig"), QString());
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral(" "));
        QCOMPARE(spiel.memo(), QString());
        QVERIFY(spiel.form.zahl().leer());
    }

    void firstActivationShowsTheAboutDialogBeforeTheTask()
    {
        Spiel spiel;
        bool dialogGesehen = false;
        QString memoWaehrendDialog = QStringLiteral("unset");
        naechstenDialogBeantworten([&](QWidget* dialog) {
            dialogGesehen = dialog == &spiel.info;
            memoWaehrendDialog = spiel.memo();
            okDruecken(dialog);
        });
        spiel.form.show();
        spiel.form.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return !spiel.form.zahl().leer(); }));
        QVERIFY(dialogGesehen);
        QCOMPARE(memoWaehrendDialog, QString());

        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
        QCOMPARE(spiel.memo(), QStringLiteral("zwölf Millionen dreihundertfünf"));
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());
        QCOMPARE(spiel.form.anzahlRichtig(), 0);
        QCOMPARE(spiel.form.anzahlFalsch(), 0);
        QCOMPARE(spiel.text("LaRichtig"), QString());
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral(" "));
        QVERIFY(!spiel.ok()->isEnabled());
        QVERIFY(!spiel.zufall()->isEnabled());
    }

    void activationRunsOnlyOnce()
    {
        Spiel spiel;
        // Every about dialog is answered and counted, so that a second
        // activation fails the test at once instead of waiting in its loop.
        int dialoge = 0;
        QTimer waechter;
        waechter.setInterval(5);
        connect(&waechter, &QTimer::timeout, &waechter, [&dialoge] {
            if (QWidget* dialog = QApplication::activeModalWidget(); dialog != nullptr && dialog->isVisible()) {
                ++dialoge;
                okDruecken(dialog);
            }
        });
        waechter.start();
        spiel.form.show();
        spiel.form.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return !spiel.form.zahl().leer() && dialoge == 1; }));
        OhneDialog ohneDialog;
        QWidget anderes;
        anderes.show();
        anderes.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        spiel.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&spiel.form));
        QVERIFY2(ohneDialog.bisZurFrist(), qPrintable(ohneDialog.gesehen()));
        QCOMPARE(dialoge, 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(spiel.memo(), QStringLiteral("zwölf Millionen dreihundertfünf"));
    }

    void answersAreComparedByTheirDigitsAlone_data()
    {
        // clang-format off
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("plain") << QStringLiteral("12000305") << true;
        QTest::newRow("as shown") << QStringLiteral("12 000 305") << true;
        QTest::newRow("points") << QStringLiteral("12.000.305") << true;
        QTest::newRow("spaced digits") << QStringLiteral("1 2 0 0 0 3 0 5") << true;
        QTest::newRow("dashes and a word") << QStringLiteral("12-000-305 Euro") << true;
        QTest::newRow("leading zero") << QStringLiteral("012000305") << false;
        QTest::newRow("digit missing") << QStringLiteral("1200305") << false;
        QTest::newRow("no digit") << QStringLiteral("abc") << false;
        QTest::newRow("a blank") << QStringLiteral(" ") << false;
        QTest::newRow("superscripts") << QStringLiteral("12000305²") << true;
        // clang-format on
    }
    void answersAreComparedByTheirDigitsAlone()
    {
        QFETCH(QString, antwort);
        QFETCH(bool, richtig);
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.antworten(antwort);
        QCOMPARE(spiel.form.anzahlRichtig(), richtig ? 1 : 0);
        QCOMPARE(spiel.form.anzahlFalsch(), richtig ? 0 : 1);
        QCOMPARE(spiel.text("LaRichtig"), richtig ? QStringLiteral("richtig : 1") : QStringLiteral("richtig : 0"));
        QCOMPARE(spiel.text("LaFalsch"), richtig ? QStringLiteral("falsch : 0") : QStringLiteral("falsch : 1"));
    }

    void rightAnswerDisablesOkAndMovesOnToNextNumber()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("12 000 305"));
        QVERIFY(!spiel.ok()->isEnabled());
        QVERIFY(spiel.zufall()->isEnabled());
        QVERIFY(spiel.zeigen()->isHidden());
        QCOMPARE(spiel.text("LaErgebnis"), QString());
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        QCOMPARE(spiel.antwort()->text(), QStringLiteral("12 000 305"));
        QCOMPARE(spiel.memo(), QStringLiteral("zwölf Millionen dreihundertfünf"));
    }

    void wrongAnswerOffersTheRightOneAndKeepsOkEnabled()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("1200305"));
        QVERIFY(spiel.ok()->isEnabled());
        QVERIFY(spiel.zufall()->isEnabled());
        QVERIFY(spiel.zeigen()->isVisible());
        QVERIFY(spiel.zeigen()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());

        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(spiel.form.anzahlFalsch(), 2);
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 2"));
    }

    void showingTheResultCountsAsNoAnswerAndTheNextKeyClearsIt()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("1200305"));
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QCOMPARE(spiel.text("LaErgebnis"), QStringLiteral("12 000 305  wäre richtig"));
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());
        QVERIFY(spiel.ok()->isEnabled());
        QVERIFY(spiel.zeigen()->isVisible());
        QCOMPARE(spiel.form.anzahlFalsch(), 1);
        QCOMPARE(spiel.form.anzahlRichtig(), 0);

        QTest::keyClick(spiel.antwort(), Qt::Key_Backspace);
        QCOMPARE(spiel.text("LaErgebnis"), QString());

        spiel.antworten(QStringLiteral("12000305"));
        QCOMPARE(spiel.form.anzahlRichtig(), 1);
        QCOMPARE(spiel.form.anzahlFalsch(), 1);
        QVERIFY(spiel.zeigen()->isHidden());
        QVERIFY(spiel.zeigen()->isEnabled());
    }

    void okFollowsWhetherTheAnswerIsEmpty()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        QTest::keyClicks(spiel.antwort(), QStringLiteral("1"));
        QVERIFY(spiel.ok()->isEnabled());
        QTest::keyClick(spiel.antwort(), Qt::Key_Backspace);
        QVERIFY(!spiel.ok()->isEnabled());
        QTest::keyClick(spiel.antwort(), Qt::Key_Space);
        QVERIFY(spiel.ok()->isEnabled());
    }

    void enterInTheAnswerFieldEvaluatesOnlyWhileOkIsEnabled()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        QTest::keyClick(spiel.antwort(), Qt::Key_Return);
        QCOMPARE(spiel.form.anzahlRichtig() + spiel.form.anzahlFalsch(), 0);
        QCOMPARE(spiel.text("LaRichtig"), QString());

        QTest::keyClicks(spiel.antwort(), QStringLiteral("12000305"));
        QTest::keyClick(spiel.antwort(), Qt::Key_Enter); // the keypad's Enter
        QCOMPARE(spiel.form.anzahlRichtig(), 1);
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());

        // Back in the field after a right answer, Enter starts nothing ...
        QTest::mouseClick(spiel.antwort(), Qt::LeftButton);
        QTest::keyClick(spiel.antwort(), Qt::Key_Return);
        QCOMPARE(spiel.form.anzahlRichtig(), 1);
        // ... until the answer changes: the same digits count once more.
        QTest::keyClick(spiel.antwort(), Qt::Key_Space);
        QTest::keyClick(spiel.antwort(), Qt::Key_Backspace);
        QVERIFY(spiel.ok()->isEnabled());
        QTest::keyClick(spiel.antwort(), Qt::Key_Return);
        QCOMPARE(spiel.form.anzahlRichtig(), 2);
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 2"));
    }

    void aSecondEnterDrawsTheNextTask()
    {
        Spiel spiel(ZweiAufgaben);
        QVERIFY(spiel.starten());
        QTest::keyClicks(spiel.antwort(), QStringLiteral("12000305"));
        QTest::keyClick(spiel.antwort(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
    }

    void nextNumberClearsTheTaskButKeepsTheScore()
    {
        Spiel spiel(ZweiAufgaben);
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("1"));
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);

        QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
        QCOMPARE(spiel.memo(), QStringLiteral("vierzigtausend siebenhundertfünf"));
        QCOMPARE(spiel.antwort()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());
        QVERIFY(!spiel.ok()->isEnabled());
        QVERIFY(!spiel.zufall()->isEnabled());
        QVERIFY(!spiel.zeigen()->isEnabled());
        QVERIFY(spiel.zeigen()->isHidden());
        QCOMPARE(spiel.text("LaErgebnis"), QString());
        QCOMPARE(spiel.form.anzahlFalsch(), 1);
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 0"));
    }

    void eachStepLeavesItsPicture()
    {
        Spiel spiel(ZweiAufgaben);
        QVERIFY(spiel.starten());
        const auto punkt = [&spiel](int x, int y) { return spiel.form.grab().toImage().pixelColor(x, y); };
        const QColor scheibe = punkt(55, 375); // the question disc, outside its "?"
        QVERIFY(scheibe != spiel.form.palette().color(QPalette::Window));

        spiel.antworten(QStringLiteral("1"));
        QCOMPARE(punkt(55, 375), QColor(255, 255, 0)); // a face
        QVERIFY(punkt(85, 380).lightness() < 60);      // frowning
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QVERIFY(punkt(85, 380).lightness() < 60); // showing the result draws nothing
        spiel.antworten(QStringLiteral("12000305"));
        QVERIFY(punkt(85, 394).lightness() < 60); // smiling
        QCOMPARE(punkt(85, 380), QColor(255, 255, 0));
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(punkt(55, 375), scheibe); // the disc for the new task
    }

    // A click on "nächste Zahl" queued while a task is being drawn waits
    // until the drawing is done: nothing runs within it. The button is
    // locked by then, so the task drawn by the real click is the one that
    // stays.
    void aQueuedNextClickDuringDrawingLeavesTheOuterTask()
    {
        // First task 3000 (no placements), then the outer 40705; a second
        // drawing would start the script again, with 3000.
        std::vector<int> skript = {1, 1, 8, 2};
        skript.insert(skript.end(), Aufgabe40705.begin(), Aufgabe40705.end());
        Spiel spiel(skript);
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.zahl(), QStringLiteral("3 000"));
        spiel.antworten(QStringLiteral("3000"));

        // The queued click waits in the event queue while the drawing
        // started by the real click runs, and is let through after it.
        QMetaObject::invokeMethod(spiel.zufall(), &QPushButton::click, Qt::QueuedConnection);
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents();

        QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
        QCOMPARE(spiel.memo(), QStringLiteral("vierzigtausend siebenhundertfünf"));
        QCOMPARE(spiel.form.anzahlRichtig(), 1);
    }

    void scoresStayExactPast32767()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        QTest::keyClicks(spiel.antwort(), QStringLiteral("9"));
        for (int i = 0; i < 32768; ++i) {
            spiel.form.BuOkClick();
        }
        QCOMPARE(spiel.form.anzahlFalsch(), 32768);
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 32768"));
    }

    void gameStartsAlikeWithoutAndWithASettingsFile_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("ini lines") << QByteArray("[Zufall]\r\nStellen=12\r\nNullen=8\r\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\x1a\r\n\n\n", 7);
        QTest::newRow("line of 4095 bytes") << QByteArray(4095, 'x') + '\n';
        // clang-format on
    }
    void gameStartsAlikeWithoutAndWithASettingsFile()
    {
        QFETCH(QByteArray, inhalt);
        if (!inhalt.isNull()) {
            QFile datei(ablagePfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(inhalt);
        }
        Spiel spiel;
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
        QCOMPARE(spiel.memo(), QStringLiteral("zwölf Millionen dreihundertfünf"));
    }

    // What a teacher writes in the settings file reaches the window.
    void theSettingsFileSetsTheSpellingOfTheTasks()
    {
        QFile datei(ablagePfad());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("; Klasse 4\r\n[Aufgaben]\r\nSchreibweise = duden\r\n");
        datei.close();
        Spiel spiel({2, 2, 4, 0, 1, 0}); // 101 000
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.zahl(), QStringLiteral("101 000"));
        QCOMPARE(spiel.memo(), QStringLiteral("einhunderteintausend"));
    }

    void theSettingsFileSetsTheDigitsOfEveryTask()
    {
        QFile datei(ablagePfad());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("[Aufgaben]\nStellen=3-5\n");
        datei.close();
        Spiel spiel{Spiel::Startwert{7}};
        QVERIFY(spiel.starten());
        QSet<int> laengen;
        for (int i = 0; i < 200; ++i) {
            const int stellen = static_cast<int>(QString(spiel.zahl()).remove(QLatin1Char(' ')).size());
            QVERIFY2(stellen >= 3 && stellen <= 5, qPrintable(spiel.zahl()));
            laengen << stellen;
            spiel.antworten(QStringLiteral("1"));
            QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        }
        QCOMPARE(laengen, (QSet<int>{3, 4, 5}));
    }

    // Options of the command line win over the file.
    void theCommandLineWinsOverTheSettingsFile()
    {
        QFile datei(ablagePfad());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("[Aufgaben]\nSchreibweise=Lesoplan\n");
        datei.close();
        const Befehlszeilenergebnis gelesen =
            befehlszeileLesen({QStringLiteral("lesoplan"), QStringLiteral("--duden")});
        QVERIFY(!gelesen.ende);
        Spiel spiel({2, 2, 4, 0, 1, 0});
        spiel.form.befehlszeileSetzen(gelesen.befehlszeile);
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.memo(), QStringLiteral("einhunderteintausend"));
    }

    void theCommandLineIsReadOrRefusedInGerman_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QStringList{} << -1 << QString();
        QTest::newRow("digits and spelling") << QStringList{"--stellen", "3-6", "--duden"} << -1 << QString();
        QTest::newRow("one length") << QStringList{"--stellen=4"} << -1 << QString();
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Aufruf: lesoplan";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "lesoplan 1.0";
        QTest::newRow("too many digits") << QStringList{"--stellen", "1-40"} << 2 << "ungültige Stellenzahl";
        QTest::newRow("twice") << QStringList{"--stellen", "3", "--stellen", "4"} << 2 << "doppelt";
        QTest::newRow("unknown") << QStringList{"--schnell"} << 2 << "lesoplan: ";
        QTest::newRow("an argument") << QStringList{"12"} << 2 << "unerwartetes Argument";
        QTest::newRow("an argument that steers the terminal")
            << QStringList{QStringLiteral("\x1b[2J\u202E")} << 2 << "unerwartetes Argument «<U+001B>[2J<U+202E>»";
        QTest::newRow("a value that steers the terminal")
            << QStringList{"--stellen", QStringLiteral("3\x07")} << 2 << "--stellen: «3<U+0007>»";
        QTest::newRow("a record") << QStringList{"--protokoll", "Klasse 3a"} << -1 << QString();
        QTest::newRow("a record without a folder") << QStringList{"--protokoll="} << 2 << "braucht einen Ordner";
        QTest::newRow("two records") << QStringList{"--protokoll", "/a", "--protokoll", "/b"} << 2 << "doppelt";
        // clang-format on
    }
    void theCommandLineIsReadOrRefusedInGerman()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, ende);
        QFETCH(QString, text);
        const Befehlszeilenergebnis gelesen = befehlszeileLesen(QStringList{QStringLiteral("lesoplan")} + argumente);
        QCOMPARE(gelesen.ende.value_or(-1), ende);
        QVERIFY2(QString::fromStdString(gelesen.text).contains(text), gelesen.text.c_str());
        if (argumente.contains(QStringLiteral("3-6"))) {
            QCOMPARE(gelesen.befehlszeile.stellen, (lesoplan::Stellenbereich{3, 6}));
            QVERIFY(gelesen.befehlszeile.duden);
        }
        if (argumente.contains(QStringLiteral("Klasse 3a"))) {
            QCOMPARE(QString::fromStdString(gelesen.befehlszeile.protokoll.value_or("")),
                     QDir::current().absoluteFilePath(QStringLiteral("Klasse 3a")));
        }
    }

    void anUnreadableSettingsFileIsReportedAndTheGameStillStarts_data()
    {
        // clang-format off
        QTest::addColumn<bool>("verzeichnis");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("cannot open")
            << true << QStringLiteral("Kann Datei %1 nicht öffnen.").arg(QDir::toNativeSeparators(ablagePfad()));
        QTest::newRow("line too long")
            << false
            << QStringLiteral("%1, Zeile 1: „%2…“ – die Zeile ist länger als 4095 Bytes und wird übergangen.")
                   .arg(QDir::toNativeSeparators(ablagePfad()), QString(60, QLatin1Char('x')));
        // clang-format on
    }
    void anUnreadableSettingsFileIsReportedAndTheGameStillStarts()
    {
        QFETCH(bool, verzeichnis);
        QFETCH(QString, meldung);
        if (verzeichnis) {
            QVERIFY(QDir().mkpath(ablagePfad()));
        } else {
            QFile datei(ablagePfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write(QByteArray(5000, 'x'));
        }

        Spiel spiel;
        const Fehlerbox gesehen = spiel.startenMitFehler();
        QVERIFY(!spiel.form.zahl().leer());

        QCOMPARE(gesehen.text, meldung);
        QCOMPARE(gesehen.titel, QStringLiteral("Lesoplan"));
        QCOMPARE(gesehen.symbol, QMessageBox::Critical);
        QCOMPARE(gesehen.knoepfe.size(), 1);
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
        QCOMPARE(spiel.memo(), QStringLiteral("zwölf Millionen dreihundertfünf"));
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());
    }
};

QTEST_MAIN(Spielablauf)
#include "tst_spielablauf.moc"
