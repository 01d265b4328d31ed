// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which exercise is played, known by its name: its value of «Uebung=» and
// its option. The exercises themselves and their order are listed once, in
// alleUebungen() (uebungen/Uebungen.h); a new one names itself in its own
// class, and nothing here changes for it.

#include <string_view>

namespace lesoplan {

class Uebung {
public:
    // Only from a name written into the program: a name read from a file
    // or the command line becomes an exercise through the list, which
    // gives the one it names or none.
    consteval explicit Uebung(std::string_view name) : name_(name) {}

    [[nodiscard]] constexpr std::string_view name() const { return name_; }

    friend constexpr bool operator==(const Uebung&, const Uebung&) = default;
    // In the order of their names, for sets and maps of them.
    friend constexpr bool operator<(const Uebung& links, const Uebung& rechts) { return links.name_ < rechts.name_; }

    // The classic game, which is played without a setting, and the two
    // exercises that came with it, for the code and tests that name them.
    static const Uebung Lesen;
    static const Uebung Hoeren;
    static const Uebung Schreiben;

private:
    std::string_view name_;
};

inline constexpr Uebung Uebung::Lesen{"lesen"};
inline constexpr Uebung Uebung::Hoeren{"hoeren"};
inline constexpr Uebung Uebung::Schreiben{"schreiben"};

} // namespace lesoplan
