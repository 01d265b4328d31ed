// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words the game writes for a number, as the tests that read them back
// want them.

#include <string>

#include "KurzText.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"

namespace {

// The game's words of the digits, its lines joined as they come.
inline std::string spielworte(const std::string& ziffern)
{
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(lesoplan::KurzText(ziffern), zeilen);
    std::string worte;
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

} // namespace
