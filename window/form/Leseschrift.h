// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The task box at reading size, for a projector or for weak eyes: its words
// and hints in a larger, clearer face, and the box as high as its longest
// task needs, so that nothing has to be scrolled.

#include <QStringList>

#include <optional>
#include <vector>

#include "Stellenbereich.h"

class QPlainTextEdit;
class QWidget;

namespace leseschrift {

// The em height in pixels: more than twice the classic 13.
inline constexpr int Pixel = 28;

// Up to this many digits the box shows every task whole.
inline constexpr int MeisteStellen = 12;

// The words the box may have to show for tasks of those lengths, up to
// MeisteStellen digits, in the game's lines and in the standard spelling:
// those of the numbers whose groups have the widest words.
[[nodiscard]] std::vector<QStringList> laengsteAufgaben(std::optional<lesoplan::Stellenbereich> stellen);

// How high the box must be to show the lines without scrolling, in its
// face and at its width.
[[nodiscard]] int noetigeHoehe(const QPlainTextEdit& aufgabe, const QStringList& zeilen);

// Sets the box in the face at reading size and makes it as high as the
// longest task of those lengths needs, never lower than it was; what lies
// below it in the window moves down by as much, and the window grows with
// it. Called again, for other lengths, it fits the box to those.
void einrichten(QWidget& fenster, QPlainTextEdit& aufgabe, std::optional<lesoplan::Stellenbereich> stellen);

} // namespace leseschrift
