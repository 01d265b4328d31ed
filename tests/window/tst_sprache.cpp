// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice: what counts as missing, what the teacher is told to install,
// and the real voice when its engine or its service is not there or does
// not answer. None of these needs a sound server.

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include "Befehlszeile.h"
#include "Mitschreiber.h"
#include "SpielImFenster.h"
#include "Sprachausgabe.h"
#include "Sprachmangel.h"
#include "Umgebung.h"

Q_DECLARE_METATYPE(std::optional<Sprachmangel>)

namespace {

const QLocale Deutschland(QLocale::German, QLocale::Germany);
const QLocale Oesterreich(QLocale::German, QLocale::Austria);
const QLocale Schweiz(QLocale::German, QLocale::Switzerland);
const QLocale England(QLocale::English, QLocale::UnitedKingdom);

} // namespace

class Sprache : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstMissingPieceIsTheOneReported_data()
    {
        QTest::addColumn<bool>("modul");
        QTest::addColumn<bool>("dienst");
        QTest::addColumn<QList<QLocale>>("sprachen");
        QTest::addColumn<int>("deutscheStimmen");
        QTest::addColumn<std::optional<Sprachmangel>>("mangel");
        const QList<QLocale> keine;
        const QList<QLocale> englisch{England};
        const QList<QLocale> mitDeutsch{England, Deutschland};
        // clang-format off
        QTest::newRow("nothing") << false << false << keine << 0 << std::optional(Sprachmangel::KeinModul);
        QTest::newRow("no plug-in, whatever else") << false << true << mitDeutsch << 3 << std::optional(Sprachmangel::KeinModul);
        QTest::newRow("no service") << true << false << keine << 0 << std::optional(Sprachmangel::KeinDienst);
        QTest::newRow("no voice") << true << true << keine << 0 << std::optional(Sprachmangel::KeineStimme);
        QTest::newRow("only English") << true << true << englisch << 0 << std::optional(Sprachmangel::KeineDeutscheStimme);
        QTest::newRow("German without voices") << true << true << mitDeutsch << 0 << std::optional(Sprachmangel::KeineDeutscheStimme);
        QTest::newRow("all there") << true << true << mitDeutsch << 1 << std::optional<Sprachmangel>();
        // clang-format on
    }
    void theFirstMissingPieceIsTheOneReported()
    {
        QFETCH(bool, modul);
        QFETCH(bool, dienst);
        QFETCH(QList<QLocale>, sprachen);
        QFETCH(int, deutscheStimmen);
        QFETCH(std::optional<Sprachmangel>, mangel);
        const Sprachbefund befund{modul, dienst, sprachen, deutscheStimmen};
        QCOMPARE(beurteilen(befund), mangel);
    }

    void theDesktopsOwnGermanIsSpokenIfThereIsAVoiceForIt_data()
    {
        QTest::addColumn<QList<QLocale>>("verfuegbar");
        QTest::addColumn<QLocale>("desktop");
        QTest::addColumn<QLocale>("gewaehlt");
        // clang-format off
        QTest::newRow("Austrian desktop, Austrian voice") << QList{Deutschland, Oesterreich} << Oesterreich << Oesterreich;
        QTest::newRow("Swiss desktop, no Swiss voice") << QList{England, Deutschland} << Schweiz << Deutschland;
        QTest::newRow("English desktop") << QList{England, Oesterreich, Deutschland} << England << Deutschland;
        QTest::newRow("only Swiss German") << QList{England, Schweiz} << QLocale::c() << Schweiz;
        QTest::newRow("no German") << QList{England} << Deutschland << QLocale::c();
        QTest::newRow("nothing") << QList<QLocale>{} << Deutschland << QLocale::c();
        // clang-format on
    }
    void theDesktopsOwnGermanIsSpokenIfThereIsAVoiceForIt()
    {
        QFETCH(QList<QLocale>, verfuegbar);
        QFETCH(QLocale, desktop);
        QFETCH(QLocale, gewaehlt);
        QCOMPARE(deutscheSprache(verfuegbar, desktop), gewaehlt);
    }

    // The teacher reads which Debian packages to install.
    void everyMissingPieceNamesWhatProvidesIt_data()
    {
        QTest::addColumn<Sprachmangel>("mangel");
        QTest::addColumn<QStringList>("pakete");
        // clang-format off
        QTest::newRow("plug-in") << Sprachmangel::KeinModul << QStringList{"qt6-speech-speechd-plugin"};
        QTest::newRow("service") << Sprachmangel::KeinDienst << QStringList{"speech-dispatcher", "speech-dispatcher-espeak-ng"};
        QTest::newRow("voice") << Sprachmangel::KeineStimme << QStringList{"speech-dispatcher-espeak-ng", "espeak-ng"};
        QTest::newRow("German voice") << Sprachmangel::KeineDeutscheStimme << QStringList{"speech-dispatcher-espeak-ng", "espeak-ng", "deutsche"};
        QTest::newRow("no answer") << Sprachmangel::KeineAntwort << QStringList{"speech-dispatcher", "antwortet nicht"};
        QTest::newRow("the game's voice module") << Sprachmangel::KeinStimmwerk << QStringList{"liblesoplan-stimmwerk.so", "Paket lesoplan neu installieren"};
        // clang-format on
    }
    void everyMissingPieceNamesWhatProvidesIt()
    {
        QFETCH(Sprachmangel, mangel);
        QFETCH(QStringList, pakete);
        const QString text = sprachmangelText(mangel);
        for (const QString& paket : pakete) {
            QVERIFY2(text.contains(paket), qPrintable(text));
        }
        QVERIFY(!text.endsWith(QLatin1Char('.')));
    }

    void anEngineThatIsNotInstalledIsAMissingPlugIn()
    {
        Sprachausgabe stimme(QStringLiteral("gibtsnicht"));
        QSignalSpy fehlt(&stimme, &Sprecher::fehlt);
        QSignalSpy bereit(&stimme, &Sprecher::bereit);
        stimme.sprechen(QStringLiteral("zwölf"));
        QVERIFY(fehlt.wait(5000));
        QCOMPARE(fehlt.constFirst().constFirst().value<Sprachmangel>(), Sprachmangel::KeinModul);
        // Said once, and nothing more comes of further calls.
        stimme.vorbereiten();
        stimme.sprechen(QStringLiteral("zwölf"));
        QTest::qWait(50);
        QCOMPARE(fehlt.size(), 1);
        QCOMPARE(bereit.size(), 0);
    }

    // A copy of the program without the game's own voice module, as a
    // teacher may carry it to another PC: the message names the module and
    // the package that brings it, not Qt's plug-in, which is there. This
    // test program is such a copy once it runs from a folder of its own,
    // where it finds no module beside it.
    void aCopyWithoutItsVoiceModuleSaysWhatIsMissing()
    {
        if (qEnvironmentVariableIsEmpty("LESOPLAN_KOPIE_OHNE_STIMMWERK")) {
            const QTemporaryDir ordner;
            QVERIFY(ordner.isValid());
            const QString kopie = ordner.filePath(QStringLiteral("tst_sprache"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), kopie));
            QProcess lauf;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("LESOPLAN_KOPIE_OHNE_STIMMWERK"), QStringLiteral("1"));
            lauf.setProcessEnvironment(umgebung);
            lauf.setProcessChannelMode(QProcess::MergedChannels);
            lauf.start(kopie, {QString::fromLatin1(QTest::currentTestFunction())});
            QVERIFY(lauf.waitForFinished(60000));
            const QString ausgabe = QString::fromLocal8Bit(lauf.readAll());
            QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0, qPrintable(ausgabe));
            QVERIFY2(ausgabe.contains(QStringLiteral("PASS   : Sprache::aCopyWithoutItsVoiceModuleSaysWhatIsMissing")),
                     qPrintable(ausgabe));
            return;
        }
        Sprachausgabe stimme;
        QSignalSpy fehlt(&stimme, &Sprecher::fehlt);
        stimme.vorbereiten();
        QVERIFY(fehlt.wait(10000));
        QCOMPARE(fehlt.constFirst().constFirst().value<Sprachmangel>(), Sprachmangel::KeinStimmwerk);

        // The listening exercise says so in its box, and goes on in words.
        fenstertestVorbereiten();
        Spiel spiel;
        Befehlszeile hoeren;
        hoeren.uebung = lesoplan::Uebung::Hoeren;
        spiel.form.befehlszeileSetzen(hoeren);
        QString meldung;
        QTimer wache;
        connect(&wache, &QTimer::timeout, this, [&meldung] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->objectName() == QStringLiteral("Sprachmeldung")) {
                meldung = box->text();
                box->accept();
            }
        });
        wache.start(20);
        QVERIFY(spiel.starten());
        QVERIFY(QTest::qWaitFor([&meldung] { return !meldung.isEmpty(); }, 10000));
        QCOMPARE(meldung, QStringLiteral("Die Zahlen können nicht vorgesprochen werden: Das Sprachmodul des Spiels, "
                                         "liblesoplan-stimmwerk.so, fehlt oder lässt sich nicht laden (Paket lesoplan "
                                         "neu installieren).\n\nDas Spiel zeigt sie deshalb in Worten."));
    }

    void aSpeechDispatcherThatCannotBeReachedIsAMissingService()
    {
        const QTemporaryDir ordner;
        const Umgebung adresse("SPEECHD_ADDRESS", "unix_socket:" + ordner.filePath("niemand.sock").toUtf8());
        Sprachausgabe stimme;
        QSignalSpy fehlt(&stimme, &Sprecher::fehlt);
        stimme.vorbereiten();
        QVERIFY(fehlt.wait(10000));
        QCOMPARE(fehlt.constFirst().constFirst().value<Sprachmangel>(), Sprachmangel::KeinDienst);
    }

    // A service that takes the connection and then says nothing must
    // neither hold up the window nor keep the program from ending.
    void aSpeechDispatcherThatNeverAnswersIsGivenUpAfterTheWait()
    {
        const QTemporaryDir ordner;
        auto stumm = std::make_unique<QLocalServer>();
        QVERIFY(stumm->listen(ordner.filePath("stumm.sock")));
        const Umgebung adresse("SPEECHD_ADDRESS", "unix_socket:" + stumm->fullServerName().toUtf8());
        auto stimme = std::make_unique<Sprachausgabe>(QStringLiteral("speechd"), std::chrono::milliseconds(300));
        QSignalSpy fehlt(stimme.get(), &Sprecher::fehlt);
        QSignalSpy bereit(stimme.get(), &Sprecher::bereit);
        stimme->sprechen(QStringLiteral("zwölf"));
        QVERIFY(fehlt.wait(5000));
        QCOMPARE(fehlt.constFirst().constFirst().value<Sprachmangel>(), Sprachmangel::KeineAntwort);

        // Once the service goes away the voice's thread ends, and with it
        // the voice, without a second report.
        stumm.reset();
        QTest::qWait(100);
        QCOMPARE(fehlt.size(), 1);
        QCOMPARE(bereit.size(), 0);
        stimme.reset();
    }

    // Whether speech-dispatcher already runs is asked of its socket alone,
    // where its client library would look for it.
    void aRunningServiceIsSeenAtItsSocket_data()
    {
        QTest::addColumn<QByteArray>("adresse");
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("the runtime folder's socket") << QByteArray() << true;
        QTest::newRow("unix_socket alone") << QByteArray("unix_socket") << true;
        QTest::newRow("unix_socket:path") << QByteArray("unix_socket:%1") << true;
        QTest::newRow("a file nobody listens on") << QByteArray("unix_socket:%1.weg") << false;
        QTest::newRow("a path too long for a socket") << QByteArray("unix_socket:/" + QByteArray(200, 'a')) << false;
        // The runtime folder's socket is not what the library then reaches.
        QTest::newRow("over the network") << QByteArray("inet_socket") << false;
        QTest::newRow("over the network, to a port") << QByteArray("inet_socket:127.0.0.1:6560") << false;
    }
    void aRunningServiceIsSeenAtItsSocket()
    {
        QFETCH(QByteArray, adresse);
        QFETCH(bool, laeuft);
        const QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("speech-dispatcher")));
        const QString pfad = ordner.filePath(QStringLiteral("speech-dispatcher/speechd.sock"));
        QLocalServer sprachdienst;
        QVERIFY(sprachdienst.listen(pfad));
        // Where a service has ended, a file may be left that nobody listens on.
        QFile rest(pfad + QStringLiteral(".weg"));
        QVERIFY(rest.open(QIODevice::WriteOnly));
        const Umgebung laufzeit("XDG_RUNTIME_DIR", ordner.path().toUtf8());
        std::optional<Umgebung> gesetzt;
        if (adresse.isEmpty()) {
            qunsetenv("SPEECHD_ADDRESS");
        } else {
            gesetzt.emplace("SPEECHD_ADDRESS", adresse.replace("%1", pfad.toUtf8()));
        }
        QCOMPARE(Sprachausgabe::dienstLaeuft(), laeuft);
    }

    // Whether the desktop's sound server runs is asked of its socket alone.
    void aSoundServerIsSeenAtItsSocket_data()
    {
        QTest::addColumn<QString>("buchse");
        QTest::addColumn<QByteArray>("benannt");
        QTest::addColumn<bool>("laeuft");
        QTest::newRow("PulseAudio") << QStringLiteral("pulse/native") << QByteArray() << true;
        QTest::newRow("PipeWire") << QStringLiteral("pipewire-0") << QByteArray() << true;
        QTest::newRow("named in PULSE_SERVER") << QString() << QByteArray("unix:/anderswo/native") << true;
        // Where a server has ended, its socket file may be left.
        QTest::newRow("a file nobody listens on") << QString() << QByteArray() << false;
        QTest::newRow("another socket in the folder") << QStringLiteral("pulse/fremd") << QByteArray() << false;
    }
    void aSoundServerIsSeenAtItsSocket()
    {
        QFETCH(QString, buchse);
        QFETCH(QByteArray, benannt);
        QFETCH(bool, laeuft);
        const QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("pulse")));
        QLocalServer tondienst;
        if (!buchse.isEmpty()) {
            QVERIFY(tondienst.listen(ordner.filePath(buchse)));
        } else {
            QFile rest(ordner.filePath(QStringLiteral("pulse/native")));
            QVERIFY(rest.open(QIODevice::WriteOnly));
        }
        const Umgebung laufzeit("XDG_RUNTIME_DIR", ordner.path().toUtf8());
        const Umgebung server("PULSE_SERVER", benannt);
        QCOMPARE(Sprachausgabe::tondienstLaeuft(), laeuft);
    }

    // F5 may come at any time: where a sound server would carry the voice,
    // the reading game gets it ready as soon as its task shows, even though
    // no speech-dispatcher runs yet, and says nothing; without one it leaves
    // the voice alone until it is asked for.
    void theReadingGameGetsTheVoiceReadyWithItsTaskWhereItCanBeHeard_data()
    {
        QTest::addColumn<bool>("ton");
        QTest::newRow("with a sound server") << true;
        QTest::newRow("without one") << false;
    }
    void theReadingGameGetsTheVoiceReadyWithItsTaskWhereItCanBeHeard()
    {
        QFETCH(bool, ton);
        const QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("pulse")));
        QLocalServer tondienst;
        if (ton) {
            QVERIFY(tondienst.listen(ordner.filePath(QStringLiteral("pulse/native"))));
        }
        const Umgebung laufzeit("XDG_RUNTIME_DIR", ordner.path().toUtf8());
        const Umgebung server("PULSE_SERVER", QByteArray());
        const Umgebung adresse("SPEECHD_ADDRESS", "unix_socket:" + ordner.filePath("niemand.sock").toUtf8());
        QVERIFY(!Sprachausgabe::dienstLaeuft());
        fenstertestVorbereiten();
        auto protokoll = std::make_shared<Mitschreiber::Protokoll>();
        Spiel spiel;
        spiel.form.sprecherfabrikSetzen(Mitschreiber::fabrik(protokoll));
        QVERIFY(spiel.starten());
        QCOMPARE(protokoll->vorbereitet, ton ? 1 : 0);
        QVERIFY(protokoll->gesagt.isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The game itself, started as the desktop starts it. Its voice gets
    // ready as soon as the listening exercise begins, and in the reading
    // game not while the about dialog shows: a socket in the place of
    // speech-dispatcher sees which.
    void theCommandLineChoosesTheExerciseAndTheReadingGameLooksForNoVoice_data()
    {
        QTest::addColumn<QStringList>("angaben");
        QTest::addColumn<bool>("sprachdienstGesucht");
        QTest::newRow("lesoplan --hoeren") << QStringList{"--hoeren"} << true;
        QTest::newRow("lesoplan") << QStringList{} << false;
    }
    void theCommandLineChoosesTheExerciseAndTheReadingGameLooksForNoVoice()
    {
        QFETCH(QStringList, angaben);
        QFETCH(bool, sprachdienstGesucht);
        const QTemporaryDir ordner;
        QLocalServer sprachdienst;
        QVERIFY(sprachdienst.listen(ordner.filePath("sprachdienst.sock")));
        QProcess spiel;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("SPEECHD_ADDRESS", "unix_socket:" + sprachdienst.fullServerName());
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        spiel.setProcessEnvironment(umgebung);
        spiel.start(QStringLiteral(LESOPLAN_SPIEL), angaben);
        QVERIFY(spiel.waitForStarted(5000));
        // The about dialog waits for a click that never comes; the voice
        // does not wait for it.
        const bool gesucht = sprachdienst.waitForNewConnection(sprachdienstGesucht ? 15000 : 1500);
        QCOMPARE(spiel.state(), QProcess::Running);
        spiel.kill();
        spiel.waitForFinished(5000);
        QCOMPARE(gesucht, sprachdienstGesucht);
    }

    // The voice's own options, as the settings file has them.
    void theCommandLineSetsPaceDictationAndWayOfSpeaking()
    {
        const Befehlszeilenergebnis gelesen =
            befehlszeileLesen({QStringLiteral("lesoplan"), QStringLiteral("--sprechtempo"), QStringLiteral("langsam"),
                               QStringLiteral("--diktat"), QStringLiteral("--zehneins")});
        QVERIFY(!gelesen.ende);
        lesoplan::Einstellungen einstellungen;
        gelesen.befehlszeile.anwenden(einstellungen);
        QCOMPARE(einstellungen.sprechtempo, lesoplan::Sprechtempo::Langsam);
        QCOMPARE(einstellungen.diktat, lesoplan::Diktat::Zweimal);
        QCOMPARE(einstellungen.sprechweise, lesoplan::Sprechweise::Zehneins);

        lesoplan::Einstellungen ohne;
        ohne.sprechtempo = lesoplan::Sprechtempo::Schnell;
        befehlszeileLesen({QStringLiteral("lesoplan")}).befehlszeile.anwenden(ohne);
        QCOMPARE(ohne.sprechtempo, lesoplan::Sprechtempo::Schnell);

        for (const QString& falsch : {QStringLiteral("gemütlich"), QString()}) {
            const Befehlszeilenergebnis fehler =
                befehlszeileLesen({QStringLiteral("lesoplan"), QStringLiteral("--sprechtempo"), falsch});
            QCOMPARE(fehler.ende, std::optional<int>(2));
            QVERIFY2(QString::fromStdString(fehler.text).contains(QStringLiteral("langsam, normal oder schnell")) ||
                         falsch.isEmpty(),
                     fehler.text.c_str());
        }
        QVERIFY(befehlszeileLesen({QStringLiteral("lesoplan"), QStringLiteral("--help")}).text.find("--sprechtempo") !=
                std::string::npos);
    }

    void anUnknownArgumentIsAUsageError()
    {
        QProcess spiel;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        spiel.setProcessEnvironment(umgebung);
        spiel.start(QStringLiteral(LESOPLAN_SPIEL), {QStringLiteral("--hoeren"), QStringLiteral("--zuhoeren")});
        QVERIFY(spiel.waitForFinished(10000));
        QCOMPARE(spiel.exitCode(), 2);
        const QString meldung = QString::fromUtf8(spiel.readAllStandardError());
        QVERIFY2(meldung.contains(QStringLiteral("lesoplan: ")) && meldung.contains(QStringLiteral("zuhoeren")) &&
                     meldung.contains(QStringLiteral("lesoplan --help")),
                 qPrintable(meldung));
    }
};

QTEST_MAIN(Sprache)
#include "tst_sprache.moc"
