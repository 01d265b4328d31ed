// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Leseuebung.h"

namespace lesoplan {

std::vector<std::string> Leseuebung::aufgabenZeilen(const Aufgabenstand& stand) const
{
    return stand.worte;
}

std::string Leseuebung::anweisung() const
{
    return "Schreibe die obige Zahl in Ziffern. ";
}

std::string Leseuebung::aufgabeBeschreibung() const
{
    return "Die Zahl in Worten";
}

} // namespace lesoplan
