// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The straight way of reading number words. A writer's words are made of
// few parts: the word of a group below a thousand («dreihundertfünfund-
// vierzig»), «tausend», and the power words. The compiler writes every one
// of them into a hash table; the text is cut at its blanks and before each
// «tausend», and each part is looked up whole. The number is built in fixed
// arrays on the stack. What this way does not take whole it leaves to the
// careful way, which then finds the reason or the hint.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Lexikon.h"
#include "WorteInZahlWege.h"

namespace lesoplan::detail {

namespace {

// The longest part, «siebenhundertsiebenundsiebzig», has 29 bytes.
constexpr std::size_t Teilbreite = 32;

enum class Teilart : std::uint8_t { Gruppe, Tausend, Stufe };

// Which form of 1 ends a group whose last two digits are 01.
enum class Einsform : std::uint8_t { Keine, Ein, Eins, Eine };

struct Teilwort {
    std::array<std::uint64_t, Teilbreite / 8> text{}; // UTF-8, little-endian, the rest zero
    std::uint8_t bytes = 0;
    std::uint8_t zeichen = 0;
    Teilart art = Teilart::Gruppe;
    std::uint16_t wert = 0; // the group's value, or the power index
    // The units word 1 at the end of the group, where it begins in the part.
    Einsform eins = Einsform::Keine;
    std::uint8_t einsByte = 0;
    std::uint8_t einsBytes = 0;
    std::uint8_t einsZeichen = 0;
    bool einzahl = false; // a power word's singular
    bool duden = false;   // the Duden's name of a power that the game names otherwise

    [[nodiscard]] constexpr bool grossesStufenwort() const { return art == Teilart::Stufe && wert >= 2; }

    // The lexicon's words are Windows-1252, their letters beyond ASCII all
    // in Latin-1.
    constexpr void anhaengen(const KurzText& wort)
    {
        for (const char z : wort.ansicht()) {
            const auto b = static_cast<unsigned char>(z);
            if (b < 0x80) {
                byteAnhaengen(b);
            } else {
                byteAnhaengen(static_cast<unsigned char>(0xC0 | (b >> 6U)));
                byteAnhaengen(static_cast<unsigned char>(0x80 | (b & 0x3FU)));
            }
            ++zeichen;
        }
    }

