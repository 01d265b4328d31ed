// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's command line, read by the table of settings and options: what
// it refuses, word for word and with which status, which mistake it names
// first, and what each option sets in the settings.

#include <QDir>
#include <QtTest>

#include <string>

#include "Befehlszeile.h"
#include "Einstellungen.h"

class Spielbefehlszeile : public QObject {
    Q_OBJECT

private:
    static Befehlszeilenergebnis gelesen(const QString& zeile)
    {
        return befehlszeileLesen(QStringList{QStringLiteral("lesoplan")} +
                                 zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }

private Q_SLOTS:
    void refusesWhatItCannotUse_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("meldung");
        const auto fall = [](const char* zeile, const char* meldung) {
            QTest::newRow(zeile) << QString::fromUtf8(zeile) << QString::fromUtf8(meldung);
        };
        fall("x", "unerwartetes Argument «x»");
        fall("--stellen 3-6 --stellen 4", "--stellen ist doppelt angegeben");
        fall("--stellen 19", "ungültige Stellenzahl für --stellen: «19» (erwartet 1 bis 18, etwa 3-6)");
        fall("--stellen 6-3", "ungültige Stellenzahl für --stellen: «6-3» (erwartet 1 bis 18, etwa 3-6)");
        fall("--zahlenraum 1",
             "ungültiger Zahlenraum für --zahlenraum: «1» (erwartet 2 bis 1000000000000000000, etwa 100)");
        fall("--zahlenraum 100 --zahlenraum 5", "--zahlenraum ist doppelt angegeben");
        fall("--zahlenraum x --stellen 3", "--stellen und --zahlenraum schließen einander aus");
        fall("--stellen x --zahlenraum 100", "ungültige Stellenzahl für --stellen: «x» (erwartet 1 bis 18, etwa 3-6)");
        fall("--nullen Wenige", "ungültige Angabe für --nullen: «Wenige» (erwartet wenige, einige oder viele)");
        fall("--nullen wenige --nullen viele", "--nullen ist doppelt angegeben");
        fall("--sprechtempo Langsam",
             "ungültiges Tempo für --sprechtempo: «Langsam» (erwartet langsam, normal oder schnell)");
        fall("--sprechtempo langsam --sprechtempo schnell", "--sprechtempo ist doppelt angegeben");
        fall("--schrift Gross", "ungültige Schrift für --schrift: «Gross» (erwartet gross oder normal)");
        fall("--groesse 301", "ungültige Größe für --groesse: «301» (erwartet 100 bis 300 Prozent)");
        fall("--groesse 200 --groesse 150", "--groesse ist doppelt angegeben");
        fall("--protokoll=", "--protokoll braucht einen Ordner");
        fall("--protokoll /a --protokoll /b", "--protokoll ist doppelt angegeben");
        fall("--duden --schweiz", "--duden und --schweiz gehen nicht zusammen");
        fall("--schreiben --hoeren", "--hoeren und --schreiben gehen nicht zusammen");
        fall("--hoeren --schreiben --duden --schweiz", "--duden und --schweiz gehen nicht zusammen");
        // The values first, in the help's order, then the options alone.
        fall("--duden --schweiz --groesse x --sprechtempo y",
             "ungültiges Tempo für --sprechtempo: «y» (erwartet langsam, normal oder schnell)");
        fall("--protokoll= --groesse x", "ungültige Größe für --groesse: «x» (erwartet 100 bis 300 Prozent)");
    }

