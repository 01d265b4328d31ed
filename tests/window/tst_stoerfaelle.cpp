// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under what a pupil or a machine may throw at it: huge or odd
// settings files, pasted floods and control characters, bursts of clicks and
// keys while a task is being drawn, closing the window in the middle of it.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "FensterHilfen.h"
#include "SpielImFenster.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

namespace {

QString worteVon(const lesoplan::KurzText& zahl)
{
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(zahl, zeilen);
    QStringList text;
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        text << QString::fromStdString(zeile.alsUtf8());
    }
    return text.join(QLatin1Char('\n'));
}

// Whatever happened, the window shows one whole task: a number as the game
// writes it, its words in the memo, and scores that match the counters.
void stimmigPruefen(Spiel& spiel)
{
    const lesoplan::KurzText zahl = spiel.form.zahl();
    const std::size_t stellen = lesoplan::NurZiffern(zahl).laenge();
    QVERIFY2(stellen >= 2 && stellen <= 12, qPrintable(spiel.zahl()));
    QCOMPARE(lesoplan::Gliedern(zahl, ' '), zahl);
    QCOMPARE(spiel.memo(), worteVon(zahl));
    if (spiel.form.anzahlRichtig() + spiel.form.anzahlFalsch() > 0) {
        QCOMPARE(spiel.text("LaRichtig"), QStringLiteral("richtig : %1").arg(spiel.form.anzahlRichtig()));
        QCOMPARE(spiel.text("LaFalsch"), QStringLiteral("falsch : %1").arg(spiel.form.anzahlFalsch()));
    }
}

void einfuegen(QLineEdit* feld, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    feld->setFocus();
    QTest::keySequence(feld, QKeySequence::Paste);
}

} // namespace

