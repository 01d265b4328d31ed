// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What makes one exercise differ from another: what the task box shows,
// what the instructions say, what the answer field is called and holds,
// how an answer is judged, and whether the task is spoken. The game keeps
// what all have in common: the phases, the scores, the buttons and the
// picture. An exercise holds no state of its own; the game hands it the
// task as it stands.

#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "Einstellungen.h"
#include "Kinderhinweise.h"
#include "KurzText.h"
#include "Meldungen.h"
#include "Urteil.h"

namespace lesoplan {

// The task as it stands, as the game keeps it.
struct Aufgabenstand {
    // Grouped by blanks; empty before the first task.
    KurzText zahl;
    // Its words in the set spelling, as lines in UTF-8.
    std::vector<std::string> worte;
    // What the last wrong answer was told, if the exercise tells anything.
    std::string hinweis;
    // Whether «Ergebnis zeigen» has shown the right answer.
    bool loesungGezeigt = false;
    // Whether the voice that is to say the task is still being got ready.
    bool stimmeWirdBereit = false;
};

class Uebungsform {
public:
    virtual ~Uebungsform() = default;

    // Which exercise it is; its name is how it is chosen: its value of
    // «Uebung=» and its option.
    [[nodiscard]] virtual Uebung art() const = 0;
    [[nodiscard]] std::string_view name() const { return art().name(); }
    // Its lines in the game's help, after the option; none where the
    // exercise needs no option (the classic game).
    [[nodiscard]] virtual std::vector<std::string_view> optionHilfe() const { return {}; }

    // The task box's lines (UTF-8) for a task that has been drawn.
    [[nodiscard]] virtual std::vector<std::string> aufgabenZeilen(const Aufgabenstand& stand) const = 0;
    // The instructions' first two lines, under the task box.
    [[nodiscard]] virtual std::string anweisung() const = 0;
    [[nodiscard]] virtual std::string zweiteAnweisung() const = 0;
    // What a screen reader learns of the task box and the answer field.
    [[nodiscard]] virtual std::string aufgabeBeschreibung() const = 0;
    [[nodiscard]] virtual std::string antwortfeldName() const = 0;
    // One short sentence: what to do in the answer field.
    [[nodiscard]] virtual std::string antwortfeldBeschreibung() const = 0;
    // The whole task box as one text for a screen reader, whatever its
    // lines; the number as the pupil is meant to take it in.
    [[nodiscard]] virtual std::string aufgabeVorlesen(const Aufgabenstand& stand) const;
    // Whether the answer is written in words, in a field that wraps its
    // lines, rather than in digits on the classic one line.
    [[nodiscard]] virtual bool antwortInWorten() const { return false; }
    // How many characters the answer field takes.
    [[nodiscard]] virtual std::size_t antwortgrenze(const Einstellungen& einstellungen) const = 0;

    // The verdict on `antwort` (UTF-8) for the task `zahl`.
    [[nodiscard]] virtual Urteil beurteilen(std::string_view antwort, const KurzText& zahl,
                                            const Einstellungen& einstellungen) const = 0;
    // What the task box tells of a wrong answer `antwort` (UTF-8), and the
    // part of it the answer field selects; empty where it tells nothing.
    [[nodiscard]] virtual Kinderhinweis hinweis(std::string_view antwort, const Urteil& urteil) const = 0;
    // The sentence over the place-value table after a wrong number: where
    // digits are written, how the digits go; where words are, the
    // exercise's own.
    [[nodiscard]] virtual std::string tafelsatz(const Urteil& urteil) const { return lesoplan::tafelsatz(urteil); }
    // The result label after «Ergebnis zeigen».
    [[nodiscard]] virtual std::string loesungText(const Aufgabenstand& stand) const = 0;
    // What a screen reader is told then, before its blanks are tidied.
    [[nodiscard]] virtual std::string loesungAnsage(const Aufgabenstand& stand) const = 0;

    // The spelling of the words it shows where a teacher chose none: the
    // reading game's own, as it always was; the exercises that say the words
    // or have them written show the Duden's, as a teacher marks them on paper.
    [[nodiscard]] virtual Wortschreibung vorgabeSchreibweise() const { return Wortschreibung::Duden; }

    // Whether each task is spoken as soon as it is drawn.
    [[nodiscard]] virtual bool sprichtAufgaben() const { return false; }
    // The exercise to go on with when no voice can be found; itself where
    // it needs none.
    [[nodiscard]] virtual Uebung ohneStimme() const { return art(); }

protected:
    // How the right answer is shown beside what was asked.
    [[nodiscard]] static std::string waereRichtig(const std::string& text) { return text + "  wäre richtig"; }
};

inline std::string Uebungsform::aufgabeVorlesen(const Aufgabenstand& stand) const
{
    const std::vector<std::string> zeilen = aufgabenZeilen(stand);
    return std::accumulate(zeilen.begin(), zeilen.end(), std::string(),
                           [](std::string text, const std::string& zeile) { return std::move(text) + zeile + ' '; });
}

} // namespace lesoplan
