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

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FensterHilfen.h"
#include "SpielImFenster.h"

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

// The folder whose services must end with the test, however it ends.
QByteArray dienstOrdner; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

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
// what it started is ended first.
QtMessageHandler frueheresProtokoll = nullptr; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void protokoll(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtFatalMsg) {
        diensteBeenden();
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

    [[nodiscard]] QString laufzeit() const { return ordner.filePath(QStringLiteral("laufzeit")); }

    void mitschneiden()
    {
        const QByteArray neu = aufnahme.readAllStandardOutput();
        gelesen += neu.size();
        rest += neu;
        const qsizetype paare = rest.size() / 2;
        for (qsizetype i = 0; i < paare; ++i) {
            std::int16_t probe = 0;
            std::memcpy(&probe, rest.constData() + 2 * i, sizeof probe);
            laut += (probe > Schwelle || probe < -Schwelle) ? 1 : 0;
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

    // Waits until the voice has finished: nothing loud for a moment.
    void stilleAbwarten() const
    {
        QElapsedTimer uhr;
        uhr.start();
        qint64 zuletzt = -1;
        while (uhr.elapsed() < 15000) {
            zuletzt = laut;
            QTest::qWait(600);
            if (laut == zuletzt) {
                return;
            }
        }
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
        standard.start(pactl,
                       {QStringLiteral("set-default-sink"), QStringLiteral("stumm")});
        QVERIFY2(standard.waitForFinished(5000) && standard.exitCode() == 0,
                 qPrintable(QStringLiteral("PulseAudio läuft ohne die stumme Senke: ") +
                            QString::fromLocal8Bit(standard.readAllStandardError())));

        connect(&aufnahme, &QProcess::readyReadStandardOutput, this, &Ton::mitschneiden);
        aufnahme.start(parec,
                       {QStringLiteral("-d"), QStringLiteral("stumm.monitor"), QStringLiteral("--format=s16le"),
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
};

QTEST_MAIN(Ton)
#include "tst_ton.moc"
