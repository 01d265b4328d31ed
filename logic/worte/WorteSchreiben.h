// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "KurzText.h"
#include "Wortplaetze.h"
#include "Zeilensenke.h"
#include "Ziffern.h"

namespace lesoplan {

namespace detail {

inline constexpr std::size_t MeisteZiffern = 60;
// Up to six groups (18 digits) the words always fit one line: at most
// 6 × 29 characters of group words and 54 of power words, 228 in all.
inline constexpr std::size_t EinzeiligBisGruppen = 6;

// Room for the digits behind two padding zeros: up to 60, and the 61st,
// which stops the walk.
inline constexpr std::size_t Ziffernraum = 2 + MeisteZiffern + 1;

constexpr std::array<std::uint8_t, MeisteZiffern + 1> auffuellung()
{
    std::array<std::uint8_t, MeisteZiffern + 1> zahlen{};
    for (std::size_t n = 0; n < zahlen.size(); ++n) {
        zahlen[n] = static_cast<std::uint8_t>((3 - n % 3) % 3);
    }
    return zahlen;
}

// How many zeros make n digits a multiple of three.
inline constexpr std::array<std::uint8_t, MeisteZiffern + 1> Auffuellung = auffuellung();

// Whether all eight bytes of `x` are the characters '0' to '9': each has
// the high half 3, and adding 6 leaves it there exactly when the low half
// is at most 9. With every high half 3 no byte carries into the next.
constexpr bool achtZiffern(std::uint64_t x)
{
    constexpr std::uint64_t hoch = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t drei = 0x3030303030303030;
    constexpr std::uint64_t sechs = 0x0606060606060606;
    return (((x & hoch) ^ drei) | (((x + sechs) & hoch) ^ drei)) == 0;
}

// Writes the text's digits in their order to `ziel` (Ziffernraum − 2 bytes)
// and returns how many there are, or some number above 60 when there are
// more. A text that is digits only is checked and copied eight bytes at a
// time, the last eight overlapping the ones before; any other text goes
// character by character.
inline std::size_t ziffernSammeln(std::string_view text, char* ziel)
{
    const std::size_t laenge = text.size();
    if (laenge >= 8 && laenge <= MeisteZiffern) {
        bool alle = true;
        std::uint64_t stueck = 0;
        for (std::size_t i = 0; i + 8 <= laenge; i += 8) {
            std::memcpy(&stueck, text.data() + i, 8);
            alle &= achtZiffern(stueck);
            std::memcpy(ziel + i, &stueck, 8);
        }
        std::memcpy(&stueck, text.data() + laenge - 8, 8);
        alle &= achtZiffern(stueck);
        std::memcpy(ziel + laenge - 8, &stueck, 8);
        if (alle) {
            return laenge;
        }
    }
    // Every character is written and only a digit moves on, so only a 61st
    // digit stops the walk early.
    std::size_t anzahl = 0;
    for (const char zeichen : text) {
        ziel[anzahl] = zeichen;
        anzahl += istZiffer(zeichen) ? 1 : 0;
        if (anzahl > MeisteZiffern) {
            break;
        }
    }
    return anzahl;
}

// One copy of the whole slot; what it writes past the piece is overwritten
// by the next piece or lies behind the end of the line.
inline char* platzSchreiben(char* ziel, const Wortplatz& platz)
{
    std::memcpy(ziel, &platz, sizeof(Wortplatz));
    return ziel + platz.laenge;
}

// Three digit characters from '0' to '9'.
inline unsigned gruppenwert(const char* ziffern)
{
    return static_cast<unsigned>(ziffern[0] - '0') * 100U + static_cast<unsigned>(ziffern[1] - '0') * 10U +
           static_cast<unsigned>(ziffern[2] - '0');
}

// The words of group value g in place d ≥ 1, then its power word: nothing
// for 0, «ein»/«eine» and the singular for 1, the plural from 2 on.
template <typename P, std::size_t d>
char* gruppeSchreiben(char* ziel, unsigned g)
{
    ziel = platzSchreiben(ziel, g == 1 ? P::Eins[d] : P::Hunderter[g]);
    return platzSchreiben(ziel, P::Stufen[d][Stufenart[g]]);
}

// A piece where the line limit may be reached: the line so far is handed
// over when the piece would make it 255 characters or more. The characters
// are counted apart from the bytes, which UTF-8 pieces outnumber.
template <Zeilensenke S>
void stueckSchreiben(S& senke, std::size_t& zeichen, char*& ziel, const Wortplatz& platz)
{
    if (zeichen + platz.zeichenzahl >= KurzText::Kapazitaet) {
        senke.zeileBeenden(ziel);
        ziel = senke.zeileBeginnen();
        zeichen = 0;
    }
    ziel = platzSchreiben(ziel, platz);
    zeichen += platz.zeichenzahl;
}

template <Zeilensenke S>
void meldungSchreiben(S& senke, const Wortplatz& meldung)
{
    senke.zeileBeenden(platzSchreiben(senke.zeileBeginnen(), meldung));
}

// The words of G groups of three digits '0' to '9' at `ziffern`, zeros in
// front allowed, on one line: what ziffernSchreiben writes for the same
// digits, the zeros in front left out, unless they are a lone 0 («null»).
// A group of zeros in front writes nothing, so every length up to 3 × G
// digits takes the same steps, and which one a text has decides no branch.
template <typename P, std::size_t G, Zeilensenke S>
void gruppenSchreiben(const char* ziffern, S& senke)
{
    static_assert(G >= 1 && G <= EinzeiligBisGruppen);
    char* ziel = senke.zeileBeginnen();
    [&]<std::size_t... i>(std::index_sequence<i...>)
    {
        ((ziel = gruppeSchreiben<P, G - 1 - i>(ziel, gruppenwert(ziffern + 3 * i))), ...);
    }
    (std::make_index_sequence<G - 1>{});
    ziel = platzSchreiben(ziel, P::Hunderter[gruppenwert(ziffern + 3 * (G - 1))]);
    senke.zeileBeenden(ziel);
}

// The words of 1 to 60 digits '0' to '9', at `ziffern` behind two more
// bytes '0' that may be read for padding: what WorteSchreiben writes once
// it has found them.
template <typename P, Zeilensenke S>
void ziffernSchreiben(const char* ziffern, std::size_t anzahl, S& senke)
{
    if (anzahl == 1 && ziffern[0] == '0') {
        meldungSchreiben(senke, P::Null);
        return;
    }

    // Zeros in front up to a multiple of three digits.
    const std::size_t vorne = Auffuellung[anzahl];
    const char* gruppe = ziffern - vorne;
    const std::size_t gruppen = (anzahl + vorne) / 3;

    char* ziel = senke.zeileBeginnen();
    if (gruppen <= EinzeiligBisGruppen) {
        // One line: no limit to watch, every place known in advance.
        switch (gruppen) {
        case 6:
            ziel = gruppeSchreiben<P, 5>(ziel, gruppenwert(gruppe));
            gruppe += 3;
            [[fallthrough]];
        case 5:
            ziel = gruppeSchreiben<P, 4>(ziel, gruppenwert(gruppe));
            gruppe += 3;
            [[fallthrough]];
        case 4:
            ziel = gruppeSchreiben<P, 3>(ziel, gruppenwert(gruppe));
            gruppe += 3;
            [[fallthrough]];
        case 3:
            ziel = gruppeSchreiben<P, 2>(ziel, gruppenwert(gruppe));
            gruppe += 3;
            [[fallthrough]];
        case 2:
            ziel = gruppeSchreiben<P, 1>(ziel, gruppenwert(gruppe));
            gruppe += 3;
            [[fallthrough]];
        default:
            // The last group has no power word.
            ziel = platzSchreiben(ziel, P::Hunderter[gruppenwert(gruppe)]);
        }
        senke.zeileBeenden(ziel);
        return;
    }

    std::size_t zeichen = 0;
    for (std::size_t d = gruppen; d-- > 0; gruppe += 3) {
        const unsigned g = gruppenwert(gruppe);
        stueckSchreiben(senke, zeichen, ziel, g == 1 ? P::Eins[d] : P::Hunderter[g]);
        stueckSchreiben(senke, zeichen, ziel, P::Stufen[d][Stufenart[g]]);
    }
    senke.zeileBeenden(ziel);
}

} // namespace detail

// The conversion of ZahlInWorte, written straight into a sink: the same
// lines, byte for byte. `text` is Windows-1252
// and counts, like a short text, with its first 255 characters only.
// With detail::Utf8Plaetze the same lines come out in UTF-8, for a sink
// that gives each line Utf8Zeilenraum bytes.
template <typename P = detail::Cp1252Plaetze, Zeilensenke S>
void WorteSchreiben(std::string_view text, S& senke)
{
    using namespace detail;
    text = text.substr(0, KurzText::Kapazitaet);

    // The digits in their order behind two zeros for padding; the text
    // itself is read in place.
    std::array<char, Ziffernraum> ziffern; // left unset: written before it is read
    ziffern[0] = '0';
    ziffern[1] = '0';
    const std::size_t anzahl = ziffernSammeln(text, ziffern.data() + 2);
    if (anzahl == 0) {
        meldungSchreiben(senke, P::UngueltigeZahl);
        return;
    }
    if (anzahl > MeisteZiffern) {
        meldungSchreiben(senke, P::ZuGrosseZahl);
        return;
    }
    detail::ziffernSchreiben<P>(ziffern.data() + 2, anzahl, senke);
}

template <typename P = detail::Cp1252Plaetze, Zeilensenke S>
void WorteSchreiben(const KurzText& text, S& senke)
{
    WorteSchreiben<P>(text.ansicht(), senke);
}

} // namespace lesoplan
