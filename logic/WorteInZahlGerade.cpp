// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The straight way of reading number words: the pieces are matched in the
// UTF-8 bytes where they lie, against a table the compiler makes from the
// lexicon, and the number is built in fixed arrays on the stack. What it
// does not take whole it leaves to the careful way, which then finds the
// reason or the hint; so it never has to say why.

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

enum class Art : std::uint8_t { Einer, ZehnBisNeunzehn, Zehner, Und, Hundert, Stufe, Null };

// For the units word 1 which of «ein», «eins», «eine»; for a power word
// whether singular or plural («tausend» is both).
enum class Form : std::uint8_t { Keine, Ein, Eins, Eine, Einzahl, Mehrzahl };

// Every piece fits in 16 bytes of UTF-8, so that one is compared with two
// loads of eight bytes.
constexpr std::size_t Breite = 16;

struct Stueckwort {
    std::array<std::uint64_t, 2> text{};  // UTF-8, the rest zero
    std::array<std::uint64_t, 2> maske{}; // all ones over the piece's bytes
    std::uint8_t bytes = 0;
    std::uint8_t zeichen = 0;
    Art art = Art::Null;
    std::uint8_t wert = 0; // the units or tens value, 10 to 19, or the power index
    Form form = Form::Keine;
    bool duden = false; // the Duden's name of a power that the game names otherwise
    char erstes = 0;

    [[nodiscard]] constexpr bool grossesStufenwort() const { return art == Art::Stufe && wert >= 2; }
};

// A word of the lexicon, in Windows-1252 and without blanks, as its UTF-8
// bytes; the lexicon's letters beyond ASCII are all in Latin-1.
constexpr Stueckwort stueckwort(const KurzText& wort, Art art, int wert, Form form = Form::Keine, bool duden = false)
{
    Stueckwort s;
    s.art = art;
    s.wert = static_cast<std::uint8_t>(wert);
    s.form = form;
    s.duden = duden;
    std::array<unsigned char, Breite> bytes{};
    std::size_t n = 0;
    for (const char zeichen : wort.ansicht()) {
        const auto b = static_cast<unsigned char>(zeichen);
        if (b < 0x80) {
            bytes.at(n++) = b;
        } else {
            bytes.at(n++) = static_cast<unsigned char>(0xC0 | (b >> 6));
            bytes.at(n++) = static_cast<unsigned char>(0x80 | (b & 0x3F));
        }
        ++s.zeichen;
    }
    s.bytes = static_cast<std::uint8_t>(n);
    s.erstes = static_cast<char>(bytes[0]);
    // Little-endian, as the text is loaded.
    for (std::size_t k = 0; k < n; ++k) {
        s.text.at(k / 8) |= std::uint64_t{bytes[k]} << (8 * (k % 8));
        s.maske.at(k / 8) |= std::uint64_t{0xFF} << (8 * (k % 8));
    }
    return s;
}

consteval std::size_t strittigeStufen()
{
    std::size_t anzahl = 0;
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        anzahl += stufenwortStrittig(d) ? 1 : 0;
    }
    return anzahl;
}

constexpr std::size_t Tafelgroesse = 3 + 8 + 10 + 8 + 3 + 1 + 2 * (Stufenzahl - 2) + 2 * strittigeStufen();

