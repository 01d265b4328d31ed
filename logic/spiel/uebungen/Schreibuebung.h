// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// «Zahlwörter schreiben»: the number stands in digits and is written in
// words. What was wrong with an answer, and once shown the right words, go
// to the task box, since the result label has room for one short line only.

#include "Uebungsform.h"

namespace lesoplan {

class Schreibuebung final : public Uebungsform {
public:
    [[nodiscard]] Uebung art() const override { return Uebung::Schreiben; }
    [[nodiscard]] std::vector<std::string_view> optionHilfe() const override;
    [[nodiscard]] std::vector<std::string> aufgabenZeilen(const Aufgabenstand& stand) const override;
    [[nodiscard]] std::string anweisung() const override;
    [[nodiscard]] std::string zweiteAnweisung() const override;
    [[nodiscard]] std::string aufgabeBeschreibung() const override;
    [[nodiscard]] std::string antwortfeldName() const override;
    [[nodiscard]] std::string antwortfeldBeschreibung() const override;
    [[nodiscard]] bool antwortInWorten() const override { return true; }
    // The digits one by one: the number's words would give the answer away.
    [[nodiscard]] std::string aufgabeVorlesen(const Aufgabenstand& stand) const override;
    // The words of the longest task the settings allow, with room for
    // blanks a pupil adds.
    [[nodiscard]] std::size_t antwortgrenze(const Einstellungen& einstellungen) const override;
    [[nodiscard]] Urteil beurteilen(std::string_view antwort, const KurzText& zahl,
                                    const Einstellungen& einstellungen) const override;
    [[nodiscard]] Kinderhinweis hinweis(std::string_view antwort, const Urteil& urteil) const override;
    // The hint in the task box says the slip in words; the table only
    // names its kind.
    [[nodiscard]] std::string tafelsatz(const Urteil& urteil) const override;
    [[nodiscard]] std::string loesungText(const Aufgabenstand& stand) const override;
    [[nodiscard]] std::string loesungAnsage(const Aufgabenstand& stand) const override;
};

} // namespace lesoplan
