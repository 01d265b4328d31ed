// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record as the game writes it: a line for each judged answer, on the
// disk at once, and nothing at all without a teacher's setting.

#include <QDirIterator>
#include <QInputDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

#include "Befehlszeile.h"
#include "Protokollhilfen.h"
#include "Protokollname.h"
#include "Protokollort.h"
#include "Protokollzeile.h"
#include "SpielImFenster.h"

namespace {

Befehlszeile mitProtokoll(const QString& ordner)
{
    const Befehlszeilenergebnis gelesen =
        befehlszeileLesen({QStringLiteral("lesoplan"), QStringLiteral("--protokoll"), ordner});
    return gelesen.befehlszeile;
}

QString ziffern(const Spiel& spiel)
{
    return spiel.zahl().remove(QLatin1Char(' '));
}

// The child of the killed-game test: plays `antworten` wrong answers and
// dies as a pulled plug would leave it, without any chance to tidy up.
// With `stoerung` «grenze» under a file size limit of 1000 bytes (ulimit
// -f), with «ausfall» the folder is removed after the second answer.
int spielenBisZumTod(int antworten, const QString& ordner, const QString& stoerung)
{
    fenstertestVorbereiten();
    if (stoerung == QStringLiteral("grenze")) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit grenze{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
    }
    Spiel spiel(Spiel::Startwert{11});
    spiel.form.befehlszeileSetzen(mitProtokoll(ordner));
    if (!spiel.starten()) {
        return 3;
    }
    for (int i = 0; i < antworten; ++i) {
        if (i == 2 && stoerung == QStringLiteral("ausfall")) {
            QDir(ordner).removeRecursively();
        }
        spiel.antwort()->setText(QStringLiteral("9"));
        spiel.form.BuOkClick();
    }
    ::kill(::getpid(), SIGKILL);
    return 4;
}

} // namespace

class Protokolltest : public QObject {
    Q_OBJECT

