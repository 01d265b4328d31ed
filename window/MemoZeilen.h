// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zeilenliste.h"

class QPlainTextEdit;

// The lines of a text box as the converter's output: each line added becomes
// the box's new last line.
class MemoZeilen final : public lesoplan::Zeilenliste {
public:
    explicit MemoZeilen(QPlainTextEdit& memo) : memo_(memo) {}

    void Anhaengen(const lesoplan::KurzText& zeile) override;

private:
    QPlainTextEdit& memo_;
};
