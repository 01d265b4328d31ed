// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Schreibuebung.h"

#include <algorithm>
#include <numeric>

#include "Aufgabenquelle.h"
#include "Kinderhinweise.h"
#include "Meldungen.h"
#include "Schreibbewertung.h"
#include "Uebungen.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Ziffernfolge.h"

namespace lesoplan {

namespace {
// Blanks a pupil may add between the words without the field cutting him off.
constexpr std::size_t Luft = 20;

std::string zusammen(const std::vector<std::string>& zeilen)
{
    return std::accumulate(zeilen.begin(), zeilen.end(), std::string());
}
} // namespace

std::vector<std::string_view> Schreibuebung::optionHilfe() const
{
    return {"Zahlwörter schreiben: die Zahl steht in Ziffern da,", "geschrieben wird sie in Worten"};
}

std::vector<std::string> Schreibuebung::aufgabenZeilen(const Aufgabenstand& stand) const
{
    std::vector<std::string> zeilen = {stand.zahl.alsUtf8()};
    if (!stand.hinweis.empty() || stand.loesungGezeigt) {
        zeilen.emplace_back();
    }
    if (!stand.hinweis.empty()) {
        zeilen.push_back(stand.hinweis);
    }
    if (stand.loesungGezeigt) {
        zeilen.push_back(waereRichtig(zusammen(stand.worte)));
    }
    return zeilen;
}

std::string Schreibuebung::anweisung() const
{
    return "Schreib die Zahl oben in Worten.";
}

std::string Schreibuebung::zweiteAnweisung() const
{
    return "Achte auf die Groß- und Kleinschreibung.";
}

std::string Schreibuebung::aufgabeBeschreibung() const
{
    return "Die Zahl in Ziffern";
}

std::string Schreibuebung::antwortfeldName() const
{
    return "Deine Antwort in Worten";
}

std::string Schreibuebung::antwortfeldBeschreibung() const
{
    return "Schreib die Zahl in Worten und drück Enter.";
}

std::string Schreibuebung::aufgabeVorlesen(const Aufgabenstand& stand) const
{
    std::string text = ziffernfolge(stand.zahl);
    if (!stand.hinweis.empty()) {
        text += ". " + stand.hinweis;
    }
    if (stand.loesungGezeigt) {
        text += ". " + zusammen(stand.worte) + " wäre richtig";
    }
    return text;
}

std::size_t Schreibuebung::antwortgrenze(const Einstellungen& einstellungen) const
{
    const Stellenbereich stellen = aufgabenstellen(einstellungen.stellen);
    std::size_t laengste = 0;
    for (int anzahl = stellen.von; anzahl <= stellen.bis; ++anzahl) {
        // Every group of three is longest as 777, «siebenhundertsiebenundsiebzig».
        const KurzText siebenen(std::string(static_cast<std::size_t>(anzahl), '7'));
        GesammelteZeilen zeilen;
        ZahlInWorte(siebenen, zeilen);
        const std::size_t spiel =
            std::accumulate(zeilen.zeilen().begin(), zeilen.zeilen().end(), std::size_t{0},
                            [](std::size_t summe, const KurzText& zeile) { return summe + zeile.laenge(); });
        laengste = std::max({laengste, spiel, ZahlInWorteDuden(siebenen).size()});
    }
    return laengste + Luft;
}

Urteil Schreibuebung::beurteilen(std::string_view antwort, const KurzText& zahl,
                                 const Einstellungen& einstellungen) const
{
    return zahlwortBewerten(antwort, zahl, wortschreibung(einstellungen), einstellungen.varianten);
}

Kinderhinweis Schreibuebung::hinweis(std::string_view antwort, const Urteil& urteil) const
{
    return kinderhinweisGeben(antwort, urteil);
}

std::string Schreibuebung::tafelsatz(const Urteil& urteil) const
{
    return tafelsatzInWorten(urteil);
}

std::string Schreibuebung::loesungText(const Aufgabenstand& /*stand*/) const
{
    // The right words go to the task box, which has the room.
    return "Die Lösung steht oben.";
}

std::string Schreibuebung::loesungAnsage(const Aufgabenstand& stand) const
{
    // The label only points to the task box, whose last line has the words.
    return waereRichtig(zusammen(stand.worte));
}

} // namespace lesoplan