consteval std::array<Stueckwort, Tafelgroesse> tafelBauen()
{
    std::array<Stueckwort, Tafelgroesse> tafel{};
    std::size_t n = 0;
    tafel.at(n++) = stueckwort(EinWort, Art::Einer, 1, Form::Ein);
    tafel.at(n++) = stueckwort(EineWort, Art::Einer, 1, Form::Eine);
    tafel.at(n++) = stueckwort(Einer[1], Art::Einer, 1, Form::Eins);
    for (int k = 2; k <= 9; ++k) {
        tafel.at(n++) = stueckwort(Einer.at(static_cast<std::size_t>(k)), Art::Einer, k);
    }
    for (int k = 10; k <= 19; ++k) {
        tafel.at(n++) = stueckwort(Einer.at(static_cast<std::size_t>(k)), Art::ZehnBisNeunzehn, k);
    }
    for (int k = 2; k <= 9; ++k) {
        tafel.at(n++) = stueckwort(Zehner.at(static_cast<std::size_t>(k)), Art::Zehner, k * 10);
    }
    tafel.at(n++) = stueckwort(UndWort, Art::Und, 0);
    tafel.at(n++) = stueckwort(HundertWort, Art::Hundert, 0);
    tafel.at(n++) = stueckwort(NullWort, Art::Null, 0);
    tafel.at(n++) = stueckwort(TausendWort, Art::Stufe, 1);
    const std::array<Stufenwort, Stufenzahl>& spiel = stufenwoerter(Wortschreibung::Lesoplan);
    const std::array<Stufenwort, Stufenzahl>& duden = stufenwoerter(Wortschreibung::Duden);
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        tafel.at(n++) = stueckwort(spiel.at(d).einzahl, Art::Stufe, static_cast<int>(d), Form::Einzahl);
        tafel.at(n++) = stueckwort(spiel.at(d).mehrzahl, Art::Stufe, static_cast<int>(d), Form::Mehrzahl);
    }
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        if (stufenwortStrittig(d)) {
            tafel.at(n++) = stueckwort(duden.at(d).einzahl, Art::Stufe, static_cast<int>(d), Form::Einzahl, true);
            tafel.at(n++) = stueckwort(duden.at(d).mehrzahl, Art::Stufe, static_cast<int>(d), Form::Mehrzahl, true);
        }
    }
    // By first byte, the longer of two with the same first byte first: of
    // the pieces that begin a text, the longest is tried first.
    std::sort(tafel.begin(), tafel.end(), [](const Stueckwort& a, const Stueckwort& b) {
        const auto erstesA = static_cast<unsigned char>(a.erstes);
        const auto erstesB = static_cast<unsigned char>(b.erstes);
        return erstesA != erstesB ? erstesA < erstesB : a.bytes > b.bytes;
    });
    return tafel;
}

constexpr std::array<Stueckwort, Tafelgroesse> Tafel = tafelBauen();

static_assert(std::all_of(Tafel.begin(), Tafel.end(), [](const Stueckwort& s) { return s.bytes > 0; }),
              "every place of the table is filled");

// The pieces by their first two bytes, longest first, four side by side,
// so that they are compared at once and the longest that fits is found
// without a branch for each. Where more than four begin alike («Qu»,
// «Se») the shorter ones go on in a further compartment.
constexpr std::size_t Fachbreite = 4;

struct Fach {
    std::array<std::array<unsigned char, Breite>, Fachbreite> text{};
    std::array<std::uint16_t, Fachbreite> bytemaske{}; // a bit for each byte of the piece
    std::array<std::uint8_t, Fachbreite> eintrag{};
    std::array<std::uint8_t, Fachbreite> bytes{};
    unsigned belegt = 0;     // a bit for each place that holds a piece
    std::uint8_t weiter = 0; // the compartment with the shorter ones, 0 for none
};

// Two bytes in twelve bits. Bytes that fall together only put more pieces
// into one compartment; each is still compared whole.
constexpr std::size_t schluessel(unsigned char erstes, unsigned char zweites)
{
    return (std::size_t{erstes} & 0x3FU) << 6U | (std::size_t{zweites} & 0x3FU);
}

consteval std::size_t fachzahl()
{
    std::array<std::size_t, 4096> anzahl{};
    for (const Stueckwort& wort : Tafel) {
        ++anzahl.at(schluessel(static_cast<unsigned char>(wort.text[0] & 0xFFU),
                               static_cast<unsigned char>((wort.text[0] >> 8U) & 0xFFU)));
    }
    std::size_t faecher = 1; // the empty one for every other beginning
    for (const std::size_t n : anzahl) {
        faecher += (n + Fachbreite - 1) / Fachbreite;
    }
    return faecher;
}

