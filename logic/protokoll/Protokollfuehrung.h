// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps the record of one session: follows the game's tasks, tries and
// shown answers and turns each judged answer into a line of the file.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Einstellungen.h"
#include "Protokolldatei.h"
#include "Protokollzeile.h"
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

class Protokollfuehrung {
public:
    using Messuhr = std::function<std::chrono::steady_clock::time_point()>;
    // Seconds since 1970.
    using Wanduhr = std::function<std::int64_t()>;

    Protokollfuehrung(
        std::string name, std::unique_ptr<Protokolldatei> datei,
        Messuhr messuhr = [] { return std::chrono::steady_clock::now(); },
        Wanduhr wanduhr =
            [] {
                return std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            });

    // A new task is shown: its digits, grouped; `wiederholung` where it is
    // a number missed before that has come back.
    void aufgabeGezeigt(std::string_view aufgabe, bool wiederholung = false);
    // «Ergebnis zeigen» was pressed.
    void loesungGezeigt() { loesungGezeigt_ = true; }
    // An answer was judged; writes its line.
    void beantwortet(const Einstellungen& einstellungen, std::string_view antwort, const Urteil& urteil);
    // See Protokolldatei::abschliessen.
    [[nodiscard]] std::string abschliessen() { return datei_->abschliessen(); }

    [[nodiscard]] const Protokolldatei& datei() const { return *datei_; }

private:
    std::string name_;
    std::unique_ptr<Protokolldatei> datei_;
    Messuhr messuhr_;
    Wanduhr wanduhr_;
    std::string aufgabe_;
    std::chrono::steady_clock::time_point gezeigt_;
    int versuch_ = 0;
    bool loesungGezeigt_ = false;
    bool wiederholung_ = false;
};

} // namespace lesoplan
