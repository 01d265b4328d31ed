// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two ways of reading number words on any bytes: whatever the straight
// way takes, the careful way reads as the same number with the same ways of
// writing at the same places, and WorteInZahl gives that reading.

#include "Pruefen.h"
#include "WorteInZahl.h"
#include "WorteInZahlWege.h"

namespace {

bool gleich(const lesoplan::Zahlwortlesung& a, const lesoplan::Zahlwortlesung& b)
{
    return a.gelesen() && b.gelesen() && a.ziffern == b.ziffern && a.hinweise.empty() && b.hinweise.empty() &&
           a.merkmale == b.merkmale;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text = fuzz::alsText(daten, groesse);
    lesoplan::Zahlwortlesung gerade;
    if (lesoplan::detail::geradeLesen(text, gerade)) {
        PRUEFEN(gleich(gerade, lesoplan::detail::sorgfaeltigLesen(text)));
        PRUEFEN(gleich(gerade, lesoplan::WorteInZahl(text)));
    }
    return 0;
}
