// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eingabefeld.h"

#include <QFocusEvent>

void Eingabefeld::focusInEvent(QFocusEvent* ereignis)
{
    const bool warMarkiert = hasSelectedText();
    QLineEdit::focusInEvent(ereignis);
    if (!warMarkiert) {
        deselect();
    }
}
