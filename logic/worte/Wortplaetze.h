// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "HunderterTabelle.h"
#include "KurzText.h"
#include "Lexikon.h"
#include "Zeilensenke.h"

// The pieces of the number words once more, each in a slot of its own, so
// that writing a piece is one copy of fixed size and one addition: no
// length to look up first, no end to find, nothing to check.
namespace lesoplan::detail {

struct alignas(32) Wortplatz {
    // The piece's bytes; what follows them in the slot is zero.
    std::array<char, 30> zeichen{};
    // Bytes the piece takes in the output.
    std::uint8_t laenge = 0;
    // Characters it counts for the line limit; the same as `laenge` as long
    // as the pieces are Windows-1252.
    std::uint8_t zeichenzahl = 0;
};
static_assert(sizeof(Wortplatz) == 32);
// The room a copy of a slot may use past the end of what it writes.
static_assert(sizeof(Wortplatz) <= KurzText::Polster);

constexpr Wortplatz platz(std::string_view cp1252)
{
    Wortplatz ergebnis;
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        ergebnis.zeichen[i] = cp1252[i];
    }
    ergebnis.laenge = static_cast<std::uint8_t>(cp1252.size());
    ergebnis.zeichenzahl = ergebnis.laenge;
    return ergebnis;
}

inline constexpr std::size_t PlatzFuerZeichen = sizeof(Wortplatz::zeichen);
static_assert(HunderterTabelle::Laengstes <= PlatzFuerZeichen);
static_assert(passtIn(StufeEinzahl, PlatzFuerZeichen) && passtIn(StufeMehrzahl, PlatzFuerZeichen));

constexpr std::array<Wortplatz, 1000> hunderterPlaetze()
{
    std::array<Wortplatz, 1000> plaetze{};
    for (std::size_t n = 0; n < plaetze.size(); ++n) {
        plaetze[n] = platz(Hunderte[n]);
    }
    return plaetze;
}

constexpr std::array<Wortplatz, 20> einsPlaetze()
{
    std::array<Wortplatz, 20> plaetze{};
    plaetze[0] = platz(Hunderte[1]);
    plaetze[1] = platz(EinWort.ansicht());
    for (std::size_t d = 2; d < plaetze.size(); ++d) {
        plaetze[d] = platz(EineWort.ansicht());
    }
    return plaetze;
}

constexpr std::array<std::array<Wortplatz, 3>, 20> stufenPlaetze()
{
    std::array<std::array<Wortplatz, 3>, 20> plaetze{};
    for (std::size_t d = 0; d < plaetze.size(); ++d) {
        plaetze[d] = {Wortplatz{}, platz(StufeEinzahl[d].ansicht()), platz(StufeMehrzahl[d].ansicht())};
    }
    return plaetze;
}

constexpr std::array<std::uint8_t, 1000> stufenarten()
{
    std::array<std::uint8_t, 1000> arten{};
    for (std::size_t g = 0; g < arten.size(); ++g) {
        arten[g] = static_cast<std::uint8_t>(g == 0 ? 0 : g == 1 ? 1 : 2);
    }
    return arten;
}

// Which power word follows a group of value g: none (0), the singular (1)
// or the plural (2); looked up, as it costs fewer steps than worked out.
inline constexpr std::array<std::uint8_t, 1000> Stufenart = stufenarten();

// The words of 0 to 999, as Hunderter forms them.
inline constexpr std::array<Wortplatz, 1000> HunderterPlaetze = hunderterPlaetze();

// A group of value 1 in place d: «eins» at the end, «ein» before «tausend»,
// «eine» before the power words from «Million» up.
inline constexpr std::array<Wortplatz, 20> EinsPlaetze = einsPlaetze();

// The power word of place d after a group of value 0 (none), 1 (singular)
// and 2 to 999 (plural).
inline constexpr std::array<std::array<Wortplatz, 3>, 20> StufenPlaetze = stufenPlaetze();

inline constexpr Wortplatz UngueltigeZahlPlatz = platz("ungültige Zahl"_kt.ansicht());
inline constexpr Wortplatz ZuGrosseZahlPlatz = platz("zu große Zahl"_kt.ansicht());
inline constexpr Wortplatz NullPlatz = platz(NullWort.ansicht());

// The slots WorteSchreiben writes from: these, in the logic's Windows-1252,
// or the same words in UTF-8 for output (Utf8Wortplaetze.h).
struct Cp1252Plaetze {
    static constexpr const std::array<Wortplatz, 1000>& Hunderter = HunderterPlaetze;
    static constexpr const std::array<Wortplatz, 20>& Eins = EinsPlaetze;
    static constexpr const std::array<std::array<Wortplatz, 3>, 20>& Stufen = StufenPlaetze;
    static constexpr const Wortplatz& UngueltigeZahl = UngueltigeZahlPlatz;
    static constexpr const Wortplatz& ZuGrosseZahl = ZuGrosseZahlPlatz;
    static constexpr const Wortplatz& Null = NullPlatz;
    // The room a line of these takes in a sink, padding included.
    static constexpr std::size_t Raum = Zeilenraum;
};

} // namespace lesoplan::detail
