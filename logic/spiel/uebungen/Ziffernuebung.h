// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The exercises answered in digits: the answer counts by its digits alone,
// whatever a pupil puts between them, and the field keeps the classic 60
// characters.

#include "Uebungsform.h"

namespace lesoplan {

class Ziffernuebung : public Uebungsform {
public:
    [[nodiscard]] std::string zweiteAnweisung() const override;
    [[nodiscard]] std::string antwortfeldName() const override;
    [[nodiscard]] std::string antwortfeldBeschreibung() const override;
    [[nodiscard]] std::size_t antwortgrenze(const Einstellungen& einstellungen) const override;
    [[nodiscard]] Urteil beurteilen(std::string_view antwort, const KurzText& zahl,
                                    const Einstellungen& einstellungen) const override;
    [[nodiscard]] Kinderhinweis hinweis(std::string_view antwort, const Urteil& urteil) const override;
    [[nodiscard]] std::string loesungText(const Aufgabenstand& stand) const override;
    [[nodiscard]] std::string loesungAnsage(const Aufgabenstand& stand) const override;
};

} // namespace lesoplan