struct Faecher {
    std::array<std::uint8_t, 4096> nachSchluessel{}; // 0: no piece begins so
    std::array<Fach, fachzahl()> faecher{};
};

consteval Faecher faecherBauen()
{
    Faecher f;
    std::size_t neues = 1;
    // The table is sorted longest first within each first byte, so each
    // compartment gets its pieces longest first too.
    for (std::size_t k = 0; k < Tafel.size(); ++k) {
        const Stueckwort& wort = Tafel.at(k);
        const std::size_t s = schluessel(static_cast<unsigned char>(wort.text[0] & 0xFFU),
                                         static_cast<unsigned char>((wort.text[0] >> 8U) & 0xFFU));
        std::size_t fach = f.nachSchluessel.at(s);
        if (fach == 0) {
            fach = neues++;
            f.nachSchluessel.at(s) = static_cast<std::uint8_t>(fach);
        }
        while (f.faecher.at(fach).belegt == (1U << Fachbreite) - 1) {
            if (f.faecher.at(fach).weiter == 0) {
                f.faecher.at(fach).weiter = static_cast<std::uint8_t>(neues++);
            }
            fach = f.faecher.at(fach).weiter;
        }
        Fach& ziel = f.faecher.at(fach);
        const auto platz = static_cast<std::size_t>(std::popcount(ziel.belegt));
        for (std::size_t b = 0; b < wort.bytes; ++b) {
            ziel.text.at(platz).at(b) = static_cast<unsigned char>((wort.text.at(b / 8) >> (8 * (b % 8))) & 0xFFU);
        }
        ziel.bytemaske.at(platz) = static_cast<std::uint16_t>((1U << wort.bytes) - 1);
        ziel.eintrag.at(platz) = static_cast<std::uint8_t>(k);
        ziel.bytes.at(platz) = wort.bytes;
        ziel.belegt |= 1U << platz;
    }
    return f;
}

constexpr Faecher Faecherwerk = faecherBauen();

// The blanks of ASCII, each one byte and one character; the careful way
// takes every other space.
constexpr bool leer(char zeichen)
{
    return zeichen == ' ' || (zeichen >= '\t' && zeichen <= '\r');
}

// The text with 16 bytes readable from each place: bytes past its end
// read as zeros, which no piece holds.
class Bytes {
public:
    explicit Bytes(std::string_view text) : anfang_(text.data()), ende_(text.data() + text.size()) {}

    [[nodiscard]] const char* anfang() const { return anfang_; }
    [[nodiscard]] const char* ende() const { return ende_; }

    struct Treffer {
        std::uint8_t eintrag = 0;
        std::uint8_t bytes = 0; // 0 for none
    };

    // The longest piece that begins here. The careful way takes a shorter
    // one only when the rest of the word does not begin with a piece after
    // the longest; then this way stops there, and the careful way reads
    // the text. So wherever this way goes on, both cut alike.
    [[nodiscard]] Treffer stueck(const char* stelle) const
    {
        std::array<unsigned char, Breite> text{};
        const auto rest = static_cast<std::size_t>(ende_ - stelle);
        if (rest >= Breite) {
            std::memcpy(text.data(), stelle, Breite);
        } else {
            for (std::size_t b = 0; b < rest; ++b) {
                text[b] = static_cast<unsigned char>(stelle[b]);
            }
        }
        const Fach* fach = &Faecherwerk.faecher[Faecherwerk.nachSchluessel[schluessel(text[0], text[1])]];
        while (true) {
            const unsigned treffer = gleiche(*fach, text) & fach->belegt;
            if (treffer != 0) {
                const auto platz = static_cast<std::size_t>(std::countr_zero(treffer));
                return {fach->eintrag[platz], fach->bytes[platz]};
            }
            if (fach->weiter == 0) {
                return {};
            }
            fach = &Faecherwerk.faecher[fach->weiter];
        }
    }

private:
    // A bit for each place of the compartment whose piece begins the text.
    static unsigned gleiche(const Fach& fach, const std::array<unsigned char, Breite>& text)
    {
        unsigned treffer = 0;
#if defined(__SSE2__)
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data()));
        for (std::size_t k = 0; k < Fachbreite; ++k) {
            const __m128i wort = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fach.text[k].data()));
            const auto gleich = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wort)));
            treffer |= static_cast<unsigned>((gleich & fach.bytemaske[k]) == fach.bytemaske[k]) << k;
        }
