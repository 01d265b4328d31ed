// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edge where lesoplan-worte meets the outside world: any bytes in as
// UTF-8, short texts inside, valid UTF-8 out again.

#include <algorithm>

#include "KurzText.h"
#include "Pruefen.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Ziffern.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe = fuzz::alsText(daten, groesse);
    const lesoplan::KurzText text = lesoplan::KurzText::ausUtf8(eingabe);
    PRUEFEN(text.laenge() <= lesoplan::KurzText::Kapazitaet);

    // lesoplan-worte keeps only a line's first 1020 bytes; they must always
    // hold its first 255 characters.
    PRUEFEN(lesoplan::KurzText::ausUtf8(eingabe.substr(0, 1020)) == text);

    // Plain ASCII passes unchanged.
    if (std::all_of(eingabe.begin(), eingabe.end(), [](char z) { return static_cast<unsigned char>(z) < 0x80; })) {
        PRUEFEN(text.ansicht() == eingabe.substr(0, lesoplan::KurzText::Kapazitaet));
    }
    // No byte sequence swallows a digit: a text that was read to its end has
    // all the input's digits.
    if (text.laenge() < lesoplan::KurzText::Kapazitaet) {
        PRUEFEN(lesoplan::NurZiffern(text).ansicht() == fuzz::zifferfolge(eingabe));
    }

    // Out again: valid UTF-8, and every character survives the round trip.
    const std::string aus = text.alsUtf8();
    PRUEFEN(fuzz::gueltigesUtf8(aus));
    PRUEFEN(lesoplan::KurzText::ausUtf8(aus) == text);

    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(text, zeilen);
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        PRUEFEN(fuzz::gueltigesUtf8(zeile.alsUtf8()));
    }
    return 0;
}
