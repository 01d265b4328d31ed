// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ablage.h"

#include <QCoreApplication>
#include <QFile>

#include <string>

#include "QtUtf8.h"

namespace {
std::filesystem::path alsPfad(const QString& pfad)
{
    return {alsStdString(QFile::encodeName(pfad))};
}
} // namespace

AblageBeimStart ablageBeimStartLesen(const QString& programmordner, const lesoplan::Umgebung& umgebung)
{
    const lesoplan::Ablagen ablagen = lesoplan::ablagenSuchenUndLesen(alsPfad(programmordner), umgebung);
    AblageBeimStart ergebnis{ablagen.einstellungen, {}};
    // The classic message box says only that the file cannot be opened.
    for (const std::string& meldung : ablagen.meldungen(false)) {
        ergebnis.meldungen << QString::fromStdString(meldung);
    }
    return ergebnis;
}

AblageBeimStart ablageBeimStartLesen()
{
    return ablageBeimStartLesen(QCoreApplication::applicationDirPath(), lesoplan::Umgebung::desProzesses());
}
