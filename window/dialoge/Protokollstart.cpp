// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollstart.h"

#include <QInputDialog>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "Anwendung.h"
#include "Protokolldatei.h"
#include "Protokollname.h"
#include "Protokollort.h"

namespace {
std::optional<std::string> umgebung(const char* name)
{
    const char* wert = std::getenv(name);
    return wert != nullptr ? std::optional<std::string>(wert) : std::nullopt;
}
} // namespace

QString nameErfragen(QWidget* eltern)
{
    QInputDialog frage(eltern);
    frage.setObjectName(QStringLiteral("Namensfrage"));
    frage.setWindowTitle(Anwendungstitel());
    frage.setLabelText(QStringLiteral("Wie heißt du?"));
    frage.setInputMode(QInputDialog::TextInput);
    if (frage.exec() != QDialog::Accepted) {
        return {};
    }
    return frage.textValue().simplified();
}

std::optional<Protokollbeginn> protokollBeginnen(const std::string& ordner, bool nameFragen, QWidget* eltern)
{
    const auto pfad = lesoplan::protokollordnerAufloesen(ordner, lesoplan::heimordner());
    if (!pfad) {
        fehlerZeigen(QStringLiteral("Das Protokoll kann nicht in den Ordner „%1“ geschrieben werden (kein "
                                    "vollständiger Pfad). Das Spiel geht ohne Protokoll weiter")
                         .arg(QString::fromStdString(ordner)),
                     eltern);
        return std::nullopt;
    }
    std::string name;
    if (nameFragen) {
        name = nameErfragen(eltern).toStdString();
    }
    if (name.empty()) {
        name = lesoplan::anmeldename();
    }
    const auto jetzt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto datei = std::make_unique<lesoplan::Protokolldatei>(
        *pfad, lesoplan::protokollstamm(name, jetzt),
        lesoplan::protokollersatzordner(umgebung("XDG_DATA_HOME"), lesoplan::heimordner()));
    if (!datei->offen()) {
        fehlerZeigen(QString::fromStdString(datei->startmeldung()), eltern);
        return std::nullopt;
    }
    return Protokollbeginn{std::move(name), std::move(datei)};
}

void protokollSchreiben(lesoplan::Protokolldatei* datei, const std::string& zeile)
{
    if (datei == nullptr || !datei->offen()) {
        return;
    }
    datei->anhaengen(zeile);
    if (const std::string meldung = datei->neueMeldung(); !meldung.empty()) {
        std::fprintf(stderr, "lesoplan: %s.\n", meldung.c_str());
    }
}

void protokollBeenden(std::unique_ptr<lesoplan::Protokolldatei>& datei, QWidget* eltern)
{
    if (!datei) {
        return;
    }
    const std::string meldung = datei->abschliessen();
    datei.reset();
    if (!meldung.empty()) {
        fehlerZeigen(QString::fromStdString(meldung), eltern);
    }
}
