// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every setting of ABLAGE.INI and every option of the two programs, once:
// the section and key, the options of the game and of lesoplan-worte, the
// values allowed, the default and the help. The reader of the settings
// file, both command lines, both --help texts and the messages of what is
// allowed are made from it; the manual pages and the handbook are checked
// against it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Einstellungen.h"

namespace lesoplan {

enum class Programm { Spiel, Worte };

// A value as read from the file or after an option.
struct Angabenwert {
    int wahl = 0;
    std::uint64_t zahl = 0;
    std::optional<Stellenbereich> stellen;
    std::string text;
    std::optional<Uebung> uebung;
};

// How a value is written, in the file and after an option.
enum class Wertart {
    // No value: an option alone, or a setting read by its options only.
    Keiner,
    // One of the words of the entry; in the file in any case, with «ß» and
    // umlauts or spelt out, after an option exactly as listed.
    Wahl,
    // An exercise by its name (alleUebungen()); options: one per exercise.
    Uebung,
    // «3-6» or «4» (Stellenbereich.h).
    Stellen,
    // «1000», «1 000 000» or «1.000.000» (zahlenraumLesen).
    Zahlenraum,
    // Per cent of the window's size (Groesse.h).
    Groesse,
    // A folder; in the file absolute or beginning with «~», after an option
    // any path that is not empty.
    Ordner,
    // A whole number within the option's limits.
    Zahl,
    // Any text, such as a file's name.
    Text,
};

// What an option stands for that sets nothing: the help, the version, and
// in lesoplan-worte's help the end of the options and the texts.
enum class Auskunft { Keine, Hilfe, Version, Optionsende, Texte };

// One of the words a setting takes.
struct Wahlwort {
    // As a teacher reads it in the handbook: «Duden», «langsam».
    std::string_view wort{};
    // The value of the setting's type (an enumeration, or bool), as int.
    int wert = 0;
    // Named where a message says what is allowed; a second word for the
    // same value («aus» for «keine», «groß» for «gross») is not.
    bool genannt = true;
};

// One option of one program.
struct Option {
    // «--stellen»; empty where the entry has no such option. For the
    // entry of the exercises, «--» alone: one option per exercise, named
    // after it, with the exercise's own help.
    std::string_view name{};
    // The value's name in the help, «VON-BIS»; empty for an option alone.
    // In brackets («[N]») the value may be left out: then it is
    // `ohneWert`, and only a following argument of digits is taken.
    std::string_view platzhalter{};
    // The place in its program's help, which is also the order in which
    // the game checks its options.
    int rang = 0;
    // An option alone: the word of the setting it chooses («hoch»).
    std::string_view waehlt{};
    // How the value is read; Keiner for an option alone.
    Wertart art = Wertart::Keiner;
    // A bad value's message. «%1» stands for the value as a message shows
    // it, in «», and «%2» for the value just as it was given.
    std::string_view fehler{};
    // Digits that are too many for the value: the message, as `fehler`.
    std::string_view zuGross{};
    // Wertart::Zahl: the limits, and the largest value of digits alone
    // that is said to be too large rather than out of the limits.
    std::uint64_t kleinste = 0;
    std::uint64_t groesste = 0;
    std::uint64_t ziffernGrenze = 0;
    std::uint64_t ohneWert = 0;
    // Another spelling of the option («-h»).
    std::string_view kurz{};
    Auskunft auskunft = Auskunft::Keine;
    // The help's lines, separated by «\n», beginning after the option.
    std::string_view hilfe{};
};

inline constexpr std::size_t MeisteWahlworte = 4;
inline constexpr std::size_t MeisteSpieloptionen = 2;

// One setting of ABLAGE.INI with its options, or an option of a program
// that no setting stands for.
struct Angabeneintrag {
    // The section as written, «Aufgaben»; empty: no setting, only options.
    std::string_view abschnitt{};
    // The key as the handbook writes it, «Stellen».
    std::string_view schluessel{};
    Wertart art = Wertart::Keiner;
    // Wertart::Wahl: the words allowed, in the order a message names them.
    std::array<Wahlwort, MeisteWahlworte> woerter{};
    // The word a message takes as its example; for any other kind of value
    // the whole message of what is allowed, and for Stellen its second one,
    // where the larger number came first.
    std::string_view beispiel{};
    std::string_view erlaubt{};
    std::string_view erlaubtReihenfolge{};
    // The default, as the file writes it, and where the reading game
    // differs from the other exercises, the reading game's.
    std::string_view voreinstellung{};
    std::string_view voreinstellungLesen{};
    // Stellen and Zahlenraum: either sets the range of the tasks; the two
    // exclude each other, and one replaces the other from a lower file.
    bool bereich = false;
    std::array<Option, MeisteSpieloptionen> spiel{};
    Option worte{};
    // What the setting's line sets; `wert` nullptr for the default.
    void (*setzen)(Einstellungen& einstellungen, const Angabenwert* wert) = nullptr;
};

// A setting a command line chose, with its value.
using Befehlswahl = std::pair<const Angabeneintrag*, Angabenwert>;

// Sets what a command line chose over the settings of the files: a range
// of either kind replaces the files' range of either kind.
void befehlswahlAnwenden(const std::vector<Befehlswahl>& gewaehlt, Einstellungen& einstellungen);

// The whole table, settings first in the order of the file's sections.
[[nodiscard]] std::span<const Angabeneintrag> angabentafel();

// The entry of that section and key, both folded («aufgaben», «stellen»);
// nullptr for none.
[[nodiscard]] const Angabeneintrag* angabeNamens(std::string_view abschnitt, std::string_view schluessel);

// Lower case, and the umlauts and ß spelt out, so that "Übung", "UEBUNG" and
// "uebung" are the same name.
[[nodiscard]] std::string gefaltet(std::string_view utf8);

// A value of the settings file, `wert` already trimmed: what it sets, or
// the text of what is allowed.
struct Angabenlesung {
    std::optional<Angabenwert> wert;
    std::string_view erlaubt{};
};
[[nodiscard]] Angabenlesung dateiwertLesen(const Angabeneintrag& eintrag, std::string_view wert);

// What is allowed in a section when a line names no key of it.
[[nodiscard]] std::string_view erlaubteSchluessel(std::string_view abschnitt);

// The value of an option: what it sets, or its message without the
// program's name.
struct Optionslesung {
    std::optional<Angabenwert> wert;
    std::string fehler;
};
[[nodiscard]] Optionslesung optionswertLesen(const Angabeneintrag& eintrag, const Option& option,
                                             std::string_view text);

// The options of one program in the order of its help, each with its entry.
struct Tafeloption {
    const Angabeneintrag* eintrag = nullptr;
    const Option* option = nullptr;
};
[[nodiscard]] std::vector<Tafeloption> optionenVon(Programm programm);

// The lines of a program's help that list its options: «  --name WERT»,
// then the help from its column on (21 in the game's, 17 in
// lesoplan-worte's). An option that reaches the column is followed by two
// blanks in the game's help and by its own line in lesoplan-worte's. The
// exercises' options are listed as their exercises give them.
[[nodiscard]] std::string optionshilfe(Programm programm);

// The whole --help of a program.
[[nodiscard]] std::string hilfetext(Programm programm);

// lesoplan-worte's command line, read by the table: the options in the
// order given, each with its value, and the texts; or the first mistake.
struct Befehlsangaben {
    std::vector<std::pair<Tafeloption, Angabenwert>> gewaehlt;
    std::vector<std::string_view> texte;
    bool hilfe = false;
    bool version = false;
    std::string fehler;

