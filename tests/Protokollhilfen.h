// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading back the records the window tests' games wrote.

#include <QDirIterator>
#include <QString>
#include <QStringList>

#include <fstream>
#include <sstream>
#include <string>

#include "Protokollzeile.h"

// Every file below `ordner`, hidden ones too.
inline QStringList dateienIn(const QString& ordner)
{
    QStringList dateien;
    QDirIterator durch(ordner, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (durch.hasNext()) {
        dateien << durch.next();
    }
    return dateien;
}

inline std::string inhalt(const QString& pfad)
{
    std::ifstream datei(pfad.toStdString(), std::ios::binary);
    std::stringstream text;
    text << datei.rdbuf();
    return text.str();
}

inline lesoplan::GelesenesProtokoll einzigesProtokoll(const QString& ordner)
{
    const QStringList dateien = dateienIn(ordner);
    if (dateien.size() != 1) {
        lesoplan::GelesenesProtokoll keines;
        keines.fehler = "nicht genau eine Datei: " + dateien.join(QLatin1Char(' ')).toStdString();
        return keines;
    }
    return lesoplan::protokollLesen(inhalt(dateien.front()));
}
