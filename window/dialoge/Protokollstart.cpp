// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollstart.h"

#include <QInputDialog>

#include <chrono>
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

std::unique_ptr<lesoplan::Protokollfuehrung> protokollBeginnen(const lesoplan::Einstellungen& einstellungen,
                                                               QWidget* eltern)
{
    if (!einstellungen.protokollordner) {
        return nullptr;
    }
    const auto ordner = lesoplan::protokollordnerAufloesen(*einstellungen.protokollordner, lesoplan::heimordner());
    if (!ordner) {
        fehlerZeigen(QStringLiteral("Das Protokoll kann nicht in den Ordner „%1“ geschrieben werden (kein "
                                    "vollständiger Pfad). Das Spiel geht ohne Protokoll weiter")
                         .arg(QString::fromStdString(*einstellungen.protokollordner)),
                     eltern);
        return nullptr;
    }
    std::string name;
    if (einstellungen.nameFragen) {
        name = nameErfragen(eltern).toStdString();
    }
    if (name.empty()) {
        name = lesoplan::anmeldename();
    }
    const auto jetzt =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    auto datei = std::make_unique<lesoplan::Protokolldatei>(
        *ordner, lesoplan::protokollstamm(name, jetzt),
        lesoplan::protokollersatzordner(umgebung("XDG_DATA_HOME"), lesoplan::heimordner()));
    if (!datei->offen()) {
        fehlerZeigen(QString::fromStdString(datei->startmeldung()), eltern);
        return nullptr;
    }
    return std::make_unique<lesoplan::Protokollfuehrung>(std::move(name), std::move(datei));
}

void protokollBeenden(std::unique_ptr<lesoplan::Protokollfuehrung>& protokoll, QWidget* eltern)
{
    if (!protokoll) {
        return;
    }
    const std::string meldung = protokoll->abschliessen();
    protokoll.reset();
    if (!meldung.empty()) {
        fehlerZeigen(QString::fromStdString(meldung), eltern);
    }
}
