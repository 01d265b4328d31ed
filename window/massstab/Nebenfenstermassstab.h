// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// The windows that open for a moment over the game's window: its message
// boxes, the question for the name, the tooltips and the fields' menus. At
// a factor other than 1 each of them, when it is first laid out, gets its
// font and a style of its own (Massstabstil) grown by that factor, so that
// it lays itself out as large as the window is drawn. At the factor 1 none
// of them is touched. Windows that a Fenstermassstab draws larger itself
// (the about dialog) are left to it.
class Nebenfenstermassstab : public QObject {
public:
    // Watches every window the application opens from now on.
    Nebenfenstermassstab();

    // For the windows that open from now on.
    void setzen(qreal faktor) { faktor_ = faktor; }
    [[nodiscard]] qreal faktor() const { return faktor_; }

    // Set on a window that is drawn larger by a Fenstermassstab.
    static constexpr const char* EigenerMassstab = "lesoplanEigenerMassstab";

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    qreal faktor_ = 1;
};