    constexpr void byteAnhaengen(unsigned char b)
    {
        text.at(bytes / 8U) |= std::uint64_t{b} << (8U * (bytes % 8U));
        ++bytes;
    }
};

// The word of a group of 1 to 999 as both writers write it, with the form
// of a final 1 given.
constexpr Teilwort gruppenwort(int wert, Einsform eins)
{
    Teilwort t;
    t.wert = static_cast<std::uint16_t>(wert);
    const int hundert = wert / 100;
    const int rest = wert % 100;
    if (hundert > 0) {
        t.anhaengen(hundert == 1 ? EinWort : Einer.at(static_cast<std::size_t>(hundert)));
        t.anhaengen(HundertWort);
    }
    if (rest == 1) {
        t.eins = eins;
        t.einsByte = t.bytes;
        t.einsZeichen = t.zeichen;
        t.anhaengen(eins == Einsform::Ein ? EinWort : eins == Einsform::Eine ? EineWort : Einer[1]);
        t.einsBytes = static_cast<std::uint8_t>(t.bytes - t.einsByte);
    } else if (rest > 0 && rest < 20) {
        t.anhaengen(Einer.at(static_cast<std::size_t>(rest)));
    } else if (rest >= 20) {
        if (rest % 10 != 0) {
            t.anhaengen(rest % 10 == 1 ? EinWort : Einer.at(static_cast<std::size_t>(rest % 10)));
            t.anhaengen(UndWort);
        }
        t.anhaengen(Zehner.at(static_cast<std::size_t>(rest / 10)));
    }
    return t;
}

constexpr Teilwort stufenwort(const KurzText& wort, std::size_t d, bool einzahl, bool duden)
{
    Teilwort t;
    t.art = d == 1 ? Teilart::Tausend : Teilart::Stufe;
    t.wert = static_cast<std::uint16_t>(d);
    t.einzahl = einzahl;
    t.duden = duden;
    t.anhaengen(wort);
    return t;
}

consteval std::size_t strittigeStufen()
{
    std::size_t anzahl = 0;
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        anzahl += stufenwortStrittig(d) ? 1 : 0;
    }
    return anzahl;
}

// Every group, the ten ending in 01 twice more, «tausend», the power words.
constexpr std::size_t Teilzahl = 999 + 2 * 10 + 1 + 2 * (Stufenzahl - 2) + 2 * strittigeStufen();

consteval std::array<Teilwort, Teilzahl> teileBauen()
{
    std::array<Teilwort, Teilzahl> teile{};
    std::size_t n = 0;
    for (int wert = 1; wert <= 999; ++wert) {
        if (wert % 100 == 1) {
            teile.at(n++) = gruppenwort(wert, Einsform::Eins);
            teile.at(n++) = gruppenwort(wert, Einsform::Ein);
            teile.at(n++) = gruppenwort(wert, Einsform::Eine);
        } else {
            teile.at(n++) = gruppenwort(wert, Einsform::Keine);
        }
    }
    teile.at(n++) = stufenwort(TausendWort, 1, false, false);
    const std::array<Stufenwort, Stufenzahl>& spiel = stufenwoerter(Wortschreibung::Lesoplan);
    const std::array<Stufenwort, Stufenzahl>& duden = stufenwoerter(Wortschreibung::Duden);
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        teile.at(n++) = stufenwort(spiel.at(d).einzahl, d, true, false);
        teile.at(n++) = stufenwort(spiel.at(d).mehrzahl, d, false, false);
        if (stufenwortStrittig(d)) {
            teile.at(n++) = stufenwort(duden.at(d).einzahl, d, true, true);
            teile.at(n++) = stufenwort(duden.at(d).mehrzahl, d, false, true);
        }
    }
    return teile;
}

constexpr std::array<Teilwort, Teilzahl> Teile = teileBauen();

static_assert(std::all_of(Teile.begin(), Teile.end(),
                          [](const Teilwort& t) { return t.bytes > 0 && t.bytes <= Teilbreite; }),
              "every part is filled and fits");

// The place of a part's bytes in the table, the zeros after it included.
constexpr std::size_t Platzbits = 12;

constexpr std::size_t platzVon(const std::array<std::uint64_t, Teilbreite / 8>& text)
{
    const std::uint64_t mischung = text[0] * 0x9E3779B97F4A7C15ULL + text[1] * 0xC2B2AE3D27D4EB4FULL +
                                   text[2] * 0x165667B19E3779F9ULL + text[3] * 0xD6E8FEB86659FD93ULL;
    return static_cast<std::size_t>(mischung >> (64U - Platzbits));
}

// Open addressing: each place holds the index of a part plus one, 0 when
// free; a part that finds its place taken goes to the next free one.
consteval std::array<std::uint16_t, std::size_t{1} << Platzbits> tabelleBauen()
{
    std::array<std::uint16_t, std::size_t{1} << Platzbits> tabelle{};
    for (std::size_t k = 0; k < Teile.size(); ++k) {
        std::size_t platz = platzVon(Teile.at(k).text);
        while (tabelle.at(platz) != 0) {
            platz = (platz + 1) % tabelle.size();
        }
        tabelle.at(platz) = static_cast<std::uint16_t>(k + 1);
    }
    return tabelle;
}

constexpr std::array<std::uint16_t, std::size_t{1} << Platzbits> Tabelle = tabelleBauen();

