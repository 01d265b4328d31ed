// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Ausgabe.h"
#include "KurzText.h"
#include "Utf8Wortplaetze.h"
#include "WorteSchreiben.h"

// The words of a text as it came, in UTF-8: an argument or a line of
// standard input. The game's spelling is written into the output buffer in
// UTF-8 at once; the standard spelling is re-coded from Windows-1252.
class Umwandler {
public:
    Umwandler(Ausgabe& ausgabe, bool duden) : ausgabe_(ausgabe), duden_(duden) {}

    void umwandeln(std::string_view utf8);

    // Lines of 1 to 15 digits and nothing else, as most input is, from
    // `anfang` on, with 16 bytes readable from each line's start and the
    // data ending at `ende`: writes their words and returns the bytes it
    // took, the lines' ends included. Stops at the first other line, which
    // umwandeln then takes, and at a failed write.
    std::size_t ziffernzeilen(const char* anfang, const char* ende)
    {
        if (duden_) {
            return 0;
        }
        // The write position stays in a register from line to line; the
        // buffer learns it when it fills and at the end.
        struct Stelle {
            char* ziel;
            [[nodiscard]] char* zeileBeginnen() const { return ziel; }
            void zeileBeenden(char* zeilenende)
            {
                *zeilenende = '\n';
                ziel = zeilenende + 1;
            }
        } stelle{ausgabe_.schreibstelle()};
        const char* const grenze = ausgabe_.schreibgrenze();
        // The digits behind zeros, so that the number ends where 15 digits would.
        std::array<char, 32> ziffern;
        std::memset(ziffern.data(), '0', 16);
        const char* const beginn = anfang;
        using lesoplan::detail::gruppenSchreiben;
        using lesoplan::detail::Utf8Plaetze;
        while (anfang < ende) {
            const std::size_t laenge = ziffernVorn(anfang);
            if (laenge == 0 || laenge >= 16 || laenge >= static_cast<std::size_t>(ende - anfang) ||
                anfang[laenge] != '\n' || (laenge == 1 && anfang[0] == '0')) {
                break;
            }
            std::memcpy(ziffern.data() + 16, anfang, 16);
            const char* const zahl = ziffern.data() + 16 + laenge;
            if (laenge <= 12) {
                gruppenSchreiben<Utf8Plaetze, 4>(zahl - 12, stelle);
            } else {
                gruppenSchreiben<Utf8Plaetze, 5>(zahl - 15, stelle);
            }
            anfang += laenge + 1;
            if (stelle.ziel >= grenze || ausgabe_.zeilenweise()) {
                ausgabe_.weiterschreiben(stelle.ziel);
                ausgabe_.eingabeFertig();
                if (ausgabe_.fehlgeschlagen()) {
                    return static_cast<std::size_t>(anfang - beginn);
                }
                stelle.ziel = ausgabe_.schreibstelle();
            }
        }
        ausgabe_.weiterschreiben(stelle.ziel);
        return static_cast<std::size_t>(anfang - beginn);
    }

private:
    // How many of the 16 bytes at `text` are digits before the first that
    // is not, 16 if all are; without a branch on the length, which varies
    // from line to line.
    static std::size_t ziffernVorn(const char* text)
    {
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
        const __m128i neun = _mm_set1_epi8(9);
        // Byte minus '0' is 0 to 9, unsigned, exactly for a digit.
        const __m128i wert = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
        const __m128i ziffer = _mm_cmpeq_epi8(_mm_max_epu8(wert, neun), neun);
        const auto fremd = static_cast<unsigned>(~_mm_movemask_epi8(ziffer)) & 0xFFFFU;
        return static_cast<std::size_t>(std::countr_zero(fremd | 0x10000U));
#else
        // Eight bytes at a time: a byte of 0xFA or more carries into the
        // next one, which lies behind the first non-digit and so does not
        // matter.
        const auto vorn = [](const char* acht) {
            std::uint64_t stueck = 0;
            std::memcpy(&stueck, acht, 8);
            constexpr std::uint64_t hoch = 0xF0F0F0F0F0F0F0F0;
            constexpr std::uint64_t drei = 0x3030303030303030;
            constexpr std::uint64_t sechs = 0x0606060606060606;
            const std::uint64_t fremd = ((stueck & hoch) ^ drei) | (((stueck + sechs) & hoch) ^ drei);
            return static_cast<std::size_t>(std::countr_zero(fremd)) / 8;
        };
        const std::size_t erste = vorn(text);
        return erste == 8 ? 8 + vorn(text + 8) : erste;
#endif
    }

    Ausgabe& ausgabe_;
    bool duden_;
    lesoplan::KurzText entschluesselt_;
    std::string dudenZeile_;
};

// What the converters read of a UTF-8 text: its first 255 characters,
// Windows-1252 to them, of which only the digits count. No byte of a
// character beyond ASCII is a digit, and what the decoder makes of such
// characters is never one either; so the bytes themselves will do when
// there are no more than 255 of them, or when the first 255 are ASCII.
// Only the rest is decoded, into `entschluesselt`.
[[nodiscard]] std::string_view zifferntext(std::string_view utf8, lesoplan::KurzText& entschluesselt);
