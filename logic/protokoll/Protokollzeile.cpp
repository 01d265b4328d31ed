// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollzeile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "Ortszeit.h"

namespace lesoplan {

namespace {

constexpr std::string_view Kopf =
    "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung "
    "gezeigt;Sekunden;Wiederholung\r\n";
constexpr std::size_t Spalten = 12;
// The columns every record has had; the later ones may be missing.
constexpr std::size_t AlteSpalten = 11;
constexpr std::string_view Zeilenende = "\r\n";

// What a spreadsheet takes for the start of a formula, and the apostrophe
// that keeps it text.
bool brauchtSchutz(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    constexpr std::string_view Formelanfang = "=+-@\t\r'";
    return Formelanfang.find(text.front()) != std::string_view::npos;
}

std::string zehntelAlsText(std::int64_t zehntel)
{
    zehntel = std::max<std::int64_t>(zehntel, 0);
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
}

std::optional<std::int64_t> zahlLesen(std::string_view text)
{
    std::int64_t wert = 0;
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || wert < 0) {
        return std::nullopt;
    }
    return wert;
}

std::optional<std::int64_t> zehntelLesen(std::string_view text)
{
    const std::size_t komma = text.find_first_of(",.");
    if (komma == std::string_view::npos) {
        const auto ganz = zahlLesen(text);
        return ganz ? std::optional(*ganz * 10) : std::nullopt;
    }
    const auto ganz = zahlLesen(text.substr(0, komma));
    const std::string_view bruch = text.substr(komma + 1);
    // A spreadsheet may write more places («3,50»); the tenths are the first.
    const bool ziffern =
        !bruch.empty() && std::all_of(bruch.begin(), bruch.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ganz || !ziffern || bruch.size() > 3) {
        return std::nullopt;
    }
    return *ganz * 10 + (bruch.front() - '0');
}

std::string ohneSchutz(std::string feld)
{
    if (feld.size() >= 2 && feld.front() == '\'' && brauchtSchutz(std::string_view(feld).substr(1))) {
        feld.erase(0, 1);
    }
    return feld;
}

// What a spreadsheet changed, as the reading found it.
struct Anpassungen {
    bool windows1252 = false;
    char trenner = ';';
    bool nurCr = false;
    bool wahrheitswerte = false;
    bool gruppen = false;
};

// The length of the UTF-8 character at the start of `text`; 0 where none
// begins there.
std::size_t utf8Laenge(std::string_view text)
{
    const auto c = static_cast<unsigned char>(text.front());
    std::size_t folge = 0;
    unsigned int kleinster = 0;
    if (c < 0x80) {
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        folge = 1;
        kleinster = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        folge = 2;
        kleinster = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        folge = 3;
        kleinster = 0x10000;
    } else {
        return 0;
    }
    if (text.size() <= folge) {
        return 0;
    }
    unsigned int wert = c & (0x3FU >> folge);
    for (std::size_t k = 1; k <= folge; ++k) {
        const auto f = static_cast<unsigned char>(text[k]);
        if ((f & 0xC0) != 0x80) {
            return 0;
        }
        wert = (wert << 6U) | (f & 0x3FU);
    }
    if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
        return 0;
    }
    return folge + 1;
}

// Whether `text` was written in Windows-1252: it is no UTF-8, and not one
// character beyond ASCII in it is. A record in UTF-8 with a damaged byte
// has its header's «Ü» and «ö» whole, and stays UTF-8.
bool inWindows1252(std::string_view text)
{
    bool ungueltig = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t laenge = utf8Laenge(text.substr(i));
        if (laenge > 1) {
            return false;
        }
        ungueltig = ungueltig || laenge == 0;
        ++i;
    }
    return ungueltig;
}

void utf8Anhaengen(std::string& ziel, unsigned int zeichen)
{
    if (zeichen < 0x80) {
        ziel.push_back(static_cast<char>(zeichen));
    } else if (zeichen < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (zeichen >> 6U)));
        ziel.push_back(static_cast<char>(0x80 | (zeichen & 0x3FU)));
    } else {
        ziel.push_back(static_cast<char>(0xE0 | (zeichen >> 12U)));
        ziel.push_back(static_cast<char>(0x80 | ((zeichen >> 6U) & 0x3FU)));
        ziel.push_back(static_cast<char>(0x80 | (zeichen & 0x3FU)));
    }
}

