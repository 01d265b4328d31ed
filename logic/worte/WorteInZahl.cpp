// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorteInZahl.h"

#include <algorithm>
#include <array>
#include <span>

#include "Cp1252.h"
#include "Lexikon.h"
#include "SichtbarerText.h"
#include "Utf8.h"
#include "WorteInZahlWege.h"
#include "Zeichenarten.h"

namespace lesoplan {

namespace {

enum class Art : std::uint8_t { Einer, ZehnBisNeunzehn, Zehner, Und, Hundert, Stufe, Null };

// For the units word 1 which of «ein», «eins», «eine»; for a power word
// whether singular or plural («tausend» is both).
enum class Form : std::uint8_t { Keine, Ein, Eins, Eine, Einzahl, Mehrzahl };

constexpr std::size_t LaengstesWort = 20;

// One word of the lexicon in the form that is compared: Windows-1252, lower
// case, without blanks, «ß» as «ss».
struct Eintrag {
    std::array<char, LaengstesWort> text{};
    std::size_t laenge = 0;
    Art art = Art::Null;
    std::uint8_t wert = 0; // the units or tens value, 10 to 19, or the power index
    Form form = Form::Keine;
    bool sz = false;    // written with «ß»
    bool duden = false; // the Duden's name of a power that the game names otherwise

    [[nodiscard]] constexpr std::string_view ansicht() const { return {text.data(), laenge}; }
};

constexpr char klein(char zeichen)
{
    const auto b = static_cast<unsigned char>(zeichen);
    if ((b >= 'A' && b <= 'Z') || b == 0xC4 || b == 0xD6 || b == 0xDC) {
        return static_cast<char>(b + 0x20);
    }
    return zeichen;
}

constexpr Eintrag eintrag(std::string_view cp1252, Art art, int wert, Form form = Form::Keine, bool duden = false)
{
    Eintrag e;
    e.art = art;
    e.wert = static_cast<std::uint8_t>(wert);
    e.form = form;
    e.duden = duden;
    for (const char zeichen : cp1252) {
        if (zeichen == ' ') {
            continue;
        }
        if (zeichen == '\xDF') {
            e.text[e.laenge++] = 's';
            e.text[e.laenge++] = 's';
            e.sz = true;
        } else {
            e.text[e.laenge++] = klein(zeichen);
        }
    }
    return e;
}

// Powers that the Duden names otherwise than the game; the reader knows both.
consteval std::size_t strittigeStufen()
{
    std::size_t anzahl = 0;
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        anzahl += stufenwortStrittig(d) ? 1 : 0;
    }
    return anzahl;
}

constexpr std::size_t Lexikongroesse = 3 + 8 + 10 + 8 + 3 + 1 + 2 * (Stufenzahl - 2) + 2 * strittigeStufen();

consteval std::array<Eintrag, Lexikongroesse> lexikonBauen()
{
    std::array<Eintrag, Lexikongroesse> lexikon{};
    std::size_t n = 0;
    lexikon[n++] = eintrag(EinWort.ansicht(), Art::Einer, 1, Form::Ein);
    lexikon[n++] = eintrag(EineWort.ansicht(), Art::Einer, 1, Form::Eine);
    lexikon[n++] = eintrag(Einer[1].ansicht(), Art::Einer, 1, Form::Eins);
    for (int k = 2; k <= 9; ++k) {
        lexikon[n++] = eintrag(Einer[static_cast<std::size_t>(k)].ansicht(), Art::Einer, k);
    }
    for (int k = 10; k <= 19; ++k) {
        lexikon[n++] = eintrag(Einer[static_cast<std::size_t>(k)].ansicht(), Art::ZehnBisNeunzehn, k);
    }
    for (int k = 2; k <= 9; ++k) {
        lexikon[n++] = eintrag(Zehner[static_cast<std::size_t>(k)].ansicht(), Art::Zehner, k * 10);
    }
    lexikon[n++] = eintrag(UndWort.ansicht(), Art::Und, 0);
    lexikon[n++] = eintrag(HundertWort.ansicht(), Art::Hundert, 0);
    lexikon[n++] = eintrag(NullWort.ansicht(), Art::Null, 0);
    lexikon[n++] = eintrag(TausendWort.ansicht(), Art::Stufe, 1);
    const std::array<Stufenwort, Stufenzahl>& spiel = stufenwoerter(Wortschreibung::Lesoplan);
    const std::array<Stufenwort, Stufenzahl>& duden = stufenwoerter(Wortschreibung::Duden);
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        lexikon[n++] = eintrag(spiel[d].einzahl.ansicht(), Art::Stufe, static_cast<int>(d), Form::Einzahl);
        lexikon[n++] = eintrag(spiel[d].mehrzahl.ansicht(), Art::Stufe, static_cast<int>(d), Form::Mehrzahl);
    }
    for (std::size_t d = 2; d < Stufenzahl; ++d) {
        if (stufenwortStrittig(d)) {
            lexikon[n++] = eintrag(duden[d].einzahl.ansicht(), Art::Stufe, static_cast<int>(d), Form::Einzahl, true);
            lexikon[n++] = eintrag(duden[d].mehrzahl.ansicht(), Art::Stufe, static_cast<int>(d), Form::Mehrzahl, true);
        }
    }
    return lexikon;
}

