// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Uebungen.h"

#include <algorithm>

#include "Hoeruebung.h"
#include "Leseuebung.h"
#include "Schreibuebung.h"

namespace lesoplan {

const std::vector<const Uebungsform*>& alleUebungen()
{
    static const Leseuebung lesen;
    static const Hoeruebung hoeren;
    static const Schreibuebung schreiben;
    static const std::vector<const Uebungsform*> alle = {&lesen, &hoeren, &schreiben};
    return alle;
}

const Uebungsform& uebungsform(Uebung uebung)
{
    const auto& alle = alleUebungen();
    const auto gefunden =
        std::find_if(alle.begin(), alle.end(), [uebung](const Uebungsform* form) { return form->art() == uebung; });
    return gefunden != alle.end() ? **gefunden : *alle.front();
}

Wortschreibung wortschreibung(const Einstellungen& einstellungen)
{
    return einstellungen.schreibweise.value_or(uebungsform(einstellungen.uebung).vorgabeSchreibweise());
}

} // namespace lesoplan
