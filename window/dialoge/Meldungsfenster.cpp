// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Meldungsfenster.h"

#include <QLabel>
#include <QMessageBox>

#include "Vorlesetext.h"

void meldungVorlesbar(QMessageBox& box)
{
    meldungVorlesbar(box, QString::fromStdString(lesoplan::vorlesetext(box.text().toStdString())));
}

void meldungVorlesbar(QMessageBox& box, const QString& vorlesen)
{
    // The label Qt shows the text in is the one a screen reader reads.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(vorlesen);
    }
}
