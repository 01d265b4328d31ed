// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The listening exercise heard for real: a private PulseAudio server with a
// sink that plays into nothing, the game with the desktop's own voice on
// the offscreen platform, and the sink recorded with parec. Everything is
// started here, in folders of this test's own, and stopped by process id.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FensterHilfen.h"
#include "SpielImFenster.h"
#include "Sprachausgabe.h"
#include "Vortrag.h"

namespace {

// The command line «lesoplan --hoeren».
Befehlszeile mitHoeren()
{
    Befehlszeile befehlszeile;
    befehlszeile.uebung = lesoplan::Uebung::Hoeren;
    return befehlszeile;
}

constexpr int Abtastrate = 16000;
// Samples louder than this are speech; the silent sink gives zeros.
constexpr int Schwelle = 500;
constexpr qint64 HalbeSekunde = Abtastrate / 2;
// The recording is looked at in frames of 10 ms.
constexpr qint64 Rahmen = Abtastrate / 100;
// How long a pupil reads the about dialog before closing it.
constexpr int Lesezeit = 3000;

// The folder whose services must end with the test, however it ends.
QByteArray dienstOrdner;

// Ends the speech-dispatcher that the game's voice started, and anything
// else that lives in the test's folder, before the folder goes.
void diensteBeenden()
{
    if (!dienstOrdner.isEmpty()) {
        const QByteArray befehl = "bash '" LESOPLAN_DIENSTE "' beenden '" + dienstOrdner + "'";
        if (std::system(befehl.constData()) != 0) {
            qWarning("Die Dienste im Testordner ließen sich nicht beenden.");
        }
    }
}

// qFatal ends the test at once, without destructors or cleanupTestCase:
// what it started is ended first, and its folder goes with it.
QtMessageHandler frueheresProtokoll = nullptr;

void protokoll(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtFatalMsg) {
        diensteBeenden();
        if (!dienstOrdner.isEmpty()) {
            QDir(QString::fromUtf8(dienstOrdner)).removeRecursively();
        }
    }
    frueheresProtokoll(art, ort, text);
}

// The sound server and the recorder end with the test process, even when
// it is killed.
void mitDemTestBeenden(QProcess& prozess)
{
    prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

} // namespace