#else
        for (std::size_t k = 0; k < Fachbreite; ++k) {
            bool gleich = true;
            for (std::size_t b = 0; b < Breite; ++b) {
                gleich = gleich && ((fach.bytemaske[k] >> b & 1U) == 0 || text[b] == fach.text[k][b]);
            }
            treffer |= static_cast<unsigned>(gleich) << k;
        }
#endif
        return treffer;
    }

private:
    const char* anfang_;
    const char* ende_;
};

// Left without initial values, so that the array of them costs nothing
// before it is filled.
struct Stueck {
    const Stueckwort* wort;
    std::uint32_t byte;
    std::uint32_t zeichen;
    bool leerDavor;

    [[nodiscard]] bool ist(Art art) const { return wort->art == art; }
    [[nodiscard]] Textstelle stelle() const { return {byte, wort->bytes, zeichen}; }
};

// Sixty digits are twenty groups of at most six pieces with their power word.
constexpr std::size_t MeisteStuecke = 128;

class Geradeleser {
public:
    explicit Geradeleser(Zahlwortlesung& lesung) : lesung_(lesung) {}

    bool lesen(std::string_view text)
    {
        lesung_.merkmale = {};
        return zerlegen(text) && zahlLesen() && schreibungPruefen() && ziffernSchreiben();
    }

private:
    bool zerlegen(std::string_view text)
    {
        const Bytes bytes(text);
        const char* stelle = bytes.anfang();
        std::uint32_t zeichen = 0;
        bool leerDavor = false;
        while (stelle != bytes.ende()) {
            if (leer(*stelle)) {
                leerDavor = anzahl_ > 0;
                ++stelle;
                ++zeichen;
                continue;
            }
            const Bytes::Treffer treffer = bytes.stueck(stelle);
            if (treffer.bytes == 0 || anzahl_ == MeisteStuecke) {
                return false;
            }
            const Stueckwort& wort = Tafel[treffer.eintrag];
            stuecke_[anzahl_++] = {&wort, static_cast<std::uint32_t>(stelle - bytes.anfang()), zeichen, leerDavor};
            stelle += treffer.bytes;
            zeichen += wort.zeichen;
            leerDavor = false;
        }
        return anzahl_ > 0;
    }

    [[nodiscard]] bool ist(std::size_t i, Art art) const { return i < anzahl_ && stuecke_[i].ist(art); }

    struct Gruppe {
        int wert = 0;
        bool da = false;
        // The units word 1 that ends the group when its last two digits are 01.
        const Stueck* eins = nullptr;
    };

    bool zahlLesen()
    {
        std::size_t i = 0;
        std::size_t letzteStufe = Stufenzahl;
        while (true) {
            Gruppe gruppe;
            if (!gruppeLesen(gruppe, i)) {
                return false;
            }
            if (i == anzahl_) {
                if (gruppe.da) {
                    if (gruppe.eins != nullptr && gruppe.eins->wort->form != Form::Eins) {
                        return false;
                    }
                    gruppen_[0] = gruppe.wert;
                }
                return true;
            }
            // A power word after a number, smaller than the one before:
            // without the number it is «tausend» alone or no number at all.
            if (!ist(i, Art::Stufe) || !gruppe.da) {
                return false;
            }
            const Stueck& stufe = stuecke_[i];
            const std::size_t d = stufe.wort->wert;
            if (d >= letzteStufe || !stufePruefen(gruppe, stufe)) {
                return false;
            }
            gruppen_[d] = gruppe.wert;
            letzteStufe = d;
            ++i;
            if (d == 1 && ist(i, Art::Und)) {
                return false;
            }
        }
    }

