// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The listening exercise in the window, and reading aloud in the reading
// game, with a voice that takes down what the window hands it; and what
// the window does when there is no voice.

#include <QLabel>
#include <QLocalServer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "Befehlszeile.h"
#include "FensterHilfen.h"
#include "Meldungen.h"
#include "Mitschreiber.h"
#include "Protokollzeile.h"
#include "SpielImFenster.h"
#include "Sprachausgabe.h"
#include "Umgebung.h"

Q_DECLARE_METATYPE(Mitschreiber::Zeitpunkt)

namespace {

// The command line «lesoplan --hoeren».
Befehlszeile mitHoeren()
{
    Befehlszeile befehlszeile;
    befehlszeile.uebung = lesoplan::Uebung::Hoeren;
    return befehlszeile;
}

const QString Hinweis =
    QStringLiteral("Hör gut zu! Die Zahl wird dir vorgesprochen.\nMit F5 hörst du sie noch einmal.");
const QString Worte12000305 = QStringLiteral("zwölf Millionen dreihundertfünf");
const QString Worte40705 = QStringLiteral("vierzigtausend siebenhundertfünf");
// What the voice is handed: the standard spelling, one word below a million.
const QString Gesagt40705 = QStringLiteral("vierzigtausendsiebenhundertfünf");

} // namespace

class Hoeren : public QObject {
    Q_OBJECT

private:
    using Protokoll = Mitschreiber::Protokoll;

    // The game in the listening exercise or the reading game, with a voice
    // that takes down into `protokoll`.
    static void einrichten(Spiel& spiel, lesoplan::Uebung uebung, const std::shared_ptr<Protokoll>& protokoll,
                           std::optional<Sprachmangel> mangel = std::nullopt,
                           Mitschreiber::Zeitpunkt zeitpunkt = Mitschreiber::Zeitpunkt::BeimVorbereiten)
    {
        if (uebung == lesoplan::Uebung::Hoeren) {
            spiel.form.befehlszeileSetzen(mitHoeren());
        }
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll, mangel, zeitpunkt));
    }

    // Whether Qt TextToSpeech is in this process.
    static bool sprachbibliothekGeladen()
    {
        QFile karte(QStringLiteral("/proc/self/maps"));
        return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("libQt6TextToSpeech");
    }

    static QPushButton* hoerknopf(Spiel& spiel) { return spiel.kind<QPushButton>("BuHoeren"); }

    // F5 where the pupil is: in the focused control.
    static void f5(Spiel& spiel)
    {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus != nullptr ? fokus : &spiel.form, Qt::Key_F5);
    }