class Stoerfaelle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("lesoplan")); }
    // Also before each test: a pipe left by a run that was killed would
    // block the next test that writes a settings file.
    void init() { ablageEntfernen(); }
    void cleanup() { ablageEntfernen(); }

    // A quarter gigabyte of settings is no settings file: it is reported
    // unread, the memory does not grow with it, and the game starts as usual.
    void aHugeSettingsFileIsReportedAndLeavesTheStartAndTheMemoryAlone()
    {
        {
            QFile datei(ablagePfad());
            QVERIFY(datei.open(QIODevice::WriteOnly));
            const QByteArray block = (QByteArray("Schluessel=") + QByteArray(80, 'w') + '\n').repeated(700);
            for (qint64 geschrieben = 0; geschrieben < qint64{256} << 20; geschrieben += block.size()) {
                QCOMPARE(datei.write(block), block.size());
            }
        }
        Spiel spiel;
        const long vorher = hoechsterSpeicher();
        const Fehlerbox gesehen = spiel.startenMitFehler();
        QVERIFY2(hoechsterSpeicher() - vorher < 16L * 1024, "the start grew the memory by 16 MiB or more");
        QCOMPARE(gesehen.text, QStringLiteral("Datei %1 ist zu groß.").arg(QDir::toNativeSeparators(ablagePfad())));
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
        QCOMPARE(spiel.memo(), QStringLiteral("zwölf Millionen dreihundertfünf"));
    }

    // A pipe of that name would block the start if it were opened; it is
    // reported instead, and the game starts.
    void aPipeAsSettingsFileIsReportedAndTheGameStarts()
    {
        QCOMPARE(mkfifo(QFile::encodeName(ablagePfad()).constData(), 0600), 0);
        Spiel spiel;
        const Fehlerbox gesehen = spiel.startenMitFehler();
        QVERIFY(!spiel.form.zahl().leer());
        QCOMPARE(gesehen.text,
                 QStringLiteral("Kann Datei %1 nicht öffnen.").arg(QDir::toNativeSeparators(ablagePfad())));
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
    }

    // A broken link of that name is a file the teacher meant but that cannot
    // be read: reported, not passed over, and the game starts.
    void aBrokenLinkAsSettingsFileIsReportedAndTheGameStarts_data()
    {
        QTest::addColumn<QByteArray>("ziel");
        QTest::newRow("dangling") << QByteArray("nirgends.ini");
        QTest::newRow("to itself") << QByteArray("ABLAGE.INI");
    }
    void aBrokenLinkAsSettingsFileIsReportedAndTheGameStarts()
    {
        QFETCH(QByteArray, ziel);
        QCOMPARE(symlink(ziel.constData(), QFile::encodeName(ablagePfad()).constData()), 0);
        Spiel spiel;
        const Fehlerbox gesehen = spiel.startenMitFehler();
        QCOMPARE(gesehen.text,
                 QStringLiteral("Kann Datei %1 nicht öffnen.").arg(QDir::toNativeSeparators(ablagePfad())));
        QCOMPARE(spiel.zahl(), QStringLiteral("12 000 305"));
    }

    // A pasted text is cut to the field's 60 characters, and only their
    // digits count; control characters are no digits.
    void pastedAnswersAreCutTo60CharactersAndCountByTheirDigits_data()
    {
        // clang-format off
        QTest::addColumn<QString>("eingefuegt");
        QTest::addColumn<bool>("richtig");
        const QString zahl = QStringLiteral("12 000 305");
        QTest::newRow("10,000 digits") << QString(10000, QLatin1Char('7')) << false;
        QTest::newRow("the number, then 10,000 digits past the 60th character")
            << zahl + QString(50, QLatin1Char(' ')) + QString(10000, QLatin1Char('9')) << true;
        QTest::newRow("a digit more as the 60th character")
            << zahl + QString(49, QLatin1Char(' ')) + QLatin1Char('9') << false;
        QTest::newRow("control characters between the digits")
            << QStringLiteral("\x01" "12\t000\x1a" "305\x7f\x1b") << true;
        QTest::newRow("NUL characters") << QStringLiteral("12") + QChar(0) + QStringLiteral("000305") << true;
        QTest::newRow("only control characters") << QStringLiteral("\x01\x02\x1a\t") << false;
        QTest::newRow("line breaks") << QStringLiteral("12 000\n305\r\n") << true;
        // clang-format on
    }
    void pastedAnswersAreCutTo60CharactersAndCountByTheirDigits()
    {
        QFETCH(QString, eingefuegt);
        QFETCH(bool, richtig);
        Spiel spiel;
        QVERIFY(spiel.starten());
        einfuegen(spiel.antwort(), eingefuegt);
        QCOMPARE(spiel.antwort()->text(), eingefuegt.left(60));
        QVERIFY(spiel.ok()->isEnabled());
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);
        QCOMPARE(spiel.form.anzahlRichtig(), richtig ? 1 : 0);
        QCOMPARE(spiel.form.anzahlFalsch(), richtig ? 0 : 1);
        stimmigPruefen(spiel);
    }

    // Clicks on "nächste Zahl" and key presses queued up while a task is
    // being drawn run after that drawing, as many as there are; at the end
    // the window shows one whole task.
    void aBurstOfClicksAndKeysDuringDrawingEndsInOneWholeTask()
    {
        Spiel spiel{Spiel::Startwert{20261222}};
        QVERIFY(spiel.starten());
        QSignalSpy klicks(spiel.zufall(), &QPushButton::clicked);
        for (int runde = 0; runde < 20; ++runde) {
            QTest::keyClicks(spiel.antwort(), QStringLiteral("1"));
            QTest::mouseClick(spiel.ok(), Qt::LeftButton);
            for (int i = 0; i < 25; ++i) {
                QMetaObject::invokeMethod(spiel.zufall(), &QPushButton::click, Qt::QueuedConnection);
                QCoreApplication::postEvent(
                    spiel.antwort(), new QKeyEvent(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")));
                QCoreApplication::postEvent(spiel.antwort(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                                           Qt::NoModifier, QStringLiteral("\r")));
                QCoreApplication::postEvent(spiel.zufall(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Space,
                                                                          Qt::NoModifier, QStringLiteral(" ")));
                QCoreApplication::postEvent(spiel.zufall(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space,
                                                                          Qt::NoModifier, QStringLiteral(" ")));
            }
            QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            stimmigPruefen(spiel);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // The burst did reach the window: most queued clicks and every Enter.
        constexpr int aufgestaut = 20 * 25;
        QVERIFY(klicks.count() >= aufgestaut);
        QVERIFY(spiel.form.anzahlRichtig() + spiel.form.anzahlFalsch() >= aufgestaut);
    }

    // Closing the window queued while a task is being drawn hides it once
    // the drawing is done, without harm.
    void closingTheWindowDuringDrawingEndsTheGameCleanly()
    {
        Spiel spiel{Spiel::Startwert{20261222}};
        QVERIFY(spiel.starten());
        QTest::keyClicks(spiel.antwort(), QStringLiteral("1"));
        QTest::mouseClick(spiel.ok(), Qt::LeftButton);

        QMetaObject::invokeMethod(&spiel.form, &QWidget::close, Qt::QueuedConnection);
        QMetaObject::invokeMethod(spiel.zufall(), &QPushButton::click, Qt::QueuedConnection);
        QTest::mouseClick(spiel.zufall(), Qt::LeftButton);
        QCoreApplication::processEvents();

        QVERIFY(!spiel.form.isVisible());
        stimmigPruefen(spiel);
    }
};

QTEST_MAIN(Stoerfaelle)
#include "tst_stoerfaelle.moc"