// The text of Windows-1252 in UTF-8; nothing where it holds a byte that
// code page leaves free.
std::optional<std::string> ausWindows1252(std::string_view text)
{
    // 0x80 … 0x9F; 0 where the code page has no character.
    static constexpr std::array<unsigned short, 32> Mitte = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string utf8;
    utf8.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        unsigned int zeichen = byte;
        if (byte >= 0x80 && byte < 0xA0) {
            zeichen = Mitte[byte - 0x80U];
            if (zeichen == 0) {
                return std::nullopt;
            }
        }
        utf8Anhaengen(utf8, zeichen);
    }
    return utf8;
}

// One record of the text, its fields as they stand.
struct Datensatz {
    std::vector<std::string> felder;
    // Whether its line end was found; else the text ended first.
    bool vollstaendig = false;
    // Whether a quoted field took a line break into it.
    bool mehrzeilig = false;
};

// Splits off the next record of `text` at `stelle`, fields separated by
// `trenner`; a line ends with CR LF, LF or CR alone.
Datensatz datensatzLesen(std::string_view text, std::size_t& stelle, char trenner, Anpassungen& anpassungen)
{
    Datensatz satz;
    satz.felder.resize(1);
    bool inAnfuehrung = false;
    bool warAnfuehrung = false;
    while (stelle < text.size()) {
        const char c = text[stelle++];
        if (inAnfuehrung) {
            if (c != '"') {
                satz.mehrzeilig = satz.mehrzeilig || c == '\n' || c == '\r';
                satz.felder.back().push_back(c);
            } else if (stelle < text.size() && text[stelle] == '"') {
                satz.felder.back().push_back('"');
                ++stelle;
            } else {
                inAnfuehrung = false;
            }
            continue;
        }
        if (c == '"' && satz.felder.back().empty() && !warAnfuehrung) {
            inAnfuehrung = true;
            warAnfuehrung = true;
        } else if (c == trenner) {
            satz.felder.emplace_back();
            warAnfuehrung = false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && stelle < text.size() && text[stelle] == '\n') {
                ++stelle;
            } else if (c == '\r') {
                anpassungen.nurCr = true;
            }
            satz.vollstaendig = true;
            return satz;
        } else {
            satz.felder.back().push_back(c);
        }
    }
    return satz;
}

bool istWahrheitswert(std::string_view feld, bool wert)
{
    const std::array<std::string_view, 2> namen = {wert ? "WAHR" : "FALSCH", wert ? "TRUE" : "FALSE"};
    return std::any_of(namen.begin(), namen.end(), [feld](std::string_view name) {
        return feld.size() == name.size() && std::equal(feld.begin(), feld.end(), name.begin(), [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == b;
               });
    });
}

// «4201», «4.201» or «4 201» with another blank, as the game groups it:
// «4 201». Anything else as it stands.
std::string aufgabeGruppiert(const std::string& aufgabe)
{
    std::string ziffern;
    std::size_t i = 0;
    while (i < aufgabe.size()) {
        const char c = aufgabe[i];
        if (c >= '0' && c <= '9') {
            ziffern.push_back(c);
            ++i;
        } else if (c == ' ' || c == '.' || c == '\'') {
            ++i;
        } else if (aufgabe.compare(i, 2, "\xC2\xA0") == 0) {
            i += 2;
        } else if (aufgabe.compare(i, 3, "\xE2\x80\xAF") == 0 || aufgabe.compare(i, 3, "\xE2\x80\x89") == 0) {
            i += 3;
        } else {
            return aufgabe;
        }
    }
    if (ziffern.empty()) {
        return aufgabe;
    }
    std::string gruppiert;
    for (std::size_t k = 0; k < ziffern.size(); ++k) {
        if (k > 0 && (ziffern.size() - k) % 3 == 0) {
            gruppiert.push_back(' ');
        }
        gruppiert.push_back(ziffern[k]);
    }
    return gruppiert;
}

std::optional<bool> ergebnisLesen(const std::string& feld, Anpassungen& anpassungen)
{
    if (feld == "richtig" || feld == "falsch") {
        return feld == "richtig";
    }
    for (const bool wert : {true, false}) {
        if (istWahrheitswert(feld, wert)) {
            anpassungen.wahrheitswerte = true;
            return wert;
        }
    }
    return std::nullopt;
}

