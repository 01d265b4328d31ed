// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Utf8Wortplaetze.h"
#include "Zeilensenke.h"

namespace lesoplan {

// A sink that keeps the lines of its conversions in one block of memory,
// each line followed by '\n' (the words never hold one). It grows only when
// a line might not fit, so a buffer emptied and reused for many conversions
// stops allocating. Every line gets the room of a UTF-8 line, so that both
// tables can write into it.
class Zeilenpuffer {
public:
    char* zeileBeginnen()
    {
        if (daten_.size() - stand_ < Raum) {
            // Only growth writes the new room, once.
            daten_.resize(daten_.size() * 2 + Raum);
        }
        return daten_.data() + stand_;
    }

    void zeileBeenden(const char* ende)
    {
        stand_ = static_cast<std::size_t>(ende - daten_.data());
        daten_[stand_++] = '\n';
    }

    // The lines so far, each ended by '\n'.
    [[nodiscard]] std::string_view text() const { return {daten_.data(), stand_}; }

    // Keeps the storage.
    void leeren() { stand_ = 0; }

private:
    static constexpr std::size_t Raum = Utf8Zeilenraum + 1;
    static_assert(Raum > Zeilenraum);
    std::vector<char> daten_;
    std::size_t stand_ = 0;
};
static_assert(Zeilensenke<Zeilenpuffer>);

} // namespace lesoplan
