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

// Whether a way of writing counts as right in `schreibweise`. Every
// spelling takes what is correct German: the Duden's forms, «hundert» for
// «einhundert» and «hundertundeins»; the game's own spelling its own forms
// too, the Swiss one its «ss». Strictly, only the spelling's own forms.
bool erlaubt(Merkmal merkmal, Wortschreibung schreibweise, Varianten varianten)
{
    if (varianten == Varianten::Streng) {
        return istEigeneForm(schreibweise, merkmal);
    }
    switch (merkmal) {
    case Merkmal::OhneEin:
    case Merkmal::UndEingeschoben:
    case Merkmal::Eszett:
    case Merkmal::ZusammenNachTausend:
    case Merkmal::EinVorStufenwort:
    case Merkmal::Sextillion:
        return true;
    default:
        return istEigeneForm(schreibweise, merkmal);
    }
}

bool nurErlaubteFormen(const Zahlwortlesung& lesung, Wortschreibung schreibweise, Varianten varianten)
{
    for (std::size_t i = 0; i < Merkmalzahl; ++i) {
        const auto merkmal = static_cast<Merkmal>(i);
        if (lesung.hat(merkmal) && !erlaubt(merkmal, schreibweise, varianten)) {
            return false;
        }
    }
    return lesung.hinweise.empty();
}

// What makes right digits in the wrong words wrong, the most telling first:
// the feature, or nothing for the grammar slip or for no telling which.
std::optional<Merkmal> formfehler(const Zahlwortlesung& lesung, Wortschreibung schreibweise, Varianten varianten)
{
    // A slip of grammar comes between the power words and the rest.
    constexpr std::array<Merkmal, 2> vorGrammatik = {Merkmal::StufenwortKlein, Merkmal::StufenwortAngehaengt};
    constexpr std::array<Merkmal, 12> nachGrammatik = {
        Merkmal::LeerzeichenNachTausend,
        Merkmal::EinsVorStufenwort,
        Merkmal::Hexillion,
        Merkmal::ZusammenNachTausend,
        Merkmal::EinVorStufenwort,
        Merkmal::Sextillion,
        Merkmal::LeerzeichenImZahlwort,
        Merkmal::Grossbuchstabe,
        Merkmal::SsStattSz,
        Merkmal::Eszett,
        Merkmal::OhneEin,
        Merkmal::UndEingeschoben,
    };
    const auto erste = [&](const auto& merkmale) -> std::optional<Merkmal> {
        for (const Merkmal merkmal : merkmale) {
            if (lesung.hat(merkmal) && !erlaubt(merkmal, schreibweise, varianten)) {
                return merkmal;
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

// The first «ß» of the answer, which the reader takes as a matter of course.
std::optional<Textstelle> erstesEszett(std::string_view antwort)
{
    const std::size_t byte = antwort.find("\xC3\x9F");
    if (byte == std::string_view::npos) {
        return std::nullopt;
    }
    const auto zeichen = static_cast<std::size_t>(
        std::count_if(antwort.begin(), antwort.begin() + static_cast<std::ptrdiff_t>(byte),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
    return Textstelle{byte, 2, zeichen};
}

} // namespace

Urteil zahlwortBewerten(std::string_view antwort, const KurzText& zahl, Wortschreibung schreibweise,
                        Varianten varianten)
{
    const std::string soll(NurZiffern(zahl).ansicht());
    Zahlwortlesung lesung = WorteInZahl(antwort);
    if (lesung.gelesen() && schreibweise == Wortschreibung::Schweiz) {
        lesung.merkmale[static_cast<std::size_t>(Merkmal::Eszett)] = erstesEszett(antwort);
    }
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
    Urteil urteil = ziffernBeurteilen(soll, lesung.ziffern);
    urteil.schreibweise = schreibweise;
    // The reader has passed over the blanks and the case of the first
    // letter and noted every other way the words differ from either
    // writer's; what it notes decides.
    if (!urteil.richtig || nurErlaubteFormen(lesung, schreibweise, varianten)) {
        return urteil;
    }
    urteil.richtig = false;
    urteil.merkmal = formfehler(lesung, schreibweise, varianten);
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