// For each length of a part, the bits of its bytes in the four pieces.
consteval std::array<std::array<std::uint64_t, Teilbreite / 8>, Teilbreite + 1> maskenBauen()
{
    std::array<std::array<std::uint64_t, Teilbreite / 8>, Teilbreite + 1> masken{};
    for (std::size_t laenge = 0; laenge <= Teilbreite; ++laenge) {
        for (std::size_t b = 0; b < laenge; ++b) {
            // cppcheck-suppress containerOutOfBounds ; there are Teilbreite + 1 lengths
            masken.at(laenge).at(b / 8) |= std::uint64_t{0xFF} << (8 * (b % 8));
        }
    }
    return masken;
}

constexpr std::array<std::array<std::uint64_t, Teilbreite / 8>, Teilbreite + 1> Masken = maskenBauen();

// The blanks of ASCII, each one byte and one character; the careful way
// takes every other space.
constexpr bool leer(unsigned char zeichen)
{
    return zeichen == ' ' || (zeichen >= '\t' && zeichen <= '\r');
}

// The longest text this way takes; the 60 digits' words have about 1000 bytes.
constexpr std::size_t LaengsterText = 1536;

// A part of the text as read.
struct Teil {
    const Teilwort* wort;
    std::uint32_t byte;
    std::uint32_t zeichen;
    bool leerDavor;

    [[nodiscard]] Textstelle stelle() const { return {byte, wort->bytes, zeichen}; }
    [[nodiscard]] Textstelle einsStelle() const
    {
        return {byte + wort->einsByte, wort->einsBytes, zeichen + wort->einsZeichen};
    }
};

// Sixty digits are twenty groups with nineteen power words and a «tausend».
constexpr std::size_t MeisteTeile = 64;

class Geradeleser {
public:
    explicit Geradeleser(Zahlwortlesung& lesung) : lesung_(lesung) {}

    bool lesen(std::string_view text)
    {
        // An empty text may have no bytes at all to copy.
        if (text.empty() || text.size() > LaengsterText) {
            return false;
        }
        // Each place alone: clearing the whole array costs more than the
        // reading of a short text.
        for (std::optional<Textstelle>& stelle : lesung_.merkmale) {
            stelle.reset();
        }
        return zerlegen(text) && zahlLesen() && schreibungPruefen() && ziffernSchreiben();
    }

private:
    // The part that the `laenge` bytes at `stelle` spell, if any.
    static const Teilwort* nachschlagen(const unsigned char* stelle, std::size_t laenge)
    {
        if (laenge > Teilbreite) {
            return nullptr;
        }
        std::array<std::uint64_t, Teilbreite / 8> text;
        std::memcpy(text.data(), stelle, Teilbreite);
        for (std::size_t k = 0; k < text.size(); ++k) {
            // cppcheck-suppress containerOutOfBounds ; laenge is at most Teilbreite, of Teilbreite + 1 masks
            text[k] &= Masken[laenge][k];
        }
        for (std::size_t platz = platzVon(text);; platz = (platz + 1) % Tabelle.size()) {
            const std::uint16_t eintrag = Tabelle[platz];
            if (eintrag == 0) {
                return nullptr;
            }
            const Teilwort& wort = Teile[eintrag - 1U];
            if (wort.bytes == laenge && wort.text == text) {
                return &wort;
            }
        }
    }

    // «tau» begins no part but «tausend».
    static bool tausendHier(const unsigned char* stelle)
    {
        return stelle[0] == 't' && stelle[1] == 'a' && stelle[2] == 'u';
    }

    bool zerlegen(std::string_view text)
    {
        // Zeros behind the text, so that a part is always read in whole
        // eight-byte pieces, and the bytes of the text sixteen at a time.
        std::array<unsigned char, LaengsterText + Teilbreite> bytes;
        std::memcpy(bytes.data(), text.data(), text.size());
        std::memset(bytes.data() + text.size(), 0, Teilbreite);
        const std::size_t n = text.size();
        grenzenFinden(bytes.data(), n);
        std::size_t i = 0;
        std::uint32_t zeichen = 0;
        bool leerDavor = false;
        while (i < n) {
            if (leer(bytes[i])) {
                leerDavor = anzahl_ > 0;
                ++i;
                ++zeichen;
                continue;
            }
            const std::size_t ende =
                tausendHier(&bytes[i]) ? std::min(i + TausendWort.laenge(), n) : naechsteGrenze(i + 1);
            const Teilwort* wort = nachschlagen(&bytes[i], ende - i);
            if (wort == nullptr || anzahl_ == MeisteTeile) {
                return false;
            }
            teile_[anzahl_++] = {wort, static_cast<std::uint32_t>(i), zeichen, leerDavor};
            zeichen += wort->zeichen;
            leerDavor = false;
            i = ende;
        }
        return anzahl_ > 0;
    }