// By first letter, and the longer of two words with the same first letter
// first, so that only a handful of words are compared at each place.
consteval std::array<Eintrag, Lexikongroesse> lexikonOrdnen()
{
    std::array<Eintrag, Lexikongroesse> lexikon = lexikonBauen();
    std::sort(lexikon.begin(), lexikon.end(), [](const Eintrag& a, const Eintrag& b) {
        const auto erstesA = static_cast<unsigned char>(a.text[0]);
        const auto erstesB = static_cast<unsigned char>(b.text[0]);
        return erstesA != erstesB ? erstesA < erstesB : a.laenge > b.laenge;
    });
    return lexikon;
}

constexpr std::array<Eintrag, Lexikongroesse> Lexikon = lexikonOrdnen();

static_assert(std::all_of(Lexikon.begin(), Lexikon.end(), [](const Eintrag& e) { return e.laenge > 0; }),
              "every place of the lexicon is filled");

// Where the words with each first byte begin in the lexicon; they end where
// those of the next byte begin.
consteval std::array<std::uint8_t, 257> faecherBauen()
{
    std::array<std::uint8_t, 257> anfang{};
    std::size_t k = 0;
    for (std::size_t byte = 0; byte < anfang.size(); ++byte) {
        while (k < Lexikon.size() && static_cast<unsigned char>(Lexikon[k].text[0]) < byte) {
            ++k;
        }
        anfang[byte] = static_cast<std::uint8_t>(k);
    }
    return anfang;
}

constexpr std::array<std::uint8_t, 257> Faecher = faecherBauen();

// The word as the tables write it, in UTF-8.
std::string stufenwort(std::size_t stufe, bool einzahl, bool duden)
{
    const Stufenwort& wort = stufenwoerter(duden ? Wortschreibung::Duden : Wortschreibung::Lesoplan)[stufe];
    return (einzahl ? wort.einzahl : wort.mehrzahl).alsUtf8();
}

std::string_view einsform(Form form)
{
    switch (form) {
    case Form::Ein:
        return EinWort.ansicht();
    case Form::Eine:
        return EineWort.ansicht();
    default:
        return Einer[1].ansicht();
    }
}

// The small letter of a capital that the reader can meet: those of
// ASCII and Latin-1 and the others that composing makes (Zeichenarten.h),
// so that «Ž» typed at once and «Z» with a caron both show as «ž».
constexpr char32_t kleinVon(char32_t cp)
{
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
        return cp + 0x20;
    }
    if (cp == 0x160 || cp == 0x17D) {
        return cp + 1;
    }
    return cp == 0x178 ? 0xFF : cp;
}

