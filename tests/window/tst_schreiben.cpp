// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// «Zahlwörter schreiben» in the window: the digits in the task box, the
// words typed in the answer field, the hints where there is room for them.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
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
        spiel.wortfeld()->clear();
        tippen(spiel.wortfeld(), text);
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
        QCOMPARE(spiel.text("Label1"), QStringLiteral("Schreib die Zahl oben in Worten."));
        QTRY_COMPARE(QApplication::focusWidget(), spiel.wortfeld());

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
        QCOMPARE(QApplication::focusWidget(), spiel.wortfeld());

        spiel.wortfeld()->selectAll();
        tippenUndEnter(QStringLiteral("Zwölf Millionen  dreihundertfünf"));
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 1"));
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QVERIFY(lacht(spiel));
        QCOMPARE(spiel.memo(), QStringLiteral("12 000 305\n\n") + Worte12000305 + QStringLiteral("  wäre richtig"));
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());

        // Enter on «nächste Zahl».
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(spiel.memo(), QStringLiteral("40 705"));
        QCOMPARE(spiel.wortfeld()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), spiel.wortfeld());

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
        tippen(schreiben.wortfeld(), laengste + QStringLiteral("   "));
        QCOMPARE(schreiben.wortfeld()->text(), laengste + QStringLiteral("   "));
    }

    // The words of the longest task wrap over lines that all show, nothing
    // overlaps, and Enter still checks; the next task is one line again.
    void theFieldWrapsTheWholeAnswer()
    {
        Befehlszeile befehlszeile = mitSchreiben();
        befehlszeile.stellen = lesoplan::Stellenbereich{18, 18};
        Spiel spiel(Spiel::Startwert{5});
        spiel.form.befehlszeileSetzen(befehlszeile);
        QVERIFY(spiel.starten());
        Wortfeld* feld = spiel.wortfeld();
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        QVERIFY(spiel.antwort()->isHidden());
        const QRect einzeilig = feld->geometry();
        QCOMPARE(einzeilig, spiel.antwort()->geometry());
        const int klassischeHoehe = spiel.form.height();

        const QString laengste = QStringLiteral(
            "siebenhundertsiebenundsiebzig Billiarden siebenhundertsiebenundsiebzig Billionen "
            "siebenhundertsiebenundsiebzig Milliarden siebenhundertsiebenundsiebzig Millionen "
            "siebenhundertsiebenundsiebzigtausend siebenhundertsiebenundsiebzig");
        const QString getippt = QStringLiteral("  ") + laengste + QStringLiteral("  ");
        tippen(feld, getippt);
        QCOMPARE(feld->text(), getippt);

        // Every line inside the field, the last one below the first.
        QTextCursor anfang(feld->document());
        QTextCursor ende(feld->document());
        ende.movePosition(QTextCursor::End);
        const QRect oben = feld->cursorRect(anfang);
        const QRect unten = feld->cursorRect(ende);
        QVERIFY(unten.top() >= oben.bottom() + 2 * oben.height());
        QVERIFY2(feld->viewport()->rect().contains(oben) && feld->viewport()->rect().contains(unten),
                 qPrintable(QStringLiteral("%1 %2").arg(unten.bottom()).arg(feld->viewport()->height())));
        QCOMPARE(feld->verticalScrollBar()->value(), 0);
        // The last line is drawn: dark letters left of where it ends.
        const QImage bild = feld->viewport()->grab().toImage();
        int dunkel = 0;
        for (int y = unten.top(); y <= unten.bottom(); ++y) {
            for (int x = 0; x < unten.left(); ++x) {
                dunkel += bild.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            }
        }
        QVERIFY2(dunkel > 20, qPrintable(QString::number(dunkel)));

        // What was below the field moved down with it, and nothing overlaps.
        const int zuwachs = feld->height() - einzeilig.height();
        QVERIFY(zuwachs > 0);
        QCOMPARE(spiel.form.height(), klassischeHoehe + zuwachs);
        auto* panel = spiel.kind<QWidget>("Panel1");
        for (const char* darunter : {"Label3", "BuOk"}) {
            auto* kind = spiel.kind<QWidget>(darunter);
            QVERIFY2(!kind->geometry().intersects(feld->geometry()), darunter);
            QVERIFY2(panel->rect().contains(kind->geometry()), darunter);
        }
        for (QWidget* kind : spiel.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (kind != panel && kind->isVisible() && !kind->isWindow()) {
                QVERIFY2(!kind->geometry().intersects(panel->geometry()), qPrintable(kind->objectName()));
                QVERIFY2(spiel.form.rect().contains(kind->geometry()), qPrintable(kind->objectName()));
            }
        }

        // Enter checks the words, and breaks no line.
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QCOMPARE(feld->text(), getippt);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(feld->text(), QString());
        QCOMPARE(feld->geometry(), einzeilig);
        QCOMPARE(spiel.form.height(), klassischeHoehe);
    }

    // The part a hint is about is selected in the field, and stays visible
    // while «nächste Zahl» has the focus; the screen reader hears it.
    void theHintsPartIsSelected()
    {
        Spiel spiel(ZweiAufgaben);
        spiel.form.befehlszeileSetzen(mitSchreiben());
        QVERIFY(spiel.starten());
        Wortfeld* feld = spiel.wortfeld();
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        const QImage ohne = feld->viewport()->grab().toImage();
        tippenUndEnter(QStringLiteral("zwölf Millionen dreihundertdreizig"));
        QCOMPARE(spiel.memo(), QStringLiteral("12 000 305\n\nDreißig schreibst du mit ß: «dreißig»."));
        QCOMPARE(feld->textCursor().selectedText(), QStringLiteral("dreizig"));
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        const QColor markiert = feld->palette().color(QPalette::Inactive, QPalette::Highlight);
        const QRect teil = feld->cursorRect();
        const QImage mit = feld->viewport()->grab().toImage();
        int gefaerbt = 0;
        for (int x = 0; x < mit.width(); ++x) {
            gefaerbt += mit.pixelColor(x, teil.center().y()) == markiert ? 1 : 0;
        }
        QVERIFY2(gefaerbt > 30, qPrintable(QString::number(gefaerbt)));
        QVERIFY(ohne.size() == mit.size());
    }

    // Words that read as another number have no part to point at: the
    // whole answer is selected, so that the next word typed replaces it.
    void aWrongAnswerWithoutAPartIsSelectedWhole()
    {
        Spiel spiel(ZweiAufgaben);
        spiel.form.befehlszeileSetzen(mitSchreiben());
        QVERIFY(spiel.starten());
        Wortfeld* feld = spiel.wortfeld();
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        tippenUndEnter(QStringLiteral("sieben"));
        QVERIFY(spiel.memo().contains(QStringLiteral("Das ist 7")));
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        QCOMPARE(feld->textCursor().selectedText(), QStringLiteral("sieben"));
        feld->setFocus(Qt::BacktabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        QCOMPARE(feld->textCursor().selectedText(), QStringLiteral("sieben"));
        tippen(feld, QStringLiteral("acht"));
        QCOMPARE(feld->text(), QStringLiteral("acht"));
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
            // The place-value table and its sentence stand below all else,
            // where the reading game has nothing (tst_rueckmeldung); they
            // are made only when first shown.
            const bool tafel = anderes->objectName() == QStringLiteral("Stellenwerttafel") ||
                               anderes->objectName() == QStringLiteral("Tafelsatz");
            auto* gleiches = lesen.form.findChild<QWidget*>(anderes->objectName());
            QVERIFY2(gleiches != nullptr || tafel, qPrintable(anderes->objectName()));
            if (anderes->parent() == &schreiben.form && anderes != ergebnis && anderes->isVisible()) {
                QVERIFY2(!anderes->geometry().intersects(ergebnis->geometry()), qPrintable(anderes->objectName()));
            }
            if (anderes != ergebnis && !tafel && !anderes->objectName().startsWith(QStringLiteral("Label")) &&
                !anderes->objectName().startsWith(QStringLiteral("LaR")) &&
                !anderes->objectName().startsWith(QStringLiteral("LaF"))) {
                QCOMPARE(anderes->geometry(), gleiches->geometry());
            }
        }
        for (const char* anleitung : {"Label1", "Label2"}) {
            QWidget* label = schreiben.kind<QLabel>(anleitung);
            QCOMPARE(label->pos(), lesen.kind<QLabel>(anleitung)->pos());
            QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
            QVERIFY(!label->geometry().intersects(schreiben.wortfeld()->geometry()));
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
        QTRY_COMPARE(QApplication::focusWidget(), spiel.wortfeld());
        QCOMPARE(protokoll->gebaut, 0);
        QVERIFY(spiel.kind<QPushButton>("BuHoeren")->isHidden());
        QTest::keyClick(spiel.wortfeld(), Qt::Key_F5);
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
