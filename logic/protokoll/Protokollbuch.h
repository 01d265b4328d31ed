// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the record of one session notes, without a file: the task shown,
// its tries and whether the right answer was shown, and for each judged
// answer its line. Where the line goes is the front end's: the desktop
// writes it into its file (Protokolldatei), a browser keeps it itself.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Einstellungen.h"
#include "Urteil.h"

namespace lesoplan {

// The kind of mistake as the record names it: for another number the kind
// of digit slip (also for words that read as another number); for words
// that are no number or the right number in a form not allowed,
// «Rechtschreibung»; for digits typed where words were asked for,
// «Ziffern statt Wörter». Empty for a right answer.
[[nodiscard]] std::string_view fehlerartFuerProtokoll(const Urteil& urteil);

// What the record calls the exercise (its name in the settings file) and
// the spelling.
[[nodiscard]] std::string_view uebungsname(const Uebung& uebung);
[[nodiscard]] std::string_view schreibweisename(Wortschreibung schreibweise);

class Protokollbuch {
public:
    using Messuhr = std::function<std::chrono::steady_clock::time_point()>;
    // Seconds since 1970.
    using Wanduhr = std::function<std::int64_t()>;

    [[nodiscard]] static std::chrono::steady_clock::time_point gemessen() { return std::chrono::steady_clock::now(); }
    [[nodiscard]] static std::int64_t sekundenSeit1970()
    {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    explicit Protokollbuch(std::string name, Messuhr messuhr = gemessen, Wanduhr wanduhr = sekundenSeit1970);

    // A new task is shown: its digits, grouped; `wiederholung` where it is
    // a number missed before that has come back.
    void aufgabeGezeigt(std::string_view aufgabe, bool wiederholung = false);
    // «Ergebnis zeigen» was pressed.
    void loesungGezeigt() { loesungGezeigt_ = true; }
    // An answer was judged: its line, with its line end; none while no task
    // has been shown.
    [[nodiscard]] std::optional<std::string> beantwortet(const Einstellungen& einstellungen, std::string_view antwort,
                                                         const Urteil& urteil);

    [[nodiscard]] const std::string& name() const { return name_; }

private:
    std::string name_;
    Messuhr messuhr_;
    Wanduhr wanduhr_;
    std::string aufgabe_;
    std::chrono::steady_clock::time_point gezeigt_;
    int versuch_ = 0;
    bool loesungGezeigt_ = false;
    bool wiederholung_ = false;
};

} // namespace lesoplan
