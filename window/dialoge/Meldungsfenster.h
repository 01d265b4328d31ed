// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMessageBox;
class QString;

// Gives a message box's text to a screen reader as written for the ear:
// the box shows its text as it stands, with the colons, brackets and
// semicolons that a screen reader would read out as words.
void meldungVorlesbar(QMessageBox& box);
// The same with a text of its own for the screen reader.
void meldungVorlesbar(QMessageBox& box, const QString& vorlesen);
