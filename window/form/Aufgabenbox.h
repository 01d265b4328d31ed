// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The task box as a screen reader meets it: a read-only text whose text is
// the whole task as one, written for the ear, whatever its lines on the
// screen. A screen reader reads a text box by the line the cursor is on:
// of a task on two lines it would say the last only, and the writing
// exercise's digits as the number's words, which are the answer.

#include <QPlainTextEdit>
#include <QString>

class QAccessibleInterface;
class QMimeData;

// The box itself: what is copied from it, by the keys, its menu or a
// selection with the mouse, is its words without the places where a line
// may break.
class Aufgabenfeld : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;
};

namespace aufgabenbox {

// The soft hyphen: where a line may break inside a word, shown as «-» only
// when it does.
inline constexpr QChar Trennstelle{0x00AD};

// A line of the task as the box shows it: every number word made of
// several parts («sieben|hundert|sieben|und|achtzig|tausend») gets a soft
// hyphen between them, where the logic lets it break (Zahlworttrennung.h),
// so that a word too long for a line is broken there, with a hyphen, and
// never inside a part. Other words stay whole.
[[nodiscard]] QString mitTrennstellen(const QString& zeile);
// The line as `box` shows it: soft hyphens only in the words that are wider
// than a line of the box in its face, so that a word that fits is never
// touched, and the classic box, whose words all fit, shows its text as it is.
[[nodiscard]] QString zeileFuerBox(const QPlainTextEdit& box, const QString& zeile);
// How wide a line of the box is, within its frame, scroll bar and margins.
[[nodiscard]] qreal zeilenbreite(const QPlainTextEdit& box);
// The same text without them, for what leaves the box.
[[nodiscard]] QString ohneTrennstellen(QString text);

// The property of the box that holds that text.
inline constexpr const char* Vorlesetext = "vorlesetext";

[[nodiscard]] QAccessibleInterface* zugang(QPlainTextEdit* box);

} // namespace aufgabenbox
