// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The task box as a screen reader meets it: a read-only text whose text is
// the whole task as one, written for the ear, whatever its lines on the
// screen. A screen reader reads a text box by the line the cursor is on:
// of a task on two lines it would say the last only, and the writing
// exercise's digits as the number's words, which are the answer.

class QAccessibleInterface;
class QPlainTextEdit;

namespace aufgabenbox {

// The property of the box that holds that text.
inline constexpr const char* Vorlesetext = "vorlesetext";

[[nodiscard]] QAccessibleInterface* zugang(QPlainTextEdit* box);

} // namespace aufgabenbox
