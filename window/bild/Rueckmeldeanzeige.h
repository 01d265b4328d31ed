// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widgets of one feedback form below the game (Rueckmeldeflaeche.h):
// made when the form first has something to show, children of the window
// in the layout below the classic controls, at the classic size; the
// window's scale brings them to its own.

#include <QWidget>

#include <optional>
#include <vector>

#include "rueckmeldung/Rueckmeldeteile.h"

class QBoxLayout;

class Rueckmeldeanzeige {
public:
    Rueckmeldeanzeige() = default;
    virtual ~Rueckmeldeanzeige() = default;
    Rueckmeldeanzeige(const Rueckmeldeanzeige&) = delete;
    Rueckmeldeanzeige& operator=(const Rueckmeldeanzeige&) = delete;
    Rueckmeldeanzeige(Rueckmeldeanzeige&&) = delete;
    Rueckmeldeanzeige& operator=(Rueckmeldeanzeige&&) = delete;

    // Whether `teile` has a part for it.
    [[nodiscard]] virtual bool hatTeil(const lesoplan::Rueckmeldeteile& teile) const = 0;
    // Whether `teile` would show it otherwise than it is: another part,
    // a part while it is hidden, or none while it is shown.
    [[nodiscard]] virtual bool anders(const lesoplan::Rueckmeldeteile& teile) const = 0;
    // Whether its widgets are made.
    [[nodiscard]] virtual bool gebaut() const = 0;
    // Makes its widgets in `fenster`, hidden, each into `spalte` in the
    // order they stand; gives them back for the window's scale.
    virtual std::vector<QWidget*> bauen(QWidget& fenster, QBoxLayout& spalte) = 0;
    // Shows its part of `teile`, which has one.
    virtual void zeigen(const lesoplan::Rueckmeldeteile& teile) = 0;
    virtual void verbergen() = 0;
    [[nodiscard]] virtual bool sichtbar() const = 0;
};

// The widgets for the part of type `Teil`: they tell what changed by the
// part they show.
template <typename Teil>
class Rueckmeldeanzeigefuer : public Rueckmeldeanzeige {
public:
    [[nodiscard]] bool hatTeil(const lesoplan::Rueckmeldeteile& teile) const final
    {
        return teile.teil<Teil>().has_value();
    }
    [[nodiscard]] bool anders(const lesoplan::Rueckmeldeteile& teile) const final
    {
        const std::optional<Teil> teil = teile.teil<Teil>();
        return teil != gezeigt || sichtbar() != teil.has_value();
    }
    void zeigen(const lesoplan::Rueckmeldeteile& teile) final
    {
        gezeigt = teile.teil<Teil>();
        if (gezeigt) {
            darstellen(*gezeigt);
        }
    }

protected:
    // Sets `teil` into its widgets and shows them.
    virtual void darstellen(const Teil& teil) = 0;

private:
    std::optional<Teil> gezeigt;
};
