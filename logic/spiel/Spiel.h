// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's rules without a window: the task and its words, the scores,
// what the buttons allow and what the labels and the picture show. A window
// turns its events into calls of these and shows the state they leave.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Aufgabenquelle.h"
#include "Einstellungen.h"
#include "Kinderhinweise.h"
#include "KurzText.h"
#include "uebungen/Uebungen.h"
#include "Urteil.h"
#include "Vortrag.h"
#include "Wiederholung.h"
#include "Zufallsgenerator.h"

namespace lesoplan {

// Where a task stands: waiting for an answer, answered right or wrong, or
// wrong with the right answer shown.
enum class Phase { Frage, Richtig, Falsch, LoesungGezeigt };

// The feedback picture: none yet, the question disc, a smiling or a
// frowning face.
enum class Bild { Keines, Frage, Lachen, Trauer };

class Spiel {
public:
    // Runs on every try of a digit placement while a task is drawn; what it
    // runs may draw a task of its own. The session (Sitzung.h) passes none:
    // a drawing is short, and nothing runs within it.
    using Nachrichtenverteiler = std::function<void()>;

    explicit Spiel(Nachrichtenverteiler nachrichtenVerteilen = [] {});

    // Seeds the game's own random source from the time of day.
    void Randomize() { zufallsgenerator_.Randomize(); }
    // What a teacher set: the tasks' number of digits, the spelling of
    // their words and the exercise. Without it, the classic game.
    // A spelling that was not chosen is the exercise's own, for the words
    // shown, said and judged alike.
    void einstellen(const Einstellungen& einstellungen)
    {
        einstellungen_ = einstellungen;
        gewaehlteSchreibweise_ = einstellungen.schreibweise;
        wiederholung_.vergessen();
        uebungsform_ = &lesoplan::uebungsform(einstellungen_.uebung);
        einstellungen_.schreibweise = wortschreibung(einstellungen_);
        aufgabenquelle_.einstellen(einstellungen_);
        zeilenBilden();
    }
    [[nodiscard]] const Einstellungen& einstellungen() const { return einstellungen_; }

    // Draws the tasks from `quelle` instead, e.g. from a script.
    void zufallsquelleSetzen(std::function<int(int)> quelle) { zufall_ = std::move(quelle); }

    // The exercise alone. Takes effect at once, also in the middle of a
    // task: a listening exercise that finds no voice goes on as a reading one.
    void uebungSetzen(Uebung uebung)
    {
        einstellungen_.uebung = uebung;
        uebungsform_ = &lesoplan::uebungsform(uebung);
        zeilenBilden();
    }
    [[nodiscard]] Uebung uebung() const { return einstellungen_.uebung; }
    // What the exercise being played shows, asks and says.
    [[nodiscard]] const Uebungsform& uebungsform() const { return *uebungsform_; }

    // The first task, when the window first becomes active: both scores
    // start at 0, and the buttons stay as they were.
    void starten();
    // The next task, with its words; nothing can be answered, shown or
    // drawn next until it has been answered. A task drawn by a nested
    // call during the drawing is replaced by this one when it ends.
    void neueAufgabe();
    // Counts the answer (UTF-8), compared with the task by its digits
    // alone, or in the writing exercise by its words. Returns the verdict.
    Urteil antworten(std::string_view antwort);
    // After a wrong answer: the right one, to be read; counts as no answer.
    void loesungZeigen();
    // Every change of the answer text (UTF-8), typed or set.
    void antwortGeaendert(std::string_view antwort);

    [[nodiscard]] const KurzText& zahl() const { return zahl_; }
    // The task's words, as lines in UTF-8.
    [[nodiscard]] const std::vector<std::string>& worte() const { return worte_; }
    // What the task box shows, in UTF-8, as the exercise shows the task:
    // the words, or in the listening exercise a prompt until the right
    // answer has been shown, or in the writing exercise the digits and
    // what was wrong; empty before the first task.
    [[nodiscard]] const std::vector<std::string>& aufgabenZeilen() const { return aufgabenZeilen_; }
    // The words a voice is to say for the task, as one line of UTF-8;
    // empty while there is no task. In the standard spelling, unless a
    // teacher chose the game's own: then in the words the box shows, so
    // that what is heard is what is shown.
    [[nodiscard]] std::string vorleseText() const;
    // The same words as sentences made for the ear (Vortrag.h).
    [[nodiscard]] std::vector<Satz> vortrag(bool neueAufgabe) const;
    // Whether each task is to be spoken as soon as it is drawn.
    [[nodiscard]] bool sprichtAufgaben() const { return uebungsform_->sprichtAufgaben(); }
    // Whether the voice is still being got ready, which may take seconds
    // when its service has to start first; the exercise that speaks its
    // tasks says so in the task box.
    void stimmeWirdBereitSetzen(bool wirdBereit);
    [[nodiscard]] bool stimmeWirdBereit() const { return stimmeWirdBereit_; }
    // In the writing exercise, what the last wrong answer was told (UTF-8);
    // empty otherwise.
    [[nodiscard]] const std::string& hinweis() const { return hinweis_; }
    // The part of the last wrong answer the hint is about, for the answer
    // field to select, and what a screen reader is told of it (UTF-8);
    // none otherwise.
    [[nodiscard]] const std::optional<Markierung>& markierung() const { return markierung_; }
    [[nodiscard]] const std::string& markierungAnsage() const { return markierungAnsage_; }
    // Whether the task being played is a number missed before that has
    // come back (Wiederholung.h).
    [[nodiscard]] bool wiederholt() const { return wiederholt_; }
    // The verdict on the last answer to the task being played; none before
    // its first answer.
    [[nodiscard]] const std::optional<Urteil>& letztesUrteil() const { return letztesUrteil_; }
    // How many characters the answer field takes: in the writing exercise
    // the words of the longest task the settings allow, with room for
    // blanks a pupil adds.
    [[nodiscard]] std::size_t antwortgrenze() const;
    // What a screen reader is told after «Ergebnis zeigen», before its
    // blanks are tidied: the right answer, in the writing exercise its words.
    [[nodiscard]] std::string loesungAnsage() const;
    // The task box as one text for a screen reader, as the exercise has it.
    [[nodiscard]] std::string aufgabeVorlesen() const;
    [[nodiscard]] std::int64_t anzahlRichtig() const { return anzahlRichtig_; }
    [[nodiscard]] std::int64_t anzahlFalsch() const { return anzahlFalsch_; }
    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] Bild bild() const { return bild_; }
    // How many tasks have been drawn, and how often the picture: each
    // answer draws it anew, the same face too.
    [[nodiscard]] std::uint64_t aufgabenzahl() const { return aufgabenzahl_; }
    [[nodiscard]] std::uint64_t bildZeichnungen() const { return bildZeichnungen_; }

