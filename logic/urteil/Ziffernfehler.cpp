// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ziffernfehler.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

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
    case Ziffernfehler::ZiffernVertauscht:
        return "Ziffern vertauscht";
    case Ziffernfehler::NullVerschoben:
        return "Null verschoben";
    case Ziffernfehler::ZweiFehler:
        return "zwei Fehler";
    case Ziffernfehler::Buchstaben:
        return "Buchstaben statt Ziffern";
    case Ziffernfehler::AndereZahl:
        break;
    }
    return "andere Zahl";
}

namespace {

Ziffernbefund befund(Ziffernfehler art, std::vector<std::size_t> stellen = {})
{
    Ziffernbefund b;
    b.art = art;
    b.stellen = std::move(stellen);
    return b;
}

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

std::string ohneAlleNullen(std::string_view ziffern)
{
    std::string rest;
    std::copy_if(ziffern.begin(), ziffern.end(), std::back_inserter(rest), [](char z) { return z != '0'; });
    return rest;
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
        return befund(Ziffernfehler::ZifferFalsch, stellenVon(anders));
    }
    const bool getauscht =
        anders.size() == 2 && richtig[anders[0]] == antwort[anders[1]] && richtig[anders[1]] == antwort[anders[0]];
    if (getauscht && anders[1] == anders[0] + 1) {
        return befund(Ziffernfehler::Zahlendreher, stellenVon(anders));
    }
    // The other digits in their order and as many zeros, at other places:
    // «sechstausendsieben» written 6 700. A zero swapped with a digit far
    // off is this too, since it is the zero that went astray.
    if (ohneAlleNullen(richtig) == ohneAlleNullen(antwort)) {
        return befund(Ziffernfehler::NullVerschoben, stellenVon(anders));
    }
    if (getauscht) {
        return befund(Ziffernfehler::ZiffernVertauscht, stellenVon(anders));
    }
    // Two swaps, as in 45 345 for 54 354: the one that holds the highest
    // place is the bigger.
    const auto tausch = [&](std::size_t a, std::size_t b) {
        return richtig[anders[a]] == antwort[anders[b]] && richtig[anders[b]] == antwort[anders[a]];
    };
    constexpr std::array<std::array<std::size_t, 4>, 3> Paarungen = {{{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}}};
    for (const auto& p : Paarungen) {
        if (anders.size() == 4 && tausch(p[0], p[1]) && tausch(p[2], p[3])) {
            Ziffernbefund zwei = befund(Ziffernfehler::ZweiFehler, stellenVon({anders[p[0]], anders[p[1]]}));
            zwei.getauscht = stellenVon({anders[p[2]], anders[p[3]]});
            return zwei;
        }
    }
    return befund(Ziffernfehler::AndereZahl);
}

// Whether the right number with two of its digits swapped and zeros left
// out or put in is the answer: a Zahlendreher and a zero lost, as in 8 069
// written 896. Neighbours are tried first, the commonest swap.
std::optional<Ziffernbefund> gedrehtUndNull(std::string_view richtig, std::string_view antwort)
{
    const bool kuerzer = antwort.size() < richtig.size();
    std::string gedreht(richtig);
    for (std::size_t abstand = 1; abstand < richtig.size(); ++abstand) {
        for (std::size_t i = 0; i + abstand < richtig.size(); ++i) {
            const std::size_t j = i + abstand;
            if (richtig[i] == richtig[j]) {
                continue;
            }
            std::swap(gedreht[i], gedreht[j]);
            auto nullen = kuerzer ? ohneNullen(gedreht, antwort) : ohneNullen(antwort, gedreht);
            std::swap(gedreht[i], gedreht[j]);
            if (nullen) {
                Ziffernbefund zwei = befund(Ziffernfehler::ZweiFehler, std::move(*nullen));
                zwei.getauscht = {stelle(richtig.size(), j), stelle(richtig.size(), i)};
                return zwei;
            }
        }
    }
    return std::nullopt;
}

} // namespace

Ziffernbefund ziffernVergleichen(std::string_view richtig, std::string_view antwort)
{
    if (richtig == antwort) {
        return {};
    }
    if (antwort.empty() || richtig.empty()) {
        return befund(Ziffernfehler::AndereZahl);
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
        return befund(Ziffernfehler::StelleVerschoben, std::move(*stellen));
    }
    if (auto stellen = ohneNullen(lang, kurz)) {
        return befund(kuerzer ? Ziffernfehler::NullFehlt : Ziffernfehler::NullZuViel, std::move(*stellen));
    }
    if (auto zwei = gedrehtUndNull(richtig, antwort)) {
        return std::move(*zwei);
    }
    return befund(Ziffernfehler::AndereZahl);
}

} // namespace lesoplan
