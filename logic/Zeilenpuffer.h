// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "Zeilensenke.h"

namespace lesoplan {

// A sink that keeps the lines of its conversions in one block of memory,
// each line followed by '\n' (the words never hold one). It grows only when
// a line might not fit, so a buffer emptied and reused for many conversions
// stops allocating.
class Zeilenpuffer {
public:
    char* zeileBeginnen()
    {
        if (kapazitaet_ - stand_ < Zeilenraum) {
            wachsen();
        }
        return daten_.get() + stand_;
    }

    void zeileBeenden(char* ende)
    {
        stand_ = static_cast<std::size_t>(ende - daten_.get());
        daten_[stand_++] = '\n';
    }

    // The lines so far in Windows-1252, each ended by '\n'.
    [[nodiscard]] std::string_view text() const { return {daten_.get(), stand_}; }

    // Keeps the storage.
    void leeren() { stand_ = 0; }

private:
    void wachsen()
    {
        const std::size_t neu = kapazitaet_ * 2 + Zeilenraum;
        auto groesser = std::make_unique_for_overwrite<char[]>(neu);
        if (stand_ > 0) {
            std::memcpy(groesser.get(), daten_.get(), stand_);
        }
        daten_ = std::move(groesser);
        kapazitaet_ = neu;
    }

    std::unique_ptr<char[]> daten_;
    std::size_t stand_ = 0;
    std::size_t kapazitaet_ = 0;
};
static_assert(Zeilensenke<Zeilenpuffer>);

} // namespace lesoplan
