// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoZeilen.h"

#include <QPlainTextEdit>

void MemoZeilen::Anhaengen(const lesoplan::KurzText& zeile)
{
    memo_.appendPlainText(QString::fromStdString(zeile.alsUtf8()));
}
