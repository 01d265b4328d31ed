// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace farben {

inline const QColor Rot{255, 0, 0};
inline const QColor Blaugruen{0, 128, 128};
inline const QColor Gelb{255, 255, 0};
inline const QColor Schwarz{0, 0, 0};

// For Kontrast=hoch: the same hues dark enough for 4.5:1 against the
// window's grey, which the classic red and teal do not reach.
inline const QColor RotDunkel{176, 0, 0};
inline const QColor BlaugruenDunkel{0, 96, 96};

// Linux desktops have no system colour for the desktop background; the
// classic teal desktop stands in for it behind the question mark.
inline const QColor& Desktop = Blaugruen;

} // namespace farben
