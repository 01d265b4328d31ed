// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Lexikon.h"
#include "Nullanteil.h"
#include "Stellenbereich.h"
#include "Uebung.h"

// What a teacher sets in the section [Aufgaben] of ABLAGE.INI.
namespace lesoplan {

enum class Kontrast { Normal, Hoch };

// How the voice says a number: as German speaks it, units before tens, or
// in the order of its places («zwanzigeins»), as some classes practise it.
enum class Sprechweise { Ueblich, Zehneins };

// How fast the voice says a task; normal is the voice's own rate.
enum class Sprechtempo { Normal, Langsam, Schnell };

// Whether a new task is said once, or twice as a teacher dictates: whole,
// then group by group, slowly.
enum class Diktat { Einmal, Zweimal };

// The face of the task box: the classic one, or one at reading size for a
// projector or for weak eyes.
enum class Schrift { Klassisch, Gross };

// Which correct German forms the writing exercise takes: every one, or, as
// a teacher may want for a test, only those of the spelling that was set.
enum class Varianten { Alle, Streng };

// Whether missed numbers come back; by default in the listening and the
// writing exercise, not in the reading game, which stays the classic game.
enum class Wiederholen { Voreinstellung, Ja, Nein };

// What the window shows after a wrong number besides the face: nothing
// more, as the classic game, or the place-value table with a sentence on
// the kind of slip; by default in the listening and the writing exercise.
enum class Rueckmeldung { Voreinstellung, Stellenwerttafel, Keine };

// Without a file, or with a file that says nothing, these are the classic game.
struct Einstellungen {
    // Absent: the game's own generator with its 2 to 12 digits.
    std::optional<Stellenbereich> stellen;
    // Absent where a teacher chose none: each exercise then shows its words
    // in the spelling it is meant for (Uebungsform.h), the reading game in
    // its own.
    std::optional<Wortschreibung> schreibweise;
    Varianten varianten = Varianten::Alle;
    // What the pupil does with a task: read the words, hear them, write
    // them, or another of the exercises in uebungen/.
    Uebung uebung = Uebung::Lesen;
    Kontrast kontrast = Kontrast::Normal;
    Sprechweise sprechweise = Sprechweise::Ueblich;
    Sprechtempo sprechtempo = Sprechtempo::Normal;
    Diktat diktat = Diktat::Einmal;
    Schrift schrift = Schrift::Klassisch;
    // How large the windows are drawn, in per cent (Groesse.h).
    int groesse = 100;
    // [Protokoll] Ordner: where each session's record goes (UTF-8, absolute
    // or beginning with «~»); absent, nothing is recorded.
    std::optional<std::string> protokollordner;
    // [Protokoll] Name=fragen: the pupil types his name rather than the
    // login name being taken, for a PC a class shares.
    bool nameFragen = false;
    // How many zeros the tasks of a teacher's range hold; absent: «einige»
    // for a range, the classic budget without one.
    std::optional<Nullanteil> nullen;
    // Tasks from 1 to this number instead of a number of digits; it and
    // `stellen` exclude each other.
    std::optional<std::uint64_t> zahlenraum;
    Wiederholen wiederholen = Wiederholen::Voreinstellung;
    Rueckmeldung rueckmeldung = Rueckmeldung::Voreinstellung;
    friend bool operator==(const Einstellungen&, const Einstellungen&) = default;
};

// One key a file sets: its last line for that key, when that line was
// understood. A key whose last line was bad is set by no such line, so that
// the files read before decide it (without them, the default).
struct Angabe {
    // Section and key, folded: «aufgaben/stellen».
    std::string schluessel;
    // The line as understood, without comment: «Stellen=3-6».
    std::string zeile;
    // Counted from 1.
    std::size_t nummer = 0;
    friend bool operator==(const Angabe&, const Angabe&) = default;
};

// Whether a number answered wrong comes back in the game these settings set.
[[nodiscard]] inline bool wiederholtFehler(const Einstellungen& einstellungen)
{
    return einstellungen.wiederholen == Wiederholen::Voreinstellung ? einstellungen.uebung != Uebung::Lesen
                                                                    : einstellungen.wiederholen == Wiederholen::Ja;
}

// Whether a wrong number is answered with the place-value table.
[[nodiscard]] inline bool zeigtStellenwerttafel(const Einstellungen& einstellungen)
{
    return einstellungen.rueckmeldung == Rueckmeldung::Voreinstellung
               ? einstellungen.uebung != Uebung::Lesen
               : einstellungen.rueckmeldung == Rueckmeldung::Stellenwerttafel;
}

// The settings read from a file's text, and what in [Aufgaben] could not be
// understood.
struct Auswertung {
    Einstellungen einstellungen;
    // Empty when every line was understood. Otherwise one text, UTF-8, that
    // names `dateiname`, each bad line's number and text and what is allowed
    // there, one line each, without a closing full stop: the error box and
    // the warning on standard error add that.
    std::string meldung;
    // The line that set the range of digits, counted from 1; 0 without one.
    std::size_t stellenZeile = 0;
    // Each key the file sets, in the order of the lines that set them.
    std::vector<Angabe> angaben;
};

// A line of this many bytes or more, without its line break, is too long:
// it is reported and left out, and the rest of the file still counts.
// The largest Zahlenraum: up to the Billiarden, as the digits go.
inline constexpr std::uint64_t GroessterZahlenraum = 1'000'000'000'000'000'000;

// «1000», «1 000 000» or «1.000.000»; nothing unless 2 <= BIS <= 10^18.
[[nodiscard]] std::optional<std::uint64_t> zahlenraumLesen(std::string_view text);

inline constexpr std::size_t LaengsteAblagezeile = 4095;

// Reads the section [Aufgaben] of an INI text, UTF-8 or Windows-1252 line by
// line, or UTF-16 as a whole; lines may end in CR LF, LF or CR alone. A bad
// line leaves its key at the default and every good line applies; other
// sections and lines before the first section are not looked at, unless
// they are too long.
[[nodiscard]] Auswertung einstellungenAuswerten(std::string_view roh, std::string_view dateiname);

// The settings of several files read key by key: a key takes the value of
// the last file that sets it, so that a teacher's file with one key changes
// that key alone. `schichten` comes lowest first.
[[nodiscard]] Einstellungen einstellungenSchichten(const std::vector<std::vector<Angabe>>& schichten);

} // namespace lesoplan
