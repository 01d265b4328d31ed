// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tafelrueckmeldung.h"

#include <optional>

#include "uebungen/Uebungsform.h"

namespace lesoplan {

namespace {

std::optional<Tafelansicht> tafelVon(const Spiel& spiel)
{
    const auto& urteil = spiel.letztesUrteil();
    if (!urteil || urteil->art != Fehlerart::FalscheZahl) {
        return std::nullopt;
    }
    return Tafelansicht{urteil->erwartet, urteil->gegeben, spiel.uebungsform().tafelsatz(*urteil)};
}

} // namespace

bool Tafelrueckmeldung::gewaehlt(const Einstellungen& einstellungen) const
{
    return zeigtStellenwerttafel(einstellungen);
}

void Tafelrueckmeldung::eintragen(const Spiel& spiel, Rueckmeldeteile& teile) const
{
    if (auto tafel = tafelVon(spiel)) {
        teile.setzen(std::move(*tafel));
    }
}

std::string Tafelrueckmeldung::ansage(const Spiel& spiel) const
{
    const auto tafel = tafelVon(spiel);
    return tafel ? tafel->satz : std::string();
}

} // namespace lesoplan