// One character of the text as read.
struct Zeichen {
    std::size_t byte = 0;
    std::size_t bytes = 1;
    // Its place among the characters as typed, counted from 0: characters
    // that were left out or joined to the one before still count.
    std::size_t nummer = 0;
    char32_t codepunkt = 0;
    bool gueltig = true;
    bool leer = false;
    bool gross = false;
    bool sz = false; // «ß» or «ẞ», compared as «ss»
};

// Lenient UTF-8: each byte that starts no valid character is one character.
// A letter and the combining mark after it become the one letter they stand
// for, and the characters that show nothing are left out; each character
// keeps the place and the bytes it had as typed.
std::vector<Zeichen> zeichenLesen(std::string_view text, std::size_t& gesamt)
{
    std::vector<Zeichen> zeichen;
    zeichen.reserve(text.size());
    std::size_t i = 0;
    std::size_t nummer = 0;
    for (; i < text.size(); ++nummer) {
        const utf8::Gelesen gelesen = utf8::lesen(text, i);
        const std::size_t byte = i;
        i += gelesen.laenge;
        if (gelesen.gueltig && zeichenarten::istBedeutungslos(gelesen.codepunkt)) {
            continue;
        }
        char32_t cp = gelesen.codepunkt;
        Zeichen* z = nullptr;
        const auto zusammen = gelesen.gueltig && !zeichen.empty() && zeichen.back().byte + zeichen.back().bytes == byte
                                  ? zeichenarten::zusammensetzen(zeichen.back().codepunkt, cp)
                                  : std::nullopt;
        if (zusammen) {
            z = &zeichen.back();
            z->bytes += gelesen.laenge;
            cp = *zusammen;
        } else {
            z = &zeichen.emplace_back();
            z->byte = byte;
            z->bytes = gelesen.laenge;
            z->nummer = nummer;
            z->gueltig = gelesen.gueltig;
        }
        z->codepunkt = cp;
        z->leer = zeichenarten::istLeerraum(cp);
        z->gross = kleinVon(cp) != cp || cp == 0x1E9E;
        z->sz = cp == 0xDF || cp == 0x1E9E;
    }
    gesamt = nummer;
    return zeichen;
}

// One piece of a word: a lexicon entry, or the unreadable rest of the word.
struct Teil {
    const Eintrag* eintrag = nullptr;
    std::size_t erstes = 0; // characters, both ends included
    std::size_t letztes = 0;
    std::size_t wort = 0;
    bool leerDavor = false;

    [[nodiscard]] bool ist(Art art) const { return eintrag != nullptr && eintrag->art == art; }
    [[nodiscard]] bool istGrossesStufenwort() const
    {
        return eintrag != nullptr && eintrag->art == Art::Stufe && eintrag->wert >= 2;
    }
};

struct Wort {
    std::size_t erstes = 0;
    std::size_t letztes = 0;
};

// The words of the lexicon that begin the text, longest first.
template <typename Weiter>
void treffer(std::string_view rest, Weiter&& weiter)
{
    if (rest.empty()) {
        return;
    }
    const auto erstes = static_cast<unsigned char>(rest[0]);
    for (std::size_t k = Faecher[erstes]; k < Faecher[erstes + 1U]; ++k) {
        if (rest.starts_with(Lexikon[k].ansicht()) && !weiter(Lexikon[k])) {
            return;
        }
    }
}

bool beginntMitWort(std::string_view rest)
{
    bool gefunden = false;
    treffer(rest, [&gefunden](const Eintrag&) {
        gefunden = true;
        return false; // one is enough
    });
    return gefunden;
}

