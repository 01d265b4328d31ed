// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window shows the whole of the game's state after every step: played
// by keys and clicks beside a game without a window that takes the same
// steps, each exercise's window shows what that game's view state holds.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>

#include "Ansagen.h"
#include "Ansicht.h"
#include "Befehlszeile.h"
#include "FensterHilfen.h"
#include "Mitschreiber.h"
#include "Rueckmeldebild.h"
#include "rueckmeldung/Gesichtsrueckmeldung.h"
#include "Skriptzufall.h"
#include "SpielImFenster.h"

Q_DECLARE_METATYPE(lesoplan::Uebung)

namespace {

struct Schritt {
    const char* name;
    // What the pupil does in the window.
    std::function<void(Spiel&)> imFenster;
    // The same step for the game without a window.
    std::function<void(lesoplan::Spiel&)> ohneFenster;
};

QString zeilen(const lesoplan::Ansicht& ansicht)
{
    QStringList text;
    for (const std::string& zeile : ansicht.aufgabenZeilen) {
        text << QString::fromStdString(zeile);
    }
    return text.join(QLatin1Char('\n'));
}

void antwortTippen(Spiel& fenster, const QString& text)
{
    fenster.antwortLeeren();
    QTest::keyClicks(fenster.antwortfeld(), text);
}

} // namespace

class Ansichtstest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { fenstertestVorbereiten(); }

    void everyStepShowsTheWholeState_data()
    {
        QTest::addColumn<lesoplan::Uebung>("uebung");
        QTest::newRow("lesen") << lesoplan::Uebung::Lesen;
        QTest::newRow("hoeren") << lesoplan::Uebung::Hoeren;
        QTest::newRow("schreiben") << lesoplan::Uebung::Schreiben;
    }
    void everyStepShowsTheWholeState()
    {
        QFETCH(lesoplan::Uebung, uebung);
        Spiel fenster;
        Befehlszeile befehlszeile;
        if (uebung != lesoplan::Uebung::Lesen) {
            befehlszeile.uebung = uebung;
        }
        fenster.form.befehlszeileSetzen(befehlszeile);
        // A voice that is there and says nothing aloud.
        fenster.form.sprecherfabrikSetzen(Mitschreiber::fabrik(std::make_shared<Mitschreiber::Protokoll>()));

        lesoplan::Spiel ohne;
        lesoplan::Einstellungen einstellungen;
        einstellungen.uebung = uebung;
        ohne.einstellen(einstellungen);
        ohne.zufallsquelleSetzen(Skriptzufall(Aufgabe12000305, true));

        const std::vector<Schritt> schritte = {
            {"Start", [](Spiel& f) { QVERIFY(f.starten()); }, [](lesoplan::Spiel& s) { s.starten(); }},
            {"Typing", [](Spiel& f) { antwortTippen(f, QStringLiteral("12")); },
             [](lesoplan::Spiel& s) { s.antwortGeaendert("12"); }},
            {"WrongAnswer", [](Spiel& f) { QTest::mouseClick(f.ok(), Qt::LeftButton); },
             [](lesoplan::Spiel& s) { static_cast<void>(s.antworten("12")); }},
            {"OkAgain", [](Spiel& f) { QTest::mouseClick(f.ok(), Qt::LeftButton); },
             [](lesoplan::Spiel& s) { static_cast<void>(s.antworten("12")); }},
            {"Solution", [](Spiel& f) { QTest::mouseClick(f.zeigen(), Qt::LeftButton); },
             [](lesoplan::Spiel& s) { s.loesungZeigen(); }},
            {"NextNumber", [](Spiel& f) { QTest::mouseClick(f.zufall(), Qt::LeftButton); },
             [](lesoplan::Spiel& s) {
                 s.neueAufgabe();
                 s.antwortGeaendert("");
             }},
        };
        for (const Schritt& schritt : schritte) {
            schritt.imFenster(fenster);
            schritt.ohneFenster(ohne);
            const lesoplan::Ansicht soll = lesoplan::ansichtVon(ohne);
            const QByteArray wo = QByteArray(schritt.name);
            QVERIFY2(fenster.memo() == zeilen(soll), wo + ": " + fenster.memo().toUtf8());
            QVERIFY2(fenster.text("LaErgebnis") == QString::fromStdString(soll.ergebnis), wo);
            QVERIFY2(fenster.text("LaRichtig") == QString::fromStdString(soll.richtig), wo);
            QVERIFY2(fenster.text("LaFalsch") == QString::fromStdString(soll.falsch), wo);
            QVERIFY2(fenster.text("Label1") == QString::fromStdString(soll.anweisung), wo);
            QVERIFY2(fenster.text("Label2") == QString::fromStdString(soll.zweiteAnweisung), wo);
            QVERIFY2(fenster.ok()->isEnabled() == soll.okMoeglich, wo);
            QVERIFY2(fenster.zufall()->isEnabled() == soll.naechsteMoeglich, wo);
            QVERIFY2(fenster.zeigen()->isEnabled() == soll.loesungMoeglich, wo);
            QVERIFY2(fenster.zeigen()->isVisible() == soll.loesungSichtbar, wo);
            QVERIFY2(fenster.antwortgrenze() == static_cast<int>(soll.antwortgrenze), wo);
            // What is being said as the focus came stands in front of it.
            QVERIFY2(fenster.antwortfeld()->accessibleName().section(QLatin1Char('\n'), -1) ==
                         QString::fromStdString(soll.antwortfeldName),
                     wo);
            QVERIFY2(fenster.kind<QLabel>("LaFalsch")->accessibleName() == QString::fromStdString(soll.falschName), wo);
            // The face is the game's picture, not one the window picked.
            auto* bild = fenster.form.findChild<Rueckmeldebild*>();
            QVERIFY(bild != nullptr);
            QVERIFY2(bild->accessibleName() == QString::fromStdString(lesoplan::bildName(
                                                   soll.rueckmeldung.teil<lesoplan::Gesichtsansicht>()->bild)),
                     wo);
        }
    }
};

QTEST_MAIN(Ansichtstest)
#include "tst_ansicht.moc"
