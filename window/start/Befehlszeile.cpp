// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Befehlszeile.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Groesse.h"
#include "LesoplanVersion.h"
#include "SichtbarerText.h"
#include "Stellenbereich.h"
#include "uebungen/Uebungen.h"

namespace {

// The exercises that have an option, in the help's order.
std::vector<const lesoplan::Uebungsform*> uebungsoptionen()
{
    std::vector<const lesoplan::Uebungsform*> mitOption;
    for (const lesoplan::Uebungsform* form : lesoplan::alleUebungen()) {
        if (!form->optionHilfe().empty()) {
            mitOption.push_back(form);
        }
    }
    return mitOption;
}

QString optionsname(const lesoplan::Uebungsform& form)
{
    return QStringLiteral("--") + QString::fromUtf8(form.name().data(), static_cast<qsizetype>(form.name().size()));
}

std::string hilfetext()
{
    // The options' texts begin in this column.
    constexpr std::size_t Spalte = 21;
    std::string wahl;
    std::string zeilen;
    for (const lesoplan::Uebungsform* form : uebungsoptionen()) {
        const std::string option = optionsname(*form).toStdString();
        wahl += (wahl.empty() ? "" : " | ") + option;
        std::string anfang = "  " + option;
        for (const std::string_view zeile : form->optionHilfe()) {
            anfang.resize(Spalte, ' ');
            zeilen += anfang + std::string(zeile) + "\n";
            anfang.clear();
        }
    }
    return "Aufruf: lesoplan [--stellen VON-BIS | --zahlenraum BIS] [--nullen WIE] [--duden | --schweiz]\n"
           "                 [" +
           wahl +
           "] [--kontrast]\n"
           "                 [--sprechtempo TEMPO] [--diktat] [--zehneins] [--schrift GROESSE]\n"
           "                 [--groesse PROZENT] [--protokoll ORDNER] [--wiederholen]\n"
           "                 [--stellenwerttafel]\n"
           "\n"
           "Übungsspiel: eine Zahl in deutschen Zahlwörtern lesen und in Ziffern schreiben.\n"
           "\n"
           "  --stellen VON-BIS  Aufgaben mit VON bis BIS Stellen (1 bis 18, etwa 3-6 oder 4);\n"
           "                     sonst 2 bis 12 Stellen wie im klassischen Spiel\n"
           "  --zahlenraum BIS   Aufgaben von 1 bis BIS (2 bis 10^18), etwa 100 oder 1000000\n"
           "  --nullen WIE       wie viele Nullen die Aufgaben haben: wenige, einige (mit einem\n"
           "                     Bereich ohne die Option) oder viele (wie im klassischen Spiel)\n"
           "  --duden            die Zahlwörter in der Rechtschreibung des Duden\n"
           "                     («einhunderteintausend» statt «einhunderteinstausend»);\n"
           "                     beim Hören und Schreiben ohnehin, außer mit\n"
           "                     Schreibweise=Lesoplan in ABLAGE.INI\n"
           "  --schweiz          wie --duden, aber mit «ss» statt «ß» («dreissig»), wie\n"
           "                     in der Schweiz geschrieben wird\n" +
           zeilen +
           "  --kontrast         dunklere Schrift: die Anweisungen und der Punktestand\n"
           "                     heben sich deutlicher vom grauen Grund ab\n"
           "  --sprechtempo TEMPO  wie schnell die Stimme spricht: langsam, normal oder schnell\n"
           "  --diktat           jede neue Zahl zweimal sagen wie beim Diktat: erst ganz,\n"
           "                     dann langsam Gruppe für Gruppe\n"
           "  --zehneins         die Stimme sagt die Stellen der Reihe nach\n"
           "                     («zwanzigeins» statt «einundzwanzig»)\n"
           "  --schrift GROESSE  die Aufgabe oben im Kasten: gross in einer größeren, klareren\n"
           "                     Schrift für Tafel und Beamer, normal wie im klassischen Spiel\n"
           "  --groesse PROZENT  das ganze Fenster größer, von 100 bis 300 Prozent; im Spiel\n"
           "                     mit Strg und + oder -, Strg und 0; F11 für den ganzen Bildschirm\n"
           "  --protokoll ORDNER jede Antwort in eine Protokolldatei im ORDNER schreiben,\n"
           "                     eine Datei je Spiel (siehe das Handbuch)\n"
           "  --wiederholen      eine falsch beantwortete Zahl kommt nach drei anderen wieder,\n"
           "                     wenn nötig noch einmal nach zehn (beim Hören und Schreiben\n"
           "                     ohnehin, außer mit Wiederholen=nein in ABLAGE.INI)\n"
           "  --stellenwerttafel nach einer falschen Zahl die Stellenwerttafel zeigen: deine\n"
           "                     und die richtigen Ziffern untereinander, dazu ein Satz zum\n"
           "                     Fehler (beim Hören und Schreiben ohnehin, außer mit\n"
           "                     Rueckmeldung=keine in ABLAGE.INI)\n"
           "  --help             diese Hilfe\n"
           "  --version          die Version\n"
           "\n"
           "Die Optionen gehen den Angaben in ABLAGE.INI vor (siehe lesoplan(1)).\n"
           "Rückgabewert: 0 nach dem Schließen des Fensters, 1 ohne Bildschirm,\n"
           "2 bei falschem Aufruf.\n";
}

// An argument as a message shows it again.
QString zitiert(const QString& argument)
{
    return QStringLiteral("«%1»").arg(QString::fromStdString(lesoplan::sichtbar(argument.toStdString())));
}

Befehlszeilenergebnis aufruffehler(const QString& meldung)
{
    return {{}, 2, ("lesoplan: " + meldung + "\nMehr mit: lesoplan --help\n").toStdString()};
}

} // namespace

