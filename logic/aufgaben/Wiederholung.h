// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Numbers a pupil missed come back, as a teacher brings them back: soon
// after the miss, while it is still fresh, and once more later if it was
// missed again. A number answered right when it comes back is done.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lesoplan {

class Wiederholung {
public:
    // How many other tasks come between a miss and the number's return:
    // after the first miss, and after each miss of a returned number.
    static constexpr std::uint64_t ErsterAbstand = 3;
    static constexpr std::uint64_t SpaetererAbstand = 10;

    // The task with these digits, the `nummer`-th drawn, was answered;
    // `falsch` if any answer to it was wrong. Called once per task.
    void beantwortet(const std::string& ziffern, std::uint64_t nummer, bool falsch)
    {
        const bool zurueck = kommtZurueck_ && *kommtZurueck_ == ziffern;
        kommtZurueck_.reset();
        if (!falsch) {
            return;
        }
        const std::uint64_t abstand = zurueck ? SpaetererAbstand : ErsterAbstand;
        faellig_.push_back({ziffern, nummer + abstand + 1});
    }

    // The digits of a missed number due as the `nummer`-th task, if one
    // is; it is then the task being played until it is answered. Of two
    // due at once the older comes first, the other at the next task.
    std::optional<std::string> faelligeAufgabe(std::uint64_t nummer)
    {
        for (auto eintrag = faellig_.begin(); eintrag != faellig_.end(); ++eintrag) {
            if (eintrag->nummer <= nummer) {
                std::string ziffern = std::move(eintrag->ziffern);
                faellig_.erase(eintrag);
                kommtZurueck_ = ziffern;
                return ziffern;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::size_t offen() const { return faellig_.size(); }

    void vergessen()
    {
        faellig_.clear();
        kommtZurueck_.reset();
    }

private:
    struct Eintrag {
        std::string ziffern;
        std::uint64_t nummer;
    };
    std::vector<Eintrag> faellig_;
    // The returned number being played now.
    std::optional<std::string> kommtZurueck_;
};

} // namespace lesoplan
