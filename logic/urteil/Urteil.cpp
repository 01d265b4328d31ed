// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Urteil.h"

#include <algorithm>

#include "KurzText.h"
#include "Ziffern.h"

namespace lesoplan {

std::string_view fehlerartKennung(Fehlerart art)
{
    switch (art) {
    case Fehlerart::Keiner:
        return "Keiner";
    case Fehlerart::FalscheZahl:
        return "FalscheZahl";
    case Fehlerart::InZiffern:
        return "InZiffern";
    case Fehlerart::KeinZahlwort:
        return "KeinZahlwort";
    case Fehlerart::Grammatik:
        return "Grammatik";
    case Fehlerart::Schreibweise:
        return "Schreibweise";
    }
    return {};
}

namespace {

// A letter of Windows-1252, the characters an answer is kept in: the Latin
// ones and those with accents, umlauts and «ß», but not «×» and «÷».
bool istBuchstabe(char zeichen)
{
    const auto z = static_cast<unsigned char>(zeichen);
    constexpr unsigned char Mal = 0xD7;
    constexpr unsigned char Geteilt = 0xF7;
    return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z') || (z >= 0xC0 && z != Mal && z != Geteilt) || z == 0x8A ||
           z == 0x8C || z == 0x8E || z == 0x9A || z == 0x9C || z == 0x9E || z == 0x9F;
}

} // namespace

Urteil ziffernBeurteilen(std::string_view erwartet, std::string_view gegeben)
{
    Urteil urteil;
    urteil.erwartet = erwartet;
    urteil.gegeben = gegeben;
    urteil.ziffern = ziffernVergleichen(erwartet, gegeben);
    urteil.richtig = urteil.ziffern.art == Ziffernfehler::Keiner;
    urteil.art = urteil.richtig ? Fehlerart::Keiner : Fehlerart::FalscheZahl;
    return urteil;
}

Urteil ziffernantwortBeurteilen(std::string_view erwartet, std::string_view getippt)
{
    const KurzText text = KurzText::ausUtf8(getippt);
    Urteil urteil = ziffernBeurteilen(erwartet, NurZiffern(text).ansicht());
    const std::string_view zeichen = text.ansicht();
    if (!urteil.richtig && std::any_of(zeichen.begin(), zeichen.end(), istBuchstabe)) {
        urteil.ziffern = {};
        urteil.ziffern.art = Ziffernfehler::Buchstaben;
    }
    return urteil;
}

} // namespace lesoplan