    void refusesWhatItCannotUse()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, meldung);
        const Befehlszeilenergebnis ergebnis = gelesen(zeile);
        QCOMPARE(ergebnis.ende, std::optional<int>(2));
        QCOMPARE(QString::fromStdString(ergebnis.text),
                 QStringLiteral("lesoplan: ") + meldung + QStringLiteral("\nMehr mit: lesoplan --help\n"));
    }

    void aValueIsShownAsGivenOnlyWhereItAlwaysWas()
    {
        // The tempo is quoted as it came; the others as a reader sees it.
        QCOMPARE(QString::fromStdString(gelesen(QStringLiteral("--sprechtempo=a\tb")).text),
                 QStringLiteral("lesoplan: ungültiges Tempo für --sprechtempo: «a\tb» (erwartet langsam, normal oder "
                                "schnell)\nMehr mit: lesoplan --help\n"));
        QVERIFY(gelesen(QStringLiteral("--schrift=a\tb")).text.find("«a\tb»") == std::string::npos);
    }

    void theHelpAndTheVersionGoBeforeEveryMistake()
    {
        for (const QString& zeile : {QStringLiteral("--stellen x --help"), QStringLiteral("--duden --schweiz --help"),
                                     QStringLiteral("x --version --help")}) {
            const Befehlszeilenergebnis ergebnis = gelesen(zeile);
            QCOMPARE(ergebnis.ende, std::optional<int>(0));
            QVERIFY2(ergebnis.text.starts_with("Aufruf: lesoplan ") || ergebnis.text.starts_with("lesoplan "),
                     qPrintable(zeile));
        }
        QVERIFY(gelesen(QStringLiteral("--version --help")).text.starts_with("Aufruf: "));
    }

    void eachOptionSetsItsSetting()
    {
        const Befehlszeilenergebnis ergebnis =
            gelesen(QStringLiteral("--zahlenraum 1000 --nullen wenige --schweiz --schreiben --kontrast --sprechtempo "
                                   "schnell --diktat --zehneins --schrift groß --groesse 150% --protokoll p "
                                   "--wiederholen --stellenwerttafel"));
        QVERIFY(!ergebnis.ende);
        lesoplan::Einstellungen einstellungen;
        einstellungen.stellen = lesoplan::Stellenbereich{3, 4};
        ergebnis.befehlszeile.anwenden(einstellungen);
        lesoplan::Einstellungen erwartet;
        erwartet.zahlenraum = 1000;
        erwartet.nullen = lesoplan::Nullanteil::Wenige;
        erwartet.schreibweise = lesoplan::Wortschreibung::Schweiz;
        erwartet.uebung = lesoplan::Uebung::Schreiben;
        erwartet.kontrast = lesoplan::Kontrast::Hoch;
        erwartet.sprechtempo = lesoplan::Sprechtempo::Schnell;
        erwartet.diktat = lesoplan::Diktat::Zweimal;
        erwartet.sprechweise = lesoplan::Sprechweise::Zehneins;
        erwartet.schrift = lesoplan::Schrift::Gross;
        erwartet.groesse = 150;
        erwartet.protokollordner = QDir::current().absoluteFilePath(QStringLiteral("p")).toStdString();
        erwartet.wiederholen = lesoplan::Wiederholen::Ja;
        erwartet.rueckmeldung = lesoplan::Rueckmeldung::Stellenwerttafel;
        QVERIFY(einstellungen == erwartet);

        // The fields say the same as the settings chosen.
        const Befehlszeile& befehlszeile = ergebnis.befehlszeile;
        QVERIFY(befehlszeile.schweiz && !befehlszeile.duden && befehlszeile.kontrast && befehlszeile.diktat &&
                befehlszeile.zehneins && befehlszeile.wiederholen && befehlszeile.stellenwerttafel);
        QCOMPARE(befehlszeile.zahlenraum, std::optional<std::uint64_t>(1000));
        QVERIFY(!befehlszeile.stellen);
        QVERIFY(befehlszeile.uebung == lesoplan::Uebung::Schreiben);
        QVERIFY(befehlszeile.sprechtempo == lesoplan::Sprechtempo::Schnell);
        QVERIFY(befehlszeile.schrift == lesoplan::Schrift::Gross);
        QCOMPARE(befehlszeile.groesse, std::optional<int>(150));

        // What the table read sets the same without the fields, as an
        // option that has none does.
        Befehlszeile nurAngaben;
        nurAngaben.angaben = befehlszeile.angaben;
        lesoplan::Einstellungen ohneFelder;
        ohneFelder.stellen = lesoplan::Stellenbereich{3, 4};
        nurAngaben.anwenden(ohneFelder);
        QVERIFY(ohneFelder == erwartet);

        // Without options the file's settings stay, also a tempo of normal
        // given only there.
        lesoplan::Einstellungen ausDerDatei = erwartet;
        gelesen({}).befehlszeile.anwenden(ausDerDatei);
        QVERIFY(ausDerDatei == erwartet);
        // A value the option names is set even where it is the default.
        gelesen(QStringLiteral("--sprechtempo normal --schrift normal")).befehlszeile.anwenden(ausDerDatei);
        QVERIFY(ausDerDatei.sprechtempo == lesoplan::Sprechtempo::Normal);
        QVERIFY(ausDerDatei.schrift == lesoplan::Schrift::Klassisch);
    }
};

QTEST_GUILESS_MAIN(Spielbefehlszeile)
#include "tst_befehlszeile.moc"
