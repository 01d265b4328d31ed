// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// «Zahlen hören»: the number is spoken, not shown, and written in digits;
// its words come out once the right answer is shown.

#include "Ziffernuebung.h"

namespace lesoplan {

class Hoeruebung final : public Ziffernuebung {
public:
    [[nodiscard]] Uebung art() const override { return Uebung::Hoeren; }
    [[nodiscard]] std::vector<std::string_view> optionHilfe() const override;
    [[nodiscard]] std::vector<std::string> aufgabenZeilen(const Aufgabenstand& stand) const override;
    [[nodiscard]] std::string anweisung() const override;
    // Its own words; the reading game keeps its classic line.
    [[nodiscard]] std::string zweiteAnweisung() const override;
    [[nodiscard]] std::string aufgabeBeschreibung() const override;
    [[nodiscard]] std::string aufgabeVorlesen(const Aufgabenstand& stand) const override;
    [[nodiscard]] bool sprichtAufgaben() const override { return true; }
    // Without a voice there is nothing to hear: the reading game, with the same task.
    [[nodiscard]] Uebung ohneStimme() const override { return Uebung::Lesen; }
};

} // namespace lesoplan