std::optional<Protokolleintrag> eintragAus(std::vector<std::string> felder, std::size_t hoechstens,
                                           Anpassungen& anpassungen)
{
    if (felder.size() < AlteSpalten || felder.size() > hoechstens) {
        return std::nullopt;
    }
    for (std::string& feld : felder) {
        feld = ohneSchutz(std::move(feld));
    }
    Protokolleintrag eintrag;
    eintrag.zeit = std::move(felder[0]);
    eintrag.name = std::move(felder[1]);
    eintrag.uebung = std::move(felder[2]);
    eintrag.schreibweise = std::move(felder[3]);
    eintrag.aufgabe = aufgabeGruppiert(felder[4]);
    eintrag.antwort = std::move(felder[5]);
    const std::optional<bool> richtig = ergebnisLesen(felder[6], anpassungen);
    if (!richtig) {
        return std::nullopt;
    }
    eintrag.richtig = *richtig;
    eintrag.fehlerart = std::move(felder[7]);
    const auto versuch = zahlLesen(felder[8]);
    if (!versuch || *versuch < 1 || (felder[9] != "ja" && felder[9] != "nein")) {
        return std::nullopt;
    }
    eintrag.versuch = static_cast<int>(*versuch);
    eintrag.loesungGezeigt = felder[9] == "ja";
    const auto zehntel = zehntelLesen(felder[10]);
    if (!zehntel || eintrag.aufgabe.empty()) {
        return std::nullopt;
    }
    eintrag.zehntelsekunden = *zehntel;
    if (felder.size() > AlteSpalten) {
        if (felder[11] != "ja" && felder[11] != "nein" && !felder[11].empty()) {
            return std::nullopt;
        }
        eintrag.wiederholung = felder[11] == "ja";
    }
    anpassungen.gruppen = anpassungen.gruppen || eintrag.aufgabe != felder[4];
    return eintrag;
}

// Whether `felder` are the header: the columns every record has, the
// later ones after them as they please.
bool istKopf(const std::vector<std::string>& felder)
{
    static constexpr std::array<std::string_view, AlteSpalten> Namen = {
        "Zeit",     "Name",      "Übung",   "Schreibweise",   "Aufgabe", "Antwort",
        "Ergebnis", "Fehlerart", "Versuch", "Lösung gezeigt", "Sekunden"};
    return felder.size() >= AlteSpalten && std::equal(Namen.begin(), Namen.end(), felder.begin());
}

bool leereZeile(const std::vector<std::string>& felder)
{
    return std::all_of(felder.begin(), felder.end(), [](const std::string& feld) { return feld.empty(); });
}

