// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game for a pupil who cannot see it well or cannot use a mouse: what
// the window tells a screen reader, its keys, and its darker colours. The
// same seen through the desktop's accessibility bus is checked by
// barrierefreiheit/barrierefreiheit_pruefen.sh.

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "FensterHilfen.h"
#include "Kontrast.h"
#include "Mitschreiber.h"
#include "SpielImFenster.h"

namespace {

// What a screen reader reads out for the control that has the focus: its
// name first, where what is said as the focus comes stands in front.
QString nameImFokus()
{
    return QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
}

QString beschreibungImFokus()
{
    return QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Description);
}

QString name(QObject* objekt)
{
    return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name);
}

QAccessible::Role rolle(QObject* objekt)
{
    return QAccessible::queryAccessibleInterface(objekt)->role();
}

lesoplan::Rgb rgb(QRgb farbe)
{
    return {static_cast<std::uint8_t>(qRed(farbe)), static_cast<std::uint8_t>(qGreen(farbe)),
            static_cast<std::uint8_t>(qBlue(farbe))};
}

// The text's own colour, the darkest of its pixels (the others blend with
// the ground), against the ground at the label's corner.
double kontrastIn(QWidget& fenster, QWidget& label)
{
    const QImage bild = fenster.grab().toImage();
    const QRect flaeche(label.mapTo(&fenster, QPoint(0, 0)), label.size());
    QRgb dunkelste = bild.pixel(flaeche.topLeft());
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y) {
        for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
            if (qGray(bild.pixel(x, y)) < qGray(dunkelste)) {
                dunkelste = bild.pixel(x, y);
            }
        }
    }
    return lesoplan::kontrastverhaeltnis(rgb(dunkelste), rgb(bild.pixel(flaeche.topLeft())));
}

// The game's options as a pupil's desktop starts it with them.
Befehlszeile gelesen(const QString& option)
{
    const Befehlszeilenergebnis ergebnis = befehlszeileLesen({QStringLiteral("lesoplan"), option});
    if (ergebnis.ende) {
        qFatal("%s", ergebnis.text.c_str());
    }
    return ergebnis.befehlszeile;
}

} // namespace

