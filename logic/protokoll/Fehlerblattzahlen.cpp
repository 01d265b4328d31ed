// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fehlerblattzahlen.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <unordered_map>

#include "Ziffernfehler.h"

namespace lesoplan {

namespace {

std::string nurZiffern(std::string_view text)
{
    std::string ziffern;
    std::copy_if(text.begin(), text.end(), std::back_inserter(ziffern), [](char c) { return c >= '0' && c <= '9'; });
    return ziffern;
}

// Positions of the units and the tens of each group of three, counted
// from the left, with the units first.
std::vector<std::pair<std::size_t, std::size_t>> einerUndZehner(std::size_t laenge)
{
    std::vector<std::pair<std::size_t, std::size_t>> paare;
    for (std::size_t einer = 0; einer + 1 < laenge; einer += 3) {
        paare.emplace_back(laenge - 1 - einer, laenge - 2 - einer);
    }
    return paare;
}

char ungleichNull(Zufallsgenerator& zufall)
{
    return static_cast<char>('1' + zufall(9));
}

} // namespace

std::vector<Fehlerzahl> falscheZahlen(const std::vector<Protokollsitzung>& sitzungen,
                                      const std::optional<std::string>& name)
{
    struct Zaehlung {
        std::size_t mal = 0;
        // cppcheck-suppress unusedStructMember ; counted below, read for the commonest kind
        std::map<std::string, std::size_t> arten;
        std::size_t zuerst = 0;
    };
    std::unordered_map<std::string, Zaehlung> zahlen;
    std::size_t reihe = 0;
    for (const Protokollsitzung& sitzung : sitzungen) {
        for (const Protokolleintrag& eintrag : sitzung.eintraege) {
            if (eintrag.richtig || (name && eintrag.name != *name)) {
                continue;
            }
            const std::string ziffern = nurZiffern(eintrag.aufgabe);
            if (ziffern.empty()) {
                continue;
            }
            auto [z, neu] = zahlen.try_emplace(ziffern);
            if (neu) {
                z->second.zuerst = reihe++;
            }
            ++z->second.mal;
            ++z->second.arten[eintrag.fehlerart];
        }
    }
    std::vector<std::pair<Fehlerzahl, std::size_t>> liste;
    for (const auto& [ziffern, z] : zahlen) {
        const auto haeufigste = std::max_element(z.arten.begin(), z.arten.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
        liste.push_back({{ziffern, haeufigste->first, z.mal}, z.zuerst});
    }
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
        return a.first.mal != b.first.mal ? a.first.mal > b.first.mal : a.second < b.second;
    });
    std::vector<Fehlerzahl> ergebnis;
    ergebnis.reserve(liste.size());
    for (auto& [zahl, zuerst] : liste) {
        ergebnis.push_back(std::move(zahl));
    }
    return ergebnis;
}

std::string gleichGebauteZahl(std::string_view ziffern, bool dreher, Zufallsgenerator& zufall)
{
    const auto stellen =
        static_cast<std::size_t>(std::count_if(ziffern.begin(), ziffern.end(), [](char c) { return c != '0'; }));
    // With one digit that is not nought and no pair to keep unlike there
    // are eight others to choose from; a few tries find one.
    std::string zahl;
    for (int versuch = 0; versuch < 64; ++versuch) {
        zahl.assign(ziffern);
        std::transform(zahl.begin(), zahl.end(), zahl.begin(),
                       [&zufall](char c) { return c == '0' ? '0' : ungleichNull(zufall); });
        if (dreher) {
            for (const auto& [einer, zehner] : einerUndZehner(zahl.size())) {
                while (zahl[einer] != '0' && zahl[zehner] != '0' && zahl[einer] == zahl[zehner]) {
                    zahl[einer] = ungleichNull(zufall);
                }
            }
        }
        if (zahl != ziffern || stellen == 0) {
            break;
        }
    }
    return zahl;
}

std::vector<std::string> fehlerblattZahlen(const std::vector<Fehlerzahl>& falsch, std::size_t anzahl,
                                           Zufallsgenerator& zufall)
{
    std::vector<std::string> zahlen;
    std::set<std::string> schon;
    const std::size_t alte = std::min(falsch.size(), std::max<std::size_t>(1, anzahl / 2));
    for (std::size_t i = 0; i < alte && zahlen.size() < anzahl; ++i) {
        zahlen.push_back(falsch[i].ziffern);
        schon.insert(falsch[i].ziffern);
    }
    if (falsch.empty()) {
        return zahlen;
    }
    const std::string_view dreherName = fehlerartName(Ziffernfehler::Zahlendreher);
    // Round by round a new number for each wrong one, until the sheet is
    // full or the builds give no more.
    for (std::size_t fehlversuche = 0; zahlen.size() < anzahl && fehlversuche < 64 * anzahl;) {
        for (const Fehlerzahl& vorbild : falsch) {
            if (zahlen.size() >= anzahl) {
                break;
            }
            const std::string neu = gleichGebauteZahl(vorbild.ziffern, vorbild.art == dreherName, zufall);
            if (schon.insert(neu).second) {
                zahlen.push_back(neu);
            } else {
                ++fehlversuche;
            }
        }
    }
    return zahlen;
}

} // namespace lesoplan