    // A bit for each blank and each «tau», and one for the end of the text.
    void grenzenFinden(const unsigned char* bytes, std::size_t n)
    {
        const std::size_t woerter = n / 64 + 1;
        std::fill_n(grenzen_.begin(), woerter, 0);
#if defined(__SSE2__)
        const __m128i leerzeichen = _mm_set1_epi8(' ');
        const __m128i tab = _mm_set1_epi8('\t');
        const __m128i vier = _mm_set1_epi8(4);
        for (std::size_t k = 0; k < n; k += 16) {
            const auto* stelle = reinterpret_cast<const __m128i*>(bytes + k);
            const __m128i v = _mm_loadu_si128(stelle);
            // \t to \r are the five bytes from 9 on.
            const __m128i steuer = _mm_sub_epi8(v, tab);
            const __m128i leer =
                _mm_or_si128(_mm_cmpeq_epi8(v, leerzeichen), _mm_cmpeq_epi8(_mm_min_epu8(steuer, vier), steuer));
            const __m128i tau = _mm_and_si128(
                _mm_cmpeq_epi8(v, _mm_set1_epi8('t')),
                _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k + 1)),
                                             _mm_set1_epi8('a')),
                              _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k + 2)),
                                             _mm_set1_epi8('u'))));
            const auto maske = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_or_si128(leer, tau)));
            grenzen_[k / 64] |= maske << (k % 64);
        }
#else
        for (std::size_t k = 0; k < n; ++k) {
            if (leer(bytes[k]) || tausendHier(bytes + k)) {
                grenzen_[k / 64] |= std::uint64_t{1} << (k % 64);
            }
        }
