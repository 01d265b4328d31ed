// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Uebungen.h"

#include <algorithm>
#include <string_view>

#include "Hoeruebung.h"
#include "Leseuebung.h"
#include "Schreibuebung.h"

namespace lesoplan {

// The classic game first: it is the one without a setting.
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

const Uebungsform* uebungsformNamens(std::string_view name)
{
    const auto& alle = alleUebungen();
    const auto gefunden =
        std::find_if(alle.begin(), alle.end(), [name](const Uebungsform* form) { return form->name() == name; });
    return gefunden != alle.end() ? *gefunden : nullptr;
}

Wortschreibung wortschreibung(const Einstellungen& einstellungen)
{
    return einstellungen.schreibweise.value_or(uebungsform(einstellungen.uebung).vorgabeSchreibweise());
}

} // namespace lesoplan
