// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KurzText.h"
#include "Lexikon.h"

namespace lesoplan {

// A place in the text that was read: bytes of its UTF-8, and the index of its
// first character counted from 0 (for German text also the index in a QString).
struct Textstelle {
    std::size_t byte = 0;
    std::size_t bytes = 0;
    std::size_t zeichen = 0;

    friend bool operator==(const Textstelle&, const Textstelle&) = default;
};

enum class Lesefehlerart : std::uint8_t {
    Leer,             // nothing but blanks
    Unbekannt,        // no number word begins here: «dreizig» from «zig» on
    Fehlplatziert,    // a number word that cannot follow the one before: «zwanzigdrei», «sechszehn»
    Unvollstaendig,   // the text ends where a number word has to follow: «zweihundertund»
    ZahlFehlt,        // a power word without its number: «Millionen»
    StufeDoppelt,     // the same power word twice: «zweitausend dreitausend»
    StufeReihenfolge, // a power word after a smaller one: «tausend Millionen»
};

// Why a text is not a number word. The pieces are shown in lower case as
// written, power words from «Million» up with a capital.
struct Lesefehler {
    Lesefehlerart art = Lesefehlerart::Leer;
    Textstelle stelle;  // where reading failed; for Unvollstaendig the end of the text
    std::string stueck; // what stands there
    std::string wort;   // the word around it, from blank to blank
    std::string vorher; // the piece read just before, empty at the start
};

enum class Grammatikart : std::uint8_t {
    EinzahlStattMehrzahl, // «zwei Million»
    MehrzahlStattEinzahl, // «eine Millionen»
    Einsform,             // «ein», «eins» or «eine» where another belongs: «eins Million», «hundertein»
};

// A slip of grammar that still leaves the number clear.
struct Grammatikhinweis {
    Grammatikart art = Grammatikart::Einsform;
    Textstelle stelle;
    std::string geschrieben;
    std::string richtig;
};

// Whose forms a text shows (the forms of each spelling are the lexicon's,
// eigeneFormen): most texts fit both spellings («zwölf Millionen
// dreihundertfünf»), some only one, some mix the two.
enum class Formenherkunft : std::uint8_t { Beide, Lesoplan, Duden, Gemischt };

struct Zahlwortlesung {
    // The digits without leading zeros, "0" for «null»; empty when not read.
    std::string ziffern;
    std::optional<Lesefehler> fehler;
    std::vector<Grammatikhinweis> hinweise;
    // The ways of writing the text shows, each with the place of its first
    // occurrence.
    std::array<std::optional<Textstelle>, Merkmalzahl> merkmale{};

    [[nodiscard]] bool gelesen() const { return !fehler.has_value(); }
    [[nodiscard]] bool hat(Merkmal merkmal) const { return merkmale[static_cast<std::size_t>(merkmal)].has_value(); }
    [[nodiscard]] const std::optional<Textstelle>& stelle(Merkmal merkmal) const
    {
        return merkmale[static_cast<std::size_t>(merkmal)];
    }
    [[nodiscard]] Formenherkunft formenherkunft() const;
};

// Reads German number words of up to 60 digits, in any case and with any
// blanks; the game's lines of one number may simply be joined.
[[nodiscard]] Zahlwortlesung WorteInZahl(std::string_view utf8);
// The same into a reading that is used again for text after text, such as
// the lines of a file, so that its storage is kept.
void WorteInZahl(std::string_view utf8, Zahlwortlesung& lesung);
// The same for a short text of the game; places count in its UTF-8 form.
[[nodiscard]] Zahlwortlesung WorteInZahl(const KurzText& text);

// What a reason or a hint says in German is in Meldungen.h.

} // namespace lesoplan
