// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollbuch.h"

#include <utility>

#include "Protokollzeile.h"
#include "uebungen/Uebungen.h"

namespace lesoplan {

std::string_view uebungsname(const Uebung& uebung)
{
    return uebungsform(uebung).name();
}

std::string_view schreibweisename(Wortschreibung schreibweise)
{
    switch (schreibweise) {
    case Wortschreibung::Duden:
        return "Duden";
    case Wortschreibung::Schweiz:
        return "Schweiz";
    case Wortschreibung::Lesoplan:
        break;
    }
    return "Lesoplan";
}

std::string_view fehlerartFuerProtokoll(const Urteil& urteil)
{
    switch (urteil.art) {
    case Fehlerart::Keiner:
        return {};
    case Fehlerart::FalscheZahl:
        return fehlerartName(urteil.ziffern.art);
    case Fehlerart::InZiffern:
        return "Ziffern statt Wörter";
    case Fehlerart::KeinZahlwort:
    case Fehlerart::Grammatik:
    case Fehlerart::Schreibweise:
        break;
    }
    return "Rechtschreibung";
}

Protokollbuch::Protokollbuch(std::string name, Messuhr messuhr, Wanduhr wanduhr)
    : name_(std::move(name)), messuhr_(std::move(messuhr)), wanduhr_(std::move(wanduhr))
{
}

void Protokollbuch::aufgabeGezeigt(std::string_view aufgabe, bool wiederholung)
{
    aufgabe_ = aufgabe;
    gezeigt_ = messuhr_();
    versuch_ = 0;
    loesungGezeigt_ = false;
    wiederholung_ = wiederholung;
}

std::optional<std::string> Protokollbuch::beantwortet(const Einstellungen& einstellungen, std::string_view antwort,
                                                      const Urteil& urteil)
{
    if (aufgabe_.empty()) {
        return std::nullopt;
    }
    Protokolleintrag eintrag;
    eintrag.zeit = protokollzeit(wanduhr_());
    eintrag.name = name_;
    eintrag.uebung = uebungsname(einstellungen.uebung);
    eintrag.schreibweise = schreibweisename(wortschreibung(einstellungen));
    eintrag.aufgabe = aufgabe_;
    eintrag.antwort = antwort;
    eintrag.richtig = urteil.richtig;
    eintrag.fehlerart = fehlerartFuerProtokoll(urteil);
    eintrag.versuch = ++versuch_;
    eintrag.loesungGezeigt = loesungGezeigt_;
    eintrag.wiederholung = wiederholung_;
    const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(messuhr_() - gezeigt_).count();
    eintrag.zehntelsekunden = (dauer + 50) / 100;
    return protokollzeile(eintrag);
}

} // namespace lesoplan