    // The option of that name, «--seed», if it was given.
    [[nodiscard]] const Angabenwert* wert(std::string_view name) const;
    [[nodiscard]] bool gesetzt(std::string_view name) const { return wert(name) != nullptr; }
};
[[nodiscard]] Befehlsangaben befehlsangabenLesen(const std::vector<std::string_view>& argumente);

// How lesoplan-worte's options go together, checked one rule after the
// other in the table's order; the first that is broken is the message.
enum class Regelart {
    // One of `wenn` needs one of `mit`.
    Braucht,
    // None of `wenn` goes with any of `mit`.
    Ausschluss,
    // One of `wenn` goes with nothing but `mit`.
    Allein,
};
inline constexpr std::size_t MeisteRegeloptionen = 4;
struct Optionsregel {
    Regelart art = Regelart::Braucht;
    std::array<std::string_view, MeisteRegeloptionen> wenn{};
    std::array<std::string_view, MeisteRegeloptionen> mit{};
    // «%1» the first of `wenn` given, «%2» the first of `mit`.
    std::string_view meldung{};
};

// The options given to lesoplan-worte by name, «TEXT …» for texts; the
// message of the first rule they break, empty for none.
[[nodiscard]] std::string optionsregelnPruefen(const std::vector<std::string_view>& gegeben);

// The names `optionsregelnPruefen` takes for what the command line gave.
[[nodiscard]] std::vector<std::string_view> gegebeneOptionen(const Befehlsangaben& angaben);

// A message of an option with the value in place of «%1» and «%2».
[[nodiscard]] std::string optionsmeldung(std::string_view vorlage, std::string_view wert);

} // namespace lesoplan