std::size_t naechsteZeile(std::string_view text, std::size_t stelle)
{
    const std::size_t ende = text.find_first_of("\r\n", stelle);
    if (ende == std::string_view::npos) {
        return text.size();
    }
    return ende + (text.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
}

// Whether a record from `anfang` to `ende` over several lines holds a line
// that is a good record by itself: then a stray quote has swallowed it,
// and the record is none.
bool verschluckt(std::string_view text, std::size_t anfang, std::size_t ende, char trenner, std::size_t hoechstens)
{
    for (std::size_t zeile = naechsteZeile(text, anfang); zeile < ende; zeile = naechsteZeile(text, zeile)) {
        std::size_t stelle = zeile;
        Anpassungen egal;
        Datensatz satz = datensatzLesen(text, stelle, trenner, egal);
        if (satz.vollstaendig && !satz.mehrzeilig && eintragAus(std::move(satz.felder), hoechstens, egal)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string_view protokollkopf()
{
    return Kopf;
}

std::string protokollfeld(std::string_view text)
{
    std::string feld;
    if (brauchtSchutz(text)) {
        feld.push_back('\'');
    }
    feld += text;
    if (feld.find_first_of(";\"\r\n") == std::string::npos) {
        return feld;
    }
    std::string zitiert = "\"";
    for (const char c : feld) {
        if (c == '"') {
            zitiert.push_back('"');
        }
        zitiert.push_back(c);
    }
    zitiert.push_back('"');
    return zitiert;
}

std::string protokollzeile(const Protokolleintrag& eintrag)
{
    const std::array<std::string, Spalten> felder{
        protokollfeld(eintrag.zeit),
        protokollfeld(eintrag.name),
        protokollfeld(eintrag.uebung),
        protokollfeld(eintrag.schreibweise),
        protokollfeld(eintrag.aufgabe),
        protokollfeld(eintrag.antwort),
        eintrag.richtig ? "richtig" : "falsch",
        protokollfeld(eintrag.fehlerart),
        std::to_string(std::max(eintrag.versuch, 1)),
        eintrag.loesungGezeigt ? "ja" : "nein",
        zehntelAlsText(eintrag.zehntelsekunden),
        eintrag.wiederholung ? "ja" : "nein",
    };
    std::string zeile;
    for (const std::string& feld : felder) {
        if (!zeile.empty() || &feld != felder.data()) {
            zeile.push_back(';');
        }
        zeile += feld;
    }
    zeile += Zeilenende;
    return zeile;
}

std::string protokollzeit(std::int64_t sekunden)
{
    const Ortszeit zeit = ortszeit(sekunden);
    std::array<char, 40> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &zeit.teile);
    const long abstand = zeit.abstand;
    const long betrag = abstand < 0 ? -abstand : abstand;
    std::array<char, 16> versatz{};
    std::snprintf(versatz.data(), versatz.size(), "%c%02ld:%02ld", abstand < 0 ? '-' : '+', betrag / 3600,
                  betrag % 3600 / 60);
    return std::string(text.data()) + versatz.data();
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity)
GelesenesProtokoll protokollLesen(std::string_view text)
{
    GelesenesProtokoll ergebnis;
    if (text.starts_with(ProtokollBom)) {
        text.remove_prefix(ProtokollBom.size());
    }
    Anpassungen anpassungen;
    std::string umgeschrieben;
    if (inWindows1252(text)) {
        std::optional<std::string> utf8 = ausWindows1252(text);
        if (!utf8) {
            ergebnis.fehler = "keine Protokolldatei von Lesoplan (weder UTF-8 noch Windows-1252)";
            return ergebnis;
        }
        umgeschrieben = std::move(*utf8);
        text = umgeschrieben;
        anpassungen.windows1252 = true;
    }
    // The separator is the first character after «Zeit», quoted or not.
    const std::size_t nachZeit = text.starts_with("\"Zeit\"") ? 6 : 4;
    if (!text.starts_with("Zeit") && nachZeit == 4) {
        ergebnis.fehler = "keine Protokolldatei von Lesoplan";
        return ergebnis;
    }
    const char trenner = text.size() > nachZeit ? text[nachZeit] : '\0';
    if (trenner != ';' && trenner != ',' && trenner != '\t') {
        ergebnis.fehler = "keine Protokolldatei von Lesoplan";
        return ergebnis;
    }
    std::size_t stelle = 0;
    const Datensatz kopf = datensatzLesen(text, stelle, trenner, anpassungen);
    if (!kopf.vollstaendig || !istKopf(kopf.felder)) {
        ergebnis.fehler = "keine Protokolldatei von Lesoplan";
        return ergebnis;
    }
    const std::size_t hoechstens = std::max(kopf.felder.size(), Spalten);
    // Lines torn off before the next good one are damaged; at the end of
    // the text they were being written when the game stopped.
    std::size_t offen = 0;
    while (stelle < text.size()) {
        const std::size_t anfang = stelle;
        Datensatz satz = datensatzLesen(text, stelle, trenner, anpassungen);
        if (!satz.mehrzeilig && leereZeile(satz.felder)) {
            continue;
        }
        const bool ganz = satz.vollstaendig;
        const bool mehrzeilig = satz.mehrzeilig;
        auto eintrag = eintragAus(std::move(satz.felder), hoechstens, anpassungen);
        if (eintrag && mehrzeilig && verschluckt(text, anfang, stelle, trenner, hoechstens)) {
            eintrag.reset();
        }
        if (eintrag) {
            ergebnis.eintraege.push_back(std::move(*eintrag));
            ergebnis.schadhafteZeilen += offen;
            offen = 0;
        } else if (ganz && !mehrzeilig) {
            ergebnis.schadhafteZeilen += offen + 1;
            offen = 0;
        } else {
            // A quote that does not end where it should, or the text ends:
            // only this line is lost, the next is read on its own.
            ++offen;
            stelle = naechsteZeile(text, anfang);
        }
    }
    ergebnis.abgerissen = offen > 0;
    if (anpassungen.windows1252) {
        ergebnis.angepasst.emplace_back("aus Windows-1252 gelesen");
    }
    if (trenner != ';') {
        ergebnis.angepasst.emplace_back(trenner == ',' ? "mit «,» getrennt" : "mit Tabulatoren getrennt");
    }
    if (anpassungen.nurCr) {
        ergebnis.angepasst.emplace_back("Zeilenenden nur CR");
    }
    if (anpassungen.wahrheitswerte) {
        ergebnis.angepasst.emplace_back("WAHR und FALSCH als richtig und falsch gelesen");
    }
    if (anpassungen.gruppen) {
        ergebnis.angepasst.emplace_back("Aufgaben in Dreiergruppen gelesen");
    }
    return ergebnis;
}

} // namespace lesoplan