// One branch per option, as the help lists them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Befehlszeilenergebnis befehlszeileLesen(const QStringList& argumente)
{
    QCommandLineParser leser;
    const QCommandLineOption stellen(QStringLiteral("stellen"), QString(), QStringLiteral("VON-BIS"));
    const QCommandLineOption zahlenraum(QStringLiteral("zahlenraum"), QString(), QStringLiteral("BIS"));
    const QCommandLineOption nullen(QStringLiteral("nullen"), QString(), QStringLiteral("WIE"));
    const QCommandLineOption duden(QStringLiteral("duden"));
    const QCommandLineOption schweiz(QStringLiteral("schweiz"));
    const QCommandLineOption kontrast(QStringLiteral("kontrast"));
    const QCommandLineOption sprechtempo(QStringLiteral("sprechtempo"), QString(), QStringLiteral("TEMPO"));
    const QCommandLineOption diktat(QStringLiteral("diktat"));
    const QCommandLineOption zehneins(QStringLiteral("zehneins"));
    const QCommandLineOption schrift(QStringLiteral("schrift"), QString(), QStringLiteral("GROESSE"));
    const QCommandLineOption groesse(QStringLiteral("groesse"), QString(), QStringLiteral("PROZENT"));
    const QCommandLineOption protokoll(QStringLiteral("protokoll"), QString(), QStringLiteral("ORDNER"));
    const QCommandLineOption wiederholen(QStringLiteral("wiederholen"));
    const QCommandLineOption stellenwerttafel(QStringLiteral("stellenwerttafel"));
    const QCommandLineOption hilfe(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    leser.addOptions({stellen, zahlenraum, nullen, duden, schweiz, kontrast, sprechtempo, diktat, zehneins, schrift,
                      groesse, protokoll, wiederholen, stellenwerttafel, hilfe, version});
    const std::vector<const lesoplan::Uebungsform*> uebungen = uebungsoptionen();
    for (const lesoplan::Uebungsform* form : uebungen) {
        leser.addOption(QCommandLineOption(optionsname(*form).mid(2)));
    }
    if (!leser.parse(argumente)) {
        // Qt's text names the unknown option as it was given.
        return aufruffehler(
            QString::fromStdString(lesoplan::sichtbar(leser.errorText().toStdString(), lesoplan::GezeigtePfadzeichen)));
    }
    if (leser.isSet(hilfe)) {
        return {{}, 0, hilfetext()};
    }
    if (leser.isSet(version)) {
        return {{}, 0, "lesoplan " + std::string(lesoplan::Version) + "\n"};
    }
    if (!leser.positionalArguments().isEmpty()) {
        return aufruffehler(
            QStringLiteral("unerwartetes Argument %1").arg(zitiert(leser.positionalArguments().first())));
    }
    Befehlszeilenergebnis ergebnis;
    if (leser.isSet(stellen)) {
        if (leser.values(stellen).size() > 1) {
            return aufruffehler(QStringLiteral("--stellen ist doppelt angegeben"));
        }
        const QString wert = leser.value(stellen);
        ergebnis.befehlszeile.stellen = lesoplan::stellenbereichLesen(wert.toStdString());
        if (!ergebnis.befehlszeile.stellen) {
            return aufruffehler(QStringLiteral("ungültige Stellenzahl für --stellen: %1 (erwartet 1 bis 18, etwa 3-6)")
                                    .arg(zitiert(wert)));
        }
    }
    if (leser.isSet(zahlenraum)) {
        if (leser.values(zahlenraum).size() > 1) {
            return aufruffehler(QStringLiteral("--zahlenraum ist doppelt angegeben"));
        }
        if (ergebnis.befehlszeile.stellen) {
            return aufruffehler(QStringLiteral("--stellen und --zahlenraum schließen einander aus"));
        }
        const QString wert = leser.value(zahlenraum);
        ergebnis.befehlszeile.zahlenraum = lesoplan::zahlenraumLesen(wert.toStdString());
        if (!ergebnis.befehlszeile.zahlenraum) {
            return aufruffehler(
                QStringLiteral(
                    "ungültiger Zahlenraum für --zahlenraum: %1 (erwartet 2 bis 1000000000000000000, etwa 100)")
                    .arg(zitiert(wert)));
        }
    }
    if (leser.isSet(nullen)) {
        if (leser.values(nullen).size() > 1) {
            return aufruffehler(QStringLiteral("--nullen ist doppelt angegeben"));
        }
        const QString wert = leser.value(nullen);
        ergebnis.befehlszeile.nullen = lesoplan::nullanteilLesen(wert.toStdString());
        if (!ergebnis.befehlszeile.nullen) {
            return aufruffehler(QStringLiteral("ungültige Angabe für --nullen: %1 (erwartet wenige, einige oder viele)")
                                    .arg(zitiert(wert)));
        }
    }
    if (leser.isSet(sprechtempo)) {
        const QString wert = leser.value(sprechtempo);
        if (leser.values(sprechtempo).size() > 1) {
            return aufruffehler(QStringLiteral("--sprechtempo ist doppelt angegeben"));
        }
        if (wert == QStringLiteral("langsam")) {
            ergebnis.befehlszeile.sprechtempo = lesoplan::Sprechtempo::Langsam;
        } else if (wert == QStringLiteral("normal")) {
            ergebnis.befehlszeile.sprechtempo = lesoplan::Sprechtempo::Normal;
        } else if (wert == QStringLiteral("schnell")) {
            ergebnis.befehlszeile.sprechtempo = lesoplan::Sprechtempo::Schnell;
        } else {
            return aufruffehler(
                QStringLiteral("ungültiges Tempo für --sprechtempo: «%1» (erwartet langsam, normal oder schnell)")
                    .arg(wert));
        }
    }
    if (leser.isSet(schrift)) {
        const QString wert = leser.value(schrift);
        if (leser.values(schrift).size() > 1) {
            return aufruffehler(QStringLiteral("--schrift ist doppelt angegeben"));
        }
        if (wert == QStringLiteral("gross") || wert == QStringLiteral("groß")) {
            ergebnis.befehlszeile.schrift = lesoplan::Schrift::Gross;
        } else if (wert == QStringLiteral("normal")) {
            ergebnis.befehlszeile.schrift = lesoplan::Schrift::Klassisch;
        } else {
            return aufruffehler(
                QStringLiteral("ungültige Schrift für --schrift: %1 (erwartet gross oder normal)").arg(zitiert(wert)));
        }
    }
    if (leser.isSet(groesse)) {
        if (leser.values(groesse).size() > 1) {
            return aufruffehler(QStringLiteral("--groesse ist doppelt angegeben"));
        }
        const std::optional<int> prozent = lesoplan::groesseLesen(leser.value(groesse).toStdString());
        if (!prozent) {
            return aufruffehler(QStringLiteral("ungültige Größe für --groesse: %1 (erwartet 100 bis 300 Prozent)")
                                    .arg(zitiert(leser.value(groesse))));
        }
        ergebnis.befehlszeile.groesse = prozent;
    }
    if (leser.isSet(protokoll)) {
        if (leser.values(protokoll).size() > 1) {
            return aufruffehler(QStringLiteral("--protokoll ist doppelt angegeben"));
        }
        if (leser.value(protokoll).isEmpty()) {
            return aufruffehler(QStringLiteral("--protokoll braucht einen Ordner"));
        }
        // Relative to where the game was started, as a shell user means it.
        ergebnis.befehlszeile.protokoll = QFileInfo(leser.value(protokoll)).absoluteFilePath().toStdString();
    }
    ergebnis.befehlszeile.diktat = leser.isSet(diktat);
    ergebnis.befehlszeile.wiederholen = leser.isSet(wiederholen);
    ergebnis.befehlszeile.stellenwerttafel = leser.isSet(stellenwerttafel);
    ergebnis.befehlszeile.zehneins = leser.isSet(zehneins);
    ergebnis.befehlszeile.duden = leser.isSet(duden);
    ergebnis.befehlszeile.schweiz = leser.isSet(schweiz);
    if (ergebnis.befehlszeile.duden && ergebnis.befehlszeile.schweiz) {
        return aufruffehler(QStringLiteral("--duden und --schweiz gehen nicht zusammen"));
    }
    ergebnis.befehlszeile.kontrast = leser.isSet(kontrast);
    const lesoplan::Uebungsform* gewaehlt = nullptr;
    for (const lesoplan::Uebungsform* form : uebungen) {
        if (!leser.isSet(optionsname(*form).mid(2))) {
            continue;
        }
        if (gewaehlt != nullptr) {
            return aufruffehler(
                QStringLiteral("%1 und %2 gehen nicht zusammen").arg(optionsname(*gewaehlt), optionsname(*form)));
        }
        gewaehlt = form;
    }
    if (gewaehlt != nullptr) {
        ergebnis.befehlszeile.uebung = gewaehlt->art();
    }
    return ergebnis;
}

std::optional<Befehlszeilenergebnis> hilfeOhneAnzeige(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "--version") {
            QStringList argumente;
            for (int k = 0; k < argc; ++k) {
                argumente << QString::fromLocal8Bit(argv[k]);
            }
            return befehlszeileLesen(argumente);
        }
    }
    return std::nullopt;
}
