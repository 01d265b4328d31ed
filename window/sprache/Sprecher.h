// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <vector>

#include "Sprachmangel.h"
#include "Vortrag.h"

// A task as the voice is to say it.
struct Vortrag {
    // The number's words as the standard spelling writes them.
    QString worte;
    // What the voice says for them, made for the ear, one after the other.
    std::vector<lesoplan::Satz> saetze;
};

// A voice for the game. The window hands it the words and never waits for
// it; whether there is a voice at all is reported by a signal.
class Sprecher : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Gets the voice ready and returns at once; `bereit` or `fehlt`
    // follows. Further calls do nothing.
    virtual void vorbereiten() = 0;
    // Says `text` and cuts short whatever it is still saying. Before the
    // voice is ready the text waits for it; without a voice it is dropped.
    virtual void sprechen(const QString& text) = 0;
    // Says the sentences one after the other, each at its pace, and cuts
    // short whatever it is still saying. A voice that cannot keep a pace
    // says the words.
    virtual void vortragen(const Vortrag& vortrag) { sprechen(vortrag.worte); }

Q_SIGNALS:
    void bereit();
    // There is no voice, or there is none any more.
    void fehlt(Sprachmangel mangel);
};
