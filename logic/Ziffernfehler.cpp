// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ziffernfehler.h"

#include <algorithm>
#include <optional>

namespace lesoplan {

std::string_view fehlerartName(Ziffernfehler art)
{
    switch (art) {
    case Ziffernfehler::Keiner:
        return "";
    case Ziffernfehler::Zahlendreher:
        return "Zahlendreher";
    case Ziffernfehler::NullFehlt:
        return "Null fehlt";
    case Ziffernfehler::NullZuViel:
        return "Null zu viel";
    case Ziffernfehler::StelleVerschoben:
        return "Stelle verschoben";
    case Ziffernfehler::ZifferFalsch:
        return "Ziffer falsch";
    case Ziffernfehler::AndereZahl:
        break;
    }
    return "andere Zahl";
}

namespace {

// The place of the character at `index` in a digit string of `laenge`.
std::size_t stelle(std::size_t laenge, std::size_t index)
{
    return laenge - 1 - index;
}

// Whether `kurz` is `lang` with some zeros left out, and which places of
// `lang` they held. Matching each digit as early as it can is enough: a
// zero of `lang` that matches a zero of `kurz` could as well be the one
// left out, and the result is the same string.
std::optional<std::vector<std::size_t>> ohneNullen(std::string_view lang, std::string_view kurz)
{
    std::vector<std::size_t> fehlend;
    std::size_t k = 0;
    for (std::size_t l = 0; l < lang.size(); ++l) {
        if (k < kurz.size() && lang[l] == kurz[k]) {
            ++k;
        } else if (lang[l] == '0') {
            fehlend.push_back(stelle(lang.size(), l));
        } else {
            return std::nullopt;
        }
    }
    if (k != kurz.size()) {
        return std::nullopt;
    }
    std::reverse(fehlend.begin(), fehlend.end());
    return fehlend;
}

// Whether `kurz` is `lang` with whole groups of three, as `lang` is
// grouped from the right, left out in one piece; the places they held.
// The first group may be shorter than three.
std::optional<std::vector<std::size_t>> ohneGruppen(std::string_view lang, std::string_view kurz)
{
    const std::size_t weg = lang.size() - kurz.size();
    // The piece left out holds the places [ende, anfang): it ends at a
    // group boundary and begins at one or at the front of the number.
    for (std::size_t ende = 0; ende + weg <= lang.size(); ende += 3) {
        const std::size_t anfang = ende + weg;
        if (anfang % 3 != 0 && anfang != lang.size()) {
            continue;
        }
        const std::size_t links = lang.size() - anfang;
        if (lang.substr(0, links) == kurz.substr(0, links) && lang.substr(lang.size() - ende) == kurz.substr(links)) {
            std::vector<std::size_t> stellen;
            for (std::size_t s = ende; s < anfang; ++s) {
                stellen.push_back(s);
            }
            return stellen;
        }
    }
    return std::nullopt;
}

Ziffernbefund gleichLang(std::string_view richtig, std::string_view antwort)
{
    std::vector<std::size_t> anders;
    for (std::size_t i = 0; i < richtig.size(); ++i) {
        if (richtig[i] != antwort[i]) {
            anders.push_back(i);
        }
    }
    const auto stellenVon = [&](const std::vector<std::size_t>& indizes) {
        std::vector<std::size_t> stellen;
        stellen.reserve(indizes.size());
        for (std::size_t k = indizes.size(); k > 0; --k) {
            stellen.push_back(stelle(richtig.size(), indizes[k - 1]));
        }
        return stellen;
    };
    if (anders.size() == 1) {
        return {Ziffernfehler::ZifferFalsch, stellenVon(anders)};
    }
    if (anders.size() == 2 && anders[1] == anders[0] + 1 && richtig[anders[0]] == antwort[anders[1]] &&
        richtig[anders[1]] == antwort[anders[0]]) {
        return {Ziffernfehler::Zahlendreher, stellenVon(anders)};
    }
    return {Ziffernfehler::AndereZahl, {}};
}

} // namespace

Ziffernbefund ziffernVergleichen(std::string_view richtig, std::string_view antwort)
{
    if (richtig == antwort) {
        return {};
    }
    if (antwort.empty() || richtig.empty()) {
        return {Ziffernfehler::AndereZahl, {}};
    }
    if (richtig.size() == antwort.size()) {
        return gleichLang(richtig, antwort);
    }
    const bool kuerzer = antwort.size() < richtig.size();
    const std::string_view lang = kuerzer ? richtig : antwort;
    const std::string_view kurz = kuerzer ? antwort : richtig;
    // A group of zeros left out is a group lost before it is a zero lost:
    // «zwölf Millionen dreihundertfünf» written 12 305 lacks the thousands.
    if (auto stellen = ohneGruppen(lang, kurz)) {
        return {Ziffernfehler::StelleVerschoben, std::move(*stellen)};
    }
    if (auto stellen = ohneNullen(lang, kurz)) {
        return {kuerzer ? Ziffernfehler::NullFehlt : Ziffernfehler::NullZuViel, std::move(*stellen)};
    }
    return {Ziffernfehler::AndereZahl, {}};
}

} // namespace lesoplan
