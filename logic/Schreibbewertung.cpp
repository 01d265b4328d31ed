// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Schreibbewertung.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>

#include "WorteInZahl.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {

char klein(char zeichen)
{
    return zeichen >= 'A' && zeichen <= 'Z' ? static_cast<char>(zeichen - 'A' + 'a') : zeichen;
}

char gross(char zeichen)
{
    return zeichen >= 'a' && zeichen <= 'z' ? static_cast<char>(zeichen - 'a' + 'A') : zeichen;
}

std::string grossAnfangen(std::string text)
{
    if (!text.empty()) {
        text.front() = gross(text.front());
    }
    return text;
}

// The power word that begins at `stelle`, «millionen» or «Milliardendrei»,
// named as a pupil looks it up: «Million», «Milliarde».
std::string stufenwortGenannt(std::string_view antwort, const std::optional<Textstelle>& stelle)
{
    std::string rest;
    if (stelle && stelle->byte < antwort.size()) {
        rest = antwort.substr(stelle->byte);
    }
    std::transform(rest.begin(), rest.end(), rest.begin(), klein);
    const std::size_t ion = rest.find("ion");
    const std::size_t iarde = rest.find("iarde");
    if (ion == std::string::npos && iarde == std::string::npos) {
        return "Million";
    }
    rest.resize(ion < iarde ? ion + 3 : iarde + 5);
    return grossAnfangen(rest);
}

// The ways of writing that either writer's words may show, and which of
// them a spelling takes as its own.
bool nurErlaubteFormen(const Zahlwortlesung& lesung, Wortschreibung schreibweise)
{
    for (std::size_t i = 0; i < Merkmalzahl; ++i) {
        const auto merkmal = static_cast<Merkmal>(i);
        // The game's spelling takes the Duden's forms as well as its own.
        const bool erlaubt =
            istEigeneForm(Wortschreibung::Duden, merkmal) ||
            (schreibweise == Wortschreibung::Lesoplan && istEigeneForm(Wortschreibung::Lesoplan, merkmal));
        if (lesung.hat(merkmal) && !erlaubt) {
            return false;
        }
    }
    return lesung.hinweise.empty();
}

// What makes right digits in the wrong words wrong, the most telling first:
// the feature, or nothing for the grammar slip or for no telling which.
std::optional<Merkmal> formfehler(const Zahlwortlesung& lesung, Wortschreibung schreibweise)
{
    struct Regel {
        Merkmal merkmal;
        bool nurDuden;
    };
    // A slip of grammar comes between the power words and the rest.
    constexpr std::array<Regel, 2> vorGrammatik = {
        {{Merkmal::StufenwortKlein, false}, {Merkmal::StufenwortAngehaengt, false}}};
    constexpr std::array<Regel, 8> nachGrammatik = {{
        {Merkmal::LeerzeichenNachTausend, true},
        {Merkmal::EinsVorStufenwort, true},
        {Merkmal::Hexillion, true},
        {Merkmal::LeerzeichenImZahlwort, false},
        {Merkmal::Grossbuchstabe, false},
        {Merkmal::SsStattSz, false},
        {Merkmal::OhneEin, false},
        {Merkmal::UndEingeschoben, false},
    }};
    const bool duden = schreibweise == Wortschreibung::Duden;
    const auto erste = [&](const auto& regeln) -> std::optional<Merkmal> {
        for (const Regel& regel : regeln) {
            if ((duden || !regel.nurDuden) && lesung.hat(regel.merkmal)) {
                return regel.merkmal;
            }
        }
        return std::nullopt;
    };
    if (const auto merkmal = erste(vorGrammatik)) {
        return merkmal;
    }
    if (!lesung.hinweise.empty()) {
        return std::nullopt;
    }
    return erste(nachGrammatik);
}

} // namespace

Urteil ZahlwortBewerten(std::string_view antwort, const KurzText& zahl, Wortschreibung schreibweise)
{
    const std::string soll(NurZiffern(zahl).ansicht());
    const Zahlwortlesung lesung = WorteInZahl(antwort);
    if (!lesung.gelesen()) {
        Urteil urteil;
        urteil.erwartet = soll;
        urteil.schreibweise = schreibweise;
        if (std::any_of(antwort.begin(), antwort.end(), istZiffer)) {
            urteil.art = Fehlerart::InZiffern;
        } else {
            urteil.art = Fehlerart::KeinZahlwort;
            urteil.stelle = lesung.fehler->stelle;
            urteil.lesefehler = lesung.fehler;
        }
        return urteil;
    }
    Urteil urteil = ZiffernBeurteilen(soll, lesung.ziffern);
    urteil.schreibweise = schreibweise;
    // The reader has passed over the blanks and the case of the first
    // letter and noted every other way the words differ from either
    // writer's; what it notes decides.
    if (!urteil.richtig || nurErlaubteFormen(lesung, schreibweise)) {
        return urteil;
    }
    urteil.richtig = false;
    urteil.merkmal = formfehler(lesung, schreibweise);
    if (urteil.merkmal) {
        urteil.art = Fehlerart::Schreibweise;
        urteil.stelle = lesung.stelle(*urteil.merkmal);
        if (urteil.merkmal == Merkmal::StufenwortKlein || urteil.merkmal == Merkmal::StufenwortAngehaengt) {
            urteil.stufenwort = stufenwortGenannt(antwort, urteil.stelle);
        }
    } else if (!lesung.hinweise.empty()) {
        urteil.art = Fehlerart::Grammatik;
        urteil.grammatik = lesung.hinweise.front();
        urteil.stelle = urteil.grammatik->stelle;
    } else {
        urteil.art = Fehlerart::Schreibweise;
    }
    return urteil;
}

} // namespace lesoplan