    // Whether Ok (or Enter in the answer field) evaluates the answer.
    [[nodiscard]] bool okMoeglich() const { return okMoeglich_; }
    // Whether the answer standing is the one last judged, unchanged since.
    [[nodiscard]] bool antwortBeurteilt() const { return antwortBeurteilt_; }
    // Whether Ok on `antwort` (UTF-8) goes on to the next task instead:
    // once the right answer has been shown under an answer already judged
    // and left as it was, judging it again would only count the same
    // mistake twice, and the pupil's Enter means «weiter». Each answer
    // given counts once.
    [[nodiscard]] bool okGehtWeiter(std::string_view antwort) const
    {
        return phase_ == Phase::LoesungGezeigt && antwortBeurteilt_ && naechsteMoeglich_ &&
               antwort == beurteilteAntwort_;
    }
    [[nodiscard]] bool naechsteMoeglich() const { return naechsteMoeglich_; }
    [[nodiscard]] bool loesungSichtbar() const { return loesungSichtbar_; }
    [[nodiscard]] bool loesungMoeglich() const { return loesungMoeglich_; }

    // The labels' texts, in UTF-8. The scores show from the first answer on.
    [[nodiscard]] const std::string& ergebnisText() const { return ergebnisText_; }
    [[nodiscard]] const std::string& richtigText() const { return richtigText_; }
    [[nodiscard]] const std::string& falschText() const { return falschText_; }

private:
    void aufgabeZiehen();
    // The task box's lines anew, after every change of what they show.
    void zeilenBilden();
    [[nodiscard]] Aufgabenstand stand() const;

    // The spelling said: the game's own where a teacher chose it, else the
    // standard one.
    [[nodiscard]] Wortschreibung gesprocheneSchreibweise() const;

    Einstellungen einstellungen_;
    // The spelling as the teacher set it, before the exercise's own fills in.
    std::optional<Wortschreibung> gewaehlteSchreibweise_;
    const Uebungsform* uebungsform_ = &lesoplan::uebungsform(Uebung::Lesen);
    Nachrichtenverteiler nachrichtenVerteilen_;
    Zufallsgenerator zufallsgenerator_;
    std::function<int(int)> zufall_;
    // Also the nested drawings' own: a drawing interrupted by a complete
    // nested one finishes at once.
    Aufgabenquelle aufgabenquelle_;
    // Missed numbers that are to come back, where the settings ask for it.
    Wiederholung wiederholung_;
    // Whether any answer to the task being played was wrong.
    bool verfehlt_ = false;
    bool wiederholt_ = false;

    KurzText ziffern_;
    KurzText zahl_;
    std::vector<std::string> worte_;
    // Set once the right answer has been shown: from then on the listening
    // exercise shows the words too.
    bool worteAufgedeckt_ = false;
    bool stimmeWirdBereit_ = false;
    std::string hinweis_;
    std::optional<Markierung> markierung_;
    std::string markierungAnsage_;
    std::optional<Urteil> letztesUrteil_;
    std::vector<std::string> aufgabenZeilen_;
    // Wide enough that no classroom ever sees a score wrap.
    std::int64_t anzahlRichtig_ = 0;
    std::int64_t anzahlFalsch_ = 0;
    Phase phase_ = Phase::Frage;
    Bild bild_ = Bild::Keines;
    std::uint64_t aufgabenzahl_ = 0;
    std::uint64_t bildZeichnungen_ = 0;

    bool okMoeglich_ = false;
    bool antwortBeurteilt_ = false;
    bool naechsteMoeglich_ = false;
    bool loesungSichtbar_ = false;
    bool loesungMoeglich_ = true;
    std::string ergebnisText_;
    std::string beurteilteAntwort_;
    std::string richtigText_;
    std::string falschText_ = " ";
};

} // namespace lesoplan
