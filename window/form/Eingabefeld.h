// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A line edit that leaves its text unselected when it gets the focus by the
// Tab key, so the pupil goes on typing where the answer ends; after an
// answer has been judged or the right one shown, it selects it instead, so
// that the next digit typed replaces it, until the pupil edits it.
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