// The longest word that begins here, unless only a shorter one lets the
// rest of the word go on («ein» in «einseptillion», not «eins»).
const Eintrag* passendesWort(std::string_view rest)
{
    const Eintrag* laengstes = nullptr;
    const Eintrag* passendes = nullptr;
    treffer(rest, [&](const Eintrag& e) {
        if (laengstes == nullptr) {
            laengstes = &e;
        }
        const std::string_view weiter = rest.substr(e.laenge);
        if (weiter.empty() || beginntMitWort(weiter)) {
            passendes = &e;
            return false;
        }
        return true;
    });
    return passendes != nullptr ? passendes : laengstes;
}

class Leser {
public:
    explicit Leser(std::string_view text) : text_(text), zeichen_(zeichenLesen(text, gesamt_)) {}

    Zahlwortlesung lesen()
    {
        zerlegen();
        if (teile_.empty()) {
            fehler(Lesefehlerart::Leer, {0, 0, 0}, {}, {}, {});
        } else if (teile_.front().ist(Art::Null)) {
            if (teile_.size() == 1) {
                ergebnis_.ziffern = "0";
            } else {
                fehlerBei(1);
            }
        } else {
            zahlLesen();
        }
        if (ergebnis_.gelesen()) {
            schreibungPruefen();
        } else {
            ergebnis_.ziffern.clear();
            ergebnis_.hinweise.clear();
        }
        return std::move(ergebnis_);
    }

private:
    // -- Cutting the text into words and the words into pieces.

    void zerlegen()
    {
        // No piece is shorter than three characters, nor a word than one.
        teile_.reserve(zeichen_.size() / 3 + 1);
        worte_.reserve(zeichen_.size() / 2 + 1);
        std::size_t i = 0;
        bool leerDavor = false;
        while (i < zeichen_.size()) {
            if (zeichen_[i].leer) {
                leerDavor = true;
                ++i;
                continue;
            }
            Wort wort{i, i};
            while (wort.letztes + 1 < zeichen_.size() && !zeichen_[wort.letztes + 1].leer) {
                ++wort.letztes;
            }
            worte_.push_back(wort);
            if (!wortZerlegen(wort, leerDavor && !teile_.empty())) {
                return; // nothing after an unreadable piece is read
            }
            leerDavor = false;
            i = wort.letztes + 1;
        }
    }

    bool wortZerlegen(const Wort& wort, bool leerDavor)
    {
        std::string& vergleich = vergleich_;
        std::vector<std::size_t>& herkunft = herkunft_;
        vergleich.clear();
        herkunft.clear();
        for (std::size_t i = wort.erstes; i <= wort.letztes; ++i) {
            const Zeichen& z = zeichen_[i];
            if (z.sz) {
                vergleich += "ss";
                herkunft.insert(herkunft.end(), 2, i);
                continue;
            }
            vergleich.push_back(z.gueltig ? klein(cp1252::ausCodepunkt(z.codepunkt)) : cp1252::Ersatzzeichen);
            herkunft.push_back(i);
        }
        std::size_t stelle = 0;
        while (stelle < vergleich.size()) {
            Teil teil;
            teil.eintrag = passendesWort(std::string_view(vergleich).substr(stelle));
            teil.erstes = herkunft[stelle];
            teil.wort = worte_.size() - 1;
            teil.leerDavor = leerDavor && stelle == 0;
            if (teil.eintrag == nullptr) {
                teil.letztes = wort.letztes;
                teile_.push_back(teil);
                return false;
            }
            stelle += teil.eintrag->laenge;
            teil.letztes = herkunft[stelle - 1];
            teile_.push_back(teil);
        }
        return true;
    }

    // -- The grammar of the number.

    [[nodiscard]] bool ist(std::size_t i, Art art) const { return i < teile_.size() && teile_[i].ist(art); }

    struct Gruppe {
        int wert = 0;
        bool da = false;
        // The units word 1 that ends the group when its last two digits are 01.
        std::optional<std::size_t> eins;
    };

