// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// NurZiffern keeps exactly the digits of a short text, in their order.

#include <algorithm>

#include "KurzText.h"
#include "Pruefen.h"
#include "Ziffern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe = fuzz::alsText(daten, groesse);
    const lesoplan::KurzText text(eingabe);
    PRUEFEN(text.laenge() == std::min(eingabe.size(), lesoplan::KurzText::Kapazitaet));

    const lesoplan::KurzText ziffern = lesoplan::NurZiffern(text);
    PRUEFEN(ziffern.laenge() <= lesoplan::KurzText::Kapazitaet);
    PRUEFEN(ziffern.ansicht() == fuzz::zifferfolge(text.ansicht()));
    PRUEFEN(lesoplan::NurZiffern(ziffern) == ziffern);
    return 0;
}
