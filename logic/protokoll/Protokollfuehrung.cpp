// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollfuehrung.h"

#include <optional>
#include <utility>

namespace lesoplan {

Protokollfuehrung::Protokollfuehrung(std::string name, std::unique_ptr<Protokolldatei> datei, Messuhr messuhr,
                                     Wanduhr wanduhr)
    : buch_(std::move(name), std::move(messuhr), std::move(wanduhr)), datei_(std::move(datei))
{
}

void Protokollfuehrung::beantwortet(const Einstellungen& einstellungen, std::string_view antwort, const Urteil& urteil)
{
    if (!datei_->offen()) {
        return;
    }
    if (std::optional<std::string> zeile = buch_.beantwortet(einstellungen, antwort, urteil)) {
        datei_->anhaengen(std::move(*zeile));
    }
}

} // namespace lesoplan
