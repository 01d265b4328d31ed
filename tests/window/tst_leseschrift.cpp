// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The task at reading size: the words and hints in a larger face, the box
// and the window as high as the longest task needs, the rest classic.

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <map>
#include <optional>
#include <string>

#include "Aufgabenbox.h"
#include "Aufgabenquelle.h"
#include "Befehlszeile.h"
#include "Cp1252.h"
#include "FensterHilfen.h"
#include "KurzText.h"
#include "Leseschrift.h"
#include "SpielImFenster.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Ziffern.h"
#include "Zufallsgenerator.h"

namespace {

Befehlszeile mitSchrift(lesoplan::Schrift schrift, std::optional<lesoplan::Stellenbereich> stellen = std::nullopt)
{
    Befehlszeile befehlszeile;
    befehlszeile.schrift = schrift;
    befehlszeile.stellen = stellen;
    return befehlszeile;
}

QPlainTextEdit* aufgabe(Spiel& spiel)
{
    return spiel.kind<QPlainTextEdit>("Memo1");
}

// Where each control of the window stands, by name.
std::map<QString, QRect> lagen(QWidget& fenster)
{
    std::map<QString, QRect> ergebnis;
    for (QWidget* kind : fenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!kind->isWindow() && !kind->objectName().isEmpty()) {
            ergebnis[kind->objectName()] = kind->geometry();
        }
    }
    return ergebnis;
}

// The box shows the lines as the game puts them there, and needs no scroll
// bar for them.
bool ohneBlaettern(QPlainTextEdit& box, const QStringList& zeilen)
{
    box.setPlainText(zeilen.join(QLatin1Char('\n')));
    QCoreApplication::processEvents();
    return box.verticalScrollBar()->maximum() == 0;
}

QStringList spielzeilen(const lesoplan::KurzText& zahl)
{
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(zahl, zeilen);
    QStringList ergebnis;
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        ergebnis << QString::fromStdString(zeile.alsUtf8());
    }
    return ergebnis;
}

} // namespace