#endif
        // Bits past the end came from the zeros behind it: none.
        grenzen_[n / 64] &= (std::uint64_t{1} << (n % 64)) - 1;
        grenzen_[n / 64] |= std::uint64_t{1} << (n % 64);
    }

    // The first blank or «tau» from `stelle` on, or the end of the text.
    [[nodiscard]] std::size_t naechsteGrenze(std::size_t stelle) const
    {
        std::size_t wort = stelle / 64;
        std::uint64_t bits = grenzen_[wort] & (~std::uint64_t{0} << (stelle % 64));
        while (bits == 0) {
            bits = grenzen_[++wort];
        }
        return wort * 64 + static_cast<std::size_t>(std::countr_zero(bits));
    }

    // Groups, each followed by a power word smaller than the one before,
    // the last group perhaps without one.
    bool zahlLesen()
    {
        std::size_t letzteStufe = Stufenzahl;
        for (std::size_t i = 0; i < anzahl_; ++i) {
            const Teil& gruppe = teile_[i];
            if (gruppe.wort->art != Teilart::Gruppe) {
                return false; // a power word without its number, or «tausend» without «ein»
            }
            if (++i == anzahl_) {
                // A final 1 is «eins».
                if (gruppe.wort->eins != Einsform::Keine && gruppe.wort->eins != Einsform::Eins) {
                    return false;
                }
                gruppen_[0] = gruppe.wort->wert;
                return true;
            }
            const Teil& stufe = teile_[i];
            const std::size_t d = stufe.wort->wert;
            if (stufe.wort->art == Teilart::Gruppe || d >= letzteStufe || !stufePruefen(gruppe, stufe)) {
                return false;
            }
            gruppen_[d] = gruppe.wort->wert;
            hoechste_ = std::max(hoechste_, d);
            letzteStufe = d;
        }
        return true;
    }

    // The number of the power word, the form of 1 before it, and which
    // writer's form that is.
    bool stufePruefen(const Teil& gruppe, const Teil& stufe)
    {
        const std::size_t d = stufe.wort->wert;
        const int wert = gruppe.wort->wert;
        if (d >= 2) {
            if (stufe.wort->einzahl != (wert == 1)) {
                return false;
            }
            if (stufenwortStrittig(d)) {
                merken(stufe.wort->duden ? Merkmal::Sextillion : Merkmal::Hexillion, stufe.stelle());
            }
        }
        const Einsform form = gruppe.wort->eins;
        if (form == Einsform::Keine) {
            return true;
        }
        const Einsform zusammen = d == 1 ? Einsform::Ein : Einsform::Eine;
        if (wert != 1 && form == Einsform::Eins) {
            merken(Merkmal::EinsVorStufenwort, gruppe.einsStelle());
        } else if (wert != 1 && form == zusammen) {
            merken(Merkmal::EinVorStufenwort, gruppe.einsStelle());
        } else if (form != zusammen) {
            return false;
        }
        return true;
    }

    // Blanks only around the power words from «Million» up, and either way
    // after «tausend».
    bool schreibungPruefen()
    {
        for (std::size_t i = 1; i < anzahl_; ++i) {
            const Teil& davor = teile_[i - 1];
            const Teil& t = teile_[i];
            if (t.wort->grossesStufenwort() || davor.wort->grossesStufenwort()) {
                if (!t.leerDavor) {
                    return false;
                }
            } else if (davor.wort->art == Teilart::Tausend) {
                const std::uint32_t nachher = davor.byte + davor.wort->bytes;
                merken(t.leerDavor ? Merkmal::LeerzeichenNachTausend : Merkmal::ZusammenNachTausend,
                       t.leerDavor ? Textstelle{nachher, t.byte - nachher, davor.zeichen + davor.wort->zeichen}
                                   : Textstelle{t.byte, 0, t.zeichen});
            } else if (t.leerDavor) {
                return false;
            }
        }
        return true;
    }

    bool ziffernSchreiben()
    {
        const std::size_t hoechste = hoechste_;
        std::array<char, 3 * Stufenzahl> ziffern{};
        std::size_t n = 0;
        const int erste = gruppen_[hoechste];
        if (erste >= 100) {
            ziffern[n++] = static_cast<char>('0' + erste / 100);
        }
        if (erste >= 10) {
            ziffern[n++] = static_cast<char>('0' + erste / 10 % 10);
        }
        ziffern[n++] = static_cast<char>('0' + erste % 10);
        for (std::size_t d = hoechste; d-- > 0;) {
            const int g = gruppen_[d];
            ziffern[n++] = static_cast<char>('0' + g / 100);
            ziffern[n++] = static_cast<char>('0' + g / 10 % 10);
            ziffern[n++] = static_cast<char>('0' + g % 10);
        }
        lesung_.ziffern.assign(ziffern.data(), n);
        lesung_.fehler.reset();
        lesung_.hinweise.clear();
        return true;
    }

    void merken(Merkmal merkmal, const Textstelle& stelle)
    {
        std::optional<Textstelle>& platz = lesung_.merkmale[static_cast<std::size_t>(merkmal)];
        if (!platz) {
            platz = stelle;
        }
    }

    Zahlwortlesung& lesung_;
    std::array<Teil, MeisteTeile> teile_; // left unset: filled from the front
    std::size_t anzahl_ = 0;
    std::array<int, Stufenzahl> gruppen_{};
    std::size_t hoechste_ = 0;                                  // the highest power with a group
    std::array<std::uint64_t, LaengsterText / 64 + 1> grenzen_; // left unset: written before it is read
};

} // namespace

bool geradeLesen(std::string_view utf8, Zahlwortlesung& lesung)
{
    return Geradeleser(lesung).lesen(utf8);
}

} // namespace lesoplan::detail
