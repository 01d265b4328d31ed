// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One pupil's session with the game, as every front end drives it: the
// desktop window, or a browser page. It owns the game, the settings merged
// with the options, the voice's state and the record. A front end hands in
// what the pupil and the voice did (the events below) and carries out what
// comes back, in its order: show the view state (ansicht()), say this,
// announce that, write this line. It decides none of it itself.
//
// No event runs inside another: one handed in while the session is at
// work (from a random source, say) is refused and changes nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Ansicht.h"
#include "Befehlsoptionen.h"
#include "Einstellungen.h"
#include "Kinderhinweise.h"
#include "Protokollbuch.h"
#include "Spiel.h"
#include "Vortrag.h"

namespace lesoplan {

// The controls that what is said may take the focus to.
enum class Bedienelement {
    // The field the pupil types in, whichever the exercise shows.
    Antwortfeld,
    // «nächste Zahl».
    NaechsteZahl,
};

// A key typed while a button has the focus, as the front end tells it
// apart: one that writes (a letter, a digit, a sign), one that edits the
// text (Backspace, Delete, the arrows), or another (Enter, Space, Tab, F5,
// a shortcut), which the button keeps.
enum class Knopftaste {
    Andere,
    Schreibt,
    Bearbeitet,
};

// What a front end is to do, as plain data.
namespace wirkung {

// Show the view state now, as ansicht() gives it.
struct Zeigen {
    friend bool operator==(const Zeigen&, const Zeigen&) = default;
};
// Say the task: its words as the standard spelling writes them, and the
// sentences made for the ear (Vortrag.h). Cuts short what is still said.
struct Sprechen {
    std::string worte;
    std::vector<Satz> saetze;
    friend bool operator==(const Sprechen&, const Sprechen&) = default;
};
// Get the voice ready, which may take seconds; the front end reports
// stimmeBereit() or stimmeFehlt() when it knows.
struct StimmeVorbereiten {
    friend bool operator==(const StimmeVorbereiten&, const StimmeVorbereiten&) = default;
};
// Nothing is said yet, but the pupil may ask for the task to be said at any
// time: get the voice ready quietly where that costs little.
struct StimmeBereithalten {
    friend bool operator==(const StimmeBereithalten&, const StimmeBereithalten&) = default;
};
// Show the about dialog, at `groesse` per cent as the window will be
// drawn, and wait until it is closed.
struct InfofensterZeigen {
    int groesse = 100;
    friend bool operator==(const InfofensterZeigen&, const InfofensterZeigen&) = default;
};
// Tell a screen reader `text` as the focus comes to `ziel`, and move it there.
struct Ansagen {
    Bedienelement ziel = Bedienelement::Antwortfeld;
    std::string text;
    friend bool operator==(const Ansagen&, const Ansagen&) = default;
};
// Whether the answer field selects all of its text when the focus comes
// back to it, so that what is typed next replaces the answer.
struct BeimFokusMarkieren {
    bool markieren = false;
    friend bool operator==(const BeimFokusMarkieren&, const BeimFokusMarkieren&) = default;
};
// Select `teil` of the answer (Kinderhinweise.h), or all of it.
struct AntwortMarkieren {
    std::optional<Markierung> teil;
    friend bool operator==(const AntwortMarkieren&, const AntwortMarkieren&) = default;
};
// Move the focus into the answer field and hand it the key typed on the
// button: with all of the answer selected where `ersetzen`, so that the key
// starts it anew, otherwise with the cursor at its end.
struct TasteZurAntwort {
    bool ersetzen = false;
    friend bool operator==(const TasteZurAntwort&, const TasteZurAntwort&) = default;
};
// Empty the answer field, without reporting it as a change.
struct AntwortLeeren {
    friend bool operator==(const AntwortLeeren&, const AntwortLeeren&) = default;
};
// What a message is about.
enum class Anlass {
    // The voice is missing; a warning.
    Sprachmangel,
};
// Show `text` in a message box with OK; the rest waits until it is closed,
// then the pupil types on in the game.
struct Melden {
    Anlass anlass = Anlass::Sprachmangel;
    std::string text;
    friend bool operator==(const Melden&, const Melden&) = default;
};
// A teacher asked for a record in `ordner` (UTF-8, as the settings have
// it): open it, asking the pupil's name where `nameFragen`, and report
// protokollGeoeffnet() or ohneProtokoll(). The game starts after that.
struct ProtokollOeffnen {
    std::string ordner;
    bool nameFragen = false;
    friend bool operator==(const ProtokollOeffnen&, const ProtokollOeffnen&) = default;
};
// Append `zeile` (with its line end, Protokollzeile.h) to the record; it
// is to be kept before the next event is handed in.
struct ProtokollSchreiben {
    std::string zeile;
    friend bool operator==(const ProtokollSchreiben&, const ProtokollSchreiben&) = default;
};
// The session is over: close the record.
struct ProtokollSchliessen {
    friend bool operator==(const ProtokollSchliessen&, const ProtokollSchliessen&) = default;
};

} // namespace wirkung

using Wirkung =
    std::variant<wirkung::Zeigen, wirkung::Sprechen, wirkung::StimmeVorbereiten, wirkung::StimmeBereithalten,
                 wirkung::InfofensterZeigen, wirkung::Ansagen, wirkung::BeimFokusMarkieren, wirkung::AntwortMarkieren,
                 wirkung::TasteZurAntwort, wirkung::AntwortLeeren, wirkung::Melden, wirkung::ProtokollOeffnen,
                 wirkung::ProtokollSchreiben, wirkung::ProtokollSchliessen>;
// In the order they are to be carried out.
using Wirkungen = std::vector<Wirkung>;

class Sitzung {
public:
    using Messuhr = Protokollbuch::Messuhr;
    using Wanduhr = Protokollbuch::Wanduhr;

