// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The place-value table as feedback after a wrong number: the pupil's
// digits above the right ones, each under its place, with the places where
// they differ framed and set in bold, so that no one needs to tell colours
// apart to see them. A table widget, so that a screen reader reads it as a
// table with its headers.

#include <QTableWidget>

#include <string_view>

class Stellenwerttafel : public QTableWidget {
    Q_OBJECT

public:
    // The text is at least this large, so that a class can read it.
    static constexpr int Punktgroesse = 14;

    explicit Stellenwerttafel(QWidget* parent = nullptr);

    // Both plain digit strings; as many columns as the longer needs, at
    // most 18; what lies beyond is left out.
    void zeigen(std::string_view richtig, std::string_view antwort);

    // Whether the column of place `stelle` (0 the units) is marked.
    [[nodiscard]] bool markiert(int stelle) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
};
