// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hoeruebung.h"

namespace lesoplan {

std::vector<std::string_view> Hoeruebung::optionHilfe() const
{
    return {"Zahlen hören: jede Zahl wird vorgesprochen, nicht gezeigt;", "F5 spricht sie noch einmal"};
}

std::vector<std::string> Hoeruebung::aufgabenZeilen(const Aufgabenstand& stand) const
{
    if (stand.loesungGezeigt) {
        return stand.worte;
    }
    if (stand.stimmeWirdBereit) {
        // The first task of a day may wait seconds for the voice.
        return {"Die Stimme macht sich bereit.", "Gleich hörst du die Zahl."};
    }
    // While the number is only heard.
    return {"Hör gut zu! Die Zahl wird dir vorgesprochen.", "Mit F5 hörst du sie noch einmal."};
}

std::string Hoeruebung::anweisung() const
{
    // Nothing stands above to be read while the pupil listens.
    return "Schreib die gehörte Zahl in Ziffern.";
}

std::string Hoeruebung::zweiteAnweisung() const
{
    return "Zwischen die Ziffern darfst du Lücken oder Punkte setzen.";
}

std::string Hoeruebung::aufgabeBeschreibung() const
{
    return "Die Zahl wird vorgesprochen, F5 spricht sie noch einmal";
}

std::string Hoeruebung::aufgabeVorlesen(const Aufgabenstand& stand) const
{
    if (stand.loesungGezeigt) {
        return Uebungsform::aufgabeVorlesen(stand);
    }
    // The voice says the number right after; the hint on the screen would
    // talk over it.
    return "Hör gut zu, mit F5 hörst du die Zahl noch einmal";
}

} // namespace lesoplan
