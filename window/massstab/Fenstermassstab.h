// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class Massstabstil;
class Nebenfenstermassstab;
class QWidget;

// A window whose controls stand where its form put them, drawn larger as a
// whole: each control's place and size, its face, its frame and icon, and
// the style's measures grow by one factor, so that everything keeps its
// place relative to the rest. Pictures that draw themselves follow the size
// they are given. At the factor 1 the window is exactly as the form made it,
// and nothing of this is touched before a first other factor.
class Fenstermassstab {
public:
    // Whether the windows that open over this one for a moment, its message
    // boxes, questions, tooltips and menus, grow with it.
    enum class Nebenfenster : bool { Lassen, Mitnehmen };

    explicit Fenstermassstab(QWidget& fenster, Nebenfenster nebenfenster = Nebenfenster::Lassen);
    ~Fenstermassstab();
    Fenstermassstab(const Fenstermassstab&) = delete;
    Fenstermassstab& operator=(const Fenstermassstab&) = delete;
    Fenstermassstab(Fenstermassstab&&) = delete;
    Fenstermassstab& operator=(Fenstermassstab&&) = delete;

    // The window at `faktor` of its classic size, fixed at that size.
    void setzen(qreal faktor);
    // The window as it is now is its size at the factor 1, unless that is
    // known already: before the window system gives it another size.
    void festhalten();
    // The window's content as large as fits `flaeche` without distorting
    // it, centred; the window's own size is left to the window system, as
    // on a full screen.
    void einpassen(QSize flaeche);
    // Back to the classic size, fixed there, and what the window is then
    // forgotten: the caller changes the classic layout (a box grows) and
    // sets the factor again afterwards.
    void vergessen();

    // A part made after the window was taken down, at its place and in its
    // font at the factor 1: taken down too and brought to the factor now.
    void aufnehmen(QWidget& teil);

    [[nodiscard]] qreal faktor() const { return faktor_; }
    // Where the window's content stands at the factor, in the window.
    [[nodiscard]] QRect inhalt() const { return inhalt_; }
    // The window's size at the factor 1.
    [[nodiscard]] QSize grundgroesse() const;

private:
    struct Teil {
        QPointer<QWidget> widget;
        QRect geometrie;
        // Placed by the form, not by its parent widget nor by a layout.
        bool platziert = false;
        // A label without word wrap takes the size its text needs.
        bool passtSichAn = false;
        bool eigeneSchrift = false;
        QFont schrift;
        QSize bildgroesse;
        int linienbreite = -1;
        int mittellinienbreite = -1;
        qreal dokumentrand = -1;
    };

    void erfassen();
    void erfassen(QWidget& widget, bool platziert);
    void anwenden(qreal faktor, QPoint versatz);

    QWidget& fenster_;
    qreal faktor_ = 1;
    QRect inhalt_;
    QPoint versatz_;
    bool erfasst_ = false;
    QSize grundgroesse_;
    std::vector<Teil> teile_;
    std::unique_ptr<Massstabstil> stil_;
    std::unique_ptr<Nebenfenstermassstab> nebenfenster_;
};
