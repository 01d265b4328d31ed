// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ziffernuebung.h"

#include "Ziffern.h"

namespace lesoplan {

std::string Ziffernuebung::zweiteAnweisung() const
{
    return "Zur Gliederung kannst Du beliebige Zeichen verwenden.";
}

std::string Ziffernuebung::antwortfeldName() const
{
    return "Deine Antwort in Ziffern";
}

std::string Ziffernuebung::antwortfeldBeschreibung() const
{
    return "Schreib die Zahl in Ziffern und drück Enter.";
}

std::size_t Ziffernuebung::antwortgrenze(const Einstellungen& /*einstellungen*/) const
{
    return 60;
}

Urteil Ziffernuebung::beurteilen(std::string_view antwort, const KurzText& zahl,
                                 const Einstellungen& /*einstellungen*/) const
{
    return ziffernantwortBeurteilen(NurZiffern(zahl).ansicht(), antwort);
}

Kinderhinweis Ziffernuebung::hinweis(std::string_view /*antwort*/, const Urteil& /*urteil*/) const
{
    // The classic game tells only right or wrong, by its faces.
    return {};
}

std::string Ziffernuebung::loesungText(const Aufgabenstand& stand) const
{
    return waereRichtig(stand.zahl.alsUtf8());
}

std::string Ziffernuebung::loesungAnsage(const Aufgabenstand& stand) const
{
    return loesungText(stand);
}

} // namespace lesoplan
