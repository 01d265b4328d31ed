// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button with its picture at the left edge and the caption centred in
// the room that is left, as bitmap buttons lay themselves out.
class Bildknopf : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    static constexpr int BildAbstand = 2;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
