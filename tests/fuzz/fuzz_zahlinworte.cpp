// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ZahlInWorte against a second, plain reading of the German number words:
// the same pieces, the same lines. WorteSchreiben, which writes into a
// sink, must give those lines as well.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "KurzText.h"
#include "Pruefen.h"
#include "WorteSchreiben.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Zeilenpuffer.h"

namespace {

// In UTF-8, written out once more here, apart from the program's tables.
// clang-format off
constexpr std::array<std::string_view, 20> einer = {
    "", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn",
    "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
constexpr std::array<std::string_view, 10> zehner = {
    "", "zehn", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
constexpr std::array<std::string_view, 20> stufen = {
    "", "tausend", "Million", "Milliarde", "Billion", "Billiarde", "Trillion", "Trilliarde",
    "Quadrillion", "Quadrilliarde", "Quintillion", "Quintilliarde", "Hexillion", "Hexilliarde",
    "Septillion", "Septilliarde", "Oktillion", "Oktilliarde", "Nonillion", "Nonilliarde"};
// clang-format on

std::string stufenwort(std::size_t stufe, bool einzahl)
{
    if (stufe == 1) {
        return "tausend ";
    }
    std::string wort(1, ' ');
    wort += stufen[stufe];
    if (!einzahl) {
        wort += wort.back() == 'e' ? "n" : "en";
    }
    wort += ' ';
    return wort;
}

std::string unterTausend(int wert)
{
    std::string worte;
    const int hunderte = wert / 100;
    const int rest = wert % 100;
    if (hunderte > 0) {
        worte += (hunderte == 1 ? "ein" : std::string(einer[static_cast<std::size_t>(hunderte)])) + "hundert";
    }
    if (rest < 20) {
        worte += einer[static_cast<std::size_t>(rest)];
    } else {
        const int eins = rest % 10;
        if (eins > 0) {
            worte += (eins == 1 ? "ein" : std::string(einer[static_cast<std::size_t>(eins)])) + "und";
        }
        worte += zehner[static_cast<std::size_t>(rest / 10)];
    }
    return worte;
}

// The pieces the converter hands on, in UTF-8.
std::vector<std::string> stuecke(const std::string& ziffern)
{
    if (ziffern.empty()) {
        return {"ungültige Zahl"};
    }
    if (ziffern.size() > 60) {
        return {"zu große Zahl"};
    }
    if (ziffern == "0") {
        return {"null"};
    }
    const std::string aufgefuellt = std::string((3 - ziffern.size() % 3) % 3, '0') + ziffern;
    std::vector<std::string> ergebnis;
    const std::size_t gruppen = aufgefuellt.size() / 3;
    for (std::size_t i = 0; i < gruppen; ++i) {
        const int wert = std::stoi(aufgefuellt.substr(i * 3, 3));
        const std::size_t stufe = gruppen - 1 - i;
        if (wert == 1 && stufe > 0) {
            ergebnis.emplace_back(stufe == 1 ? "ein" : "eine");
        } else if (wert > 1 || stufe == 0) {
            ergebnis.push_back(unterTausend(wert));
        }
        if (stufe > 0 && wert > 0) {
            ergebnis.push_back(stufenwort(stufe, wert == 1));
        }
    }
    return ergebnis;
}

std::size_t zeichen(const std::string& utf8)
{
    return lesoplan::KurzText::ausUtf8(utf8).laenge();
}

// Fills lines piece by piece; a line never reaches 255 characters.
std::vector<std::string> zeilen(const std::vector<std::string>& teile)
{
    std::vector<std::string> ergebnis;
    std::string zeile;
    for (const std::string& teil : teile) {
        if (zeichen(zeile) + zeichen(teil) >= 255) {
            ergebnis.push_back(zeile);
            zeile = teil;
        } else {
            zeile += teil;
        }
    }
    ergebnis.push_back(zeile);
    return ergebnis;
}

// Every blank of the output belongs to a power word.
bool nurBlankeVonStufenworten(const std::string& text)
{
    std::vector<bool> gedeckt(text.size(), false);
    for (std::size_t stufe = 1; stufe < stufen.size(); ++stufe) {
        for (const bool einzahl : {true, false}) {
            const std::string wort = stufenwort(stufe, einzahl);
            for (std::size_t fund = text.find(wort); fund != std::string::npos; fund = text.find(wort, fund + 1)) {
                std::fill_n(gedeckt.begin() + static_cast<std::ptrdiff_t>(fund), wort.size(), true);
            }
        }
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && !gedeckt[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    // The first byte is not part of the text: every input of the corpus
    // begins with one that chose a setting the converter no longer has.
    const lesoplan::KurzText text(fuzz::alsText(daten + 1, groesse - 1));
    const std::string ziffern = fuzz::zifferfolge(text.ansicht());

    lesoplan::GesammelteZeilen liste;
    liste.anhaengen(lesoplan::KurzText("vorher"));
    lesoplan::ZahlInWorte(text, liste);

    const std::vector<lesoplan::KurzText>& alle = liste.zeilen();
    PRUEFEN(alle.size() >= 2);
    PRUEFEN(alle.front() == lesoplan::KurzText("vorher"));
    std::vector<std::string> neu;
    std::string zusammen;
    for (std::size_t i = 1; i < alle.size(); ++i) {
        PRUEFEN(alle[i].laenge() <= 254);
        neu.push_back(alle[i].alsUtf8());
        zusammen += neu.back();
    }

    const std::vector<std::string> teile = stuecke(ziffern);
    std::string ohneGrenze;
    for (const std::string& teil : teile) {
        ohneGrenze += teil;
    }
    PRUEFEN(zusammen == ohneGrenze);
    PRUEFEN(neu == zeilen(teile));
    if (ziffern.size() <= 12) {
        PRUEFEN(neu.size() == 1 && zeichen(neu[0]) <= 147);
    }
    PRUEFEN(neu.size() <= 4);
    if (!ziffern.empty() && ziffern.size() <= 60) {
        PRUEFEN(nurBlankeVonStufenworten(zusammen));
    }

    // The raw bytes, not cut to a short text first: the sink's converter
    // must cut them itself.
    lesoplan::Zeilenpuffer puffer;
    lesoplan::WorteSchreiben(fuzz::alsText(daten + 1, groesse - 1), puffer);
    std::string erwartet;
    for (std::size_t i = 1; i < alle.size(); ++i) {
        erwartet += alle[i].ansicht();
        erwartet += '\n';
    }
    PRUEFEN(puffer.text() == erwartet);
    return 0;
}
