// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The German sentences made from what the reader and the exercises found,
// in UTF-8: one place for every such text, so that one wording serves the
// game, the command line and the tests alike.

#include <string>
#include <string_view>

#include "Urteil.h"
#include "WorteInZahl.h"

namespace lesoplan {

// Why a text is not a number word, for a pupil or a teacher, with the
// character counted from 1.
[[nodiscard]] std::string begruendung(const Lesefehler& fehler);
// A slip of grammar and its right form, with the character counted from 1.
[[nodiscard]] std::string hinweistext(const Grammatikhinweis& hinweis);

// What a pupil is told about a wrong answer in words: one or two sentences
// that say what is wrong, and where if the words give a place; empty for a
// right answer.
[[nodiscard]] std::string urteilstext(const Urteil& urteil);

// One short sentence on the kind of slip that made the answer another
// number, for a child of eight, to stand beside the place-value table:
// the kind's name, what went wrong and how it is written right. Where it
// names places, they are those the table frames (abweichendeStellen in
// Stellenwerte.h). Empty unless the verdict is another number.
[[nodiscard]] std::string tafelsatz(const Urteil& urteil);

// The writing exercise's sentences for words that read as another number,
// for a child of eight: what the words say and, in one sentence, the slip
// as it is made in words («Bei 75 sagst du zuerst die Fünf, dann
// siebzig.»); the place-value table below then only names the kind, so
// that one slip has one sentence. Empty unless the verdict is another
// number.
[[nodiscard]] std::string zahlwortSatz(const Urteil& urteil);
[[nodiscard]] std::string tafelsatzInWorten(const Urteil& urteil);

// The mistake's name as a teacher reads it, «Zahlendreher» or «Null fehlt»
// for another number; empty for a right answer.
[[nodiscard]] std::string_view fehlerartName(const Urteil& urteil);

// What a pupil is told while a number missed before comes back.
[[nodiscard]] std::string wiederholungSatz();

} // namespace lesoplan
