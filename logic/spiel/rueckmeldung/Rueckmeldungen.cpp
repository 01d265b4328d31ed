// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rueckmeldungen.h"

#include "Gesichtsrueckmeldung.h"
#include "Tafelrueckmeldung.h"

namespace lesoplan {

// The classic face first: it is the one every game shows.
const std::vector<const Rueckmeldeform*>& alleRueckmeldeformen()
{
    static const Gesichtsrueckmeldung gesicht;
    static const Tafelrueckmeldung tafel;
    static const std::vector<const Rueckmeldeform*> alle = {&gesicht, &tafel};
    return alle;
}

Rueckmeldeteile rueckmeldeteileVon(const Spiel& spiel)
{
    Rueckmeldeteile teile;
    for (const Rueckmeldeform* form : alleRueckmeldeformen()) {
        if (form->gewaehlt(spiel.einstellungen())) {
            form->eintragen(spiel, teile);
        }
    }
    return teile;
}

std::string rueckmeldeansage(const Spiel& spiel)
{
    std::string ansage;
    for (const Rueckmeldeform* form : alleRueckmeldeformen()) {
        if (!form->gewaehlt(spiel.einstellungen())) {
            continue;
        }
        if (const std::string teil = form->ansage(spiel); !teil.empty()) {
            ansage += ' ' + teil;
        }
    }
    return ansage;
}

} // namespace lesoplan
