// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's overview of a class's records as a printable A4 PDF: the
// kinds of mistakes of the class as bars, with the pupils who make each
// most, then each pupil's practice, share right at once, mistakes and the
// numbers most often wrong.

#include <QByteArray>
#include <QString>

#include "Klassenauswertung.h"

namespace arbeitsblatt {

// `herkunft` names the folder the records came from. Needs a
// QGuiApplication for fonts.
QByteArray auswertungAlsPdf(const lesoplan::Klassenbild& bild, const QString& herkunft);

} // namespace arbeitsblatt
