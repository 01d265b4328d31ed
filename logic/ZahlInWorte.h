// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

#include "KurzText.h"
#include "Zeilenliste.h"

namespace lesoplan {

// The piece that ends the current line: the one character with code 26.
inline constexpr KurzText Zeilenende{"\x1a"};

// The German words for 0 to 999 (empty for 0 and for values outside that
// range). Sets the words-formed flag on every call, whatever n is.
[[nodiscard]] KurzText Hunderter(std::int16_t n, bool& worteGebildet);

// Collects word pieces into the current line and hands finished lines, never
// longer than 254 characters, to the line list. A piece is never split.
class Zeilensammler {
public:
    explicit Zeilensammler(Zeilenliste& ausgabe) : ausgabe_(ausgabe) {}

    void ZeileAnhaengen(const KurzText& stueck);
    void ZeileAnhaengen(std::string_view stueck);
    // The same for a piece from the converter's own tables, which have
    // KurzText::Polster readable bytes behind every entry.
    void TabellenstueckAnhaengen(std::string_view stueck);

    [[nodiscard]] const KurzText& Zeile() const { return zeile_; }

private:
    Zeilenliste& ausgabe_;
    KurzText zeile_;
};

// Appends the German words of the text's digits (up to 60) as one or more
// lines to `ausgabe`; «ungültige Zahl», «zu große Zahl» and «null» stand for
// the other inputs. Lines already in `ausgabe` stay in front.
void ZahlInWorte(const KurzText& text, Zeilenliste& ausgabe, bool& worteGebildet);

} // namespace lesoplan
