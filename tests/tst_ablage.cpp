// Reading the settings file: any content is read and dropped; what cannot be
// read is reported.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Ablage.h"

class Ablage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner;

    QString datei(const QByteArray& inhalt)
    {
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) {
            qFatal("cannot write the test file");
        }
        f.write(inhalt);
        return pfad;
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
    void aMissingFileIsNoError() { QCOMPARE(fehlerBeim(ordner.filePath(QStringLiteral("ABLAGE.INI"))), QString()); }

    void readableContentIsNoError_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ini") << QByteArray("[Zufall]\nStellen=12\n");
        QTest::newRow("no final break") << QByteArray("a\nb");
        QTest::newRow("4095 bytes and a break") << QByteArray(4095, 'x') + "\nshort\n";
        QTest::newRow("4095 bytes at the end") << QByteArray(4095, 'x');
        QTest::newRow("crlf") << QByteArray(4094, 'x') + "\r\n";
        QTest::newRow("nul bytes") << QByteArray(100, '\0');
    }
    void readableContentIsNoError()
    {
        QFETCH(QByteArray, inhalt);
        QCOMPARE(fehlerBeim(datei(inhalt)), QString());
    }

    void aLineOf4096BytesOrMoreIsTooLong_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("4096 at the end") << QByteArray(4096, 'x');
        QTest::newRow("4096 and a break") << QByteArray(4096, 'x') + "\n";
        QTest::newRow("after short lines") << QByteArray("a\nb\n") + QByteArray(10000, 'y');
    }
    void aLineOf4096BytesOrMoreIsTooLong()
    {
        QFETCH(QByteArray, inhalt);
        QCOMPARE(fehlerBeim(datei(inhalt)), QStringLiteral("Zeile zu lang"));
    }

    void somethingThatCannotBeOpenedIsNamedWithItsPath()
    {
        const QString pfad = ordner.filePath(QStringLiteral("ABLAGE.INI"));
        QFile::remove(pfad);
        QVERIFY(QDir().mkpath(pfad));
        QCOMPARE(fehlerBeim(pfad), QStringLiteral("Kann Datei %1 nicht öffnen").arg(QDir::toNativeSeparators(pfad)));
        QDir(pfad).removeRecursively();
    }

    void aLargeFileIsReadThrough()
    {
        QByteArray zeilen;
        for (int i = 0; i < 200000; ++i) {
            zeilen += "Schluessel" + QByteArray::number(i) + "=Wert\n";
        }
        QCOMPARE(fehlerBeim(datei(zeilen)), QString());
    }
};

QTEST_GUILESS_MAIN(Ablage)
#include "tst_ablage.moc"
