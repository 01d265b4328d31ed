// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The writing exercise's judgement of the words a pupil typed for a task
// given in digits.

#include <string_view>

#include "Einstellungen.h"
#include "KurzText.h"
#include "Urteil.h"

namespace lesoplan {

// `antwort` (UTF-8) for the task `zahl` (its digits, grouped or not). Right
// are the task's words in `schreibweise`, with any blanks between the words
// and either case of the first letter, and every other correct German form:
// the Duden's, «hundert» beside «einhundert», «hundertundeins» beside
// «hunderteins», and in the Swiss spelling «ß» beside «ss». With
// Varianten::Streng only the spelling's own forms are right. A wrong
// answer's verdict names the most telling mistake; urteilstext says it,
// Kinderhinweis says it to a pupil.
[[nodiscard]] Urteil zahlwortBewerten(std::string_view antwort, const KurzText& zahl, Wortschreibung schreibweise,
                                      Varianten varianten = Varianten::Alle);

} // namespace lesoplan