    QTemporaryDir heim;

private Q_SLOTS:
    void initTestCase()
    {
        fenstertestVorbereiten();
        QVERIFY(heim.isValid());
        // What the game may write on its own goes here, never to the real home.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const QString ordner = heim.path() + QLatin1Char('/') + QString::fromLatin1(name);
            QVERIFY(QDir().mkpath(ordner));
            qputenv(name, QFile::encodeName(ordner));
        }
    }
    void cleanup() { ablageEntfernen(); }

    void eachJudgedAnswerIsALineOfTheRecord()
    {
        QTemporaryDir klasse;
        {
            Spiel spiel(Spiel::Startwert{5});
            spiel.form.befehlszeileSetzen(mitProtokoll(klasse.path()));
            QVERIFY(spiel.starten());
            const QString erste = ziffern(spiel);
            const QString zweiteFalsch = QStringLiteral("zwei\nZeilen");
            for (const QString& falsch : {QStringLiteral("1;2"), QStringLiteral("\"drei\""), QStringLiteral("=1+1")}) {
                spiel.antwort()->setText(falsch);
                spiel.form.BuOkClick();
            }
            QTest::mouseClick(spiel.zeigen(), Qt::LeftButton);
            spiel.antwort()->setText(zweiteFalsch);
            spiel.form.BuOkClick();
            spiel.antworten(erste);
            QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
            spiel.antworten(ziffern(spiel));
            QVERIFY(spiel.form.close());
        }
        const lesoplan::GelesenesProtokoll gelesen = einzigesProtokoll(klasse.path());
        QVERIFY2(gelesen.fehler.empty(), gelesen.fehler.c_str());
        const auto& e = gelesen.eintraege;
        QCOMPARE(e.size(), std::size_t{6});
        const std::vector<std::string> antworten = {"1;2", "\"drei\"", "=1+1", "zwei\nZeilen"};
        // Words where digits are asked for are told as such.
        const std::vector<std::string> arten = {"andere Zahl", "Buchstaben statt Ziffern", "andere Zahl",
                                                "Buchstaben statt Ziffern"};
        for (std::size_t i = 0; i < antworten.size(); ++i) {
            QCOMPARE(e[i].antwort, antworten[i]);
            QVERIFY(!e[i].richtig);
            QCOMPARE(e[i].fehlerart, arten[i]);
            QCOMPARE(e[i].versuch, static_cast<int>(i) + 1);
            QCOMPARE(e[i].loesungGezeigt, i == 3);
        }
        QVERIFY(e[4].richtig && e[4].fehlerart.empty() && e[4].loesungGezeigt && e[4].versuch == 5);
        QVERIFY(e[5].richtig && !e[5].loesungGezeigt && e[5].versuch == 1);
        QVERIFY(e[5].aufgabe != e[4].aufgabe);
        for (const auto& eintrag : e) {
            QCOMPARE(eintrag.name, lesoplan::anmeldename());
            QCOMPARE(eintrag.uebung, std::string("lesen"));
            QCOMPARE(eintrag.schreibweise, std::string("Lesoplan"));
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                         .match(QString::fromStdString(eintrag.zeit))
                         .hasMatch(),
                     eintrag.zeit.c_str());
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3}( \\d{3})*$"))
                         .match(QString::fromStdString(eintrag.aufgabe))
                         .hasMatch(),
                     eintrag.aufgabe.c_str());
        }
        const QString datei = dateienIn(klasse.path()).front();
        QVERIFY2(QRegularExpression(QStringLiteral("/%1_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.csv$")
                                        .arg(QRegularExpression::escape(QString::fromStdString(
                                            lesoplan::dateinameSicher(lesoplan::anmeldename())))))
                     .match(datei)
                     .hasMatch(),
                 qPrintable(datei));
        // No spreadsheet runs the answer as a formula.
        QVERIFY(inhalt(datei).find(";'=1+1;falsch;") != std::string::npos);
        QVERIFY((QFileInfo(datei).permissions() & QFileDevice::WriteOther) == 0);
    }

    void withoutTheSettingNothingIsWritten()
    {
        const QStringList vorher = dateienIn(heim.path());
        const QStringList nebenan = dateienIn(QCoreApplication::applicationDirPath());
        {
            Spiel spiel(Spiel::Startwert{5});
            QVERIFY(spiel.starten());
            spiel.antworten(QStringLiteral("12"));
            spiel.antworten(ziffern(spiel));
            QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
            spiel.antworten(QStringLiteral("=1"));
            QVERIFY(spiel.form.close());
        }
        QCOMPARE(dateienIn(heim.path()), vorher);
        QCOMPARE(dateienIn(QCoreApplication::applicationDirPath()), nebenan);
    }

    void thePupilTypesHisNameOnASharedPC()
    {
        QTemporaryDir klasse;
        QFile ablage(ablagePfad());
        QVERIFY(ablage.open(QIODevice::WriteOnly));
        ablage.write(("[Protokoll]\nOrdner=" + klasse.path().toUtf8() + "\nName=fragen\n"));
        ablage.close();
        {
            Spiel spiel(Spiel::Startwert{5});
            QString titel;
            naechstenDialogBeantworten([&titel](QWidget* ueber) {
                okDruecken(ueber);
                naechstenDialogBeantworten([&titel](QWidget* dialog) {
                    auto* frage = qobject_cast<QInputDialog*>(dialog);
                    QVERIFY(frage != nullptr);
                    titel = frage->labelText();
                    frage->setTextValue(QStringLiteral(" Anna  Lena/3a "));
                    frage->accept();
                });
            });
            spiel.form.show();
            spiel.form.activateWindow();
            QVERIFY(QTest::qWaitFor([&] { return !spiel.form.zahl().leer(); }));
            QCOMPARE(titel, QStringLiteral("Wie heißt du?"));
            spiel.antworten(ziffern(spiel));
            QVERIFY(spiel.form.close());
        }
        const QStringList dateien = dateienIn(klasse.path());
        QCOMPARE(dateien.size(), 1);
        QVERIFY2(QFileInfo(dateien.front()).fileName().startsWith(QStringLiteral("Anna_Lena_3a_20")),
                 qPrintable(dateien.front()));
        const lesoplan::GelesenesProtokoll gelesen = einzigesProtokoll(klasse.path());
        QCOMPARE(gelesen.eintraege.size(), std::size_t{1});
        QCOMPARE(gelesen.eintraege.front().name, std::string("Anna Lena/3a"));
    }

    void aMissingFolderIsNamedAndTheGameGoesOn()
    {
        QTemporaryDir wurzel;
        const QString fehlt = wurzel.path() + QStringLiteral("/Klasse 3a");
        const QStringList vorher = dateienIn(heim.path());
        Spiel spiel(Spiel::Startwert{5});
        spiel.form.befehlszeileSetzen(mitProtokoll(fehlt));
        const Fehlerbox box = spiel.startenMitFehler();
        QVERIFY2(box.text.contains(QStringLiteral("„%1“").arg(fehlt)), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("ohne Protokoll weiter")), qPrintable(box.text));
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
        spiel.antworten(ziffern(spiel));
        QCOMPARE(spiel.form.anzahlRichtig(), 1);
        QVERIFY(spiel.form.close());
        QCOMPARE(dateienIn(wurzel.path()), QStringList());
        QCOMPARE(dateienIn(heim.path()), vorher);
    }

    void aFolderThatVanishesSendsTheRecordToTheDataFolder()
    {
        QTemporaryDir wurzel;
        const QString klasse = wurzel.path() + QStringLiteral("/server");
        QVERIFY(QDir().mkpath(klasse));
        const QString ersatz = heim.path() + QStringLiteral("/XDG_DATA_HOME/lesoplan/Protokolle");
        Fehlerbox box;
        {
            Spiel spiel(Spiel::Startwert{5});
            spiel.form.befehlszeileSetzen(mitProtokoll(klasse));
            QVERIFY(spiel.starten());
            spiel.antworten(QStringLiteral("1"));
            QVERIFY(QDir(klasse).removeRecursively());
            spiel.antworten(QStringLiteral("2"));
            naechstenDialogBeantworten([&box](QWidget* dialog) { fehlerboxBeantworten(dialog, box); });
            QVERIFY(spiel.form.close());
        }
        QVERIFY2(box.text.contains(QStringLiteral("„%1“").arg(klasse)), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("„%1/").arg(ersatz)), qPrintable(box.text));
        const lesoplan::GelesenesProtokoll gelesen = einzigesProtokoll(ersatz);
        QCOMPARE(gelesen.eintraege.size(), std::size_t{2});
        QCOMPARE(gelesen.eintraege[1].antwort, std::string("2"));
        QVERIFY(QDir(ersatz).removeRecursively());
    }

    void aKilledGameKeepsEveryJudgedAnswer()
    {
        for (const int antworten : {1, 4}) {
            QTemporaryDir klasse;
            QProcess kind;
            kind.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--bis-zum-tod"), QString::number(antworten), klasse.path()});
            QVERIFY(kind.waitForFinished(60000));
            QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
            const QStringList dateien = dateienIn(klasse.path());
            QCOMPARE(dateien.size(), 1);
            const std::string text = inhalt(dateien.front());
            QVERIFY(text.ends_with("\r\n"));
            const lesoplan::GelesenesProtokoll gelesen = lesoplan::protokollLesen(text);
            QCOMPARE(gelesen.eintraege.size(), static_cast<std::size_t>(antworten));
            QCOMPARE(gelesen.schadhafteZeilen, std::size_t{0});
            QCOMPARE(gelesen.eintraege.back().versuch, antworten);
        }
    }

    // A file size limit or a folder gone mid-session, then the game is
    // killed: every answer is on the disk, in the folder or in the data
    // folder, none twice, and the game did not die of the limit.
    void aKilledGameKeepsEveryAnswerThroughAFileSizeLimitOrAnOutage()
    {
        const QString ersatz = heim.path() + QStringLiteral("/XDG_DATA_HOME/lesoplan/Protokolle");
        for (const QString& stoerung : {QStringLiteral("grenze"), QStringLiteral("ausfall")}) {
            QTemporaryDir wurzel;
            const QString klasse = wurzel.path() + QStringLiteral("/server");
            QVERIFY(QDir().mkpath(klasse));
            constexpr int Antworten = 15;
            QProcess kind;
            kind.setProcessChannelMode(QProcess::ForwardedOutputChannel);
            kind.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--bis-zum-tod"), QString::number(Antworten), klasse, stoerung});
            QVERIFY(kind.waitForFinished(60000));
            QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
            QCOMPARE(kind.exitCode(), SIGKILL);
            std::vector<int> versuche;
            for (const QString& ordner : {klasse, ersatz}) {
                for (const QString& datei : dateienIn(ordner)) {
                    const lesoplan::GelesenesProtokoll gelesen = lesoplan::protokollLesen(inhalt(datei));
                    QCOMPARE(gelesen.schadhafteZeilen, std::size_t{0});
                    QVERIFY(!gelesen.abgerissen);
                    for (const lesoplan::Protokolleintrag& eintrag : gelesen.eintraege) {
                        versuche.push_back(eintrag.versuch);
                    }
                }
            }
            std::sort(versuche.begin(), versuche.end());
            std::vector<int> alle(Antworten);
            std::iota(alle.begin(), alle.end(), 1);
            QCOMPARE(versuche, alle);
            QVERIFY(!QDir(ersatz).exists() || QDir(ersatz).removeRecursively());
        }
    }
};

int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "--bis-zum-tod") {
        return spielenBisZumTod(std::atoi(argv[2]), QString::fromLocal8Bit(argv[3]),
                                argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString());
    }
    Protokolltest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_protokoll.moc"
