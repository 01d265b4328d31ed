// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

// The faces the layouts name. Each asks first for the free face with the
// same metrics that the program installs (fonts-liberation2), so that Qt
// finds it at once instead of building a list of substitutes for a face
// that is missing; the layout's own name follows for systems that have it
// and lack the free one. Sizes are em heights in pixels.
namespace schriften {

QFont Arial(int pixel);
QFont CourierNew(int pixel);
QFont MsSansSerifFett(int pixel);
QFont System(int pixel);
// The clearer face of the task at reading size: only the free sans-serif,
// whose wide letters and open shapes read well from afar.
QFont Leseschrift(int pixel);

// Sets a control's font and the colour it draws its text in.
void setzen(QWidget& control, const QFont& schrift, const QColor& farbe, QPalette::ColorRole rolle);

} // namespace schriften
