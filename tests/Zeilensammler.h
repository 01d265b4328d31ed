// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The classic conversion's pieces, which only the tests still put together
// step by step: the hundreds routine with its words-formed flag, and the
// collector of word pieces into lines. The product writes through
// WorteSchreiben; the tests hold it against these.

#include <cstdint>
#include <string_view>

#include "HunderterTabelle.h"
#include "KurzText.h"
#include "Zeilenliste.h"

namespace lesoplan {

// The piece that ends the current line: the one character with code 26.
inline constexpr KurzText Zeilenende{"\x1a"};

// The German words for 0 to 999 (empty for 0 and for values outside that
// range). Sets the words-formed flag on every call, whatever n is.
[[nodiscard]] inline KurzText Hunderter(std::int16_t n, bool& worteGebildet)
{
    worteGebildet = true;
    if (n < 0 || n > 999) {
        return {};
    }
    return KurzText{detail::Hunderte[static_cast<std::size_t>(n)]};
}

// Collects word pieces into the current line and hands finished lines, never
// longer than 254 characters, to the line list. A piece is never split.
class Zeilensammler {
public:
    explicit Zeilensammler(Zeilenliste& ausgabe) : ausgabe_(ausgabe) {}

    void ZeileAnhaengen(const KurzText& stueck) { ZeileAnhaengen(stueck.ansicht()); }
    void ZeileAnhaengen(std::string_view stueck)
    {
        if (stueck == Zeilenende.ansicht()) {
            ausgabe_.anhaengen(zeile_);
            zeile_.leeren();
        } else if (zeile_.laenge() + stueck.size() >= KurzText::Kapazitaet) {
            ausgabe_.anhaengen(zeile_);
            zeile_.leeren();
            zeile_.anhaengen(stueck);
        } else {
            zeile_.anhaengen(stueck);
        }
    }

    [[nodiscard]] const KurzText& Zeile() const { return zeile_; }

private:
    Zeilenliste& ausgabe_;
    KurzText zeile_;
};

} // namespace lesoplan
