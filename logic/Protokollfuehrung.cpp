// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollfuehrung.h"

#include <algorithm>

#include "WorteInZahl.h"
#include "Ziffernfehler.h"

namespace lesoplan {

namespace {

constexpr std::string_view Rechtschreibung = "Rechtschreibung";

std::string nurZiffern(std::string_view text)
{
    std::string ziffern;
    std::copy_if(text.begin(), text.end(), std::back_inserter(ziffern), [](char c) { return c >= '0' && c <= '9'; });
    return ziffern;
}

std::string ohneFuehrendeNullen(std::string ziffern)
{
    const std::size_t erste = ziffern.find_first_not_of('0');
    return erste == std::string::npos ? std::string(ziffern.empty() ? "" : "0") : ziffern.substr(erste);
}

} // namespace

std::string_view uebungsname(Uebung uebung)
{
    switch (uebung) {
    case Uebung::Hoeren:
        return "hoeren";
    case Uebung::Schreiben:
        return "schreiben";
    case Uebung::Lesen:
        break;
    }
    return "lesen";
}

std::string_view schreibweisename(Wortschreibung schreibweise)
{
    return schreibweise == Wortschreibung::Duden ? "Duden" : "Lesoplan";
}

std::string fehlerartFuerProtokoll(Uebung uebung, std::string_view aufgabe, std::string_view antwort, bool richtig)
{
    if (richtig) {
        return {};
    }
    const std::string soll = nurZiffern(aufgabe);
    if (uebung != Uebung::Schreiben) {
        const std::string_view art = fehlerartName(ZiffernVergleichen(soll, nurZiffern(antwort)).art);
        return std::string(art);
    }
    const Zahlwortlesung lesung = WorteInZahl(antwort);
    const std::string gelesen = lesung.gelesen() ? lesung.ziffern : std::string();
    if (gelesen.empty() || gelesen == ohneFuehrendeNullen(soll)) {
        return std::string(Rechtschreibung);
    }
    return std::string(fehlerartName(ZiffernVergleichen(ohneFuehrendeNullen(soll), gelesen).art));
}

Protokollfuehrung::Protokollfuehrung(std::string name, std::unique_ptr<Protokolldatei> datei, Messuhr messuhr,
                                     Wanduhr wanduhr)
    : name_(std::move(name)), datei_(std::move(datei)), messuhr_(std::move(messuhr)), wanduhr_(std::move(wanduhr))
{
}

void Protokollfuehrung::aufgabeGezeigt(std::string_view aufgabe)
{
    aufgabe_ = aufgabe;
    gezeigt_ = messuhr_();
    versuch_ = 0;
    loesungGezeigt_ = false;
}

void Protokollfuehrung::beantwortet(const Einstellungen& einstellungen, std::string_view antwort, bool richtig)
{
    if (!datei_->offen() || aufgabe_.empty()) {
        return;
    }
    Protokolleintrag eintrag;
    eintrag.zeit = protokollzeit(wanduhr_());
    eintrag.name = name_;
    eintrag.uebung = uebungsname(einstellungen.uebung);
    eintrag.schreibweise = schreibweisename(einstellungen.schreibweise);
    eintrag.aufgabe = aufgabe_;
    eintrag.antwort = antwort;
    eintrag.richtig = richtig;
    eintrag.fehlerart = fehlerartFuerProtokoll(einstellungen.uebung, aufgabe_, antwort, richtig);
    eintrag.versuch = ++versuch_;
    eintrag.loesungGezeigt = loesungGezeigt_;
    const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(messuhr_() - gezeigt_).count();
    eintrag.zehntelsekunden = (dauer + 50) / 100;
    datei_->anhaengen(protokollzeile(eintrag));
}

} // namespace lesoplan