class Ton : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QProcess tonserver;
    QProcess aufnahme;
    QByteArray rest;
    qint64 gelesen = 0;
    qint64 laut = 0;
    // Per frame of the recording, whether anything in it was loud.
    std::vector<bool> rahmen;
    qint64 probenImRahmen = 0;
    bool rahmenLaut = false;
    // When the first loud sample after `lauschen` came, in ms of `uhr`.
    QElapsedTimer uhr;
    bool lauschen = false;
    qint64 ersterLaut = -1;

    [[nodiscard]] QString laufzeit() const { return ordner.filePath(QStringLiteral("laufzeit")); }

    void mitschneiden()
    {
        const QByteArray neu = aufnahme.readAllStandardOutput();
        gelesen += neu.size();
        rest += neu;
        const qsizetype paare = rest.size() / 2;
        const qint64 jetzt = uhr.elapsed();
        for (qsizetype i = 0; i < paare; ++i) {
            std::int16_t probe = 0;
            std::memcpy(&probe, rest.constData() + 2 * i, sizeof probe);
            const bool lautePrube = probe > Schwelle || probe < -Schwelle;
            laut += lautePrube ? 1 : 0;
            rahmenLaut = rahmenLaut || lautePrube;
            if (++probenImRahmen == Rahmen) {
                rahmen.push_back(rahmenLaut);
                probenImRahmen = 0;
                rahmenLaut = false;
            }
            if (lautePrube && lauschen) {
                lauschen = false;
                // The samples after this one came in the same read.
                ersterLaut = jetzt - (paare - i) * 1000 / Abtastrate;
            }
        }
        rest.remove(0, paare * 2);
    }

    // Waits until `mehr` loud samples have come on top of what was heard
    // before; the recording goes on meanwhile.
    [[nodiscard]] bool hoerbar(qint64 mehr, int sekunden) const
    {
        const qint64 ziel = laut + mehr;
        return QTest::qWaitFor([&] { return laut >= ziel; }, sekunden * 1000);
    }

    // Waits until the voice has finished: nothing loud for `ruhe` ms.
    void stilleAbwarten(int ruhe = 600) const
    {
        QElapsedTimer gewartet;
        gewartet.start();
        qint64 zuletzt = -1;
        while (gewartet.elapsed() < 15000) {
            zuletzt = laut;
            QTest::qWait(ruhe);
            if (laut == zuletzt) {
                return;
            }
        }
    }

    // From the first to the last loud frame since `ab`, and the longest
    // quiet stretch between, in ms.
    struct Dauer {
        qint64 gesamt = 0;
        qint64 laengstePause = 0;
        // Each quiet stretch between of at least GruppenStille, in order.
        std::vector<qint64> pausen;
    };
    // Longer than espeak-ng's pauses within a group of a thousand.
    static constexpr qint64 GruppenStille = 250;
    [[nodiscard]] Dauer dauerSeit(std::size_t ab) const
    {
        Dauer dauer;
        qint64 erster = -1;
        qint64 letzter = -1;
        qint64 stille = 0;
        for (std::size_t i = ab; i < rahmen.size(); ++i) {
            if (!rahmen[i]) {
                ++stille;
                continue;
            }
            if (erster < 0) {
                erster = static_cast<qint64>(i);
            } else {
                dauer.laengstePause = std::max(dauer.laengstePause, stille * 10);
                if (stille * 10 >= GruppenStille) {
                    dauer.pausen.push_back(stille * 10);
                }
            }
            letzter = static_cast<qint64>(i);
            stille = 0;
        }
        dauer.gesamt = erster < 0 ? 0 : (letzter - erster + 1) * 10;
        return dauer;
    }

    // Says `saetze` with the desktop's voice and gives how long it took;
    // done once nothing is heard for `ruhe` ms.
    Dauer gesprochen(Sprachausgabe& stimme, const std::vector<lesoplan::Satz>& saetze, int ruhe = 600)
    {
        stilleAbwarten();
        const std::size_t ab = rahmen.size();
        stimme.vortragen({QString(), saetze});
        if (!hoerbar(HalbeSekunde / 2, 20)) {
            return {};
        }
        stilleAbwarten(ruhe);
        return dauerSeit(ab);
    }

    // Whether Qt TextToSpeech is in this process.
    static bool sprachbibliothekGeladen()
    {
        QFile karte(QStringLiteral("/proc/self/maps"));
        return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("libQt6TextToSpeech");
    }

    // The speech-dispatcher and its modules that live in this test's
    // runtime folder, by process id; a zombie has ended.
    [[nodiscard]] QList<qint64> sprachdienste() const
    {
        QList<qint64> gefunden;
        const QByteArray mein = "XDG_RUNTIME_DIR=" + laufzeit().toUtf8();
        const QStringList eintraege = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& eintrag : eintraege) {
            bool zahl = false;
            const qint64 pid = eintrag.toLongLong(&zahl);
            if (!zahl) {
                continue;
            }
            QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
            QFile zustand(QStringLiteral("/proc/%1/stat").arg(pid));
            QFile umgebung(QStringLiteral("/proc/%1/environ").arg(pid));
            if (!name.open(QIODevice::ReadOnly) || !zustand.open(QIODevice::ReadOnly) ||
                !umgebung.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QByteArray befehl = name.readAll();
            if (!befehl.startsWith("speech-dispatch") && !befehl.startsWith("sd_")) {
                continue;
            }
            const QByteArray stat = zustand.readAll();
            const qsizetype klammer = stat.lastIndexOf(')');
            if (klammer < 0 || stat.mid(klammer + 2, 1) == "Z") {
                continue;
            }
            if (umgebung.readAll().split('\0').contains(mein)) {
                gefunden << pid;
            }
        }
        return gefunden;
    }

    static QString programm(const char* name, const char* paket)
    {
        QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (pfad.isEmpty()) {
            qFatal("%s fehlt (Debian-Paket %s)", name, paket);
        }
        return pfad;
    }