    void zahlLesen()
    {
        std::size_t i = 0;
        while (true) {
            Gruppe gruppe = gruppeLesen(i);
            if (!ergebnis_.gelesen()) {
                return;
            }
            if (i == teile_.size()) {
                if (gruppe.da) {
                    einsformPruefen(gruppe, 0);
                    gruppen_[0] = gruppe.wert;
                }
                break;
            }
            if (!stufeLesen(gruppe, i)) {
                return;
            }
        }
        ziffernSchreiben();
    }

    // The power word at i after the group, and an «und» after «tausend».
    bool stufeLesen(Gruppe& gruppe, std::size_t& i)
    {
        if (!ist(i, Art::Stufe)) {
            fehlerBei(i);
            return false;
        }
        const Teil& stufenteil = teile_[i];
        const std::size_t d = stufenteil.eintrag->wert;
        if (letzterStufenteil_ && d >= teile_[*letzterStufenteil_].eintrag->wert) {
            // Every power word read so far left a group of at least 1.
            const bool doppelt = gruppen_[d] != 0;
            fehler(doppelt ? Lesefehlerart::StufeDoppelt : Lesefehlerart::StufeReihenfolge, stelleVon(stufenteil),
                   anzeige(stufenteil), wortVon(stufenteil),
                   doppelt ? vorherVon(i) : anzeige(teile_[*letzterStufenteil_]));
            return false;
        }
        if (!gruppe.da && d >= 2) {
            fehler(Lesefehlerart::ZahlFehlt, stelleVon(stufenteil), anzeige(stufenteil), wortVon(stufenteil),
                   vorherVon(i));
            return false;
        }
        if (!gruppe.da) {
            merken(Merkmal::OhneEin, stelleVon(stufenteil));
            gruppe.wert = 1;
        }
        stufePruefen(gruppe, i);
        gruppen_[d] = gruppe.wert;
        letzterStufenteil_ = i;
        ++i;
        if (d == 1 && ist(i, Art::Und)) {
            merken(Merkmal::UndEingeschoben, stelleVon(teile_[i]));
            ++i;
            return gruppeFolgt(i);
        }
        return true;
    }

    // After «und» a number has to follow.
    bool gruppeFolgt(std::size_t i)
    {
        if (i == teile_.size()) {
            fehlt(i - 1);
            return false;
        }
        if (!ist(i, Art::Einer) && !ist(i, Art::ZehnBisNeunzehn) && !ist(i, Art::Zehner) && !ist(i, Art::Hundert)) {
            fehlerBei(i);
            return false;
        }
        return true;
    }

    Gruppe gruppeLesen(std::size_t& i)
    {
        Gruppe gruppe;
        if (ist(i, Art::Einer) && ist(i + 1, Art::Hundert)) {
            if (teile_[i].eintrag->wert == 1) {
                formPruefen(i, Form::Ein);
            }
            gruppe.wert = teile_[i].eintrag->wert * 100;
            gruppe.da = true;
            i += 2;
        } else if (ist(i, Art::Hundert)) {
            merken(Merkmal::OhneEin, stelleVon(teile_[i]));
            gruppe.wert = 100;
            gruppe.da = true;
            ++i;
        }
        if (gruppe.da && ist(i, Art::Und)) {
            merken(Merkmal::UndEingeschoben, stelleVon(teile_[i]));
            ++i;
            if (!gruppeFolgt(i)) {
                return gruppe;
            }
            if (ist(i, Art::Hundert)) {
                fehlerBei(i);
                return gruppe;
            }
        }
        restLesen(gruppe, i);
        return gruppe;
    }

