// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

#include "Einstellungen.h"
#include "Protokollfuehrung.h"

class QWidget;

// The small dialog that asks the pupil's name on a PC that a class shares.
// Gives the name typed, or an empty text when it was closed without one.
[[nodiscard]] QString nameErfragen(QWidget* eltern);

// The session's record, when a teacher asked for one; otherwise nothing,
// and nothing is written. A folder that cannot take the file is reported
// in the error box, and the game goes on without a record.
[[nodiscard]] std::unique_ptr<lesoplan::Protokollfuehrung>
protokollBeginnen(const lesoplan::Einstellungen& einstellungen, QWidget* eltern);

// Ends the record; what could not be written in its folder is reported
// with where it went.
void protokollBeenden(std::unique_ptr<lesoplan::Protokollfuehrung>& protokoll, QWidget* eltern);
