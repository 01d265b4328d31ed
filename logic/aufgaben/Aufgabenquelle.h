// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Aufgabengedaechtnis.h"
#include "Bereichszahlen.h"
#include "Einstellungen.h"
#include "KurzText.h"
#include "Stellenbereich.h"
#include "ZufallsZahl.h"
#include "ZufallsZahlStellen.h"

namespace lesoplan {

// One task: the digits as drawn («12000305»), grouped as the game shows
// them («12 000 305»), and their words as lines of UTF-8 (the game's
// writer may need several, the Duden's writes one).
struct Aufgabe {
    KurzText ziffern;
    KurzText zahl;
    std::vector<std::string> worte;
};

// The range of digits that the settings give the tasks: the teacher's, or
// the classic game's 2 to 12.
[[nodiscard]] constexpr Stellenbereich aufgabenstellen(const std::optional<Stellenbereich>& stellen)
{
    return stellen.value_or(KlassischeStellen);
}

// Where the game, the worksheets and lesoplan-worte take their tasks from:
// the settings decide the digits and the words, so the same settings and the
// same random numbers give the same tasks everywhere.
//
// It also keeps the classic game's words-formed flag: a drawing clears it,
// forming a task's words sets it. What `nachrichtenVerteilen` runs during a
// drawing may draw a complete task from this same source; the drawing it
// interrupted then finishes at once (ZufallsZahl), and the caller of the
// outer drawing keeps the last task it gets.
class Aufgabenquelle {
public:
    // `gedaechtnis`: how many of the last tasks do not come again, as long
    // as the range has others; a sheet remembers all of its own.
    explicit Aufgabenquelle(Einstellungen einstellungen = {},
                            std::size_t gedaechtnis = Aufgabengedaechtnis::Spielumfang)
        : einstellungen_(std::move(einstellungen)), gedaechtnis_(gedaechtnis)
    {
    }
    // For callers that know no more of the settings than what the tasks need.
    explicit Aufgabenquelle(std::optional<Stellenbereich> stellen,
                            Wortschreibung schreibweise = Wortschreibung::Lesoplan,
                            std::size_t gedaechtnis = Aufgabengedaechtnis::Spielumfang)
        : gedaechtnis_(gedaechtnis)
    {
        einstellungen_.stellen = stellen;
        einstellungen_.schreibweise = schreibweise;
    }

    void einstellen(const Einstellungen& einstellungen)
    {
        einstellungen_ = einstellungen;
        gedaechtnis_.vergessen();
    }

    [[nodiscard]] Stellenbereich stellen() const { return aufgabenstellen(einstellungen_.stellen); }
    // How many different tasks can be drawn.
    [[nodiscard]] std::uint64_t moeglicheAufgaben() const
    {
        if (const auto bereich = aufgabenbereich()) {
            return zahlenImBereich(*bereich);
        }
        return moeglicheZahlen(stellen());
    }

    // The range that draws tasks worth practising: a Zahlenraum, or a
    // number of digits with fewer zeros than the classic budget. Nothing
    // where the classic generator draws, as it always has.
    [[nodiscard]] std::optional<Aufgabenbereich> aufgabenbereich() const
    {
        if (einstellungen_.zahlenraum) {
            return Aufgabenbereich{stellen(), *einstellungen_.zahlenraum,
                                   einstellungen_.nullen.value_or(Nullanteil::Einige)};
        }
        const Nullanteil nullen =
            einstellungen_.nullen.value_or(einstellungen_.stellen ? Nullanteil::Einige : Nullanteil::Viele);
        if (nullen == Nullanteil::Viele) {
            return std::nullopt;
        }
        return Aufgabenbereich{stellen(), 0, nullen};
    }

    // The digits of a task, without its words.
    template <Zufallsquelle Q, std::invocable V>
    KurzText ziffernZiehen(Q& zufall, V&& nachrichtenVerteilen)
    {
        if (const auto bereich = aufgabenbereich()) {
            worteGebildet_ = false;
            return KurzText(bereichszahlZiehen(zufall, *bereich, gedaechtnis_));
        }
        if (einstellungen_.stellen) {
            return ZufallsZahlMitStellen(zufall, *einstellungen_.stellen, nachrichtenVerteilen, worteGebildet_);
        }
        return ZufallsZahl(zufall, nachrichtenVerteilen, worteGebildet_);
    }
    template <Zufallsquelle Q>
    KurzText ziffernZiehen(Q& zufall)
    {
        return ziffernZiehen(zufall, KeineEreignisse);
    }

    // A task with its words.
    template <Zufallsquelle Q, std::invocable V>
    Aufgabe ziehen(Q& zufall, V&& nachrichtenVerteilen)
    {
        return aufgabeBilden(ziffernZiehen(zufall, nachrichtenVerteilen));
    }
    template <Zufallsquelle Q>
    Aufgabe ziehen(Q& zufall)
    {
        return ziehen(zufall, KeineEreignisse);
    }

    // The task of digits drawn before, its words in the settings' spelling.
    // Sets the words-formed flag.
    Aufgabe aufgabeBilden(const KurzText& ziffern);

private:
    Einstellungen einstellungen_;
    Aufgabengedaechtnis gedaechtnis_;
    bool worteGebildet_ = false;
};

} // namespace lesoplan