    // What follows the hundreds: 1 to 99.
    void restLesen(Gruppe& gruppe, std::size_t& i)
    {
        if (ist(i, Art::ZehnBisNeunzehn) || ist(i, Art::Zehner)) {
            gruppe.wert += teile_[i].eintrag->wert;
            gruppe.da = true;
            ++i;
        } else if (ist(i, Art::Einer)) {
            const std::size_t einer = i;
            ++i;
            if (ist(i, Art::Und)) {
                ++i;
                if (i == teile_.size()) {
                    fehlt(i - 1);
                    return;
                }
                if (!ist(i, Art::Zehner)) {
                    fehlerBei(i);
                    return;
                }
                if (teile_[einer].eintrag->wert == 1) {
                    formPruefen(einer, Form::Ein);
                }
                gruppe.wert += teile_[i].eintrag->wert;
                ++i;
            } else if (teile_[einer].eintrag->wert == 1) {
                gruppe.eins = einer;
            }
            gruppe.wert += teile_[einer].eintrag->wert;
            gruppe.da = true;
        }
    }

    // Singular after 1, plural after anything else, and the form of 1 that
    // belongs in front of the power word.
    void stufePruefen(const Gruppe& gruppe, std::size_t i)
    {
        const Teil& stufenteil = teile_[i];
        const std::size_t d = stufenteil.eintrag->wert;
        if (d >= 2) {
            const bool einzahl = gruppe.wert == 1;
            if ((stufenteil.eintrag->form == Form::Einzahl) != einzahl) {
                hinweis(einzahl ? Grammatikart::MehrzahlStattEinzahl : Grammatikart::EinzahlStattMehrzahl, stufenteil,
                        stufenwort(d, einzahl, stufenteil.eintrag->duden));
            }
            if (stufenwortStrittig(d)) {
                merken(stufenteil.eintrag->duden ? Merkmal::Sextillion : Merkmal::Hexillion, stelleVon(stufenteil));
            }
        }
        einsformPruefen(gruppe, d);
    }

    void einsformPruefen(const Gruppe& gruppe, std::size_t d)
    {
        if (!gruppe.eins) {
            return;
        }
        const std::size_t e = *gruppe.eins;
        const Form form = teile_[e].eintrag->form;
        if (d == 0) {
            formPruefen(e, Form::Eins);
            return;
        }
        const Form zusammen = d == 1 ? Form::Ein : Form::Eine;
        // 101, 201 … 901 take either writer's form; 1 has only one.
        if (gruppe.wert != 1 && form == Form::Eins) {
            merken(Merkmal::EinsVorStufenwort, stelleVon(teile_[e]));
        } else if (gruppe.wert != 1 && form == zusammen) {
            merken(Merkmal::EinVorStufenwort, stelleVon(teile_[e]));
        } else {
            formPruefen(e, zusammen);
        }
    }

    void formPruefen(std::size_t i, Form richtig)
    {
        if (teile_[i].eintrag->form != richtig) {
            hinweis(Grammatikart::Einsform, teile_[i], std::string(einsform(richtig)));
        }
    }

    void ziffernSchreiben()
    {
        const std::array<int, Stufenzahl>& gruppen = gruppen_;
        std::size_t hoechste = Stufenzahl - 1;
        while (hoechste > 0 && gruppen[hoechste] == 0) {
            --hoechste;
        }
        std::string& ziffern = ergebnis_.ziffern;
        ziffern = std::to_string(gruppen[hoechste]);
        for (std::size_t d = hoechste; d-- > 0;) {
            const int g = gruppen[d];
            ziffern.push_back(static_cast<char>('0' + g / 100));
            ziffern.push_back(static_cast<char>('0' + g / 10 % 10));
            ziffern.push_back(static_cast<char>('0' + g % 10));
        }
    }

    // -- Blanks and capitals of a number that was read.

