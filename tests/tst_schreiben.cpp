// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// «Zahlwörter schreiben» in the window: the digits in the task box, the
// words typed in the answer field, the hints where there is room for them.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "Befehlszeile.h"
#include "FensterHilfen.h"
#include "Mitschreiber.h"
#include "SpielImFenster.h"

namespace {

Befehlszeile mitSchreiben()
{
    Befehlszeile befehlszeile;
    befehlszeile.uebung = lesoplan::Uebung::Schreiben;
    return befehlszeile;
}

const QString Worte12000305 = QStringLiteral("zwölf Millionen dreihundertfünf");

} // namespace

class Schreiben : public QObject {
    Q_OBJECT

private:
    static QColor punkt(Spiel& spiel, int x, int y) { return spiel.form.grab().toImage().pixelColor(x, y); }
    static bool lacht(Spiel& spiel)
    {
        return punkt(spiel, 85, 394).lightness() < 60 && punkt(spiel, 85, 380) == QColor(255, 255, 0);
    }
    static bool trauert(Spiel& spiel) { return punkt(spiel, 85, 380).lightness() < 60; }

    // Key by key, umlauts too, which QTest::keyClicks cannot type.
    static void tippen(QWidget* feld, const QString& text)
    {
        for (const QChar zeichen : text) {
            if (zeichen.unicode() < 0x80) {
                QTest::keyClick(feld, zeichen.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
            }
        }
    }

    // Types into the focused control and presses Enter there, as a pupil does.
    static void tippenUndEnter(const QString& text)
    {
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus != nullptr);
        tippen(fokus, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    static void antworten(Spiel& spiel, const QString& text)
    {
        spiel.antwort()->clear();
        tippen(spiel.antwort(), text);
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase() { fenstertestVorbereiten(); }
    void cleanup() { ablageEntfernen(); }

    void aWholeTaskIsPlayedWithTheKeyboard()
    {
        Spiel spiel(ZweiAufgaben);
        spiel.form.befehlszeileSetzen(mitSchreiben());
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.form.uebung(), lesoplan::Uebung::Schreiben);
        QCOMPARE(spiel.memo(), QStringLiteral("12 000 305"));
        QCOMPARE(spiel.text("Label1"), QStringLiteral("Schreibe die obige Zahl in Worten."));
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());

        // A lower-case power word: wrong, and the box says why.
        tippenUndEnter(QStringLiteral("zwölf millionen dreihundertfünf"));
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QCOMPARE(spiel.memo(), QStringLiteral("12 000 305\n\nMillion schreibt man groß."));
        QVERIFY(trauert(spiel));
        QVERIFY(spiel.zeigen()->isVisible());

        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QCOMPARE(spiel.text("LaErgebnis"), QStringLiteral("Die Lösung steht oben."));
        QCOMPARE(spiel.memo(), QStringLiteral("12 000 305\n\nMillion schreibt man groß.\n") + Worte12000305 +
                                   QStringLiteral("  wäre richtig"));
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());

        spiel.antwort()->selectAll();
        tippenUndEnter(QStringLiteral("Zwölf Millionen  dreihundertfünf"));
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 1"));
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QVERIFY(lacht(spiel));
        QCOMPARE(spiel.memo(), QStringLiteral("12 000 305\n\n") + Worte12000305 + QStringLiteral("  wäre richtig"));
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());

        // Enter on «nächste Zahl».
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(spiel.memo(), QStringLiteral("40 705"));
        QCOMPARE(spiel.antwort()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());

