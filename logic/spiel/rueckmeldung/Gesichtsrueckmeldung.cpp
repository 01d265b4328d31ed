// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gesichtsrueckmeldung.h"

namespace lesoplan {

std::string_view bildKennung(Bild bild)
{
    switch (bild) {
    case Bild::Frage:
        return "frage";
    case Bild::Lachen:
        return "lachen";
    case Bild::Trauer:
        return "trauer";
    case Bild::Keines:
        break;
    }
    return "keines";
}

bool Gesichtsrueckmeldung::gewaehlt(const Einstellungen& /*einstellungen*/) const
{
    return true;
}

void Gesichtsrueckmeldung::eintragen(const Spiel& spiel, Rueckmeldeteile& teile) const
{
    teile.setzen(Gesichtsansicht{spiel.bild(), spiel.bildZeichnungen()});
}

std::string Gesichtsrueckmeldung::ansage(const Spiel& /*spiel*/) const
{
    return {};
}

} // namespace lesoplan