    void schreibungPruefen()
    {
        for (std::size_t i = 0; i < teile_.size(); ++i) {
            const Teil& t = teile_[i];
            grossKleinPruefen(t);
            if (t.eintrag->sz && std::none_of(zeichen_.begin() + static_cast<std::ptrdiff_t>(t.erstes),
                                              zeichen_.begin() + static_cast<std::ptrdiff_t>(t.letztes) + 1,
                                              [](const Zeichen& z) { return z.sz; })) {
                merken(Merkmal::SsStattSz, stelleVon(t));
            }
            if (i == 0) {
                continue;
            }
            const Teil& davor = teile_[i - 1];
            const Textstelle zwischen = luecke(davor, t);
            if (t.istGrossesStufenwort() || davor.istGrossesStufenwort()) {
                if (!t.leerDavor) {
                    merken(Merkmal::StufenwortAngehaengt, zwischen);
                }
            } else if (davor.ist(Art::Stufe)) {
                merken(t.leerDavor ? Merkmal::LeerzeichenNachTausend : Merkmal::ZusammenNachTausend, zwischen);
            } else if (t.leerDavor) {
                merken(Merkmal::LeerzeichenImZahlwort, zwischen);
            }
        }
    }

    void grossKleinPruefen(const Teil& t)
    {
        const bool grossesStufenwort = t.istGrossesStufenwort();
        if (grossesStufenwort && !zeichen_[t.erstes].gross) {
            merken(Merkmal::StufenwortKlein, stelleVon(t.erstes, t.erstes));
        }
        // A sentence may begin with a capital, and a noun does.
        const std::size_t frei = (grossesStufenwort || &t == &teile_.front()) ? t.erstes : zeichen_.size();
        for (std::size_t k = t.erstes; k <= t.letztes; ++k) {
            if (k != frei && zeichen_[k].gross) {
                merken(Merkmal::Grossbuchstabe, stelleVon(k, k));
                return;
            }
        }
    }

    // The blanks between two pieces, or the empty place where they meet.
    [[nodiscard]] Textstelle luecke(const Teil& davor, const Teil& danach) const
    {
        if (danach.erstes == davor.letztes + 1) {
            return {zeichen_[danach.erstes].byte, 0, zeichen_[danach.erstes].nummer};
        }
        return stelleVon(davor.letztes + 1, danach.erstes - 1);
    }

    // -- What the result reports.

    [[nodiscard]] Textstelle stelleVon(std::size_t erstes, std::size_t letztes) const
    {
        const std::size_t byte = zeichen_[erstes].byte;
        return {byte, zeichen_[letztes].byte + zeichen_[letztes].bytes - byte, zeichen_[erstes].nummer};
    }
    [[nodiscard]] Textstelle stelleVon(const Teil& t) const { return stelleVon(t.erstes, t.letztes); }

