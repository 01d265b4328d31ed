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

// What a screen reader reads out for the control that has the focus.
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
        QCOMPARE(name(spiel.antwort()), QStringLiteral("Deine Antwort in Ziffern"));
        QCOMPARE(name(spiel.kind<QLabel>("LaRichtig")), QStringLiteral("richtig: 0"));
        QCOMPARE(name(spiel.kind<QLabel>("LaFalsch")), QStringLiteral("falsch: 0"));
        QCOMPARE(name(spiel.kind<QFrame>("Panel1")), QStringLiteral("Antwort"));
        QCOMPARE(rolle(spiel.kind<QFrame>("Panel1")), QAccessible::Grouping);
        auto* bild = spiel.kind<QWidget>("Rueckmeldebild");
        QCOMPARE(rolle(bild), QAccessible::Graphic);
        QCOMPARE(name(bild), QStringLiteral("Frage"));
        // The labels still show nothing, as they always did.
        QCOMPARE(spiel.text("LaRichtig"), QString());

        spiel.antworten(QStringLiteral("1"));
        QCOMPARE(name(bild), QStringLiteral("falsch"));
        QCOMPARE(name(spiel.kind<QLabel>("LaFalsch")), QStringLiteral("falsch: 1"));
        spiel.antworten(QStringLiteral("12000305"));
        QCOMPARE(name(bild), QStringLiteral("richtig"));
        QCOMPARE(name(spiel.kind<QLabel>("LaRichtig")), QStringLiteral("richtig: 1"));
    }

    void theAboutDialogsPictureIsNamed()
    {
        TAboutBox info;
        QCOMPARE(rolle(info.findChild<QLabel*>(QStringLiteral("ProgramIcon"))), QAccessible::Graphic);
        QCOMPARE(name(info.findChild<QLabel*>(QStringLiteral("ProgramIcon"))), QStringLiteral("Händedruck"));
    }

    // How often each is said is counted through the accessibility bus,
    // which the offscreen platform does not have.
    void eachStepIsSaidWhereTheFocusGoes()
    {
        Spiel spiel(ZweiAufgaben);
        QVERIFY(spiel.starten());
        QCOMPARE(beschreibungImFokus(), QStringLiteral("Neue Aufgabe: zwölf Millionen dreihundertfünf"));

        spiel.antworten(QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), spiel.zufall());
        // The button's own hint follows.
        QCOMPARE(beschreibungImFokus(), QStringLiteral("Falsch. richtig: 0, falsch: 1.\n") + spiel.zufall()->toolTip());

        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QCOMPARE(beschreibungImFokus(), QStringLiteral("12 000 305 wäre richtig."));
        // Given back once the next is said elsewhere.
        QCOMPARE(QAccessible::queryAccessibleInterface(spiel.zufall())->text(QAccessible::Description),
                 spiel.zufall()->toolTip());

        spiel.antwort()->setText(QStringLiteral("12000305"));
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QVERIFY(beschreibungImFokus().startsWith(QStringLiteral("Richtig! richtig: 1, falsch: 1.\n")));
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(beschreibungImFokus(), QStringLiteral("Neue Aufgabe: vierzigtausend siebenhundertfünf"));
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
