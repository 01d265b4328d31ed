// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The classic game: the number stands in words, the pupil writes its digits.

#include "Ziffernuebung.h"

namespace lesoplan {

class Leseuebung final : public Ziffernuebung {
public:
    [[nodiscard]] Uebung art() const override { return Uebung::Lesen; }
    [[nodiscard]] std::vector<std::string> aufgabenZeilen(const Aufgabenstand& stand) const override;
    [[nodiscard]] std::string anweisung() const override;
    [[nodiscard]] std::string aufgabeBeschreibung() const override;
    [[nodiscard]] Wortschreibung vorgabeSchreibweise() const override { return Wortschreibung::Lesoplan; }
};

} // namespace lesoplan