    // The clocks the record's times are taken from.
    explicit Sitzung(Messuhr messuhr = Protokollbuch::gemessen, Wanduhr wanduhr = Protokollbuch::sekundenSeit1970);

    // The events, in the order a session meets them. Each returns what is
    // to be done; an event that comes while another is handled, nothing.

    // Before anything is shown, with the settings file's values and the
    // options: an exercise that speaks its tasks gets its voice ready now,
    // which may take seconds, while the about dialog is open.
    Wirkungen vorbereiten(const Einstellungen& ausDerAblage, const Befehlsoptionen& optionen);
    // The settings file's values with the options over them. The front end
    // takes what it draws itself (contrast, type, size) from einstellungen().
    Wirkungen einstellen(const Einstellungen& ausDerAblage, const Befehlsoptionen& optionen);
    // The first task, once the window is up; where a record is asked for,
    // once it is open or declined.
    Wirkungen starten();
    // The record the front end opened, with the pupil's name; or none,
    // after the front end has said why.
    Wirkungen protokollGeoeffnet(std::string name);
    Wirkungen ohneProtokoll();
    // «nächste Zahl».
    Wirkungen naechsteZahl();
    // Ok with the answer as it stands (UTF-8).
    Wirkungen antworten(std::string_view antwort);
    // Enter in the answer field: Ok, where Ok can be pressed.
    Wirkungen eingabetaste(std::string_view antwort);
    // Every change of the answer (UTF-8), typed or pasted.
    Wirkungen antwortGeaendert(std::string_view antwort);
    // A key typed on a button. After an answer the focus waits on a button,
    // and a pupil who goes on typing means the answer: the key goes there
    // (wirkung::TasteZurAntwort). Otherwise, nothing: the button keeps it.
    Wirkungen tasteAufKnopf(Knopftaste taste);
    // «Ergebnis zeigen».
    Wirkungen loesungZeigen();
    // «noch einmal hören» or F5: the task said again.
    Wirkungen wiederholen();
    // The voice can speak.
    Wirkungen stimmeBereit();
    // There is no voice, or none any more: `grund` says what is missing, as
    // part of a German sentence without its full stop.
    Wirkungen stimmeFehlt(std::string grund);
    // The window closes.
    Wirkungen beenden();

    // Everything that is to be shown now.
    [[nodiscard]] Ansicht ansicht() const;
    // The settings file's values with the options over them; the classic
    // game's until einstellen().
    [[nodiscard]] const Einstellungen& einstellungen() const { return einstellungen_; }
    [[nodiscard]] const Spiel& spiel() const { return spiel_; }
    // Where the pupil types: in words, in the field that wraps them.
    [[nodiscard]] bool antwortInWorten() const { return spiel_.uebungsform().antwortInWorten(); }
    [[nodiscard]] bool gestartet() const { return gestartet_; }
    [[nodiscard]] bool protokollOffen() const { return buch_.has_value(); }

    // Draws the tasks from `quelle` instead, e.g. from a script.
    void zufallsquelleSetzen(std::function<int(int)> quelle) { spiel_.zufallsquelleSetzen(std::move(quelle)); }

private:
    // Holds off a second event while one is handled.
    class Arbeit;

    // The settings file's values with the options over them.
    [[nodiscard]] static Einstellungen zusammengefuehrt(const Einstellungen& ausDerAblage,
                                                        const Befehlsoptionen& optionen);

    [[nodiscard]] Wirkungen aufgabeStarten();
    [[nodiscard]] Wirkungen naechsteZahlZiehen();
    void aufgabeProtokollieren();
    // The task said, a new one as the settings dictate it.
    void sprechen(Wirkungen& wirkungen, bool neueAufgabe) const;
    // Reports a missing voice, once, where it matters: the listening
    // exercise goes on as the one that needs none.
    void sprachmangelMelden(Wirkungen& wirkungen);

    Spiel spiel_;
    Einstellungen einstellungen_;
    Messuhr messuhr_;
    Wanduhr wanduhr_;
    std::optional<Protokollbuch> buch_;
    bool amWerk_ = false;

    // What is missing for the voice, once it is known to be missing.
    std::optional<std::string> sprachmangel_;
    bool sprachmangelGemeldet_ = false;
    // Set when the voice has answered and can speak.
    bool stimmeBereit_ = false;
    // The reading game only reports a missing voice once it was asked for.
    bool vorlesenVerlangt_ = false;
    // The first task is on the screen; a missing voice is reported from then on.
    bool gestartet_ = false;
    // The listening exercise was chosen, even if it became a reading one.
    bool hoerenGewaehlt_ = false;
    // The settings are in, or the voice was found missing: the control
    // that says the task again shows what they make of it.
    bool hoerknopfBestimmt_ = false;
    // The record asked for: open, declined, or still being opened.
    bool protokollErledigt_ = false;
    bool protokollWartet_ = false;
};

} // namespace lesoplan
