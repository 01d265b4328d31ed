// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The teacher's handbook, an HTML page installed with the game, opened in
// the desktop's browser.

#include <QString>

class QWidget;

// Where the handbook is: in the share folder beside the program's bin
// folder (also in the build), else where the package installs it. The
// installed place, when it is in neither.
[[nodiscard]] QString handbuchPfad();

// Opens the handbook in the desktop's browser; without one, or without the
// handbook, a message says where it is or belongs.
void handbuchOeffnen(QWidget* eltern);

// F1 in `fenster`, whichever control has the focus, opens the handbook.
void handbuchTasteAnbinden(QWidget* fenster);
