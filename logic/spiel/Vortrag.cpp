// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vortrag.h"

#include "Sprechtext.h"
#include "uebungen/Uebungen.h"

namespace lesoplan {

std::chrono::milliseconds gruppenpause(Sprechtempo tempo)
{
    switch (tempo) {
    case Sprechtempo::Langsam:
        return std::chrono::milliseconds(320);
    case Sprechtempo::Schnell:
        return std::chrono::milliseconds(60);
    case Sprechtempo::Normal:
        break;
    }
    return std::chrono::milliseconds(170);
}

std::vector<Satz> vortrag(const KurzText& zahl, const Einstellungen& einstellungen, bool neueAufgabe)
{
    if (zahl.leer()) {
        return {};
    }
    const Wortschreibung schreibweise = wortschreibung(einstellungen);
    const std::vector<std::string> gruppen = sprechgruppen(zahl, schreibweise, einstellungen.sprechweise);
    std::vector<Satz> saetze;
    const auto gruppenweise = [&](Sprechtempo tempo) {
        for (const std::string& gruppe : gruppen) {
            saetze.push_back({gruppe, tempo, gruppenpause(tempo)});
        }
    };
    gruppenweise(einstellungen.sprechtempo);
    if (neueAufgabe && einstellungen.diktat == Diktat::Zweimal) {
        // Between the whole number and its slow groups as long as between these.
        saetze.back().pauseDanach = gruppenpause(Sprechtempo::Langsam);
        gruppenweise(Sprechtempo::Langsam);
    }
    // Nothing to wait for after the last.
    saetze.back().pauseDanach = std::chrono::milliseconds(0);
    return saetze;
}

std::vector<Satz> amStueck(const std::vector<Satz>& saetze)
{
    // Only the number said whole: a dictation's slow groups after it stay
    // apart, each to be written down, as they always were.
    std::vector<Satz> ganz;
    bool imGanzen = true;
    for (const Satz& satz : saetze) {
        if (imGanzen && !ganz.empty() && ganz.back().tempo == satz.tempo &&
            ganz.back().pauseDanach == gruppenpause(ganz.back().tempo)) {
            ganz.back().text += ", " + satz.text;
            ganz.back().pauseDanach = satz.pauseDanach;
            continue;
        }
        imGanzen = ganz.empty();
        ganz.push_back(satz);
    }
    return ganz;
}

} // namespace lesoplan
