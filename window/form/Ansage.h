// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// Tells a screen reader something once, as a seeing pupil reads it off the
// window: that an answer was right, the right answer, the new task.
//
// Qt before 6.8 has no announcement event on Linux, and Orca 43 cannot
// read the change of a description or a name that Qt 6.4 reports: it is
// handed the control instead of the text. What it does read is the name
// of the control that gets the focus, at that moment, first of all. So
// the text is put in front of the name of the control the focus goes to,
// before it goes there: the verdict is heard before «nächste Zahl
// Druckknopf», the right answer before the field and the old answer in
// it. Once the focus leaves, the control has its own name again: what was
// said is never said again on a later visit. Where the focus is there
// already, a notification the window shows for the moment says it.
class Ansage : public QObject {
public:
    explicit Ansage(QWidget& fenster);

    // Says `text` as the focus comes to `ziel`, and moves it there.
    void mitFokus(QWidget& ziel, const QString& text);
    // The control's own name and description, kept apart from what is said
    // on it.
    void benennen(QWidget& widget, const QString& text);
    void beschreiben(QWidget& widget, const QString& text);

private:
    void zurueckgeben();

    QWidget& fenster_;
    QWidget* bote = nullptr;
    QPointer<QWidget> traeger;
    std::map<const QWidget*, QString> eigene;
    std::map<const QWidget*, QString> eigeneNamen;
};