class Leseschrift : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { fenstertestVorbereiten(); }
    void cleanup() { ablageEntfernen(); }

    // «--schrift normal» is the classic window, to the pixel.
    void theNormalFaceLeavesTheWindowAsItWas()
    {
        // Each grabbed while it is the active window.
        Spiel klassisch(Spiel::Startwert{4});
        QVERIFY(klassisch.starten());
        const QImage bild = klassisch.form.grab().toImage();
        Spiel normal(Spiel::Startwert{4});
        normal.form.befehlszeileSetzen(mitSchrift(lesoplan::Schrift::Klassisch));
        QVERIFY(normal.starten());
        QCOMPARE(normal.form.size(), QSize(632, 453));
        QCOMPARE(lagen(normal.form), lagen(klassisch.form));
        QCOMPARE(normal.form.grab().toImage(), bild);
    }

    // Liberation Sans at more than twice the classic 13 pixels, for the
    // box alone: the answer field and the labels keep their faces.
    void theBoxAloneGetsAClearerFaceAtTwiceTheSize()
    {
        Spiel klassisch(Spiel::Startwert{4});
        QVERIFY(klassisch.starten());
        Spiel gross(Spiel::Startwert{4});
        gross.form.befehlszeileSetzen(mitSchrift(lesoplan::Schrift::Gross));
        QVERIFY(gross.starten());
        const QFont schrift = aufgabe(gross)->font();
        QCOMPARE(QFontInfo(schrift).family(), QStringLiteral("Liberation Sans"));
        QVERIFY2(QFontInfo(schrift).pixelSize() >= 2 * QFontInfo(aufgabe(klassisch)->font()).pixelSize(),
                 qPrintable(QString::number(QFontInfo(schrift).pixelSize())));
        QCOMPARE(QFontInfo(aufgabe(klassisch)->font()).pixelSize(), 13);
        for (const char* name : {"MaskEdit1", "Label1", "Label2", "Label3", "BuZufall", "BuOk", "LaRichtig"}) {
            auto* vorher = klassisch.kind<QWidget>(name);
            auto* nachher = gross.kind<QWidget>(name);
            QVERIFY2(vorher != nullptr && nachher != nullptr, name);
            QCOMPARE(nachher->font(), vorher->font());
            QCOMPARE(nachher->size(), vorher->size());
        }
        QCOMPARE(gross.memo(), klassisch.memo());
    }

    // What lay below the box moves down with its lower edge, the window
    // grows by as much, and nothing overlaps the box or leaves the window.
    void theBoxAndTheWindowGrowAndEverythingBelowMovesWithIt()
    {
        Spiel klassisch(Spiel::Startwert{4});
        QVERIFY(klassisch.starten());
        Spiel gross(Spiel::Startwert{4});
        gross.form.befehlszeileSetzen(mitSchrift(lesoplan::Schrift::Gross));
        QVERIFY(gross.starten());
        const std::map<QString, QRect> vorher = lagen(klassisch.form);
        const std::map<QString, QRect> nachher = lagen(gross.form);
        const int zuwachs = nachher.at(QStringLiteral("Memo1")).height() - vorher.at(QStringLiteral("Memo1")).height();
        QVERIFY2(zuwachs > 0, qPrintable(QString::number(zuwachs)));
        QCOMPARE(gross.form.size(), QSize(632, 453 + zuwachs));
        QCOMPARE(gross.form.minimumSize(), gross.form.maximumSize());
        const QRect box = nachher.at(QStringLiteral("Memo1"));
        QCOMPARE(box.topLeft(), vorher.at(QStringLiteral("Memo1")).topLeft());
        for (const auto& [name, lage] : vorher) {
            if (name == QStringLiteral("Memo1")) {
                continue;
            }
            QCOMPARE(nachher.at(name), lage.translated(0, zuwachs));
            QVERIFY2(!nachher.at(name).intersects(box), qPrintable(name));
            QVERIFY2(gross.form.rect().contains(nachher.at(name)), qPrintable(name));
        }
    }

    void theLongestTasksOfTheRangeFitWithoutScrolling_data()
    {
        QTest::addColumn<std::optional<lesoplan::Stellenbereich>>("stellen");
        QTest::newRow("theGamesOwn") << std::optional<lesoplan::Stellenbereich>();
        QTest::newRow("twelveDigits") << std::optional(lesoplan::Stellenbereich{12, 12});
        QTest::newRow("upToAThousand") << std::optional(lesoplan::Stellenbereich{1, 3});
        QTest::newRow("beyondTwelveFitsTwelve") << std::optional(lesoplan::Stellenbereich{10, 18});
    }

    // The tasks that the box is fitted to, and many drawn as the game
    // draws them, in both spellings.
    void theLongestTasksOfTheRangeFitWithoutScrolling()
    {
        QFETCH(std::optional<lesoplan::Stellenbereich>, stellen);
        Spiel spiel(Spiel::Startwert{4});
        spiel.form.befehlszeileSetzen(mitSchrift(lesoplan::Schrift::Gross, stellen));
        QVERIFY(spiel.starten());
        QPlainTextEdit& box = *aufgabe(spiel);
        for (const QStringList& zeilen : leseschrift::laengsteAufgaben(stellen)) {
            QVERIFY2(ohneBlaettern(box, zeilen), qPrintable(zeilen.join(QString())));
        }
        const lesoplan::Stellenbereich bereich = stellen.value_or(lesoplan::Stellenbereich{2, 12});
        const lesoplan::Stellenbereich bisZwoelf{bereich.von, std::min(bereich.bis, 12)};
        lesoplan::Zufallsgenerator zufall;
        zufall.saeen(27);
        lesoplan::Aufgabenquelle quelle(bisZwoelf);
        for (int i = 0; i < 300; ++i) {
            const lesoplan::KurzText zahl = lesoplan::Gliedern(quelle.ziffernZiehen(zufall), ' ');
            QVERIFY2(ohneBlaettern(box, spielzeilen(zahl)), zahl.alsUtf8().c_str());
            const QString duden = QString::fromStdString(lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(zahl)));
            QVERIFY2(ohneBlaettern(box, {duden}), qPrintable(duden));
        }
        // A box any lower would scroll for the longest of them, unless the
        // box kept the height it always had.
        const bool klassischeHoehe = box.height() == 105;
        box.resize(box.width(), box.height() - box.fontMetrics().lineSpacing());
        bool eineBlaettert = false;
        for (const QStringList& zeilen : leseschrift::laengsteAufgaben(stellen)) {
            eineBlaettert = eineBlaettert || !ohneBlaettern(box, zeilen);
        }
        QVERIFY(eineBlaettert || klassischeHoehe);
    }

    // The option wins over the file, either way; a face it does not know
    // is a usage error that says what is allowed.
    void theOptionNamesTheFaceAndWinsOverTheFile()
    {
        const auto gelesen = [](const QStringList& argumente) {
            return befehlszeileLesen(QStringList{QStringLiteral("lesoplan")} + argumente);
        };
        for (const QString& wert : {QStringLiteral("gross"), QStringLiteral("groß")}) {
            const Befehlszeilenergebnis gross = gelesen({QStringLiteral("--schrift"), wert});
            QVERIFY(!gross.ende);
            lesoplan::Einstellungen einstellungen;
            gross.befehlszeile.anwenden(einstellungen);
            QCOMPARE(einstellungen.schrift, lesoplan::Schrift::Gross);
        }
        lesoplan::Einstellungen ausDerDatei;
        ausDerDatei.schrift = lesoplan::Schrift::Gross;
        gelesen({QStringLiteral("--schrift=normal")}).befehlszeile.anwenden(ausDerDatei);
        QCOMPARE(ausDerDatei.schrift, lesoplan::Schrift::Klassisch);
        ausDerDatei.schrift = lesoplan::Schrift::Gross;
        gelesen({}).befehlszeile.anwenden(ausDerDatei);
        QCOMPARE(ausDerDatei.schrift, lesoplan::Schrift::Gross);

        const Befehlszeilenergebnis falsch = gelesen({QStringLiteral("--schrift"), QStringLiteral("riesig")});
        QCOMPARE(falsch.ende, std::optional<int>(2));
        QCOMPARE(QString::fromStdString(falsch.text),
                 QStringLiteral("lesoplan: ungültige Schrift für --schrift: «riesig» (erwartet gross oder normal)\n"
                                "Mehr mit: lesoplan --help\n"));
        const Befehlszeilenergebnis doppelt =
            gelesen({QStringLiteral("--schrift=gross"), QStringLiteral("--schrift"), QStringLiteral("gross")});
        QCOMPARE(doppelt.ende, std::optional<int>(2));
        QVERIFY(doppelt.text.find("--schrift ist doppelt angegeben") != std::string::npos);
        QVERIFY(gelesen({QStringLiteral("--help")}).text.find("--schrift GROESSE") != std::string::npos);
    }

    // Set by the teacher's file, with its lengths: short numbers need no
    // more room than the classic box has.
    void theSettingsFileAsksForItWithItsLengths()
    {
        QFile datei(ablagePfad());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("[Aufgaben]\nSchrift=gross\nStellen=1-3\n");
        datei.close();
        Spiel kurz(Spiel::Startwert{4});
        QVERIFY(kurz.starten());
        QCOMPARE(QFontInfo(aufgabe(kurz)->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(aufgabe(kurz)->font()).pixelSize(), leseschrift::Pixel);
        QCOMPARE(kurz.form.size(), QSize(632, 453));

        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write("[Aufgaben]\nSchrift=gross\n");
        datei.close();
        Spiel lang(Spiel::Startwert{4});
        QVERIFY(lang.starten());
        QVERIFY(lang.form.height() > 453);
        QVERIFY(ohneBlaettern(*aufgabe(lang), leseschrift::laengsteAufgaben(std::nullopt).front()));
    }

    // A word is broken between its parts, with a hyphen, and only there;
    // a word that is not all of number parts is never broken.
    void numberWordsGetSoftHyphensBetweenTheirParts_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("geteilt");
        QTest::newRow("lang") << "siebenhundertsiebenundachtzigtausend"
                              << "sieben|hundert|sieben|und|achtzig|tausend";
        QTest::newRow("Woerter") << "zwölf Millionen dreihundertfünf"
                                 << "zwölf Millionen drei|hundert|fünf";
        QTest::newRow("sechzehn vor sechs") << "sechzehntausendsechsundsechzig"
                                            << "sechzehn|tausend|sechs|und|sechzig";
        QTest::newRow("ein und eins") << "einhunderteinundzwanzigtausendeins"
                                      << "ein|hundert|ein|und|zwanzig|tausend|eins";
        QTest::newRow("dreissig") << "dreißigtausendelf"
                                  << "dreißig|tausend|elf";
        QTest::newRow("Satz") << "Hör gut zu! Mit F5 hörst du sie noch einmal."
                              << "Hör gut zu! Mit F5 hörst du sie noch einmal.";
        QTest::newRow("fast eine Zahl") << "einen Achtzig achtzigste"
                                        << "einen Achtzig achtzigste";
    }
    void numberWordsGetSoftHyphensBetweenTheirParts()
    {
        QFETCH(QString, zeile);
        QFETCH(QString, geteilt);
        geteilt.replace(QLatin1Char('|'), aufgabenbox::Trennstelle);
        QCOMPARE(aufgabenbox::mitTrennstellen(zeile), geteilt);
        QCOMPARE(aufgabenbox::ohneTrennstellen(geteilt), zeile);
    }

    // At reading size the longest tasks break their lines only between
    // words, or between the parts of a word with a hyphen; the screen
    // reader and what is copied get the words without soft hyphens. In
    // the classic face no word is too long for a line, and the text is as
    // the game made it.
    void theBoxBreaksLinesOnlyBetweenWordsOrWithAHyphen_data()
    {
        QTest::addColumn<bool>("gross");
        QTest::newRow("Leseschrift") << true;
        QTest::newRow("klassisch") << false;
    }
    void theBoxBreaksLinesOnlyBetweenWordsOrWithAHyphen()
    {
        QFETCH(bool, gross);
        Spiel spiel;
        spiel.form.befehlszeileSetzen(mitSchrift(gross ? lesoplan::Schrift::Gross : lesoplan::Schrift::Klassisch));
        QVERIFY(spiel.starten());
        auto* memo = spiel.kind<QPlainTextEdit>("Memo1");
        int getrennt = 0;
        for (const QStringList& zeilen : leseschrift::laengsteAufgaben(std::nullopt)) {
            QStringList gezeigt;
            for (const QString& zeile : zeilen) {
                gezeigt << aufgabenbox::zeileFuerBox(*memo, zeile);
            }
            memo->setPlainText(gezeigt.join(QLatin1Char('\n')));
            QApplication::processEvents();
            for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
                const QString text = block.text();
                const QTextLayout* satz = block.layout();
                for (int i = 0; i + 1 < satz->lineCount(); ++i) {
                    const QTextLine linie = satz->lineAt(i);
                    const int ende = linie.textStart() + linie.textLength();
                    const QChar letztes = text.at(ende - 1);
                    QVERIFY2(letztes == QLatin1Char(' ') || letztes == aufgabenbox::Trennstelle,
                             qPrintable(text.left(ende) + QStringLiteral(" / ") + text.mid(ende)));
                    getrennt += letztes == aufgabenbox::Trennstelle ? 1 : 0;
                }
            }
            if (!gross) {
                QCOMPARE(memo->toPlainText(), zeilen.join(QLatin1Char('\n')));
            }
        }
        // At reading size some of them are broken inside a word.
        QCOMPARE(getrennt > 0, gross);

        // The screen reader and the clipboard get the words as they are.
        memo->setPlainText(aufgabenbox::zeileFuerBox(
            *memo, QStringLiteral("siebenhundertsiebenundsiebzigtausendsiebenhundertsiebenundsiebzig")));
        memo->selectAll();
        memo->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("siebenhundertsiebenundsiebzigtausendsiebenhundertsiebenundsiebzig"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(memo);
        QVERIFY(zugang != nullptr && zugang->textInterface() != nullptr);
        for (const QString& gelesen : {zugang->text(QAccessible::Name), zugang->text(QAccessible::Value),
                                       zugang->textInterface()->text(0, zugang->textInterface()->characterCount())}) {
            QVERIFY2(!gelesen.contains(aufgabenbox::Trennstelle), qPrintable(gelesen));
        }
    }
};

QTEST_MAIN(Leseschrift)
#include "tst_leseschrift.moc"
