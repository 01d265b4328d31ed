// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Records as the game writes them, made up by the tests: one answer, and a
// file of answers.

#include <string>
#include <vector>

#include "Protokollzeile.h"

namespace {

// One answer in the reading exercise: who, which task, the answer's kind of
// mistake (empty when right, else the answer is 1) and the try.
inline lesoplan::Protokolleintrag antwort(const std::string& name, const std::string& aufgabe,
                                          const std::string& fehlerart, int versuch = 1)
{
    lesoplan::Protokolleintrag e;
    e.zeit = "2026-03-02T08:15:30+01:00";
    e.name = name;
    e.uebung = "lesen";
    e.schreibweise = "Lesoplan";
    e.aufgabe = aufgabe;
    e.antwort = fehlerart.empty() ? aufgabe : "1";
    e.richtig = fehlerart.empty();
    e.fehlerart = fehlerart;
    e.versuch = versuch;
    return e;
}

// The whole file: its byte order mark, its head and a line per answer.
inline std::string alsDatei(const std::vector<lesoplan::Protokolleintrag>& eintraege)
{
    std::string text = std::string(lesoplan::ProtokollBom) + std::string(lesoplan::protokollkopf());
    for (const lesoplan::Protokolleintrag& e : eintraege) {
        text += lesoplan::protokollzeile(e);
    }
    return text;
}

} // namespace
