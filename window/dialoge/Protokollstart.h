// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "Protokolldatei.h"

class QWidget;

// The small dialog that asks the pupil's name on a PC that a class shares.
// Gives the name typed, or an empty text when it was closed without one.
[[nodiscard]] QString nameErfragen(QWidget* eltern);

// The session's record file that a teacher asked for in `ordner` (UTF-8,
// absolute or beginning with «~»), and the name it is kept under: the one
// the pupil typed where `nameFragen`, else the login name. A folder that
// cannot take the file is reported in the error box, and the game goes on
// without a record.
struct Protokollbeginn {
    std::string name;
    std::unique_ptr<lesoplan::Protokolldatei> datei;
};
[[nodiscard]] std::optional<Protokollbeginn> protokollBeginnen(const std::string& ordner, bool nameFragen,
                                                               QWidget* eltern);

// Appends a line to the record, if there is one. When its folder fails or
// takes the lines again, the teacher is told on standard error where they
// are; the pupil's game goes on without a box.
void protokollSchreiben(lesoplan::Protokolldatei* datei, const std::string& zeile);

// Ends the record; what could not be written in its folder is reported
// with where it went.
void protokollBeenden(std::unique_ptr<lesoplan::Protokolldatei>& datei, QWidget* eltern);
