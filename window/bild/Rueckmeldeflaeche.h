// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

#include <functional>
#include <memory>
#include <vector>

#include "Rueckmeldeanzeige.h"
#include "rueckmeldung/Rueckmeldeteile.h"

class Fenstermassstab;
class QVBoxLayout;
class QWidget;

// What the feedback forms show below the classic controls, one above the
// other in a layout of the window: its own margins and spaces, the window
// grown for them while they are shown, and on the full screen below the
// game where it stands. Their widgets stay the window's own, as every
// other control, and the window's scale draws them at its size. The
// classic window where none was ever shown is left exactly as it is.
class Rueckmeldeflaeche {
public:
    using Anzeigen = std::vector<std::unique_ptr<Rueckmeldeanzeige>>;
    // Every form's widgets below the game, in the order they stand.
    [[nodiscard]] static Anzeigen alleAnzeigen();

    // `massstab` gives the window's scale, once it has one.
    Rueckmeldeflaeche(QWidget& fenster, std::function<Fenstermassstab*()> massstab, Anzeigen anzeigen = alleAnzeigen());
    ~Rueckmeldeflaeche();
    Rueckmeldeflaeche(const Rueckmeldeflaeche&) = delete;
    Rueckmeldeflaeche& operator=(const Rueckmeldeflaeche&) = delete;
    Rueckmeldeflaeche(Rueckmeldeflaeche&&) = delete;
    Rueckmeldeflaeche& operator=(Rueckmeldeflaeche&&) = delete;

    // Each form's part of the view state, where it changed. Whether the
    // window grew for them in its place: it may then have to be brought
    // within the screen.
    bool zeigen(const lesoplan::Rueckmeldeteile& teile);
    // All of it hidden, the window as it is without it.
    void verbergen();
    // The window drawn at another size by `aendern`: what is shown goes,
    // and comes back laid out at the new size.
    void umGroesse(const std::function<void()>& aendern);
    // On the full screen: the game as large as fits, with room below it
    // for what is shown.
    void vollbildEinpassen();

private:
    [[nodiscard]] bool sichtbar() const;
    [[nodiscard]] bool hatTeile() const;
    // Each form's widgets with their part, made where they are first wanted.
    void darstellen();
    // Shown below the game at its size, the window grown for them; on the
    // full screen below the game where it stands.
    void hin();
    // How wide they are at least, and how high at `breite`, without the
    // margins.
    [[nodiscard]] int mindestbreite();
    [[nodiscard]] int hoehe(int breite);

    QWidget& fenster_;
    std::function<Fenstermassstab*()> massstab_;
    // In the order they stand, top to bottom.
    Anzeigen anzeigen_;
    // Made with the first widgets; a stretch above them keeps them at the
    // window's lower edge when something above them grows.
    QVBoxLayout* spalte_ = nullptr;
    lesoplan::Rueckmeldeteile teile_;
    // How much they made the window grow.
    QSize zuwachs_{0, 0};
};
