// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Befehlszeile.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Angabentafel.h"
#include "LesoplanVersion.h"
#include "SichtbarerText.h"
#include "Stellenbereich.h"
#include "uebungen/Uebungen.h"

namespace {

using lesoplan::Tafeloption;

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

QString alsQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// «--stellen» as Qt's parser names it, without the dashes.
QString ohneStriche(std::string_view name)
{
    return alsQString(name).mid(2);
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

namespace {

// Each option of the table, and one for each exercise that has one.
void optionenAnmelden(QCommandLineParser& leser, const std::vector<Tafeloption>& optionen)
{
    for (const Tafeloption& tafeloption : optionen) {
        if (tafeloption.eintrag->art == lesoplan::Wertart::Uebung) {
            for (const lesoplan::Uebungsform* form : uebungsoptionen()) {
                leser.addOption(QCommandLineOption(optionsname(*form).mid(2)));
            }
            continue;
        }
        const lesoplan::Option& option = *tafeloption.option;
        leser.addOption(option.platzhalter.empty()
                            ? QCommandLineOption(ohneStriche(option.name))
                            : QCommandLineOption(ohneStriche(option.name), QString(), alsQString(option.platzhalter)));
    }
}

// The options with a value, in the help's order: what they set, or the
// first mistake.
std::optional<Befehlszeilenergebnis> werteLesen(const QCommandLineParser& leser,
                                                const std::vector<Tafeloption>& optionen,
                                                std::vector<lesoplan::Befehlswahl>& gewaehlt)
{
    const lesoplan::Option* bereich = nullptr;
    for (const Tafeloption& tafeloption : optionen) {
        const lesoplan::Option& option = *tafeloption.option;
        const QString name = ohneStriche(option.name);
        if (option.platzhalter.empty() || !leser.isSet(name)) {
            continue;
        }
        if (leser.values(name).size() > 1) {
            return aufruffehler(QStringLiteral("%1 ist doppelt angegeben").arg(alsQString(option.name)));
        }
        if (tafeloption.eintrag->bereich && bereich != nullptr) {
            return aufruffehler(QStringLiteral("%1 und %2 schließen einander aus")
                                    .arg(alsQString(bereich->name), alsQString(option.name)));
        }
        bereich = tafeloption.eintrag->bereich ? &option : bereich;
        const QString wert = leser.value(name);
        lesoplan::Optionslesung lesung = lesoplan::optionswertLesen(*tafeloption.eintrag, option, wert.toStdString());
        if (!lesung.wert) {
            return aufruffehler(QString::fromStdString(lesung.fehler));
        }
        if (option.art == lesoplan::Wertart::Ordner) {
            // Relative to where the game was started, as a shell user means it.
            lesung.wert->text = QFileInfo(wert).absoluteFilePath().toStdString();
        }
        gewaehlt.emplace_back(tafeloption.eintrag, *lesung.wert);
    }
    return std::nullopt;
}

// The options alone, in the help's order; two of one setting, such as two
// exercises, are a mistake.
std::optional<Befehlszeilenergebnis> schalterLesen(const QCommandLineParser& leser,
                                                   const std::vector<Tafeloption>& optionen,
                                                   std::vector<lesoplan::Befehlswahl>& gewaehlt)
{
    std::vector<std::pair<const lesoplan::Angabeneintrag*, QString>> gegeben;
    const auto waehlen = [&](const lesoplan::Angabeneintrag* eintrag, const QString& name,
                             const lesoplan::Angabenwert& wert) -> std::optional<Befehlszeilenergebnis> {
        for (const auto& [frueher, frueherName] : gegeben) {
            if (frueher == eintrag) {
                return aufruffehler(QStringLiteral("%1 und %2 gehen nicht zusammen").arg(frueherName, name));
            }
        }
        gegeben.emplace_back(eintrag, name);
        gewaehlt.emplace_back(eintrag, wert);
        return std::nullopt;
    };
    for (const Tafeloption& tafeloption : optionen) {
        const lesoplan::Option& option = *tafeloption.option;
        if (!option.platzhalter.empty() || option.auskunft != lesoplan::Auskunft::Keine) {
            continue;
        }
        std::vector<std::pair<QString, lesoplan::Angabenwert>> moeglich;
        if (tafeloption.eintrag->art == lesoplan::Wertart::Uebung) {
            for (const lesoplan::Uebungsform* form : uebungsoptionen()) {
                lesoplan::Angabenwert wert;
                wert.uebung = form->art();
                moeglich.emplace_back(optionsname(*form), wert);
            }
        } else {
            moeglich.emplace_back(alsQString(option.name),
                                  *lesoplan::optionswertLesen(*tafeloption.eintrag, option, {}).wert);
        }
        for (const auto& [name, wert] : moeglich) {
            if (!leser.isSet(name.mid(2))) {
                continue;
            }
            if (auto fehler = waehlen(tafeloption.eintrag, name, wert)) {
                return fehler;
            }
        }
    }
    return std::nullopt;
}

// The fields as the settings chosen set them.
Befehlszeile befehlszeileAus(std::vector<lesoplan::Befehlswahl> gewaehlt)
{
    lesoplan::Einstellungen e;
    lesoplan::befehlswahlAnwenden(gewaehlt, e);
    const auto gegeben = [&gewaehlt](std::string_view schluessel) {
        return std::any_of(gewaehlt.begin(), gewaehlt.end(),
                           [schluessel](const auto& wahl) { return wahl.first->schluessel == schluessel; });
    };
    Befehlszeile befehlszeile;
    befehlszeile.stellen = e.stellen;
    befehlszeile.zahlenraum = e.zahlenraum;
    befehlszeile.nullen = e.nullen;
    befehlszeile.duden = e.schreibweise == lesoplan::Wortschreibung::Duden;
    befehlszeile.schweiz = e.schreibweise == lesoplan::Wortschreibung::Schweiz;
    befehlszeile.uebung = gegeben("Uebung") ? std::optional(e.uebung) : std::nullopt;
    befehlszeile.kontrast = e.kontrast == lesoplan::Kontrast::Hoch;
    befehlszeile.sprechtempo = gegeben("Sprechtempo") ? std::optional(e.sprechtempo) : std::nullopt;
    befehlszeile.diktat = e.diktat == lesoplan::Diktat::Zweimal;
    befehlszeile.zehneins = e.sprechweise == lesoplan::Sprechweise::Zehneins;
    befehlszeile.schrift = gegeben("Schrift") ? std::optional(e.schrift) : std::nullopt;
    befehlszeile.groesse = gegeben("Groesse") ? std::optional(e.groesse) : std::nullopt;
    befehlszeile.protokoll = e.protokollordner;
    befehlszeile.wiederholen = e.wiederholen == lesoplan::Wiederholen::Ja;
    befehlszeile.stellenwerttafel = e.rueckmeldung == lesoplan::Rueckmeldung::Stellenwerttafel;
    befehlszeile.angaben = std::move(gewaehlt);
    return befehlszeile;
}

} // namespace

Befehlszeilenergebnis befehlszeileLesen(const QStringList& argumente)
{
    const std::vector<Tafeloption> optionen = lesoplan::optionenVon(lesoplan::Programm::Spiel);
    QCommandLineParser leser;
    optionenAnmelden(leser, optionen);
    if (!leser.parse(argumente)) {
        // Qt's text names the unknown option as it was given.
        return aufruffehler(
            QString::fromStdString(lesoplan::sichtbar(leser.errorText().toStdString(), lesoplan::GezeigtePfadzeichen)));
    }
    for (const Tafeloption& tafeloption : optionen) {
        const lesoplan::Auskunft auskunft = tafeloption.option->auskunft;
        if (auskunft != lesoplan::Auskunft::Keine && leser.isSet(ohneStriche(tafeloption.option->name))) {
            return {{},
                    0,
                    auskunft == lesoplan::Auskunft::Hilfe ? lesoplan::hilfetext(lesoplan::Programm::Spiel)
                                                          : "lesoplan " + std::string(lesoplan::Version) + "\n"};
        }
    }
    if (!leser.positionalArguments().isEmpty()) {
        return aufruffehler(
            QStringLiteral("unerwartetes Argument %1").arg(zitiert(leser.positionalArguments().first())));
    }
    std::vector<lesoplan::Befehlswahl> gewaehlt;
    if (auto fehler = werteLesen(leser, optionen, gewaehlt)) {
        return *fehler;
    }
    if (auto fehler = schalterLesen(leser, optionen, gewaehlt)) {
        return *fehler;
    }
    return {befehlszeileAus(std::move(gewaehlt)), std::nullopt, {}};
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