    bool gruppeLesen(Gruppe& gruppe, std::size_t& i)
    {
        if (ist(i, Art::Einer) && ist(i + 1, Art::Hundert)) {
            if (stuecke_[i].wort->wert == 1 && stuecke_[i].wort->form != Form::Ein) {
                return false;
            }
            gruppe.wert = stuecke_[i].wort->wert * 100;
            gruppe.da = true;
            i += 2;
            if (ist(i, Art::Und)) {
                return false;
            }
        } else if (ist(i, Art::Hundert)) {
            return false; // «hundert» without «ein»
        }
        if (ist(i, Art::ZehnBisNeunzehn) || ist(i, Art::Zehner)) {
            gruppe.wert += stuecke_[i].wort->wert;
            gruppe.da = true;
            ++i;
        } else if (ist(i, Art::Einer)) {
            const Stueck& einer = stuecke_[i];
            ++i;
            if (i < anzahl_ && stuecke_[i].ist(Art::Und)) {
                ++i;
                if (!ist(i, Art::Zehner) || (einer.wort->wert == 1 && einer.wort->form != Form::Ein)) {
                    return false;
                }
                gruppe.wert += stuecke_[i].wort->wert;
                ++i;
            } else if (einer.wort->wert == 1) {
                gruppe.eins = &einer;
            }
            gruppe.wert += einer.wort->wert;
            gruppe.da = true;
        }
        return true;
    }

    // The number of the power word, the form of 1 before it, and which
    // writer's form that is.
    bool stufePruefen(const Gruppe& gruppe, const Stueck& stufe)
    {
        const std::size_t d = stufe.wort->wert;
        if (d >= 2) {
            if ((stufe.wort->form == Form::Einzahl) != (gruppe.wert == 1)) {
                return false;
            }
            if (stufenwortStrittig(d)) {
                merken(stufe.wort->duden ? Merkmal::Sextillion : Merkmal::Hexillion, stufe.stelle());
            }
        }
        if (gruppe.eins == nullptr) {
            return true;
        }
        const Form form = gruppe.eins->wort->form;
        const Form zusammen = d == 1 ? Form::Ein : Form::Eine;
        if (gruppe.wert != 1 && form == Form::Eins) {
            merken(Merkmal::EinsVorStufenwort, gruppe.eins->stelle());
        } else if (gruppe.wert != 1 && form == zusammen) {
            merken(Merkmal::EinVorStufenwort, gruppe.eins->stelle());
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
            const Stueck& davor = stuecke_[i - 1];
            const Stueck& t = stuecke_[i];
            if (t.wort->grossesStufenwort() || davor.wort->grossesStufenwort()) {
                if (!t.leerDavor) {
                    return false;
                }
            } else if (davor.ist(Art::Stufe)) {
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
        std::size_t hoechste = Stufenzahl - 1;
        while (hoechste > 0 && gruppen_[hoechste] == 0) {
            --hoechste;
        }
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
    std::array<Stueck, MeisteStuecke> stuecke_; // NOLINT(cppcoreguidelines-pro-type-member-init): filled from the front
    std::size_t anzahl_ = 0;
    std::array<int, Stufenzahl> gruppen_{};
};

} // namespace

bool geradeLesen(std::string_view utf8, Zahlwortlesung& lesung)
{
    return Geradeleser(lesung).lesen(utf8);
}

} // namespace lesoplan::detail
