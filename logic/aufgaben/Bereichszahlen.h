// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tasks for a teacher's range, worth practising: a zero at each place
// after the first only now and then, so that «und», the teens and the
// inner zeros (105, 4 070) all come up and round numbers stay rare; and the
// same number not again while the range has others.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Aufgabengedaechtnis.h"
#include "Nullanteil.h"
#include "Stellenbereich.h"
#include "ZufallsZahl.h"

namespace lesoplan {

namespace detail {

// In thousandths: how often a place after the first is 0. Two-digit
// tasks have one such place, and a zero there makes a round number.
[[nodiscard]] constexpr int nullpromille(int stellen, Nullanteil anteil)
{
    switch (anteil) {
    case Nullanteil::Wenige:
        return stellen <= 2 ? 50 : 120;
    case Nullanteil::Einige:
        break;
    case Nullanteil::Viele:
        return stellen <= 2 ? 250 : 450;
    }
    return stellen <= 2 ? 100 : 250;
}

// In thousandths: how often a group of three below the first is all
// zeros, as in 12 000 305, where a class learns to keep the thousands.
[[nodiscard]] constexpr int leergruppenpromille(Nullanteil anteil)
{
    switch (anteil) {
    case Nullanteil::Wenige:
        return 50;
    case Nullanteil::Einige:
        break;
    case Nullanteil::Viele:
        return 250;
    }
    return 100;
}

template <Zufallsquelle Q>
std::string ziffernMitNullen(Q& zufall, int stellen, Nullanteil anteil)
{
    std::string ziffern;
    ziffern += static_cast<char>('1' + zufall(9));
    const int promille = nullpromille(stellen, anteil);
    for (int i = 1; i < stellen; ++i) {
        ziffern += zufall(1000) < promille ? '0' : static_cast<char>('1' + zufall(9));
    }
    // The groups counted from the right, all but the first from the left.
    for (int ende = stellen; ende - 3 >= 1 && stellen >= 4; ende -= 3) {
        if (zufall(1000) < leergruppenpromille(anteil)) {
            ziffern.replace(static_cast<std::size_t>(ende - 3), 3, "000");
        }
    }
    return ziffern;
}

// Digits of a length within `bereich`, each length alike.
template <Zufallsquelle Q>
std::string ausStellenbereich(Q& zufall, Stellenbereich bereich, Nullanteil anteil)
{
    const int stellen = bereich.von + zufall(bereich.bis - bereich.von + 1);
    return ziffernMitNullen(zufall, stellen, anteil);
}

[[nodiscard]] constexpr int stellenVon(std::uint64_t zahl)
{
    int stellen = 1;
    while (zahl >= 10) {
        zahl /= 10;
        ++stellen;
    }
    return stellen;
}

[[nodiscard]] constexpr std::uint64_t zehnHoch(int stellen)
{
    std::uint64_t wert = 1;
    for (int i = 0; i < stellen; ++i) {
        wert *= 10;
    }
    return wert;
}

[[nodiscard]] constexpr std::uint64_t wert(std::string_view ziffern)
{
    std::uint64_t zahl = 0;
    for (const char ziffer : ziffern) {
        zahl = zahl * 10 + static_cast<std::uint64_t>(ziffer - '0');
    }
    return zahl;
}

// In thousandths: how often a task of a Zahlenraum has `stellen` digits
// when its longest numbers below `bis` have `laengste`, as a year's
// curriculum has it. Up to 1 000 (year three) mostly three digits, some
// of two and a few of one; in a larger range mostly the longest three
// lengths, and numbers below 1 000 now and then, which a class still
// writes. Up to 100 each length weighs what it holds.
[[nodiscard]] constexpr int laengenpromille(int laengste, int stellen)
{
    if (laengste == 3) {
        constexpr std::array<int, 3> bisTausend{40, 190, 770};
        return bisTausend.at(static_cast<std::size_t>(stellen - 1));
    }
    if (stellen <= 3) {
        constexpr std::array<int, 3> unterTausendBisZehntausend{5, 25, 90};
        constexpr std::array<int, 3> unterTausend{3, 12, 45};
        return laengste == 4 ? unterTausendBisZehntausend.at(static_cast<std::size_t>(stellen - 1))
                             : unterTausend.at(static_cast<std::size_t>(stellen - 1));
    }
    switch (laengste - stellen) {
    case 0:
        return laengste == 4 ? 880 : laengste == 5 ? 600 : 500;
    case 1:
        return laengste == 5 ? 340 : 280;
    case 2:
        return 160;
    default:
        return 0;
    }
}

// A number from 1 to `bis`: its lengths weighted as above, the longest
// one by as many of its numbers as the range holds up to 90, so that a
// range just past a power of ten (1 005) is nearly the one below it;
// `bis` itself now and then.
template <Zufallsquelle Q>
std::string ausZahlenraum(Q& zufall, std::uint64_t bis, Nullanteil anteil)
{
    if (bis <= 9 || zufall(25) == 0) {
        return bis <= 9 ? std::to_string(1 + static_cast<std::uint64_t>(zufall(static_cast<int>(bis))))
                        : std::to_string(bis);
    }
    const int laengste = stellenVon(bis - 1);
    std::array<int, 19> gewichte{};
    int summe = 0;
    for (int stellen = 1; stellen <= laengste; ++stellen) {
        const std::uint64_t oben = stellen == laengste ? bis - 1 : zehnHoch(stellen) - 1;
        const std::uint64_t anzahl = oben - zehnHoch(stellen - 1) + 1;
        const int gezaehlt = anzahl < 90 ? static_cast<int>(anzahl) : 90;
        int& gewicht = gewichte.at(static_cast<std::size_t>(stellen));
        if (laengste <= 2) {
            gewicht = gezaehlt;
        } else {
            gewicht = laengenpromille(laengste, stellen);
            if (stellen == laengste) {
                gewicht = gewicht * gezaehlt / 90;
            }
        }
        summe += gewicht;
    }
    int wurf = zufall(summe);
    int stellen = 1;
    while (wurf >= gewichte.at(static_cast<std::size_t>(stellen))) {
        wurf -= gewichte.at(static_cast<std::size_t>(stellen));
        ++stellen;
    }
    // Below the top length every such number is in the range; at the top
    // length some are past `bis`, and those are drawn again.
    for (int versuch = 0; versuch < 100; ++versuch) {
        std::string ziffern = ziffernMitNullen(zufall, stellen, anteil);
        if (stellen < laengste || wert(ziffern) < bis) {
            return ziffern;
        }
    }
    return std::to_string(zehnHoch(stellen - 1));
}

} // namespace detail

// What a teacher set: a number of digits or a Zahlenraum up to `bis`.
struct Aufgabenbereich {
    Stellenbereich stellen = KlassischeStellen;
    std::uint64_t zahlenraum = 0; // 0: the digits count
    Nullanteil nullen = Nullanteil::Einige;
};

// How many numbers the range holds, as far as the no-repeat rule needs
// to know: counted up to a bound above any memory.
[[nodiscard]] constexpr std::uint64_t zahlenImBereich(const Aufgabenbereich& bereich)
{
    constexpr std::uint64_t genug = std::uint64_t{1} << 40;
    if (bereich.zahlenraum != 0) {
        return bereich.zahlenraum;
    }
    std::uint64_t summe = 0;
    for (int stellen = bereich.stellen.von; stellen <= bereich.stellen.bis && summe < genug; ++stellen) {
        summe += 9 * detail::zehnHoch(stellen - 1);
    }
    return summe;
}

// Up to this many numbers a range is searched number by number where
// drawing finds no new one.
inline constexpr std::uint64_t KleinerBereich = 10000;

// The digits of the next task for `bereich`, none that `gedaechtnis` holds
// while the range has numbers it does not; the task is remembered.
template <Zufallsquelle Q>
std::string bereichszahlZiehen(Q&& zufall, const Aufgabenbereich& bereich, Aufgabengedaechtnis& gedaechtnis)
{
    const std::uint64_t moeglich = zahlenImBereich(bereich);
    if (gedaechtnis.anzahl() >= moeglich) {
        gedaechtnis.vergessen();
    }
    const auto ziehen = [&] {
        return bereich.zahlenraum != 0 ? detail::ausZahlenraum(zufall, bereich.zahlenraum, bereich.nullen)
                                       : detail::ausStellenbereich(zufall, bereich.stellen, bereich.nullen);
    };
    std::string ziffern = ziehen();
    for (int versuch = 0; versuch < 1000 && gedaechtnis.kennt(ziffern); ++versuch) {
        ziffern = ziehen();
    }
    // A small range nearly used up: the rule still holds, the zero rule
    // gives way.
    if (gedaechtnis.kennt(ziffern) && moeglich <= KleinerBereich) {
        const std::uint64_t erste = bereich.zahlenraum != 0 ? 1 : detail::zehnHoch(bereich.stellen.von - 1);
        for (std::uint64_t zahl = erste; zahl < erste + moeglich; ++zahl) {
            if (!gedaechtnis.kennt(std::to_string(zahl))) {
                ziffern = std::to_string(zahl);
                break;
            }
        }
    }
    gedaechtnis.merken(ziffern);
    return ziffern;
}

} // namespace lesoplan
