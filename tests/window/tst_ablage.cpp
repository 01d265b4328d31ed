// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the settings file: any content is read and dropped; what cannot be
// read, or is too large to be a settings file, is reported.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "Ablage.h"
#include "FensterHilfen.h"

namespace {
// The user id of nobody on Debian.
constexpr uid_t Niemand = 65534;

// A settings file that is there but cannot be read.
class Dateifehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the settings file at `pfad`, if there is one, and drops what it
// says. Throws Dateifehler when the file cannot be opened or read, is larger
// than lesoplan::GroessteAblage.
void ablageDurchlesen(const QString& pfad)
{
    const lesoplan::Ablage ablage = lesoplan::ablageLesen({QFile::encodeName(pfad).toStdString()});
    if (!ablage.dateifehler.empty()) {
        throw Dateifehler(ablage.dateifehler);
    }
}
} // namespace

class Ablage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner;

    QString datei(const QByteArray& inhalt)
    {
        QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) {
            qFatal("cannot write the test file");
        }
        f.write(inhalt);
        return pfad;
    }

    static QString zuGrossMeldung(const QString& pfad)
    {
        return QStringLiteral("Datei %1 ist zu groß").arg(QDir::toNativeSeparators(pfad));
    }

    static QString fehlerBeim(const QString& pfad)
    {
        try {
            ablageDurchlesen(pfad);
        } catch (const Dateifehler& fehler) {
            return QString::fromStdString(fehler.what());
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        QFile::remove(pfad);
        QFile::remove(ordner.filePath(QStringLiteral("ANDERE.INI")));
        QDir(pfad).removeRecursively();
    }
    void aMissingFileIsNoError() { QCOMPARE(fehlerBeim(ordner.filePath(QStringLiteral("ABLAGE.INI"))), QString()); }

    void readableContentIsNoError_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ini") << QByteArray("[Zufall]\nStellen=12\n");
        QTest::newRow("no final break") << QByteArray("a\nb");
        QTest::newRow("4095 bytes and a break") << QByteArray(4095, 'x') + "\nshort\n";
        QTest::newRow("4095 bytes at the end") << QByteArray(4095, 'x');
        QTest::newRow("crlf") << QByteArray(4094, 'x') + "\r\n";
        QTest::newRow("nul bytes") << QByteArray(100, '\0');
        // clang-format on
    }
    void readableContentIsNoError()
    {
        QFETCH(QByteArray, inhalt);
        QCOMPARE(fehlerBeim(datei(inhalt)), QString());
    }

    void aLineOf4096BytesOrMoreIsTooLong_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("4096 at the end") << QByteArray(4096, 'x');
        QTest::newRow("4096 and a break") << QByteArray(4096, 'x') + "\n";
        QTest::newRow("after short lines") << QByteArray("a\nb\n") + QByteArray(10000, 'y');
        QTest::newRow("binary without a break") << QByteArray(8192, '\xff');
        // clang-format on
    }
    // Such a line is reported and left out on its own; the file as a whole
    // is still read.
    void aLineOf4096BytesOrMoreIsTooLong()
    {
        QFETCH(QByteArray, inhalt);
        QCOMPARE(fehlerBeim(datei(inhalt)), QString());
        const lesoplan::Ablage ablage =
            lesoplan::ablageLesen({QFile::encodeName(ordner.filePath(QStringLiteral("ABLAGE.INI"))).toStdString()});
        QVERIFY2(ablage.inhaltsfehler.find("ist länger als 4095 Bytes und wird übergangen") != std::string::npos,
                 ablage.inhaltsfehler.c_str());
    }

    // Anything of that name that is not a plain file with an end, and a file
    // without read permission, is reported as not openable, at once.
    void somethingThatCannotBeOpenedIsNamedWithItsPath_data()
    {
        // clang-format off
        QTest::addColumn<QString>("art");
        QTest::newRow("directory") << "directory";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to an endless device") << "device";
        QTest::newRow("no read permission") << "unreadable";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("link to itself") << "loop";
        QTest::newRow("loop of two links") << "loop of two";
        // clang-format on
    }
    void somethingThatCannotBeOpenedIsNamedWithItsPath()
    {
        QFETCH(QString, art);
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        const QByteArray lokal = QFile::encodeName(pfad);
        if (art == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(pfad));
        } else if (art == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(lokal.constData(), 0600), 0);
        } else if (art == QLatin1String("device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        } else if (art == QLatin1String("dangling")) {
            QCOMPARE(symlink("nirgends.ini", lokal.constData()), 0);
        } else if (art == QLatin1String("loop")) {
            QCOMPARE(symlink("ABLAGE.INI", lokal.constData()), 0);
        } else if (art == QLatin1String("loop of two")) {
            QCOMPARE(symlink("ANDERE.INI", lokal.constData()), 0);
            QCOMPARE(
                symlink("ABLAGE.INI", QFile::encodeName(ordner.filePath(QStringLiteral("ANDERE.INI"))).constData()), 0);
        } else {
            datei("[Zufall]\n");
            QVERIFY(QFile::setPermissions(pfad, QFileDevice::WriteOwner));
        }
        // Root reads every file, so as root the file is read as nobody,
        // who may look into the folder but not into the file.
        const bool alsRoot = art == QLatin1String("unreadable") && geteuid() == 0;
        if (alsRoot) {
            QCOMPARE(chmod(QFile::encodeName(ordner.path()).constData(), 0711), 0);
            QCOMPARE(seteuid(Niemand), 0);
        }
        const QString fehler = fehlerBeim(pfad);
        if (alsRoot) {
            QCOMPARE(seteuid(0), 0);
        }
        QCOMPARE(fehler, QStringLiteral("Kann Datei %1 nicht öffnen").arg(QDir::toNativeSeparators(pfad)));
    }

    // The size is what decides, so the limit holds to the byte.
    void filesUpToOneMebibyteAreReadAndLargerOnesAreTooLarge_data()
    {
        // clang-format off
        QTest::addColumn<qint64>("groesse");
        QTest::addColumn<bool>("zuGross");
        QTest::newRow("1 MiB less one byte") << (qint64{1} << 20) - 1 << false;
        QTest::newRow("exactly 1 MiB") << (qint64{1} << 20) << false;
        QTest::newRow("1 MiB and one byte") << (qint64{1} << 20) + 1 << true;
        QTest::newRow("4 MiB") << (qint64{4} << 20) << true;
        // clang-format on
    }
    void filesUpToOneMebibyteAreReadAndLargerOnesAreTooLarge()
    {
        QFETCH(qint64, groesse);
        QFETCH(bool, zuGross);
        const QByteArray zeile = "Schluessel=Wert\n";
        QByteArray inhalt = zeile.repeated(static_cast<qsizetype>(groesse / zeile.size()));
        inhalt += QByteArray(static_cast<qsizetype>(groesse - inhalt.size()), '#');
        const QString pfad = datei(inhalt);
        QCOMPARE(QFileInfo(pfad).size(), groesse);
        QCOMPARE(fehlerBeim(pfad), zuGross ? zuGrossMeldung(pfad) : QString());
    }

    // A quarter gigabyte of good lines is refused as it is, without the
    // memory growing with it.
    void aHugeFileIsTooLargeAndLeavesTheMemoryAlone()
    {
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray block = (QByteArray(4095, 'x') + '\n').repeated(16);
            for (qint64 geschrieben = 0; geschrieben < qint64{256} << 20; geschrieben += block.size()) {
                QCOMPARE(f.write(block), block.size());
            }
        }
        const long vorher = hoechsterSpeicher();
        QCOMPARE(fehlerBeim(pfad), zuGrossMeldung(pfad));
        QVERIFY2(hoechsterSpeicher() - vorher < 8L * 1024, "reading grew the memory by 8 MiB or more");
        QFile::remove(pfad);
    }

    // A sparse gigabyte of zero bytes would be one line too long, had a byte
    // of it been read: the size is checked first.
    void aSparseGigabyteIsTooLargeBeforeItIsRead()
    {
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64{1} << 30));
        }
        QCOMPARE(fehlerBeim(pfad), zuGrossMeldung(pfad));
        QFile::remove(pfad);
    }

    void aLinkToAReadableFileIsRead()
    {
        const QString ziel = ordner.filePath(QStringLiteral("schule.ini"));
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Aufgaben]\nStellen=3-5\n");
        f.close();
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        QVERIFY(QFile::link(ziel, pfad));
        QCOMPARE(fehlerBeim(pfad), QString());
        QFile::remove(ziel);
    }

    // What the window shows at its start: the settings of the first file
    // found and each error box's text, to which the box adds the full stop.
    void theStartGetsTheFirstFilesSettingsAndTheBoxTexts_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("von");
        QTest::addColumn<bool>("duden");
        QTest::addColumn<QString>("box");
        QTest::newRow("no file") << QByteArray() << 0 << false << QString();
        QTest::newRow("good keys") << QByteArray("[Aufgaben]\nStellen=3-5\nSchreibweise=Duden\n")
            << 3 << true << QString();
        QTest::newRow("a bad line and a good one")
            << QByteArray("; Einstellungen der 4b\n[Aufgaben]\nStellen=1-40\nSchreibweise=duden\n")
            << 0 << true
            << QStringLiteral("%1, Zeile 3: „Stellen=1-40“ – erlaubt sind 1 bis 18 Stellen, zum Beispiel „Stellen=3-6“.");
        QTest::newRow("too large") << QByteArray("[Aufgaben]\nStellen=3-5\n") + QByteArray(1 << 20, '\n')
            << 0 << false << QStringLiteral("Datei %1 ist zu groß.");
        // clang-format on
    }
    void theStartGetsTheFirstFilesSettingsAndTheBoxTexts()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, von);
        QFETCH(bool, duden);
        QFETCH(QString, box);
        const QString programm = ordner.filePath(QStringLiteral("bin"));
        const QString konfiguration = ordner.filePath(QStringLiteral("konfiguration"));
        const QString pfad = konfiguration + QStringLiteral("/lesoplan/ABLAGE.INI");
        QVERIFY(QDir().mkpath(programm));
        QVERIFY(QDir().mkpath(konfiguration + QStringLiteral("/lesoplan")));
        QFile::remove(pfad);
        if (!inhalt.isNull()) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        lesoplan::Umgebung umgebung;
        umgebung.xdgConfigHome = QFile::encodeName(konfiguration).toStdString();
        umgebung.xdgConfigDirs = QFile::encodeName(ordner.filePath(QStringLiteral("nirgends"))).toStdString();

        const AblageBeimStart start = ablageBeimStartLesen(programm, umgebung);

        QCOMPARE(start.einstellungen.stellen.has_value(), von != 0);
        if (von != 0) {
            QCOMPARE(start.einstellungen.stellen->von, von);
        }
        QCOMPARE(start.einstellungen.schreibweise == lesoplan::Wortschreibung::Duden, duden);
        QStringList boxen;
        for (const QString& meldung : start.meldungen) {
            boxen << meldung + QLatin1Char('.');
        }
        QCOMPARE(boxen, box.isEmpty() ? QStringList() : QStringList{box.arg(pfad)});
        QFile::remove(pfad);
    }
};

QTEST_GUILESS_MAIN(Ablage)
#include "tst_ablage.moc"
