// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Urteil.h"

namespace lesoplan {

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

} // namespace lesoplan