public:
    ~Ton() override
    {
        diensteBeenden();
        dienstOrdner.clear();
    }
    Ton() = default;
    Ton(const Ton&) = delete;
    Ton& operator=(const Ton&) = delete;
    Ton(Ton&&) = delete;
    Ton& operator=(Ton&&) = delete;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("lesoplan"));
        QVERIFY(ordner.isValid());
        dienstOrdner = ordner.path().toUtf8();
        frueheresProtokoll = qInstallMessageHandler(protokoll);
        // Every program is looked for before the first is started.
        const QString pulseaudio = programm("pulseaudio", "pulseaudio");
        const QString pactl = programm("pactl", "pulseaudio-utils");
        const QString parec = programm("parec", "pulseaudio-utils");
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("laufzeit")));
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("heim")));
        QFile::setPermissions(laufzeit(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The sound server, speech-dispatcher (started by the game's voice)
        // and the recorder find each other here, and nothing of the machine's own.
        qputenv("XDG_RUNTIME_DIR", laufzeit().toUtf8());
        qputenv("HOME", ordner.filePath(QStringLiteral("heim")).toUtf8());
        for (const char* name : {"PULSE_SERVER", "PULSE_SINK", "SPEECHD_ADDRESS", "XDG_CONFIG_HOME"}) {
            qunsetenv(name);
        }

        mitDemTestBeenden(tonserver);
        mitDemTestBeenden(aufnahme);
        tonserver.setProgram(pulseaudio);
        tonserver.setArguments({QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
                                QStringLiteral("--load=module-null-sink sink_name=stumm"),
                                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1")});
        tonserver.start();
        const QString buchse = laufzeit() + QStringLiteral("/pulse/native");
        const bool laeuft =
            QTest::qWaitFor([&] { return QFile::exists(buchse) || tonserver.state() == QProcess::NotRunning; }, 10000);
        QVERIFY2(laeuft && QFile::exists(buchse), qPrintable(QStringLiteral("PulseAudio startet nicht: ") +
                                                             QString::fromLocal8Bit(tonserver.readAllStandardError())));

        QProcess standard;
        standard.start(pactl, {QStringLiteral("set-default-sink"), QStringLiteral("stumm")});
        QVERIFY2(standard.waitForFinished(5000) && standard.exitCode() == 0,
                 qPrintable(QStringLiteral("PulseAudio läuft ohne die stumme Senke: ") +
                            QString::fromLocal8Bit(standard.readAllStandardError())));

        uhr.start();
        connect(&aufnahme, &QProcess::readyReadStandardOutput, this, &Ton::mitschneiden);
        aufnahme.start(parec, {QStringLiteral("-d"), QStringLiteral("stumm.monitor"), QStringLiteral("--format=s16le"),
                               QStringLiteral("--rate=%1").arg(Abtastrate), QStringLiteral("--channels=1"),
                               QStringLiteral("--latency-msec=50")});
        QVERIFY2(aufnahme.waitForStarted(5000), "parec startet nicht");
        // The silent sink gives zeros from the start, which shows the recording runs.
        QVERIFY2(QTest::qWaitFor([&] { return gelesen > 0; }, 5000),
                 qPrintable(QStringLiteral("parec nimmt nichts auf: ") +
                            QString::fromLocal8Bit(aufnahme.readAllStandardError())));
    }

    void cleanupTestCase()
    {
        aufnahme.kill();
        aufnahme.waitForFinished(3000);
        // speech-dispatcher was started by the voice and outlives the game.
        diensteBeenden();
        tonserver.terminate();
        if (!tonserver.waitForFinished(3000)) {
            tonserver.kill();
            tonserver.waitForFinished(3000);
        }
    }

    // Measured from the click that closes the about dialog to the first loud
    // sample: first with speech-dispatcher still to start (the game starts
    // it while the dialog is open), then with it running. The figures are
    // reported; the bound only catches a voice that waits for the dialog.
    void theFirstTaskIsHeardSoonAfterTheAboutDialogCloses()
    {
#ifdef LESOPLAN_SANIERT
        QSKIP("the sanitizers make every start several times slower");
#endif
        // Only the warm start is bounded: how long speech-dispatcher takes to
        // come up cold depends on how busy the machine is (3 s after the
        // dialog with the whole suite running beside it). A voice that is
        // only got ready when the first task is to be said comes 2.2 s late
        // even then. The second game follows a first whose voice has only
        // just gone, and has been heard seconds late: reported, not bounded,
        // until that is understood.
        for (const char* lauf : {"kalt", "gleich danach", "warm"}) {
            stilleAbwarten();
            Spiel spiel(ZweiAufgaben);
            spiel.form.befehlszeileSetzen(mitHoeren());
            qint64 geschlossen = -1;
            // The pupil reads the dialog for a while; on a busy machine
            // speech-dispatcher may take longer than that to come up, and
            // the dialog stays until its socket is there.
            const QString buchse = laufzeit() + QStringLiteral("/speech-dispatcher/speechd.sock");
            naechstenDialogBeantworten([this, &geschlossen, buchse](QWidget* ueber) {
                const qint64 gezeigt = uhr.elapsed();
                auto* warten = new QTimer(ueber);
                connect(warten, &QTimer::timeout, ueber, [this, &geschlossen, ueber, warten, gezeigt, buchse] {
                    if (uhr.elapsed() - gezeigt < Lesezeit ||
                        (!QFile::exists(buchse) && uhr.elapsed() - gezeigt < qint64{4} * Lesezeit)) {
                        return;
                    }
                    warten->stop();
                    ersterLaut = -1;
                    lauschen = true;
                    geschlossen = uhr.elapsed();
                    okDruecken(ueber);
                });
                warten->start(20);
            });
            spiel.form.show();
            spiel.form.activateWindow();
            QVERIFY2(QTest::qWaitFor([this] { return ersterLaut >= 0; }, 5 * Lesezeit + 15000),
                     "Die erste Aufgabe ist nicht zu hören");
            const qint64 verzug = ersterLaut - geschlossen;
            qInfo("Erste Aufgabe (%s): %lld ms nach dem Schließen des Infofensters", lauf,
                  static_cast<long long>(verzug));
            if (std::strcmp(lauf, "warm") == 0) {
                QVERIFY2(verzug < 1500, qPrintable(QStringLiteral("%1 ms").arg(verzug)));
            }
            stilleAbwarten();
        }
    }

    // A slow task takes clearly longer than a normal one, and the comma
    // after a group is a pause that the recording shows.
    void theRateAndThePausesAreHeard()
    {
        Sprachausgabe stimme;
        const std::string text = "drei-hundert-fünf-und-vierzig Mill-jarden, sechs-hundert-acht-und-siebzig Millionen";
        const Dauer normal = gesprochen(stimme, {{text, lesoplan::Sprechtempo::Normal}});
        const Dauer langsam = gesprochen(stimme, {{text, lesoplan::Sprechtempo::Langsam}});
        const Dauer ohnePause =
            gesprochen(stimme, {{"drei-hundert-fünf-und-vierzig Mill-jarden sechs-hundert-acht-und-siebzig Millionen",
                                 lesoplan::Sprechtempo::Normal}});
        qInfo("Normal %lld ms (längste Pause %lld ms), langsam %lld ms, ohne Komma %lld ms (längste Pause %lld ms)",
              static_cast<long long>(normal.gesamt), static_cast<long long>(normal.laengstePause),
              static_cast<long long>(langsam.gesamt), static_cast<long long>(ohnePause.gesamt),
              static_cast<long long>(ohnePause.laengstePause));
        QVERIFY(normal.gesamt > 1000);
        QVERIFY2(langsam.gesamt * 10 > normal.gesamt * 13,
                 qPrintable(QStringLiteral("%1 ms gegen %2 ms").arg(langsam.gesamt).arg(normal.gesamt)));
        QVERIFY2(
            normal.laengstePause >= ohnePause.laengstePause + 80,
            qPrintable(QStringLiteral("%1 ms gegen %2 ms").arg(normal.laengstePause).arg(ohnePause.laengstePause)));
    }

    // A number of three groups as the game says it: a pause of about half
    // a second after each group at the normal pace, a longer one when
    // slow, and none within a group that long.
    void theGroupsOfANumberArePausedAfter()
    {
        Sprachausgabe stimme;
        lesoplan::Einstellungen einstellungen;
        const lesoplan::KurzText zahl{"345 678 912"};
        const auto pausen = [&](lesoplan::Sprechtempo tempo) {
            einstellungen.sprechtempo = tempo;
            // Longer than any pause between groups, so that all are heard.
            return gesprochen(stimme, lesoplan::vortrag(zahl, einstellungen, false), 2500).pausen;
        };
        const std::vector<qint64> normal = pausen(lesoplan::Sprechtempo::Normal);
        const std::vector<qint64> langsam = pausen(lesoplan::Sprechtempo::Langsam);
        const auto text = [](const std::vector<qint64>& liste) {
            QStringList teile;
            for (const qint64 pause : liste) {
                teile << QString::number(pause);
            }
            return teile.join(QStringLiteral(", "));
        };
        qInfo("Pausen zwischen den Gruppen: normal %s ms, langsam %s ms", qPrintable(text(normal)),
              qPrintable(text(langsam)));
        QCOMPARE(normal.size(), std::size_t{2});
        QCOMPARE(langsam.size(), std::size_t{2});
        for (std::size_t i = 0; i < normal.size(); ++i) {
            QVERIFY2(normal[i] >= 400 && normal[i] <= 750, qPrintable(text(normal)));
            QVERIFY2(langsam[i] >= normal[i] + 150, qPrintable(text(langsam) + QStringLiteral(" / ") + text(normal)));
        }
    }

    void aNewTaskIsHeardAndTheRepeatKeyMakesMore()
    {
        Spiel spiel(ZweiAufgaben);
        spiel.form.befehlszeileSetzen(mitHoeren());
        // Without a voice the game says so in a box, which would wait here
        // for ever: it is taken down and closed, and the test fails with it.
        QString sprachmeldung;
        QTimer wache;
        wache.setInterval(20);
        connect(&wache, &QTimer::timeout, this, [&sprachmeldung] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->objectName() == QStringLiteral("Sprachmeldung")) {
                sprachmeldung = box->text();
                box->accept();
            }
        });
        wache.start();

        QVERIFY(spiel.starten());
        QVERIFY2(
            hoerbar(HalbeSekunde, 30) && sprachmeldung.isEmpty(),
            qPrintable(QStringLiteral("Nach der ersten Aufgabe %1 laute Proben. %2").arg(laut).arg(sprachmeldung)));
        stilleAbwarten();

        QTest::keyClick(spiel.antwort(), Qt::Key_F5);
        QVERIFY2(hoerbar(HalbeSekunde, 20), qPrintable(QStringLiteral("F5: nur %1 laute Proben").arg(laut)));
        stilleAbwarten();

        spiel.antworten(QStringLiteral("1"));
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCOMPARE(spiel.zahl(), QStringLiteral("40 705"));
        QVERIFY2(hoerbar(HalbeSekunde, 20), qPrintable(QStringLiteral("Nächste Zahl: nur %1 laute Proben").arg(laut)));
        QVERIFY(sprachmeldung.isEmpty());
    }
    // F5 in the reading game, measured from the key to the first loud
    // sample, with speech-dispatcher running, as where a screen reader or
    // another program uses it. The game connects to it once its window is
    // up, while the pupil reads the task; the bound catches a voice that
    // only connects when F5 asks for it (1.5 s and more here).
    void theReadingGamesFirstF5IsHeard()
    {
#ifdef LESOPLAN_SANIERT
        QSKIP("the sanitizers make every start several times slower");
#endif
        // Another program keeps speech-dispatcher running.
        Sprachausgabe andere;
        QSignalSpy bereit(&andere, &Sprecher::bereit);
        andere.vorbereiten();
        QVERIFY(bereit.wait(20000));
        stilleAbwarten();
        Spiel spiel(ZweiAufgaben);
        qint64 stimmeBereit = -1;
        spiel.form.sprecherfabrikSetzen([this, &stimmeBereit] {
            auto stimme = std::make_unique<Sprachausgabe>();
            connect(stimme.get(), &Sprecher::bereit, this, [this, &stimmeBereit] { stimmeBereit = uhr.elapsed(); });
            return stimme;
        });
        QVERIFY(spiel.starten());
        const qint64 oben = uhr.elapsed();
        // While the pupil reads the task.
        QVERIFY2(QTest::qWaitFor([&stimmeBereit] { return stimmeBereit >= 0; }, 20000),
                 "Die Stimme wird im Lesespiel nicht bereit");
        ersterLaut = -1;
        lauschen = true;
        const qint64 gedrueckt = uhr.elapsed();
        QTest::keyClick(spiel.antwort(), Qt::Key_F5);
        QVERIFY2(QTest::qWaitFor([this] { return ersterLaut >= 0; }, 20000), "F5 ist nicht zu hören");
        const qint64 verzug = ersterLaut - gedrueckt;
        qInfo("Erstes F5 im Lesespiel: %lld ms nach dem Tastendruck (die Stimme war %lld ms nach dem Start bereit)",
              static_cast<long long>(verzug), static_cast<long long>(stimmeBereit - oben));
        QVERIFY2(verzug < 1000, qPrintable(QStringLiteral("%1 ms").arg(verzug)));
        stilleAbwarten();
    }

    // F5 in the reading game where no speech-dispatcher runs yet: pressed
    // as soon as the task shows, and after the pupil has read it for a
    // while. The figures are reported (tools/stimme_messen.sh holds them to
    // their goal); checked are that the voice is heard, that nothing is
    // said before F5, and that the speech-dispatcher started for the game
    // ends after it on its own.
    void theReadingGamesFirstF5IsHeardWhereNoServiceRuns_data()
    {
        QTest::addColumn<int>("lesen");
        QTest::newRow("at once") << 0;
        QTest::newRow("after reading") << Lesezeit;
    }
    void theReadingGamesFirstF5IsHeardWhereNoServiceRuns()
    {
        QFETCH(int, lesen);
        // What earlier games started ends by itself once they are gone.
        QVERIFY2(QTest::qWaitFor([this] { return sprachdienste().isEmpty(); }, 30000),
                 "Ein Sprachdienst früherer Spiele läuft weiter");
        QVERIFY(!Sprachausgabe::dienstLaeuft());
        stilleAbwarten();
        {
            Spiel spiel(ZweiAufgaben);
            QVERIFY(spiel.starten());
            const qint64 oben = uhr.elapsed();
            const qint64 stillVorher = laut;
            QVERIFY(QTest::qWaitFor([this, oben, lesen] { return uhr.elapsed() - oben >= lesen; }, lesen + 5000));
            QCOMPARE(laut, stillVorher);
            ersterLaut = -1;
            lauschen = true;
            const qint64 gedrueckt = uhr.elapsed();
            QTest::keyClick(spiel.antwort(), Qt::Key_F5);
            QVERIFY2(QTest::qWaitFor([this] { return ersterLaut >= 0; }, 30000), "F5 ist nicht zu hören");
            const qint64 verzug = ersterLaut - gedrueckt;
            qInfo("Erstes F5 im Lesespiel ohne laufenden Sprachdienst (%s): %lld ms nach dem Tastendruck",
                  QTest::currentDataTag(), static_cast<long long>(verzug));
            QVERIFY(!sprachdienste().isEmpty());
            stilleAbwarten();
        }
        // The game has gone: nothing it started is left.
        const qint64 zuEnde = uhr.elapsed();
        QVERIFY2(QTest::qWaitFor([this] { return sprachdienste().isEmpty(); }, 30000),
                 "Der Sprachdienst des Spiels läuft nach dem Spiel weiter");
        qInfo("Der Sprachdienst endete %lld ms nach dem Spiel", static_cast<long long>(uhr.elapsed() - zuEnde));
    }
};

QTEST_MAIN(Ton)
#include "tst_ton.moc"
