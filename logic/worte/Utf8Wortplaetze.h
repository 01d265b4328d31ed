// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "Cp1252.h"
#include "KurzText.h"
#include "Utf8.h"
#include "Wortplaetze.h"

// The slots of Wortplaetze.h once more in UTF-8, worked out by the compiler
// from the Windows-1252 ones, so that words bound for a file or a terminal
// are written in their final bytes at once instead of being re-coded after.
// Each slot still counts its Windows-1252 characters, which is what the line
// limit of 254 counts.
namespace lesoplan::detail {

constexpr Wortplatz utf8Platz(const Wortplatz& cp1252)
{
    Wortplatz ergebnis;
    std::size_t stand = 0;
    const auto anhaengen = [&ergebnis, &stand](unsigned byte) { ergebnis.zeichen[stand++] = static_cast<char>(byte); };
    for (std::size_t i = 0; i < cp1252.laenge; ++i) {
        utf8::schreiben(cp1252::codepunkt(cp1252.zeichen[i]), anhaengen);
    }
    ergebnis.laenge = static_cast<std::uint8_t>(stand);
    ergebnis.zeichenzahl = cp1252.zeichenzahl;
    return ergebnis;
}

template <std::size_t N>
constexpr std::array<Wortplatz, N> utf8Plaetze(const std::array<Wortplatz, N>& cp1252)
{
    std::array<Wortplatz, N> plaetze{};
    std::transform(cp1252.begin(), cp1252.end(), plaetze.begin(), utf8Platz);
    return plaetze;
}

constexpr std::array<std::array<Wortplatz, 3>, 20> utf8Stufen()
{
    std::array<std::array<Wortplatz, 3>, 20> plaetze{};
    std::transform(StufenPlaetze.begin(), StufenPlaetze.end(), plaetze.begin(),
                   [](const std::array<Wortplatz, 3>& stufe) { return utf8Plaetze(stufe); });
    return plaetze;
}

inline constexpr std::array<Wortplatz, 1000> Utf8HunderterPlaetze = utf8Plaetze(HunderterPlaetze);
inline constexpr std::array<Wortplatz, 20> Utf8EinsPlaetze = utf8Plaetze(EinsPlaetze);
inline constexpr std::array<std::array<Wortplatz, 3>, 20> Utf8StufenPlaetze = utf8Stufen();
inline constexpr Wortplatz Utf8UngueltigeZahlPlatz = utf8Platz(UngueltigeZahlPlatz);
inline constexpr Wortplatz Utf8ZuGrosseZahlPlatz = utf8Platz(ZuGrosseZahlPlatz);
inline constexpr Wortplatz Utf8NullPlatz = utf8Platz(NullPlatz);

// Every piece still fits its slot, and no character of them takes more
// than two bytes (ä, ö, ü, ß), which bounds the bytes of a line.
template <std::size_t N>
constexpr bool passenUtf8(const std::array<Wortplatz, N>& plaetze)
{
    return std::all_of(plaetze.begin(), plaetze.end(), [](const Wortplatz& platz) {
        return platz.laenge <= PlatzFuerZeichen && platz.laenge <= 2 * platz.zeichenzahl;
    });
}
static_assert(passenUtf8(Utf8HunderterPlaetze) && passenUtf8(Utf8EinsPlaetze));
static_assert(std::all_of(Utf8StufenPlaetze.begin(), Utf8StufenPlaetze.end(),
                          [](const std::array<Wortplatz, 3>& stufe) { return passenUtf8(stufe); }));
static_assert(passenUtf8(std::array{Utf8UngueltigeZahlPlatz, Utf8ZuGrosseZahlPlatz, Utf8NullPlatz}));

struct Utf8Plaetze {
    static constexpr const std::array<Wortplatz, 1000>& Hunderter = Utf8HunderterPlaetze;
    static constexpr const std::array<Wortplatz, 20>& Eins = Utf8EinsPlaetze;
    static constexpr const std::array<std::array<Wortplatz, 3>, 20>& Stufen = Utf8StufenPlaetze;
    static constexpr const Wortplatz& UngueltigeZahl = Utf8UngueltigeZahlPlatz;
    static constexpr const Wortplatz& ZuGrosseZahl = Utf8ZuGrosseZahlPlatz;
    static constexpr const Wortplatz& Null = Utf8NullPlatz;
    // A line of up to 254 characters of two bytes each, and the padding.
    static constexpr std::size_t Raum = 2 * (KurzText::Kapazitaet - 1) + KurzText::Polster;
};

} // namespace lesoplan::detail

namespace lesoplan {

// The room a sink gives every line of WorteSchreiben<Utf8Plaetze>.
inline constexpr std::size_t Utf8Zeilenraum = detail::Utf8Plaetze::Raum;

} // namespace lesoplan
