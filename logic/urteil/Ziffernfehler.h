// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What kind of mistake a wrong number in digits is, told apart the way
// teachers tell them apart: German says the units before the tens, so the
// commonest slip swaps them; zeros that the words do not say get lost,
// added or put at other places; a whole group of three drops out or comes
// in twice; and two of these slips may come at once.

#include <cstddef>
#include <string_view>
#include <vector>

namespace lesoplan {

enum class Ziffernfehler {
    Keiner,            // the same digits
    Zahlendreher,      // two neighbouring digits swapped
    NullFehlt,         // one or more zeros left out
    NullZuViel,        // one or more zeros put in
    StelleVerschoben,  // whole groups of three left out or put in
    ZifferFalsch,      // one digit wrong, the length right
    ZiffernVertauscht, // two digits swapped that are not neighbours
    NullVerschoben,    // zeros at other places, the other digits in order
    ZweiFehler,        // two digits swapped, and zeros left out or put in or
                       // two other digits swapped
    Buchstaben,        // letters typed where digits are asked for
    AndereZahl,        // anything else
};

// The kind's name as a teacher and a record see it.
[[nodiscard]] std::string_view fehlerartName(Ziffernfehler art);

struct Ziffernbefund {
    Ziffernfehler art = Ziffernfehler::Keiner;
    // The places concerned, counted from the units (0 the units, 1 the
    // tens, 3 the thousands …), in ascending order. For what is missing
    // they are places of the right number, for what is extra places of the
    // answer, otherwise places of both. Where a run of zeros or of groups
    // is one shorter than the other, it is its lowest places that count.
    // For «zwei Fehler» they are those of the bigger slip: the zeros, or
    // of two swaps the one at the higher places. Empty for «Keiner»,
    // «Buchstaben» and «andere Zahl».
    std::vector<std::size_t> stellen;
    // For «zwei Fehler»: the two places of the right number whose digits
    // swapped (of two swaps the lower one), ascending; empty for every
    // other kind.
    std::vector<std::size_t> getauscht;

    friend bool operator==(const Ziffernbefund&, const Ziffernbefund&) = default;
};

// Compares the answer's digits with the task's, both as plain digit
// strings without separators. Any length; an empty answer is «andere Zahl».
// It never finds «Buchstaben»: that is the verdict's, which sees what was
// typed (ziffernantwortBeurteilen in Urteil.h).
[[nodiscard]] Ziffernbefund ziffernVergleichen(std::string_view richtig, std::string_view antwort);

} // namespace lesoplan
