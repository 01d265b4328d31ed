// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keeps the record of one session in its file: the book (Protokollbuch)
// follows the game's tasks, tries and shown answers, and each judged
// answer's line goes into the file.

#include <memory>
#include <string>
#include <string_view>

#include "Einstellungen.h"
#include "Protokollbuch.h"
#include "Protokolldatei.h"
#include "Protokollzeile.h"
#include "Urteil.h"

namespace lesoplan {

class Protokollfuehrung {
public:
    using Messuhr = Protokollbuch::Messuhr;
    using Wanduhr = Protokollbuch::Wanduhr;

    Protokollfuehrung(std::string name, std::unique_ptr<Protokolldatei> datei,
                      Messuhr messuhr = Protokollbuch::gemessen, Wanduhr wanduhr = Protokollbuch::sekundenSeit1970);

    // See Protokollbuch.
    void aufgabeGezeigt(std::string_view aufgabe, bool wiederholung = false)
    {
        buch_.aufgabeGezeigt(aufgabe, wiederholung);
    }
    void loesungGezeigt() { buch_.loesungGezeigt(); }
    // An answer was judged; writes its line.
    void beantwortet(const Einstellungen& einstellungen, std::string_view antwort, const Urteil& urteil);
    // See Protokolldatei::abschliessen.
    [[nodiscard]] std::string abschliessen() { return datei_->abschliessen(); }

    [[nodiscard]] const Protokolldatei& datei() const { return *datei_; }

private:
    Protokollbuch buch_;
    std::unique_ptr<Protokolldatei> datei_;
};

} // namespace lesoplan
