// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the settings file: any content is read and dropped; what cannot be
// read is reported.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "Ablage.h"
#include "FensterHilfen.h"

namespace {
// The user id of nobody on Debian.
constexpr uid_t Niemand = 65534;
} // namespace

class Ablage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner;

    // WriteOnly truncates an older file. The buffered bytes are written out at the latest when f
    // is destroyed on return, so callers can read the path at once.
    QString datei(const QByteArray& inhalt)
    {
        QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) {
            // QVERIFY cannot stand here, as it returns without a value and this function returns a
            // path.
            qFatal("cannot write the test file");
        }
        f.write(inhalt);
        return pfad;
    }

    // Catches just Dateifehler; another exception passes on to the caller. fromStdString reads the
    // message as UTF-8, which the ß and ö in the compared texts depend on.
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
        // 4095 bytes is the longest line accepted, and the break does not count: with it the line
        // takes 4096 bytes.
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
    void aLineOf4096BytesOrMoreIsTooLong()
    {
        QFETCH(QByteArray, inhalt);
        QCOMPARE(fehlerBeim(datei(inhalt)), QStringLiteral("Zeile zu lang"));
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

    void aLargeFileIsReadThrough()
    {
        QByteArray zeilen;
        for (int i = 0; i < 200000; ++i) {
            zeilen += "Schluessel" + QByteArray::number(i) + "=Wert\n";
        }
        QCOMPARE(fehlerBeim(datei(zeilen)), QString());
    }

    // 256 MiB of lines just short enough are read to the end without the
    // memory growing with them.
    void aHugeFileIsReadThroughInFlatMemory()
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
        QCOMPARE(fehlerBeim(pfad), QString());
        QVERIFY2(hoechsterSpeicher() - vorher < 8L * 1024, "reading grew the memory by 8 MiB or more");
        QFile::remove(pfad);
    }

    // A sparse gigabyte of zero bytes is one endless line: reported after
    // its first 4 KiB, not read through.
    void aSparseGigabyteIsTooLongAtOnce()
    {
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64{1} << 30));
        }
        QCOMPARE(fehlerBeim(pfad), QStringLiteral("Zeile zu lang"));
        QFile::remove(pfad);
    }
};

// Creates a QCoreApplication without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(Ablage)
#include "tst_ablage.moc"