class Zugaenglichkeit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { fenstertestVorbereiten(); }
    void cleanup() { ablageEntfernen(); }

    void everyControlHasItsNameAndRoleBeforeTheFirstAnswer()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        QCOMPARE(rolle(&spiel.form), QAccessible::Window);
        QCOMPARE(name(spiel.kind<QPlainTextEdit>("Memo1")), QStringLiteral("Aufgabe"));
        // The first task is said first, while the focus is there.
        QCOMPARE(name(spiel.antwort()),
                 QStringLiteral("Neue Aufgabe, zwölf Millionen dreihundertfünf.\nDeine Antwort in Ziffern"));
        // Without the colon a screen reader would read out.
        QCOMPARE(name(spiel.kind<QLabel>("LaRichtig")), QStringLiteral("0 richtig"));
        QCOMPARE(name(spiel.kind<QLabel>("LaFalsch")), QStringLiteral("0 falsch"));
        QCOMPARE(name(spiel.kind<QFrame>("Panel1")), QStringLiteral("Antwort"));
        QCOMPARE(rolle(spiel.kind<QFrame>("Panel1")), QAccessible::Section);
        auto* bild = spiel.kind<QWidget>("Rueckmeldebild");
        QCOMPARE(rolle(bild), QAccessible::Graphic);
        QCOMPARE(name(bild), QStringLiteral("Frage"));
        // The labels still show nothing, as they always did.
        QCOMPARE(spiel.text("LaRichtig"), QString());

        spiel.antworten(QStringLiteral("1"));
        QCOMPARE(name(bild), QStringLiteral("falsch"));
        QCOMPARE(name(spiel.kind<QLabel>("LaFalsch")), QStringLiteral("1 falsch"));
        spiel.antworten(QStringLiteral("12000305"));
        QCOMPARE(name(bild), QStringLiteral("richtig"));
        QCOMPARE(name(spiel.kind<QLabel>("LaRichtig")), QStringLiteral("1 richtig"));
        // The instructions are no labels that a screen reader reads on
        // every way into the panel; their text is said with the task.
        for (const char* anweisung : {"Label1", "Label2", "Label3"}) {
            QCOMPARE(rolle(spiel.kind<QLabel>(anweisung)), QAccessible::Paragraph);
        }
        QCOMPARE(name(spiel.kind<QLabel>("Label1")), QStringLiteral("Schreibe die obige Zahl in Ziffern."));
    }

    void theAboutDialogsPictureIsNamed()
    {
        TAboutBox info;
        QCOMPARE(rolle(info.findChild<QLabel*>(QStringLiteral("ProgramIcon"))), QAccessible::Graphic);
        QCOMPARE(name(info.findChild<QLabel*>(QStringLiteral("ProgramIcon"))), QStringLiteral("Händedruck"));
    }

    // A screen reader reads a colon out as «Doppelpunkt»; the dialog shows
    // its classic text and says it with a pause instead.
    void theAboutDialogIsSaidWithoutMarks()
    {
        TAboutBox info;
        const auto label = [&info](const char* objekt) { return info.findChild<QLabel*>(QString::fromLatin1(objekt)); };
        QCOMPARE(label("Comments")->text(),
                 QStringLiteral("Freie Software unter der GPL 3 oder neuer: darf im Unterricht kostenlos "
                                "weitergegeben werden."));
        QCOMPARE(name(label("Comments")),
                 QStringLiteral("Freie Software unter der GPL 3 oder neuer, darf im Unterricht kostenlos "
                                "weitergegeben werden."));
        // Orca leaves out a label of fewer than three words: «Zahlen» is
        // said with the line above it.
        QCOMPARE(name(label("ProductName")), QStringLiteral("Spiel zum Schreiben von Zahlen"));
        for (QLabel* text : info.findChildren<QLabel*>()) {
            for (const QChar zeichen : name(text)) {
                QVERIFY2(!QStringLiteral(":;()[]\u00ab\u00bb\"").contains(zeichen), qPrintable(name(text)));
            }
        }
    }

    // How often each is said is counted through the accessibility bus,
    // which the offscreen platform does not have.
    void eachStepIsSaidWhereTheFocusGoes()
    {
        Spiel spiel(ZweiAufgaben);
        QVERIFY(spiel.starten());
        // Said first, before the control's own name and description.
        const QString feld = QStringLiteral("\nDeine Antwort in Ziffern");
        const QString feldBeschreibung = QStringLiteral("Schreib die Zahl in Ziffern und drück Enter.");
        QCOMPARE(nameImFokus(), QStringLiteral("Neue Aufgabe, zwölf Millionen dreihundertfünf.") + feld);
        QCOMPARE(beschreibungImFokus(), feldBeschreibung);

        spiel.antworten(QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        // The verdict before the button's caption, its own short
        // description after it, not its long tooltip.
        const QString knopf = QStringLiteral("\nnächste Zahl");
        QCOMPARE(nameImFokus(), QStringLiteral("Falsch. 0 richtig, 1 falsch.") + knopf);
        QCOMPARE(beschreibungImFokus(), QStringLiteral("Gibt dir eine neue Zahl."));

        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());
        QCOMPARE(nameImFokus(), QStringLiteral("12 000 305 wäre richtig.") + feld);
        QCOMPARE(beschreibungImFokus(), feldBeschreibung);
        // Given back as the focus left.
        QCOMPARE(name(spiel.zufall()), QStringLiteral("nächste Zahl"));

        spiel.antwort()->setText(QStringLiteral("12000305"));
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(nameImFokus(), QStringLiteral("Richtig! 1 richtig, 1 falsch.") + knopf);
        QCOMPARE(name(spiel.antwort()), QStringLiteral("Deine Antwort in Ziffern"));
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(nameImFokus(), QStringLiteral("Neue Aufgabe, vierzigtausend siebenhundertfünf.") + feld);
    }

    // A verdict heard once is not heard again on every later visit.
    void aVerdictIsNotSaidAgainWhenTheFocusComesBack()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("1"));
        QVERIFY(nameImFokus().startsWith(QStringLiteral("Falsch.")));
        QTest::keyClick(spiel.zufall(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());
        QCOMPARE(nameImFokus(), QStringLiteral("Deine Antwort in Ziffern"));
        QCOMPARE(beschreibungImFokus(), QStringLiteral("Schreib die Zahl in Ziffern und drück Enter."));
        QTest::keyClick(spiel.antwort(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        QCOMPARE(nameImFokus(), QStringLiteral("nächste Zahl"));
        QCOMPARE(beschreibungImFokus(), QStringLiteral("Gibt dir eine neue Zahl."));
    }

    // Where the focus is on the control already, nothing moves it there:
    // a notification that the window shows for the moment says it.
    void whatIsSaidWhereTheFocusIsAlreadyComesAsANotification()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        QTest::keyClicks(spiel.antwort(), QStringLiteral("1"));
        QTest::keyClick(spiel.antwort(), Qt::Key_Return);
        QTest::keyClick(spiel.zufall(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());
        QTest::keyClick(spiel.antwort(), Qt::Key_Z, Qt::AltModifier);
        auto* bote = spiel.form.findChild<QWidget*>(QStringLiteral("Ansage"));
        QVERIFY(bote != nullptr);
        QCOMPARE(rolle(bote), QAccessible::Notification);
        QCOMPARE(name(bote), QStringLiteral("12 000 305 wäre richtig"));
        QVERIFY(bote->isVisible());
        QCOMPARE(bote->size(), QSize(0, 0));
        // The field's description stays its own.
        QCOMPARE(beschreibungImFokus(), QStringLiteral("Schreib die Zahl in Ziffern und drück Enter."));
    }

    // After an answer and after the right one is shown, the next digit
    // typed replaces the old answer; while a pupil types it, Tab leaves it
    // as it is.
    void theOldAnswerIsSelectedWhenTheFocusComesBack()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        QTest::keyClicks(spiel.antwort(), QStringLiteral("12"));
        QTest::keyClick(spiel.antwort(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());
        QCOMPARE(spiel.antwort()->selectedText(), QString());

        QTest::keyClick(spiel.antwort(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        QTest::keyClick(spiel.zufall(), Qt::Key_Tab);
        QCOMPARE(spiel.antwort()->selectedText(), QStringLiteral("12"));
        QTest::keyClicks(spiel.antwort(), QStringLiteral("7"));
        QCOMPARE(spiel.antwort()->text(), QStringLiteral("7"));

        QTest::keyClick(spiel.antwort(), Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(spiel.antwort()->selectedText(), QStringLiteral("7"));
        QTest::keyClicks(spiel.antwort(), QStringLiteral("12000305"));
        QCOMPARE(spiel.antwort()->text(), QStringLiteral("12000305"));
        // Edited, it is the pupil's again.
        QTest::keyClick(spiel.antwort(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(spiel.antwort()->selectedText(), QString());
    }

    // The task box's text for a screen reader is the whole task as one,
    // whatever its lines; in the writing exercise its digits one by one.
    void theTaskBoxReadsTheWholeTaskAsOneText_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("vorgelesen");
        QTest::newRow("lesen") << QString() << QStringLiteral("zwölf Millionen dreihundertfünf");
        QTest::newRow("schreiben") << QStringLiteral("--schreiben")
                                   << QStringLiteral("eins zwei, null null null, drei null fünf");
    }
    void theTaskBoxReadsTheWholeTaskAsOneText()
    {
        QFETCH(QString, option);
        QFETCH(QString, vorgelesen);
        Spiel spiel;
        if (!option.isEmpty()) {
            spiel.form.befehlszeileSetzen(gelesen(option));
        }
        QVERIFY(spiel.starten());
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(spiel.kind<QPlainTextEdit>("Memo1"));
        QAccessibleTextInterface* text = box->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), vorgelesen);
        QVERIFY(box->state().readOnly);
        QCOMPARE(box->role(), QAccessible::EditableText);
    }

    void altAndALetterPressesAButtonThatCanBePressed()
    {
        Spiel spiel;
        QVERIFY(spiel.starten());
        // Ok is locked while the field is empty.
        QTest::keyClick(spiel.antwort(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(spiel.form.anzahlFalsch(), 0);
        QTest::keyClicks(spiel.antwort(), QStringLiteral("1"));
        QTest::keyClick(spiel.antwort(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(spiel.form.anzahlFalsch(), 1);
        QCOMPARE(spiel.text("LaErgebnis"), QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
        QCOMPARE(spiel.text("LaErgebnis"), QStringLiteral("12 000 305  wäre richtig"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QCOMPARE(spiel.text("LaErgebnis"), QString());
        QVERIFY(!spiel.zeigen()->isVisible());
        // «nächste Zahl» is locked until the new task is answered.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QVERIFY(!spiel.zufall()->isEnabled());
        QCOMPARE(spiel.form.anzahlFalsch(), 1);
    }

    void tabReachesTheRepeatButtonOnlyInTheListeningExercise()
    {
        Spiel spiel;
        spiel.form.befehlszeileSetzen(gelesen(QStringLiteral("--hoeren")));
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(std::make_shared<Mitschreiber::Protokoll>()));
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("1"));
        spiel.zeigen()->setFocus();
        QTest::keyClick(spiel.zeigen(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), spiel.kind<QPushButton>("BuHoeren"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), spiel.kind<QPlainTextEdit>("Memo1"));
    }

    void highContrastDarkensTheTextAboveWhatLowVisionNeeds_data()
    {
        QTest::addColumn<bool>("ausDatei");
        QTest::newRow("--kontrast") << false;
        QTest::newRow("Kontrast=hoch") << true;
    }
    void highContrastDarkensTheTextAboveWhatLowVisionNeeds()
    {
        QFETCH(bool, ausDatei);
        Spiel klassisch;
        QVERIFY(klassisch.starten());
        klassisch.antworten(QStringLiteral("1"));
        // The classic colours stay the default, below 4.5:1.
        QVERIFY(kontrastIn(klassisch.form, *klassisch.kind<QLabel>("Label1")) < lesoplan::MindestkontrastText);
        QVERIFY(kontrastIn(klassisch.form, *klassisch.kind<QLabel>("LaFalsch")) < lesoplan::MindestkontrastText);
        const QImage vorher = klassisch.form.grab().toImage();
        klassisch.form.hide();

        Spiel dunkel;
        if (ausDatei) {
            QFile datei(ablagePfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            datei.write("[Aufgaben]\nKontrast=hoch\n");
        } else {
            dunkel.form.befehlszeileSetzen(gelesen(QStringLiteral("--kontrast")));
        }
        QVERIFY(dunkel.starten());
        dunkel.antworten(QStringLiteral("1"));
        for (const char* label : {"Label1", "Label2", "Label3", "LaFalsch", "LaRichtig"}) {
            const double verhaeltnis = kontrastIn(dunkel.form, *dunkel.kind<QLabel>(label));
            QVERIFY2(verhaeltnis >= lesoplan::MindestkontrastText,
                     qPrintable(QStringLiteral("%1: %2:1").arg(QLatin1String(label)).arg(verhaeltnis)));
        }
        // Nothing else changes: the task, the field and the faces.
        const QImage nachher = dunkel.form.grab().toImage();
        for (const char* gleich : {"Memo1", "Rueckmeldebild", "BuOk"}) {
            auto* w = dunkel.kind<QWidget>(gleich);
            const QRect flaeche(w->mapTo(&dunkel.form, QPoint(0, 0)), w->size());
            QCOMPARE(nachher.copy(flaeche), vorher.copy(flaeche));
        }
    }
};

QTEST_MAIN(Zugaenglichkeit)
#include "tst_zugaenglichkeit.moc"
