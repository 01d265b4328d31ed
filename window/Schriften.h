// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// The faces the layouts name, each followed by a free face with the same
// metrics for systems that lack it. Sizes are em heights in pixels.
namespace schriften {

QFont Arial(int pixel);
QFont CourierNew(int pixel);
QFont MsSansSerifFett(int pixel);
QFont System(int pixel);

// Sets a control's font and the colour it draws its text in.
void setzen(QWidget& control, const QFont& schrift, const QColor& farbe, QPalette::ColorRole rolle);

} // namespace schriften
