// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Eingabefeld.h"

#include <QFocusEvent>

Eingabefeld::Eingabefeld(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { markieren_ = false; });
}

void Eingabefeld::focusInEvent(QFocusEvent* ereignis)
{
    const bool warMarkiert = hasSelectedText();
    QLineEdit::focusInEvent(ereignis);
    if (markieren_) {
        selectAll();
    } else if (!warMarkiert) {
        deselect();
    }
}
