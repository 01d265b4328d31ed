// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every place that names the version names the one of project(): the about
// dialog, --version, the metainfo, the manual pages and the package's
// changelog. The expected version comes from CMake itself, not from the
// header the programs read, so a place that stops reading it shows here.

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "TAboutBox.h"

class Versionsangaben : public QObject {
    Q_OBJECT

private:
    static QString projektversion() { return QStringLiteral(LESOPLAN_PROJEKTVERSION); }

    static QString lesen(const char* pfad)
    {
        QFile datei(QString::fromUtf8(pfad));
        if (!datei.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(datei.readAll());
    }

private Q_SLOTS:
    void theAboutDialogShowsIt()
    {
        const TAboutBox info;
        QCOMPARE(info.findChild<QLabel*>(QStringLiteral("Version"))->text(),
                 QStringLiteral("   Lesoplan     Ver.") + projektversion());
    }

    void theGameReportsItWithVersion()
    {
        QProcess spiel;
        spiel.start(QStringLiteral(LESOPLAN_SPIEL), {QStringLiteral("--version")});
        QVERIFY(spiel.waitForFinished(20000));
        QCOMPARE(spiel.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(spiel.readAllStandardOutput()),
                 QStringLiteral("lesoplan ") + projektversion() + '\n');
    }

    void theFilesForTheDesktopAndThePackageCarryIt_data()
    {
        QTest::addColumn<QString>("inhalt");
        QTest::addColumn<QString>("muster");
        const QString v = QRegularExpression::escape(projektversion());
        // Only the newest release counts; older ones may follow.
        // moc, which reads this file, takes no raw string literals.
        // NOLINTBEGIN(modernize-raw-string-literal)
        QTest::newRow("metainfo") << lesen(LESOPLAN_METAINFO) << "<releases>\\s*<release version=\"" + v + "\"";
        QTest::newRow("lesoplan.1") << lesen(LESOPLAN_HANDBUCH_SPIEL)
                                    << "^\\.TH LESOPLAN 1 \"[^\"]*\" \"Lesoplan " + v + "\"";
        QTest::newRow("lesoplan-worte.1")
            << lesen(LESOPLAN_HANDBUCH_WORTE) << "\\n\\.TH LESOPLAN-WORTE 1 \"[^\"]*\" \"Lesoplan " + v + "\"";
        QTest::newRow("changelog") << lesen(LESOPLAN_CHANGELOG) << "^lesoplan \\(" + v + "\\) ";
        // NOLINTEND(modernize-raw-string-literal)
    }
    void theFilesForTheDesktopAndThePackageCarryIt()
    {
        QFETCH(QString, inhalt);
        QFETCH(QString, muster);
        QVERIFY2(!inhalt.isEmpty(), "the file could not be read");
        QVERIFY2(inhalt.contains(QRegularExpression(muster)), qPrintable(muster));
    }
};

QTEST_MAIN(Versionsangaben)
#include "tst_version.moc"
