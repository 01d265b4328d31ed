// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

class QAccessibleInterface;

// A line edit that leaves its text unselected when it gets the focus by the
// Tab key, so the pupil goes on typing where the answer ends; after an
// answer has been judged or the right one shown, it selects it instead, so
// that the next digit typed replaces it, until the pupil edits it. With a
// screen reader listening it selects it once the focus has been told, so
// that the old answer is not read out before what the focus brings.
class Eingabefeld : public QLineEdit {
    Q_OBJECT
public:
    explicit Eingabefeld(QWidget* parent = nullptr);

    void beimFokusMarkieren(bool markieren) { markieren_ = markieren; }

protected:
    void focusInEvent(QFocusEvent* ereignis) override;

private:
    bool markieren_ = false;
};

namespace eingabefeld {

// What a screen reader is told of the field: what Qt tells of any line
// edit, but with the whole text as one run of attributes. Qt's own line
// edit reports an empty run at each character, from which Orca builds the
// line without its last character: 80 would be read back as «8».
[[nodiscard]] QAccessibleInterface* zugang(QLineEdit* feld);

} // namespace eingabefeld
