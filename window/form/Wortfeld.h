// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

// The writing exercise's answer field: the words of a long number wrap
// over as many lines as they need, so that the pupil sees the whole of
// what he wrote. It is one line of text all the same: Enter checks the
// answer instead of breaking the line, Tab moves on, and a pasted line
// break becomes a blank.
class Wortfeld : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Wortfeld(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
    // Characters beyond this are not taken, as in a line edit.
    void setMaxLength(int laenge);
    [[nodiscard]] int maxLength() const { return hoechstlaenge; }
    // Selects `laenge` characters from `zeichen` on (an empty part puts the
    // cursor there), visibly also while another control has the focus.
    void markieren(int zeichen, int laenge);
    // The height that shows every line of the text, and at least one.
    [[nodiscard]] int noetigeHoehe() const;

Q_SIGNALS:
    void abschicken();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void insertFromMimeData(const QMimeData* quelle) override;

private:
    void kuerzen();

    int hoechstlaenge = 32767;
};
