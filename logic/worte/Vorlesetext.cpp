// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vorlesetext.h"

#include <array>

#include "Ziffern.h"

namespace lesoplan {

namespace {

// Marks read out as words, and what stands in their place.
struct Ersatz {
    std::string_view zeichen;
    std::string_view durch;
};
constexpr std::array<Ersatz, 15> Ersetzungen = {{
    {":", ","},
    {";", ","},
    {"(", ","},
    {")", ""},
    {"[", ","},
    {"]", ""},
    {"\u00ab", ""}, // «
    {"\u00bb", ""}, // »
    {"\u201e", ""}, // „
    {"\u201c", ""}, // “
    {"\u201d", ""}, // ”
    {"\"", ""},
    {"/", ""},
    {"=", ","},
    {"\u2013", ","}, // –
}};

bool istSatzzeichen(char zeichen)
{
    return zeichen == ',' || zeichen == '.' || zeichen == '!' || zeichen == '?';
}

// Blanks tidied: none at either end, one between words, none before a
// mark; a comma after another mark or at the start goes, as does a full
// stop after one.
std::string aufraeumen(std::string_view text)
{
    std::string ergebnis;
    bool luecke = false;
    for (const char zeichen : text) {
        if (zeichen == ' ' || zeichen == '\n' || zeichen == '\r' || zeichen == '\t') {
            luecke = !ergebnis.empty();
            continue;
        }
        if (istSatzzeichen(zeichen)) {
            const bool nachZeichen = !ergebnis.empty() && istSatzzeichen(ergebnis.back());
            if (ergebnis.empty() || ((zeichen == ',' || zeichen == '.') && nachZeichen)) {
                continue;
            }
        } else if (luecke) {
            ergebnis += ' ';
        }
        luecke = false;
        ergebnis += zeichen;
    }
    while (!ergebnis.empty() && ergebnis.back() == ',') {
        ergebnis.pop_back();
    }
    return ergebnis;
}

} // namespace

std::string vorlesetext(std::string_view utf8)
{
    std::string ohneZeichen;
    for (std::size_t i = 0; i < utf8.size();) {
        bool ersetzt = false;
        for (const Ersatz& ersatz : Ersetzungen) {
            if (utf8.substr(i).starts_with(ersatz.zeichen)) {
                ohneZeichen += ' ';
                ohneZeichen += ersatz.durch;
                ohneZeichen += ' ';
                i += ersatz.zeichen.size();
                ersetzt = true;
                break;
            }
        }
        if (!ersetzt) {
            ohneZeichen += utf8[i++];
        }
    }
    const std::string text = aufraeumen(ohneZeichen);
    // A full stop after a number ends its sentence: a comma instead. A stop
    // between digits («12.000») stays. A comma after a number stands apart
    // from it: Orca keeps the groups of a number together only while each
    // is all digits. And as Orca ends what it reads with a full stop where
    // it ends in a letter or a digit, a number at the end gets a comma too,
    // which is not heard.
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool nachZahl = i > 0 && istZiffer(text[i - 1]);
        const bool satzende = text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ');
        if (nachZahl && (satzende || text[i] == ',')) {
            ergebnis += " ,";
        } else {
            ergebnis += text[i];
        }
    }
    if (!ergebnis.empty() && istZiffer(ergebnis.back())) {
        ergebnis += " ,";
    }
    return ergebnis;
}

} // namespace lesoplan
