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

std::string mitStelle(std::string satz, const std::optional<Textstelle>& stelle)
{
    if (stelle) {
        satz += " (Zeichen " + std::to_string(stelle->zeichen + 1) + ")";
    }
    return satz + ".";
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

std::string ohneNullen(std::string_view ziffern)
{
    std::string ergebnis;
    std::copy_if(ziffern.begin(), ziffern.end(), std::back_inserter(ergebnis), [](char z) { return z != '0'; });
    return ergebnis;
}

// Whether `kurz` is `lang` with one of its zeros left out.
bool eineNullWeniger(std::string_view lang, std::string_view kurz)
{
    if (lang.size() != kurz.size() + 1) {
        return false;
    }
    for (std::size_t i = 0; i < lang.size(); ++i) {
        if (lang[i] == '0' && lang.substr(0, i) == kurz.substr(0, i) && lang.substr(i + 1) == kurz.substr(i)) {
            return true;
        }
    }
    return false;
}

bool nachbarnVertauscht(std::string_view soll, std::string_view ist)
{
    if (soll.size() != ist.size()) {
        return false;
    }
    const auto erste = std::mismatch(soll.begin(), soll.end(), ist.begin());
    const auto i = static_cast<std::size_t>(erste.first - soll.begin());
    if (i + 1 >= soll.size()) {
        return false;
    }
    return soll[i] == ist[i + 1] && soll[i + 1] == ist[i] && soll.substr(i + 2) == ist.substr(i + 2);
}

// The kind of slip that turns the task's digits into the answer's, where
// it is one a pupil can learn from.
std::string fehlerart(std::string_view soll, std::string_view ist)
{
    if (nachbarnVertauscht(soll, ist)) {
        return " Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher.";
    }
    if (eineNullWeniger(soll, ist)) {
        return " Es fehlt eine Null.";
    }
    if (eineNullWeniger(ist, soll)) {
        return " Eine Null ist zu viel.";
    }
    if (ohneNullen(soll) == ohneNullen(ist)) {
        return " Die Ziffern stimmen, aber nicht jede steht an ihrer Stelle.";
    }
    return {};
}

// What makes right digits in the wrong words wrong, the most telling first.
std::string formHinweis(std::string_view antwort, const Zahlwortlesung& lesung, Wortschreibung schreibweise)
{
    const bool duden = schreibweise == Wortschreibung::Duden;
    if (lesung.hat(Merkmal::StufenwortKlein)) {
        return mitStelle(stufenwortGenannt(antwort, lesung.stelle(Merkmal::StufenwortKlein)) + " schreibt man groß",
                         lesung.stelle(Merkmal::StufenwortKlein));
    }
    if (lesung.hat(Merkmal::StufenwortAngehaengt)) {
        return mitStelle("Vor und nach " + stufenwortGenannt(antwort, lesung.stelle(Merkmal::StufenwortAngehaengt)) +
                             " steht ein Leerzeichen",
                         lesung.stelle(Merkmal::StufenwortAngehaengt));
    }
    if (!lesung.hinweise.empty()) {
        return grossAnfangen(Hinweistext(lesung.hinweise.front())) + ".";
    }
    if (duden && lesung.hat(Merkmal::LeerzeichenNachTausend)) {
        return mitStelle("Zahlen unter einer Million schreibt man zusammen",
                         lesung.stelle(Merkmal::LeerzeichenNachTausend));
    }
    if (duden && lesung.hat(Merkmal::EinsVorStufenwort)) {
        return mitStelle("Vor «tausend» schreibt man «ein», vor «Million» und den größeren «eine», nicht «eins»",
                         lesung.stelle(Merkmal::EinsVorStufenwort));
    }
    if (duden && lesung.hat(Merkmal::Hexillion)) {
        return mitStelle("Nach der Quintilliarde kommt die Sextillion, nicht die Hexillion",
                         lesung.stelle(Merkmal::Hexillion));
    }
    if (lesung.hat(Merkmal::LeerzeichenImZahlwort)) {
        return mitStelle(duden ? "Zahlen unter einer Million schreibt man zusammen"
                               : "Zahlen unter tausend schreibt man zusammen",
                         lesung.stelle(Merkmal::LeerzeichenImZahlwort));
    }
    if (lesung.hat(Merkmal::Grossbuchstabe)) {
        return mitStelle("Groß schreibt man nur Million und die größeren Zahlwörter",
                         lesung.stelle(Merkmal::Grossbuchstabe));
    }
    if (lesung.hat(Merkmal::SsStattSz)) {
        return mitStelle("Dreißig schreibt man mit ß", lesung.stelle(Merkmal::SsStattSz));
    }
    if (lesung.hat(Merkmal::OhneEin)) {
        return mitStelle("Hier schreibt man «einhundert» und «eintausend»", lesung.stelle(Merkmal::OhneEin));
    }
    if (lesung.hat(Merkmal::UndEingeschoben)) {
        return mitStelle("Nach «hundert» und «tausend» steht kein «und»", lesung.stelle(Merkmal::UndEingeschoben));
    }
    return "Die Zahl stimmt, aber nicht ihre Schreibweise.";
}

// The ways of writing that either writer's words may show, and which of
// them a spelling takes as its own.
bool nurErlaubteFormen(const Zahlwortlesung& lesung, Wortschreibung schreibweise)
{
    constexpr std::array<Merkmal, 3> dudenformen = {Merkmal::ZusammenNachTausend, Merkmal::EinVorStufenwort,
                                                    Merkmal::Sextillion};
    constexpr std::array<Merkmal, 3> spielformen = {Merkmal::LeerzeichenNachTausend, Merkmal::EinsVorStufenwort,
                                                    Merkmal::Hexillion};
    for (std::size_t i = 0; i < Merkmalzahl; ++i) {
        const auto merkmal = static_cast<Merkmal>(i);
        const bool erlaubt = std::find(dudenformen.begin(), dudenformen.end(), merkmal) != dudenformen.end() ||
                             (schreibweise == Wortschreibung::Lesoplan &&
                              std::find(spielformen.begin(), spielformen.end(), merkmal) != spielformen.end());
        if (lesung.hat(merkmal) && !erlaubt) {
            return false;
        }
    }
    return lesung.hinweise.empty();
}

} // namespace

Schreibbewertung ZahlwortBewerten(std::string_view antwort, const KurzText& zahl, Wortschreibung schreibweise)
{
    const Zahlwortlesung lesung = WorteInZahl(antwort);
    if (!lesung.gelesen()) {
        if (std::any_of(antwort.begin(), antwort.end(), istZiffer)) {
            return {false, "Schreibe die Zahl in Worten, nicht in Ziffern."};
        }
        return {false, "Das ist kein Zahlwort: " + Begruendung(*lesung.fehler) + "."};
    }
    const std::string soll(NurZiffern(zahl).ansicht());
    if (lesung.ziffern != soll) {
        return {false,
                "Das ist " + Gliedern(KurzText(lesung.ziffern), ' ').alsUtf8() + "." + fehlerart(soll, lesung.ziffern)};
    }
    // The reader has passed over the blanks and the case of the first
    // letter and noted every other way the words differ from either
    // writer's; what it notes decides.
    if (nurErlaubteFormen(lesung, schreibweise)) {
        return {true, {}};
    }
    return {false, formHinweis(antwort, lesung, schreibweise)};
}

} // namespace lesoplan
