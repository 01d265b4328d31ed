// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "Ablagedatei.h"
#include "Einstellungen.h"

// The settings for the game's start and the texts for its error boxes, each
// without the closing full stop that fehlerZeigen adds. With no file, or a
// file that cannot be read, the settings are the classic game's.
struct AblageBeimStart {
    lesoplan::Einstellungen einstellungen;
    QStringList meldungen;
};

// Reads every settings file found beside the executable and in the folders
// the environment names (lesoplan::ablageOrte), key by key, the school's
// lowest and the teacher's own highest.
[[nodiscard]] AblageBeimStart ablageBeimStartLesen();
[[nodiscard]] AblageBeimStart ablageBeimStartLesen(const QString& programmordner, const lesoplan::Umgebung& umgebung);
