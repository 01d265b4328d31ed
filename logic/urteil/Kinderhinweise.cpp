// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kinderhinweise.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Meldungen.h"
#include "WorteInZahl.h"

namespace lesoplan {

namespace {

std::string in(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// Only A to Z: the byte places stay those of the answer.
std::string klein(std::string_view text)
{
    std::string ergebnis(text);
    std::transform(ergebnis.begin(), ergebnis.end(), ergebnis.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return ergebnis;
}

bool istLeer(char c)
{
    return c == ' ' || c == '\t';
}

std::size_t zeichenzahl(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

// Marks the bytes [byte, byte + bytes) of the answer.
void markieren(Kinderhinweis& hinweis, std::string_view antwort, std::size_t byte, std::size_t bytes)
{
    byte = std::min(byte, antwort.size());
    bytes = std::min(bytes, antwort.size() - byte);
    hinweis.markierung = Markierung{zeichenzahl(antwort.substr(0, byte)), zeichenzahl(antwort.substr(byte, bytes))};
    hinweis.markiert = std::string(antwort.substr(byte, bytes));
    hinweis.markierungAnsage.clear();
    if (bytes == 0) {
        return;
    }
    std::size_t anfang = byte;
    while (anfang > 0 && !istLeer(antwort[anfang - 1])) {
        --anfang;
    }
    std::size_t ende = byte + bytes;
    while (ende < antwort.size() && !istLeer(antwort[ende])) {
        ++ende;
    }
    const std::string_view wort = antwort.substr(anfang, ende - anfang);
    hinweis.markierungAnsage = "Markiert ist " + in(hinweis.markiert);
    if (wort != hinweis.markiert) {
        hinweis.markierungAnsage += " in " + in(wort);
    }
    hinweis.markierungAnsage += ".";
}

// The units words as they stand before «und», and the tens.
constexpr std::array<std::string_view, 10> Einerwoerter = {"eins", "ein",   "zwei",   "drei", "vier",
                                                           "fünf", "sechs", "sieben", "acht", "neun"};
constexpr std::array<std::string_view, 8> Zehnerwoerter = {"zwanzig", "dreißig", "vierzig", "fünfzig",
                                                           "sechzig", "siebzig", "achtzig", "neunzig"};

template <std::size_t N>
bool unter(const std::array<std::string_view, N>& woerter, std::string_view wort)
{
    return std::find(woerter.begin(), woerter.end(), wort) != woerter.end();
}

std::string vorUnd(std::string_view einer)
{
    return einer == "eins" ? std::string("ein") : std::string(einer);
}

// The misspellings children make most, and how the word is written.
struct Verschrieben {
    std::string_view falsch;
    // The right word, beside the sentence that says it, for the reader of the table.
    // cppcheck-suppress unusedStructMember
    std::string_view richtig;
    std::string_view satz;
};

constexpr std::array<Verschrieben, 7> Verschriebene = {{
    {"sechszehn", "sechzehn", "Sechzehn schreibst du ohne s nach «sech»: «sechzehn»."},
    {"siebenzehn", "siebzehn", "Siebzehn schreibst du ohne «en»: «siebzehn»."},
    {"sechszig", "sechzig", "Sechzig schreibst du ohne s nach «sech»: «sechzig»."},
    {"siebenzig", "siebzig", "Siebzig schreibst du ohne «en»: «siebzig»."},
    {"dreizig", "dreißig", ""},
    {"dreisig", "dreißig", ""},
    {"dreiszig", "dreißig", ""},
}};

std::optional<Kinderhinweis> verschrieben(std::string_view antwort, const Urteil& urteil)
{
    const std::string text = klein(antwort);
    const Verschrieben* gefunden = nullptr;
    std::size_t erste = std::string::npos;
    for (const Verschrieben& wort : Verschriebene) {
        const std::size_t stelle = text.find(wort.falsch);
        if (stelle < erste) {
            erste = stelle;
            gefunden = &wort;
        }
    }
    if (gefunden == nullptr) {
        return std::nullopt;
    }
    Kinderhinweis hinweis;
    if (gefunden->satz.empty()) {
        hinweis.text = urteil.schreibweise == Wortschreibung::Schweiz
                           ? std::string("Dreissig schreibst du mit ss: «dreissig».")
                           : std::string("Dreißig schreibst du mit ß: «dreißig».");
    } else {
        hinweis.text = gefunden->satz;
    }
    markieren(hinweis, antwort, erste, gefunden->falsch.size());
    return hinweis;
}

// «vierneunzig»: the units and the tens without «und» between them;
// «zwanzigvier», «zwanzigundvier»: the tens first.
std::optional<Kinderhinweis> einerUndZehner(std::string_view antwort, const Lesefehler& fehler)
{
    if (fehler.art != Lesefehlerart::Fehlplatziert) {
        return std::nullopt;
    }
    const std::string vorher = klein(fehler.vorher);
    const std::string stueck = klein(fehler.stueck);
    const std::string text = klein(antwort);
    const std::size_t anfang =
        fehler.stelle.byte >= vorher.size() &&
                std::string_view(text).substr(fehler.stelle.byte - vorher.size(), vorher.size()) == vorher
            ? fehler.stelle.byte - vorher.size()
            : fehler.stelle.byte;
    Kinderhinweis hinweis;
    if (unter(Einerwoerter, vorher) && unter(Zehnerwoerter, stueck)) {
        hinweis.text = "Zwischen " + in(vorher) + " und " + in(stueck) + " fehlt «und».";
        markieren(hinweis, antwort, anfang, fehler.stelle.byte + fehler.stelle.bytes - anfang);
        return hinweis;
    }
    if (!unter(Zehnerwoerter, vorher)) {
        return std::nullopt;
    }
    std::string einer;
    std::size_t ende = fehler.stelle.byte + fehler.stelle.bytes;
    if (unter(Einerwoerter, stueck)) {
        einer = stueck;
    } else if (stueck == "und") {
        // The units word that follows; «eins» before «ein».
        const std::string_view rest = std::string_view(text).substr(std::min(ende, text.size()));
        for (const std::string_view wort : Einerwoerter) {
            if (rest.starts_with(wort)) {
                einer = wort;
                ende += wort.size();
                break;
            }
        }
    }
    if (einer.empty()) {
        return std::nullopt;
    }
    // How the parts go, not the whole word: the child puts it together.
    hinweis.text = "Die Einer kommen zuerst: " + in(vorUnd(einer)) + ", dann «und», dann die Zehner.";
    markieren(hinweis, antwort, anfang, ende - anfang);
    return hinweis;
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> zeichenVon(std::string_view utf8)
{
    std::vector<std::string_view> zeichen;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0U) == 0x80U) {
            ++n;
        }
        zeichen.push_back(utf8.substr(i, n));
        i += n;
    }
    return zeichen;
}

std::size_t bytesVon(const std::vector<std::string_view>& zeichen, std::size_t anzahl)
{
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < anzahl && i < zeichen.size(); ++i) {
        bytes += zeichen[i].size();
    }
    return bytes;
}

// The words a misspelt piece is looked for in; the short ones «ein»,
// «elf» and «und» are left out, one letter off they could be anything.
// The power words as a pupil writes them, with their capital.
constexpr std::array<std::string_view, 27> Zahlwoerter = {
    "zwanzig", "dreißig",  "vierzig",  "fünfzig", "sechzig", "siebzig", "achtzig",   "neunzig",   "hundert",
    "tausend", "sechzehn", "siebzehn", "zwölf",   "sieben",  "sechs",   "zwei",      "drei",      "vier",
    "fünf",    "acht",     "neun",     "zehn",    "eins",    "Million", "Millionen", "Milliarde", "Milliarden",
};

// A piece that is a number word with one letter wrong, missing or too
// many: the word, how many characters the piece has, and the sentence.
struct Verbesserung {
    std::string wort;
    std::size_t zeichen = 0;
    // cppcheck-suppress unusedStructMember ; set through the braces in einBuchstabeAnders
    std::string satz;
};

// Whether the typed characters from `ab` on begin with those of `wort`
// from `von` on.
bool weiterGleich(const std::vector<std::string_view>& getippt, std::size_t ab,
                  const std::vector<std::string_view>& wort, std::size_t von)
{
    return getippt.size() >= ab + wort.size() - von &&
           std::equal(wort.begin() + static_cast<std::ptrdiff_t>(von), wort.end(),
                      getippt.begin() + static_cast<std::ptrdiff_t>(ab));
}

// The ways the typed characters begin with `ganz` but for one letter, at
// the first one that differs: «fümf», «achzig», «zwanzieg». A letter typed
// twice is left out: «vierr» is not told as a letter too many.
std::vector<Verbesserung> einBuchstabeAnders(const std::vector<std::string_view>& getippt, const std::string& ganz)
{
    const std::string gesucht = klein(ganz);
    const std::vector<std::string_view> wort = zeichenVon(gesucht);
    const std::size_t n = wort.size();
    std::size_t i = 0;
    while (i < n && i < getippt.size() && getippt[i] == wort[i]) {
        ++i;
    }
    std::vector<Verbesserung> moeglich;
    if (i == n) {
        return moeglich;
    }
    std::string gross = ganz;
    if (gross.front() >= 'a' && gross.front() <= 'z') {
        gross.front() = static_cast<char>(gross.front() - 'a' + 'A');
    }
    const auto sagen = [&](std::string_view wie, std::string_view buchstabe, std::size_t zeichen) {
        moeglich.push_back(
            {ganz, zeichen,
             gross + " schreibst du " + std::string(wie) + std::string(buchstabe) + ": " + in(ganz) + "."});
    };
    if (i < getippt.size() && weiterGleich(getippt, i + 1, wort, i + 1)) {
        sagen("mit ", wort[i], n);
    }
    if (weiterGleich(getippt, i, wort, i + 1)) {
        // «Milion»: one of two letters alike left out.
        const bool zwei = (i > 0 && wort[i - 1] == wort[i]) || (i + 1 < n && wort[i + 1] == wort[i]);
        sagen(zwei ? "mit zwei " : "mit ", wort[i], n - 1);
    }
    if (i < getippt.size() && (i == 0 || getippt[i] != wort[i - 1]) && weiterGleich(getippt, i + 1, wort, i)) {
        sagen("ohne ", getippt[i], n + 1);
    }
    return moeglich;
}

// A piece put right, where it begins and how far the answer then reads.
struct Fund {
    Verbesserung verbessert;
    std::size_t anfang = 0;
    std::size_t bytes = 0;
    std::size_t weite = 0;
};

// The piece at `anfang` put right as `verbessert` says, where it reaches
// the place `stelle` where the reader stopped and makes the answer read
// past it without a slip of grammar, as «neun» would make of «zwei
// Millionnen» and «Million» of «zwei Milion».
std::optional<Fund> verbessertLesen(std::string_view antwort, std::size_t anfang, std::size_t stelle,
                                    const std::vector<std::string_view>& getippt, Verbesserung verbessert)
{
    const std::size_t bytes = bytesVon(getippt, verbessert.zeichen);
    if (anfang + bytes <= stelle) {
        return std::nullopt;
    }
    const Zahlwortlesung lesung = WorteInZahl(std::string(antwort.substr(0, anfang)) + verbessert.wort +
                                              std::string(antwort.substr(anfang + bytes)));
    if (lesung.gelesen() && !lesung.hinweise.empty()) {
        return std::nullopt;
    }
    const std::size_t weite = lesung.gelesen() ? std::string::npos : lesung.fehler->stelle.byte;
    if (weite <= anfang + verbessert.wort.size()) {
        return std::nullopt;
    }
    return Fund{std::move(verbessert), anfang, bytes, weite};
}

// The answer reads furthest, then the piece begins latest, then the word is longest.
bool besserAls(const Fund& neu, const std::optional<Fund>& bisher)
{
    if (!bisher || neu.weite != bisher->weite) {
        return !bisher || neu.weite > bisher->weite;
    }
    if (neu.anfang != bisher->anfang) {
        return neu.anfang > bisher->anfang;
    }
    return neu.verbessert.wort.size() > bisher->verbessert.wort.size();
}

// «fümfundvierzig»: where the reader stops at a piece that is a number
// word but for one letter, the hint names that word and how it is
// written, and the field selects the piece. The piece begins where the
// reader stopped or earlier in the same word, as in «dreissik», read as
// far as «drei». Of the words it could be, the one with which the answer
// reads furthest counts (besserAls), so «fümfzig» is «fünfzig», not «fünf».
std::optional<Kinderhinweis> buchstabeFalsch(std::string_view antwort, const Urteil& urteil)
{
    const Lesefehler& fehler = *urteil.lesefehler;
    if (fehler.art != Lesefehlerart::Unbekannt || fehler.stelle.byte >= antwort.size()) {
        return std::nullopt;
    }
    std::size_t wortanfang = fehler.stelle.byte;
    while (wortanfang > 0 && !istLeer(antwort[wortanfang - 1])) {
        --wortanfang;
    }
    const bool schweiz = urteil.schreibweise == Wortschreibung::Schweiz;
    std::optional<Fund> beste;
    for (std::size_t anfang = wortanfang; anfang <= fehler.stelle.byte; ++anfang) {
        if ((static_cast<unsigned char>(antwort[anfang]) & 0xC0U) == 0x80U) {
            continue;
        }
        const std::string rest = klein(antwort.substr(anfang));
        const std::vector<std::string_view> getippt = zeichenVon(rest);
        for (const std::string_view zahlwort : Zahlwoerter) {
            const std::string wort = schweiz && zahlwort == "dreißig" ? std::string("dreissig") : std::string(zahlwort);
            for (Verbesserung& verbessert : einBuchstabeAnders(getippt, wort)) {
                auto fund = verbessertLesen(antwort, anfang, fehler.stelle.byte, getippt, std::move(verbessert));
                if (fund && besserAls(*fund, beste)) {
                    beste = std::move(fund);
                }
            }
        }
    }
    if (!beste) {
        return std::nullopt;
    }
    Kinderhinweis hinweis;
    hinweis.text = beste->verbessert.satz;
    markieren(hinweis, antwort, beste->anfang, beste->bytes);
    return hinweis;
}

std::string keinZahlwortSatz(const Lesefehler& fehler)
{
    const std::string stueck = in(fehler.stueck);
    switch (fehler.art) {
    case Lesefehlerart::Leer:
        return "Schreib die Zahl in Worten in das Feld.";
    case Lesefehlerart::Unbekannt:
        return fehler.wort == fehler.stueck
                   ? "Das Wort " + stueck + " gibt es bei den Zahlen nicht. Schau es dir genau an."
                   : "In " + in(fehler.wort) + " stimmt etwas nicht. Schau dir " + stueck + " genau an.";
    case Lesefehlerart::Fehlplatziert:
        return fehler.vorher.empty() ? stueck + " kann nicht am Anfang stehen."
                                     : stueck + " passt nicht nach " + in(fehler.vorher) + ".";
    case Lesefehlerart::Unvollstaendig:
        return "Nach " + in(fehler.vorher) + " fehlt noch ein Zahlwort.";
    case Lesefehlerart::ZahlFehlt:
        return "Vor " + stueck + " fehlt die Zahl.";
    case Lesefehlerart::StufeDoppelt:
        return "Du hast " + stueck + " zweimal geschrieben. Es kommt nur einmal vor.";
    case Lesefehlerart::StufeReihenfolge:
        return "Das Größere kommt zuerst: " + stueck + " gehört vor " + in(fehler.vorher) + ".";
    }
    return {};
}

// «es heißt «Millionen», nicht «Million»», said of the whole word it is
// in, or before «und» of the piece alone.
Kinderhinweis grammatikHinweis(std::string_view antwort, const Grammatikhinweis& grammatik)
{
    Kinderhinweis hinweis;
    const std::size_t byte = std::min(grammatik.stelle.byte, antwort.size());
    const std::size_t bytes = std::min(grammatik.stelle.bytes, antwort.size() - byte);
    std::size_t anfang = byte;
    while (anfang > 0 && !istLeer(antwort[anfang - 1])) {
        --anfang;
    }
    std::size_t ende = byte + bytes;
    while (ende < antwort.size() && !istLeer(antwort[ende])) {
        ++ende;
    }
    std::string richtig = grammatik.richtig;
    const char erstes = bytes > 0 ? antwort[byte] : 'a';
    if (!richtig.empty() && erstes >= 'A' && erstes <= 'Z' && richtig.front() >= 'a' && richtig.front() <= 'z') {
        richtig.front() = static_cast<char>(richtig.front() - 'a' + 'A');
    }
    // «einsundzwanzig»: said of the piece before «und», not of the whole
    // word, which may be the whole number.
    if (klein(antwort.substr(byte + bytes)).starts_with("und")) {
        hinweis.text = "Vor «und» schreibst du " + in(klein(grammatik.richtig)) + ", nicht " +
                       in(klein(antwort.substr(byte, bytes))) + ".";
        markieren(hinweis, antwort, byte, bytes);
        return hinweis;
    }
    const std::string geschrieben(antwort.substr(anfang, ende - anfang));
    const std::string gemeint = std::string(antwort.substr(anfang, byte - anfang)) + richtig +
                                std::string(antwort.substr(byte + bytes, ende - byte - bytes));
    hinweis.text = "Es heißt " + in(gemeint) + ", nicht " + in(geschrieben) + ".";
    markieren(hinweis, antwort, byte, bytes);
    return hinweis;
}

// Where only the spelling's own forms count, what it wants instead.
std::optional<std::string> strengerSatz(std::string_view antwort, const Urteil& urteil)
{
    if (!urteil.merkmal || !urteil.stelle) {
        return std::nullopt;
    }
    const std::string ab = klein(antwort.substr(std::min(urteil.stelle->byte, antwort.size())));
    switch (*urteil.merkmal) {
    case Merkmal::OhneEin:
        return ab.starts_with("tausend") ? "Schreib hier «eintausend», nicht nur «tausend»."
                                         : "Schreib hier «einhundert», nicht nur «hundert».";
    case Merkmal::UndEingeschoben:
        return "Schreib hier kein «und» nach «hundert» und «tausend».";
    case Merkmal::Eszett:
        return "Schreib hier «ss» statt «ß»: «dreissig».";
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

Kinderhinweis kinderhinweisGeben(std::string_view antwort, const Urteil& urteil)
{
    Kinderhinweis hinweis;
    switch (urteil.art) {
    case Fehlerart::Keiner:
        return hinweis;
    case Fehlerart::KeinZahlwort:
        if (auto bekannt = verschrieben(antwort, urteil)) {
            return *bekannt;
        }
        if (!urteil.lesefehler) {
            return hinweis;
        }
        if (auto reihenfolge = einerUndZehner(antwort, *urteil.lesefehler)) {
            return *reihenfolge;
        }
        if (auto buchstabe = buchstabeFalsch(antwort, urteil)) {
            return *buchstabe;
        }
        hinweis.text = keinZahlwortSatz(*urteil.lesefehler);
        if (urteil.lesefehler->art != Lesefehlerart::Leer) {
            markieren(hinweis, antwort, urteil.lesefehler->stelle.byte, urteil.lesefehler->stelle.bytes);
        }
        return hinweis;
    case Fehlerart::Grammatik:
        if (urteil.grammatik) {
            return grammatikHinweis(antwort, *urteil.grammatik);
        }
        break;
    case Fehlerart::Schreibweise:
        if (auto satz = strengerSatz(antwort, urteil)) {
            hinweis.text = *satz;
            markieren(hinweis, antwort, urteil.stelle->byte, urteil.stelle->bytes);
            return hinweis;
        }
        break;
    case Fehlerart::FalscheZahl:
        hinweis.text = zahlwortSatz(urteil);
        return hinweis;
    case Fehlerart::InZiffern:
        break;
    }
    // The verdict's own sentence, without the counted character.
    Urteil ohneStelle = urteil;
    ohneStelle.stelle.reset();
    hinweis.text = urteilstext(ohneStelle);
    if (urteil.stelle) {
        markieren(hinweis, antwort, urteil.stelle->byte, urteil.stelle->bytes);
    }
    return hinweis;
}

} // namespace lesoplan
