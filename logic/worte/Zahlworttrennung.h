// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a line of number words may break inside a word: between the parts
// a German number word is made of («sieben|hundert|sieben|und|achtzig|
// tausend»), never inside a part, and never in a word that is not made of
// them all through. A front end breaks a word there only where it is too
// wide for its line, and shows a hyphen where it does; the parts are the
// lexicon's words, so what may break follows every change of them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1252.h"
#include "KurzText.h"
#include "Lexikon.h"
#include "Utf8.h"

namespace lesoplan {

// The soft hyphen U+00AD in UTF-8: a place where a line may break inside a
// word, shown as «-» only where it does.
inline constexpr std::string_view Trennzeichen = "\xC2\xAD";

namespace detail {

// A part of the number words in UTF-8.
struct Wortteil {
    std::array<char, 16> zeichen{};
    std::size_t laenge = 0;

    [[nodiscard]] constexpr std::string_view ansicht() const { return {zeichen.data(), laenge}; }
};

constexpr Wortteil utf8Wortteil(const KurzText& cp1252)
{
    Wortteil teil;
    for (const char zeichen : cp1252.ansicht()) {
        utf8::schreiben(cp1252::codepunkt(zeichen),
                        [&teil](unsigned char byte) { teil.zeichen.at(teil.laenge++) = static_cast<char>(byte); });
    }
    return teil;
}

// «zehn» is a word of 10 to 19 already.
static_assert(Zehner[1] == Einer[10]);

// The words of 1 to 19, the tens from 20, «hundert», «tausend», «ein»,
// «eine» and «und»: what the words below a million are made of. «null»
// stands alone, the power words from «Million» up are words of their own.
inline constexpr std::size_t Wortteilzahl = (Einer.size() - 1) + (Zehner.size() - 2) + 5;

consteval std::array<Wortteil, Wortteilzahl> zahlwortteile()
{
    std::array<Wortteil, Wortteilzahl> teile{};
    std::size_t n = 0;
    for (std::size_t i = 1; i < Einer.size(); ++i) {
        teile.at(n++) = utf8Wortteil(Einer.at(i));
    }
    for (std::size_t i = 2; i < Zehner.size(); ++i) {
        teile.at(n++) = utf8Wortteil(Zehner.at(i));
    }
    for (const KurzText& wort : {HundertWort, TausendWort, EinWort, EineWort, UndWort}) {
        teile.at(n++) = utf8Wortteil(wort);
    }
    return teile;
}

inline constexpr std::array<Wortteil, Wortteilzahl> Zahlwortteile = zahlwortteile();

// The bytes of the longest part that `rest` begins with; 0 if none. Where
// more than one fits, the longer begins with the shorter («eins», «ein»;
// «achtzehn», «acht»), and the word goes on with the longer one.
constexpr std::size_t laengsterWortteil(std::string_view rest)
{
    std::size_t laenge = 0;
    for (const Wortteil& teil : Zahlwortteile) {
        if (rest.starts_with(teil.ansicht())) {
            laenge = std::max(laenge, teil.laenge);
        }
    }
    return laenge;
}

// Adds the places between the parts of `wort`, which begins at byte
// `anfang` of its line; adds none where a piece of it is no part.
inline void wortTrennstellen(std::string_view wort, std::size_t anfang, std::vector<std::size_t>& stellen)
{
    const std::size_t vorher = stellen.size();
    std::size_t stelle = 0;
    while (stelle < wort.size()) {
        const std::size_t laenge = laengsterWortteil(wort.substr(stelle));
        if (laenge == 0) {
            stellen.resize(vorher);
            return;
        }
        stelle += laenge;
        if (stelle < wort.size()) {
            stellen.push_back(anfang + stelle);
        }
    }
}

} // namespace detail

// The places where a line may break inside its words, as UTF-8 byte
// offsets into the line, ascending: in every word between blanks that is
// number-word parts all through, the places between two parts. A word
// with anything else in it, a capital, a sign, an ending, has none, and
// so has a word of one part.
[[nodiscard]] inline std::vector<std::size_t> trennstellen(std::string_view zeile)
{
    std::vector<std::size_t> stellen;
    std::size_t anfang = 0;
    while (anfang <= zeile.size()) {
        const std::size_t ende = std::min(zeile.find(' ', anfang), zeile.size());
        detail::wortTrennstellen(zeile.substr(anfang, ende - anfang), anfang, stellen);
        anfang = ende + 1;
    }
    return stellen;
}

// The line with a soft hyphen at each of the places. A place at its
// start, past its end or not after the one before is passed over.
[[nodiscard]] inline std::string mitTrennzeichen(std::string_view zeile, std::span<const std::size_t> stellen)
{
    std::string ergebnis;
    ergebnis.reserve(zeile.size() + stellen.size() * Trennzeichen.size());
    std::size_t bisher = 0;
    for (const std::size_t stelle : stellen) {
        if (stelle <= bisher || stelle > zeile.size()) {
            continue;
        }
        ergebnis.append(zeile.substr(bisher, stelle - bisher));
        ergebnis.append(Trennzeichen);
        bisher = stelle;
    }
    ergebnis.append(zeile.substr(bisher));
    return ergebnis;
}

// The line with a soft hyphen at every place where it may break.
[[nodiscard]] inline std::string mitTrennzeichen(std::string_view zeile)
{
    return mitTrennzeichen(zeile, trennstellen(zeile));
}

// The text without soft hyphens, as the words are to be copied and read.
[[nodiscard]] inline std::string ohneTrennzeichen(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t stelle = 0; stelle < text.size();) {
        const std::size_t treffer = std::min(text.find(Trennzeichen, stelle), text.size());
        ergebnis.append(text.substr(stelle, treffer - stelle));
        stelle = treffer + Trennzeichen.size();
    }
    return ergebnis;
}

} // namespace lesoplan
