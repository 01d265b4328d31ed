// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

// Tells a screen reader something once, as a seeing pupil reads it off the
// window: that an answer was right, the right answer, the new task.
//
// Qt before 6.8 has no announcement event on Linux. A screen reader speaks
// what changes in the description of the control that has the focus, so
// the text becomes that control's description until the next one is said;
// the control's own description (or its tooltip) follows it.
class Ansage {
public:
    void sagen(QWidget& fenster, const QString& text);

private:
    void zurueckgeben();

    QPointer<QWidget> traeger;
    QString eigeneBeschreibung;
};