    // Lower case as written; a power word from «Million» up with its capital.
    // Control characters are shown as U+FFFD, so that no text can steer the
    // terminal it is shown in, and the other invisible ones by their code.
    [[nodiscard]] std::string anzeige(std::size_t erstes, std::size_t letztes, bool gross = false) const
    {
        std::string text;
        for (std::size_t k = erstes; k <= letztes; ++k) {
            const Zeichen& z = zeichen_[k];
            char32_t cp = z.codepunkt;
            if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
                cp = 0xFFFD;
            } else if (unsichtbar(cp)) {
                // A direction override would turn the message around.
                text += zeichencode(cp);
                continue;
            } else if (cp == 0x1E9E) {
                cp = 0xDF;
            } else if (z.gross) {
                cp = kleinVon(cp);
            }
            utf8::anhaengen(cp, text);
        }
        if (gross && !text.empty() && text[0] >= 'a' && text[0] <= 'z') {
            text[0] = static_cast<char>(text[0] - 0x20);
        }
        return text;
    }
    [[nodiscard]] std::string anzeige(const Teil& t) const
    {
        return anzeige(t.erstes, t.letztes, t.istGrossesStufenwort());
    }
    // Its pieces cover the word: the last one, if unknown, runs to its end.
    [[nodiscard]] std::string wortVon(const Teil& t) const
    {
        std::string text;
        for (const Teil& teil : teile_) {
            if (teil.wort == t.wort) {
                text += anzeige(teil.erstes, teil.letztes,
                                teil.istGrossesStufenwort() && teil.erstes == worte_[t.wort].erstes);
            }
        }
        return text;
    }
    [[nodiscard]] std::string vorherVon(std::size_t i) const { return i == 0 ? std::string() : anzeige(teile_[i - 1]); }

    void fehler(Lesefehlerart art, Textstelle stelle, std::string stueck, std::string wort, std::string vorher)
    {
        ergebnis_.fehler = Lesefehler{art, stelle, std::move(stueck), std::move(wort), std::move(vorher)};
    }

    // The piece i cannot stand where it stands.
    void fehlerBei(std::size_t i)
    {
        const Teil& t = teile_[i];
        fehler(t.eintrag == nullptr ? Lesefehlerart::Unbekannt : Lesefehlerart::Fehlplatziert, stelleVon(t), anzeige(t),
               wortVon(t), vorherVon(i));
    }

    // The text ends after piece i, which needs more.
    void fehlt(std::size_t i)
    {
        const Teil& t = teile_[i];
        fehler(Lesefehlerart::Unvollstaendig, {text_.size(), 0, gesamt_}, {}, wortVon(t), anzeige(t));
    }

    void hinweis(Grammatikart art, const Teil& t, std::string richtig)
    {
        ergebnis_.hinweise.push_back({art, stelleVon(t), anzeige(t), std::move(richtig)});
    }

    void merken(Merkmal merkmal, const Textstelle& stelle)
    {
        std::optional<Textstelle>& platz = ergebnis_.merkmale[static_cast<std::size_t>(merkmal)];
        if (!platz) {
            platz = stelle;
        }
    }

    std::string_view text_;
    // The characters as typed, also those left out of zeichen_.
    std::size_t gesamt_ = 0;
    std::vector<Zeichen> zeichen_;
    std::vector<Wort> worte_;
    std::vector<Teil> teile_;
    // The value of each group by its power of a thousand, and the power
    // word read last.
    std::array<int, Stufenzahl> gruppen_{};
    std::optional<std::size_t> letzterStufenteil_;
    Zahlwortlesung ergebnis_;
    // The word being cut: Windows-1252 lower case, «ß» as «ss», and the
    // character each of its bytes comes from.
    std::string vergleich_;
    std::vector<std::size_t> herkunft_;
};

} // namespace

Formenherkunft Zahlwortlesung::formenherkunft() const
{
    const auto zeigt = [this](Wortschreibung schreibweise) {
        const std::span<const Merkmal> formen = eigeneFormen(schreibweise);
        return std::any_of(formen.begin(), formen.end(), [this](Merkmal merkmal) { return hat(merkmal); });
    };
    const bool spiel = zeigt(Wortschreibung::Lesoplan);
    const bool duden = zeigt(Wortschreibung::Duden);
    if (spiel && duden) {
        return Formenherkunft::Gemischt;
    }
    if (spiel) {
        return Formenherkunft::Lesoplan;
    }
    return duden ? Formenherkunft::Duden : Formenherkunft::Beide;
}

Zahlwortlesung detail::sorgfaeltigLesen(std::string_view utf8)
{
    return Leser(utf8).lesen();
}

void WorteInZahl(std::string_view utf8, Zahlwortlesung& lesung)
{
    if (!detail::geradeLesen(utf8, lesung)) {
        lesung = detail::sorgfaeltigLesen(utf8);
    }
}

Zahlwortlesung WorteInZahl(std::string_view utf8)
{
    Zahlwortlesung lesung;
    WorteInZahl(utf8, lesung);
    return lesung;
}

Zahlwortlesung WorteInZahl(const KurzText& text)
{
    return WorteInZahl(text.alsUtf8());
}

} // namespace lesoplan
