// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include "ui_TAboutBox.h"

// The about dialog shown at start: name, version, makers, and the note on
// passing the program on. OK or Enter closes it, and so does the title bar;
// Escape does not, so that a stray key press cannot skip it. It cannot be
// minimised either: it blocks the game, which would then look dead.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    Ui::TAboutBox ui;
};
