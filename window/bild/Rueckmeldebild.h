// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <cstdint>

#include "Leinwand.h"
#include "rueckmeldung/Rueckmeldeteile.h"
#include "Spiel.h"

// The feedback picture in the lower left of the main window: a question disc
// while a task waits, a smiling or a frowning face after an answer. It keeps
// what was drawn, as the window's canvas did, so each routine paints over
// what is there: a face drawn over the disc leaves the disc's wider outline
// as a thin ring around it. Positions are the main window's.
class Rueckmeldebild : public QWidget {
    Q_OBJECT
public:
    explicit Rueckmeldebild(QWidget* eltern);

    // The face of the view state's feedback (Gesichtsrueckmeldung), drawn
    // again each time the game draws it.
    void zeigen(const lesoplan::Rueckmeldeteile& teile);
    void FrageZeichnen();
    void LachenZeichnen();
    void TrauerZeichnen();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    // Made larger with its window, it draws its picture again at that size.
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void GesichtZeichnen();
    // What a screen reader says the picture shows.
    void benennen(lesoplan::Bild bild);

    Leinwand Canvas;
    // How often the game had drawn its picture when it was last shown.
    std::uint64_t zeichnungen = 0;
};