        // Words that read as another number say which.
        tippenUndEnter(QStringLiteral("viertausend siebenhundertfünf"));
        QCOMPARE(spiel.memo(), QStringLiteral("40 705\n\nDas ist 4 705. Es fehlt eine Null."));
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 2"));
    }

    void theSettingsFileChoosesItAndTheDudensSpelling()
    {
        QFile ablage(ablagePfad());
        QVERIFY(ablage.open(QIODevice::WriteOnly));
        ablage.write("[Aufgaben]\r\nUebung=schreiben\r\nSchreibweise=Duden\r\n");
        ablage.close();
        Spiel spiel({1, 2, 2, 3, 1, 6, 3, 4});
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.memo(), QStringLiteral("40 705"));
        antworten(spiel, QStringLiteral("vierzigtausend siebenhundertfünf"));
        QCOMPARE(spiel.memo(), QStringLiteral("40 705\n\nZahlen unter einer Million schreibt man zusammen."));
        antworten(spiel, QStringLiteral("vierzigtausendsiebenhundertfünf"));
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 1"));
    }

    // The longest task's words fit; the reading game keeps its 60 characters.
    void theAnswerFieldTakesTheLongestWords()
    {
        const QString laengste = QStringLiteral(
            "siebenhundertsiebenundsiebzig Milliarden siebenhundertsiebenundsiebzig Millionen "
            "siebenhundertsiebenundsiebzigtausend siebenhundertsiebenundsiebzig");
        Spiel lesen;
        QVERIFY(lesen.starten());
        QCOMPARE(lesen.antwort()->maxLength(), 60);

        Spiel schreiben;
        schreiben.form.befehlszeileSetzen(mitSchreiben());
        QVERIFY(schreiben.starten());
        tippen(schreiben.antwort(), laengste + QStringLiteral("   "));
        QCOMPARE(schreiben.antwort()->text(), laengste + QStringLiteral("   "));
    }

    // Nothing the reading game shows moves, and the one-line result stays
    // clear of every other control.
    void theFeedbackCoversNothingOfTheReadingGame()
    {
        Spiel lesen;
        Spiel schreiben;
        schreiben.form.befehlszeileSetzen(mitSchreiben());
        QVERIFY(lesen.starten());
        QVERIFY(schreiben.starten());
        schreiben.antworten(QStringLiteral("dreizehn"));
        QTest::mouseClick(schreiben.zeigen(), Qt::LeftButton);
        auto* ergebnis = schreiben.kind<QLabel>("LaErgebnis");
        QCOMPARE(ergebnis->text(), QStringLiteral("Die Lösung steht oben."));
        QVERIFY(ergebnis->sizeHint().width() <= ergebnis->width());
        for (QWidget* anderes : schreiben.form.findChildren<QWidget*>()) {
            if (anderes->objectName().isEmpty() || anderes->objectName().startsWith(QStringLiteral("qt_"))) {
                continue;
            }
            auto* gleiches = lesen.form.findChild<QWidget*>(anderes->objectName());
            QVERIFY2(gleiches != nullptr, qPrintable(anderes->objectName()));
            if (anderes->parent() == &schreiben.form && anderes != ergebnis && anderes->isVisible()) {
                QVERIFY2(!anderes->geometry().intersects(ergebnis->geometry()), qPrintable(anderes->objectName()));
            }
            if (anderes != ergebnis && !anderes->objectName().startsWith(QStringLiteral("Label")) &&
                !anderes->objectName().startsWith(QStringLiteral("LaR")) &&
                !anderes->objectName().startsWith(QStringLiteral("LaF"))) {
                QCOMPARE(anderes->geometry(), gleiches->geometry());
            }
        }
        for (const char* anleitung : {"Label1", "Label2"}) {
            QWidget* label = schreiben.kind<QLabel>(anleitung);
            QCOMPARE(label->pos(), lesen.kind<QLabel>(anleitung)->pos());
            QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
            QVERIFY(!label->geometry().intersects(schreiben.antwort()->geometry()));
        }
    }

    // F5 says the number, as in the reading game: the digits are read out,
    // the spelling is still the pupil's to find.
    void f5SaysTheNumber()
    {
        Spiel spiel;
        auto protokoll = std::make_shared<Mitschreiber::Protokoll>();
        spiel.form.befehlszeileSetzen(mitSchreiben());
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll));
        QVERIFY(spiel.starten());
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());
        QCOMPARE(protokoll->gebaut, 0);
        QVERIFY(spiel.kind<QPushButton>("BuHoeren")->isHidden());
        QTest::keyClick(spiel.antwort(), Qt::Key_F5);
        QCOMPARE(protokoll->gesagt, QStringList{Worte12000305});
        QCOMPARE(spiel.memo(), QStringLiteral("12 000 305"));
    }

    void theCommandLineAsksForIt_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("--schreiben") << QStringList{QStringLiteral("--schreiben")} << -1 << QString();
        QTest::newRow("with --duden") << QStringList{QStringLiteral("--schreiben"), QStringLiteral("--duden")} << -1
                                      << QString();
        QTest::newRow("with --schweiz") << QStringList{QStringLiteral("--schreiben"), QStringLiteral("--schweiz")} << -1
                                        << QString();
        QTest::newRow("not with --hoeren") << QStringList{QStringLiteral("--hoeren"), QStringLiteral("--schreiben")}
                                           << 2 << QStringLiteral("--hoeren und --schreiben");
        QTest::newRow("not --duden with --schweiz")
            << QStringList{QStringLiteral("--schreiben"), QStringLiteral("--duden"), QStringLiteral("--schweiz")} << 2
            << QStringLiteral("--duden und --schweiz");
    }
    void theCommandLineAsksForIt()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, ende);
        QFETCH(QString, meldung);
        const Befehlszeilenergebnis gelesen = befehlszeileLesen(QStringList{QStringLiteral("lesoplan")} + argumente);
        QCOMPARE(gelesen.ende.value_or(-1), ende);
        if (ende == 2) {
            QVERIFY2(QString::fromStdString(gelesen.text).contains(meldung), gelesen.text.c_str());
            return;
        }
        lesoplan::Einstellungen einstellungen;
        gelesen.befehlszeile.anwenden(einstellungen);
        QCOMPARE(einstellungen.uebung, lesoplan::Uebung::Schreiben);
        QCOMPARE(einstellungen.schreibweise == lesoplan::Wortschreibung::Duden,
                 argumente.contains(QStringLiteral("--duden")));
        QCOMPARE(einstellungen.schreibweise == lesoplan::Wortschreibung::Schweiz,
                 argumente.contains(QStringLiteral("--schweiz")));
    }
};

QTEST_MAIN(Schreiben)
#include "tst_schreiben.moc"
