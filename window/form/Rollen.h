// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The roles a screen reader is told for the game's own kinds of widgets,
// where Qt's guess from the widget class would mislead: the main window is
// a window (not a nameless filler), the panel around the answer a section,
// the painted feedback an image, and the answer field's text one run of
// attributes. Takes effect for every widget made after it; calling it
// again does nothing.
void rollenEinrichten();