private Q_SLOTS:
    void initTestCase() { fenstertestVorbereiten(); }
    void cleanup() { ablageEntfernen(); }

    // First, before any voice of this process: the reading game's first
    // frames are drawn without Qt TextToSpeech, which is loaded in the
    // background once the window is up, for a later F5.
    void theReadingGameLoadsTheVoiceOnlyOnceItsWindowIsUp()
    {
        QVERIFY(!sprachbibliothekGeladen());
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Lesen, protokoll);
        bool imInfofenster = true;
        naechstenDialogBeantworten([&imInfofenster](QWidget* ueber) {
            imInfofenster = !sprachbibliothekGeladen();
            okDruecken(ueber);
        });
        spiel.form.show();
        spiel.form.activateWindow();
        QVERIFY(QTest::qWaitFor([&spiel] { return !spiel.form.zahl().leer(); }));
        QVERIFY2(imInfofenster, "Qt TextToSpeech was loaded before the about dialog");
        QTRY_VERIFY_WITH_TIMEOUT(sprachbibliothekGeladen(), 10000);
        QCOMPARE(protokoll->gebaut, 0);
    }

    // Where speech-dispatcher already runs, the reading game's voice gets
    // ready once the window is up, so that the first F5 need not wait for
    // the connection: never while the about dialog shows, and it says
    // nothing unasked.
    void theReadingGameGetsARunningVoiceReadyOnceItsWindowIsUp()
    {
        const QTemporaryDir ordner;
        QLocalServer sprachdienst;
        QVERIFY(sprachdienst.listen(ordner.filePath(QStringLiteral("sprachdienst.sock"))));
        const Umgebung adresse("SPEECHD_ADDRESS", "unix_socket:" + sprachdienst.fullServerName().toUtf8());
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Lesen, protokoll);
        int imInfofenster = -1;
        naechstenDialogBeantworten([&imInfofenster, &protokoll](QWidget* ueber) {
            imInfofenster = protokoll->gebaut;
            okDruecken(ueber);
        });
        spiel.form.show();
        spiel.form.activateWindow();
        QTRY_COMPARE(protokoll->vorbereitet, 1);
        QCOMPARE(imInfofenster, 0);
        QCOMPARE(protokoll->gebaut, 1);
        QVERIFY(protokoll->gesagt.isEmpty());
        QVERIFY(hoerknopf(spiel)->isHidden());
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());
        f5(spiel);
        QCOMPARE(protokoll->gesagt, QStringList{Worte12000305});
        QCOMPARE(protokoll->gebaut, 1);
    }

    // Where speech-dispatcher still has to start, the first task waits for
    // it: until the voice is ready the task box says so, then it asks the
    // pupil to listen.
    void theTaskBoxSaysTheVoiceIsGettingReady()
    {
        Spiel spiel(ZweiAufgaben);
        auto protokoll = std::make_shared<Protokoll>();
        protokoll->zoegert = true;
        einrichten(spiel, lesoplan::Uebung::Hoeren, protokoll);
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.memo(), QStringLiteral("Die Stimme macht sich bereit.\nGleich hörst du die Zahl."));
        QVERIFY(protokoll->bereitMelden);
        protokoll->bereitMelden();
        QTRY_COMPARE(spiel.memo(), Hinweis);
        QTest::mouseClick(spiel.kind<QPushButton>("BuZeigen"), Qt::LeftButton);
        QCOMPARE(spiel.memo(), Worte12000305);
    }

    void eachNewTaskIsSpokenAndTheBoxShowsAPromptInstead()
    {
        Spiel spiel(ZweiAufgaben);
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Hoeren, protokoll);
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
        QCOMPARE(spiel.memo(), Hinweis);
        QCOMPARE(protokoll->gesagt, QStringList{Worte12000305});
        QVERIFY(protokoll->vorbereitet >= 1);
        QVERIFY(hoerknopf(spiel)->isVisible());
        QVERIFY(hoerknopf(spiel)->isEnabled());
        QVERIFY(hoerknopf(spiel)->toolTip().contains(QStringLiteral("F5")));
        QCOMPARE(spiel.text("Label1"), QStringLiteral("Schreib die gehörte Zahl in Ziffern."));
        QCOMPARE(spiel.text("Label2"), QStringLiteral("Zwischen die Ziffern darfst du Lücken oder Punkte setzen."));
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());

        // Right and wrong count as in the reading game; the words stay hidden.
        spiel.antworten(QStringLiteral("12 000 305"));
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : 1"));
        QCOMPARE(spiel.memo(), Hinweis);
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
        QCOMPARE(spiel.memo(), Hinweis);
        QCOMPARE(protokoll->gesagt, (QStringList{Worte12000305, Gesagt40705}));
        QCOMPARE(protokoll->gebaut, 1);
    }

    // A number missed comes back after three others: it is said at once,
    // as every task, the line under the instruction tells the pupil it is
    // one missed before, and the record marks its answer as a repeat.
    void aMissedNumberComesBackToldAndRecorded()
    {
        QTemporaryDir klasse;
        QVERIFY(klasse.isValid());
        const QString wiederholung = QString::fromStdString(lesoplan::wiederholungSatz());
        const QString zweiteZeile = QStringLiteral("Zwischen die Ziffern darfst du Lücken oder Punkte setzen.");
        QString verfehlt;
        {
            Spiel spiel(Spiel::Startwert{5});
            auto protokoll = std::make_shared<Protokoll>();
            spiel.form.befehlszeileSetzen(befehlszeileLesen({QStringLiteral("lesoplan"), QStringLiteral("--hoeren"),
                                                             QStringLiteral("--protokoll"), klasse.path()})
                                              .befehlszeile);
            spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll));
            QVERIFY(spiel.starten());
            verfehlt = spiel.zahl();
            for (int aufgabe = 1; aufgabe <= 5; ++aufgabe) {
                const bool zurueck = aufgabe == 5;
                QCOMPARE(spiel.zahl() == verfehlt, aufgabe == 1 || zurueck);
                QCOMPARE(spiel.text("Label2"), zurueck ? wiederholung : zweiteZeile);
                // Said as soon as it is drawn, the repeat too.
                QCOMPARE(protokoll->vorgetragen.size(), static_cast<std::size_t>(aufgabe));
                if (aufgabe == 1) {
                    spiel.antworten(QStringLiteral("1"));
                }
                spiel.antworten(spiel.zahl());
                QCOMPARE(spiel.text("Label2"), zweiteZeile);
                QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
            }
            QVERIFY(spiel.form.close());
        }
        const QStringList dateien = QDir(klasse.path()).entryList(QDir::Files);
        QCOMPARE(dateien.size(), 1);
        QFile datei(klasse.filePath(dateien.front()));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray text = datei.readAll();
        const lesoplan::GelesenesProtokoll gelesen =
            lesoplan::protokollLesen({text.constData(), std::size_t(text.size())});
        QVERIFY2(gelesen.fehler.empty(), gelesen.fehler.c_str());
        const auto& e = gelesen.eintraege;
        QCOMPARE(e.size(), std::size_t{6});
        for (std::size_t i = 0; i < e.size(); ++i) {
            QCOMPARE(e[i].wiederholung, i == 5);
        }
        QCOMPARE(e[5].aufgabe, verfehlt.toStdString());
        QCOMPARE(e[5].versuch, 1);
        QVERIFY(e[5].richtig);
    }

    // A teacher sets the exercise for the class in the settings file.
    void theSettingsFileChoosesTheListeningExercise()
    {
        QFile ablage(ablagePfad());
        QVERIFY(ablage.open(QIODevice::WriteOnly));
        ablage.write("[Aufgaben]\r\nUebung=hoeren\r\n");
        ablage.close();
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll));
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.form.uebung(), lesoplan::Uebung::Hoeren);
        QCOMPARE(spiel.memo(), Hinweis);
        QCOMPARE(protokoll->gesagt, QStringList{Worte12000305});
        QVERIFY(hoerknopf(spiel)->isVisible());
        QVERIFY(hoerknopf(spiel)->isEnabled());
    }

    // What the voice gets is written for the ear; a dictation says a new
    // task twice, the second time slowly group by group, and F5 once more.
    void theVoiceGetsTheTaskForTheEarAndADictationSaysItTwice()
    {
        Spiel spiel(ZweiAufgaben);
        auto protokoll = std::make_shared<Protokoll>();
        Befehlszeile befehlszeile = mitHoeren();
        befehlszeile.diktat = true;
        befehlszeile.sprechtempo = lesoplan::Sprechtempo::Schnell;
        spiel.form.befehlszeileSetzen(befehlszeile);
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll));
        QVERIFY(spiel.starten());
        using lesoplan::Satz;
        using lesoplan::Sprechtempo;
        const auto schnell = lesoplan::gruppenpause(Sprechtempo::Schnell);
        const auto langsam = lesoplan::gruppenpause(Sprechtempo::Langsam);
        const std::chrono::milliseconds keine(0);
        const std::vector<Satz> diktat = {{"zwölf Millionen", Sprechtempo::Schnell, schnell},
                                          {"drei-hundert-fünf", Sprechtempo::Schnell, langsam},
                                          {"zwölf Millionen", Sprechtempo::Langsam, langsam},
                                          {"drei-hundert-fünf", Sprechtempo::Langsam, keine}};
        QCOMPARE(protokoll->vorgetragen.size(), std::size_t{1});
        QVERIFY(protokoll->vorgetragen.back() == diktat);
        f5(spiel);
        QCOMPARE(protokoll->vorgetragen.size(), std::size_t{2});
        QVERIFY(protokoll->vorgetragen.back() ==
                (std::vector<Satz>{diktat[0], {"drei-hundert-fünf", Sprechtempo::Schnell, keine}}));
        QCOMPARE(protokoll->gesagt, QStringList(2, Worte12000305));
    }

    void theSettingsFileSetsTheWayOfSpeaking()
    {
        QFile ablage(ablagePfad());
        QVERIFY(ablage.open(QIODevice::WriteOnly));
        ablage.write("[Aufgaben]\r\nUebung=hoeren\r\nSprechweise=zehneins\r\nSprechtempo=langsam\r\n");
        ablage.close();
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll));
        QVERIFY(spiel.starten());
        QCOMPARE(protokoll->vorgetragen.size(), std::size_t{1});
        const auto langsam = lesoplan::gruppenpause(lesoplan::Sprechtempo::Langsam);
        QVERIFY(protokoll->vorgetragen.back() ==
                (std::vector<lesoplan::Satz>{
                    {"zehn-zwei Millionen", lesoplan::Sprechtempo::Langsam, langsam},
                    {"drei-hundert-fünf", lesoplan::Sprechtempo::Langsam, std::chrono::milliseconds(0)}}));
        // Only the voice counts in the order of the places.
        spiel.antworten(QStringLiteral("1"));
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QVERIFY(spiel.memo().contains(QStringLiteral("zwölf Millionen")));
    }

    // Asked for the game's own spelling, the box shows its words, and the
    // voice says those very words: what is heard is what is shown.
    void theVoiceSaysTheChosenSpellingAsShown()
    {
        QFile ablage(ablagePfad());
        QVERIFY(ablage.open(QIODevice::WriteOnly));
        ablage.write("[Aufgaben]\r\nSchreibweise=Lesoplan\r\n");
        ablage.close();
        // 6 digits, budget 4, first digit 1, a 1 at place 3: 101 000.
        Spiel spiel(std::vector<int>{2, 2, 4, 0, 1, 0});
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Hoeren, protokoll);
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.zahl(), QStringLiteral("101 000"));
        QCOMPARE(protokoll->gesagt, QStringList{QStringLiteral("einhunderteinstausend")});
        QCOMPARE(protokoll->vorgetragen.size(), 1U);
        QCOMPARE(protokoll->vorgetragen.front().front().text, std::string("ein-hundert-eins-tausend"));
        spiel.antworten(QStringLiteral("1"));
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QCOMPARE(spiel.memo(), QStringLiteral("einhunderteinstausend "));
    }

    // Without a chosen spelling the box shows the words as the voice said
    // them, in the Duden's spelling.
    void theShownSolutionIsWhatTheVoiceSaid_data()
    {
        QTest::addColumn<std::vector<int>>("skript");
        QTest::addColumn<QString>("zahl");
        QTest::addColumn<QString>("worte");
        QTest::newRow("101 000") << std::vector<int>{2, 2, 4, 0, 1, 0} << QStringLiteral("101 000")
                                 << QStringLiteral("einhunderteintausend");
        QTest::newRow("40 705") << Aufgabe40705 << QStringLiteral("40 705") << Gesagt40705;
        QTest::newRow("12 000 305") << Aufgabe12000305 << QStringLiteral("12 000 305") << Worte12000305;
    }
    void theShownSolutionIsWhatTheVoiceSaid()
    {
        QFETCH(std::vector<int>, skript);
        QFETCH(QString, zahl);
        QFETCH(QString, worte);
        Spiel spiel(skript);
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Hoeren, protokoll);
        QVERIFY(spiel.starten());
        QCOMPARE(spiel.zahl(), zahl);
        QCOMPARE(protokoll->gesagt, QStringList{worte});
        spiel.antworten(QStringLiteral("1"));
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QCOMPARE(spiel.memo(), worte);
    }

    void afterAWrongAnswerTheResultShowsDigitsAndWords()
    {
        Spiel spiel(ZweiAufgaben);
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Hoeren, protokoll);
        QVERIFY(spiel.starten());
        spiel.antworten(QStringLiteral("1200305"));
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : 1"));
        QCOMPARE(spiel.memo(), Hinweis);
        QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
        QCOMPARE(spiel.text("LaErgebnis"), QStringLiteral("12 000 305  wäre richtig"));
        QCOMPARE(spiel.memo(), Worte12000305);
        QCOMPARE(QApplication::focusWidget(), spiel.antwort());

        // The next task is heard, not read.
        spiel.antworten(QStringLiteral("12000305"));
        QCOMPARE(spiel.memo(), Worte12000305);
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(spiel.memo(), Hinweis);
        QCOMPARE(protokoll->gesagt.size(), 2);
    }

    void theTaskIsSaidAgainWithoutMovingTheFocus_data()
    {
        QTest::addColumn<bool>("beantwortet");
        QTest::addColumn<bool>("taste");
        QTest::newRow("F5 in the answer") << false << true;
        QTest::newRow("F5 on nächste Zahl") << true << true;
        QTest::newRow("the control") << false << false;
        QTest::newRow("the control after an answer") << true << false;
    }
    void theTaskIsSaidAgainWithoutMovingTheFocus()
    {
        QFETCH(bool, beantwortet);
        QFETCH(bool, taste);
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Hoeren, protokoll);
        QVERIFY(spiel.starten());
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());
        if (beantwortet) {
            spiel.antworten(QStringLiteral("1"));
        }
        QWidget* fokus = QApplication::focusWidget();
        for (int mal = 0; mal < 2; ++mal) {
            if (taste) {
                f5(spiel);
            } else {
                QTest::mouseClick(hoerknopf(spiel), Qt::LeftButton);
            }
        }
        QCOMPARE(protokoll->gesagt, QStringList(3, Worte12000305));
        QCOMPARE(QApplication::focusWidget(), fokus);
        QCOMPARE(spiel.memo(), Hinweis);
        QCOMPARE(spiel.form.anzahlFalsch(), beantwortet ? 1 : 0);
    }

    // The control sits in a free corner: nothing the reading game shows is
    // moved or covered, not even the longest result or score.
    void theRepeatControlCoversNothingOfTheReadingGame()
    {
        Spiel lesen;
        Spiel hoeren;
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(hoeren, lesoplan::Uebung::Hoeren, protokoll);
        QVERIFY(hoeren.starten());
        QPushButton* knopf = hoerknopf(hoeren);
        QVERIFY(knopf->isVisible());

        auto* ergebnis = hoeren.kind<QLabel>("LaErgebnis");
        ergebnis->setText(QStringLiteral("999 999 999 999  wäre richtig"));
        ergebnis->adjustSize();
        for (const char* zaehler : {"LaRichtig", "LaFalsch"}) {
            auto* label = hoeren.kind<QLabel>(zaehler);
            label->setText(QStringLiteral("richtig : 9223372036854775807"));
            label->adjustSize();
        }
        for (QWidget* anderes : hoeren.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (anderes == knopf || anderes->objectName().isEmpty()) {
                continue;
            }
            QVERIFY2(!anderes->geometry().intersects(knopf->geometry()), qPrintable(anderes->objectName()));
            if (anderes->objectName() != QStringLiteral("LaErgebnis") && !anderes->objectName().startsWith("LaR") &&
                !anderes->objectName().startsWith("LaF")) {
                auto* gleiches = lesen.form.findChild<QWidget*>(anderes->objectName());
                QCOMPARE(anderes->geometry(), gleiches->geometry());
            }
        }
        QVERIFY(!knopf->geometry().intersects(QRect(44, 334, 82, 82))); // the feedback picture
        QVERIFY(knopf->sizeHint().width() <= knopf->width());
        QVERIFY(QRect(QPoint(0, 0), hoeren.form.size()).contains(knopf->geometry()));
    }

    // Reading aloud is there in the reading game, but only on request:
    // no voice is even looked for before F5, and the window does not change.
    void theReadingGameSpeaksOnlyOnF5AndLooksTheSame()
    {
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Lesen, protokoll);
        QVERIFY(spiel.starten());
        QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());
        QVERIFY(hoerknopf(spiel)->isHidden());
        QCOMPARE(protokoll->gebaut, 0);
        QCOMPARE(spiel.memo(), Worte12000305);
        const QImage vorher = spiel.form.grab().toImage();

        f5(spiel);
        QCOMPARE(protokoll->gesagt, QStringList{Worte12000305});
        QCOMPARE(protokoll->gebaut, 1);
        QCOMPARE(spiel.form.grab().toImage(), vorher);
        spiel.antworten(QStringLiteral("1"));
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(protokoll->gesagt.size(), 1); // a new task is not read out by itself
        QVERIFY(hoerknopf(spiel)->isHidden());
    }

    void withoutAVoiceTheListeningExerciseBecomesTheReadingGame_data()
    {
        QTest::addColumn<Sprachmangel>("mangel");
        QTest::addColumn<Mitschreiber::Zeitpunkt>("zeitpunkt");
        QTest::addColumn<QString>("paket");
        const auto frueh = Mitschreiber::Zeitpunkt::BeimVorbereiten;
        const auto spaet = Mitschreiber::Zeitpunkt::BeimSprechen;
        QTest::newRow("no plug-in") << Sprachmangel::KeinModul << frueh << "qt6-speech-speechd-plugin";
        QTest::newRow("no service") << Sprachmangel::KeinDienst << frueh << "speech-dispatcher";
        QTest::newRow("no voice") << Sprachmangel::KeineStimme << spaet << "espeak-ng";
        QTest::newRow("no German voice") << Sprachmangel::KeineDeutscheStimme << spaet << "espeak-ng";
        QTest::newRow("no answer") << Sprachmangel::KeineAntwort << spaet << "speech-dispatcher";
    }
    void withoutAVoiceTheListeningExerciseBecomesTheReadingGame()
    {
        QFETCH(Sprachmangel, mangel);
        QFETCH(Mitschreiber::Zeitpunkt, zeitpunkt);
        QFETCH(QString, paket);
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Hoeren, protokoll, mangel, zeitpunkt);
        const Fehlerbox meldung = spiel.startenMitFehler();

        QCOMPARE(meldung.titel, QStringLiteral("Lesoplan"));
        QCOMPARE(meldung.symbol, QMessageBox::Warning);
        QVERIFY2(meldung.text.contains(sprachmangelText(mangel)), qPrintable(meldung.text));
        QVERIFY2(meldung.text.contains(paket), qPrintable(meldung.text));
        QVERIFY(meldung.text.contains(QStringLiteral("in Worten")));
        // A screen reader would read the brackets and the colon out.
        QVERIFY2(meldung.vorgelesen.contains(paket), qPrintable(meldung.vorgelesen));
        for (const QChar zeichen : meldung.vorgelesen) {
            QVERIFY2(!QStringLiteral(":;()").contains(zeichen), qPrintable(meldung.vorgelesen));
        }
        QCOMPARE(spiel.memo(), Worte12000305);
        QCOMPARE(spiel.form.uebung(), lesoplan::Uebung::Lesen);
        // The words are above again, and the instruction says so.
        QCOMPARE(spiel.text("Label1"), QStringLiteral("Schreibe die obige Zahl in Ziffern. "));
        QVERIFY(hoerknopf(spiel)->isVisible());
        QVERIFY(!hoerknopf(spiel)->isEnabled());
        QVERIFY2(hoerknopf(spiel)->toolTip().contains(sprachmangelText(mangel)),
                 qPrintable(hoerknopf(spiel)->toolTip()));

        // The key then does nothing, and says so no second time.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), &spiel.form);
        OhneDialog ohneDialog;
        f5(spiel);
        QVERIFY2(ohneDialog.bisZurFrist(), qPrintable(ohneDialog.gesehen()));
        QVERIFY(protokoll->gesagt.isEmpty());
        QCOMPARE(protokoll->gebaut, 1);

        // The game goes on as the reading game.
        spiel.antworten(QStringLiteral("12000305"));
        QCOMPARE(spiel.form.anzahlRichtig(), 1);
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(spiel.memo(), Worte12000305);
    }

    void inTheReadingGameAMissingVoiceIsReportedOnceWhenAskedFor()
    {
        Spiel spiel;
        auto protokoll = std::make_shared<Protokoll>();
        einrichten(spiel, lesoplan::Uebung::Lesen, protokoll, Sprachmangel::KeineDeutscheStimme);
        QVERIFY(spiel.starten());
        {
            OhneDialog ohneDialog;
            QTRY_COMPARE(QApplication::focusWidget(), spiel.antwort());
            QVERIFY2(ohneDialog.bisZurFrist(), qPrintable(ohneDialog.gesehen()));
        }

        Fehlerbox meldung;
        naechstenDialogBeantworten([&meldung](QWidget* dialog) { fehlerboxBeantworten(dialog, meldung); });
        f5(spiel);
        QTRY_VERIFY(!meldung.text.isEmpty());
        QVERIFY2(meldung.text.startsWith(QStringLiteral("Die Zahl kann nicht vorgelesen werden: ")),
                 qPrintable(meldung.text));
        QVERIFY(meldung.text.contains(sprachmangelText(Sprachmangel::KeineDeutscheStimme)));
        QVERIFY(hoerknopf(spiel)->isHidden());
        QCOMPARE(spiel.memo(), Worte12000305);

        QTRY_COMPARE(QApplication::activeWindow(), &spiel.form);
        OhneDialog ohneDialog;
        f5(spiel);
        QVERIFY2(ohneDialog.bisZurFrist(), qPrintable(ohneDialog.gesehen()));
        QCOMPARE(protokoll->gebaut, 1);
    }

    // The real voice, asked for an engine that is not installed: no hang,
    // no crash, the reading game with the message.
    void aMissingEngineTurnsTheRealVoiceIntoTheReadingGame()
    {
        Spiel spiel;
        spiel.form.befehlszeileSetzen(mitHoeren());
        spiel.form.sprecherfabrikSetzen([] { return std::make_unique<Sprachausgabe>(QStringLiteral("gibtsnicht")); });
        const Fehlerbox meldung = spiel.startenMitFehler();
        QVERIFY2(meldung.text.contains(QStringLiteral("qt6-speech-speechd-plugin")), qPrintable(meldung.text));
        QCOMPARE(spiel.memo(), Worte12000305);
        QVERIFY(!hoerknopf(spiel)->isEnabled());
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        OhneDialog ohneDialog;
        f5(spiel);
        QVERIFY2(ohneDialog.bisZurFrist(), qPrintable(ohneDialog.gesehen()));
    }
};

QTEST_MAIN(Hoeren)
#include "tst_hoeren.moc"
