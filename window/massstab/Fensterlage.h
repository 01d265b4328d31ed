// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Gives a window the system's button-face colour as its background.
void knopfflaecheAlsHintergrund(QWidget& fenster);

// Puts a top-level window in the middle of its screen's free area.
void aufBildschirmZentrieren(QWidget& fenster);
