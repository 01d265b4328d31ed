// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tasks a game or a sheet has given lately, so that a number does not
// come again while there are others to practise.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace lesoplan {

class Aufgabengedaechtnis {
public:
    // A game remembers its last 50 tasks; a sheet all of its own.
    static constexpr std::size_t Spielumfang = 50;

    // With 0 it remembers nothing.
    explicit Aufgabengedaechtnis(std::size_t umfang = Spielumfang) : umfang_(umfang) {}

    [[nodiscard]] bool kennt(std::string_view ziffern) const { return bekannt_.contains(std::string(ziffern)); }
    [[nodiscard]] std::size_t anzahl() const { return reihe_.size(); }

    // The oldest goes when the memory is full.
    void merken(const std::string& ziffern)
    {
        if (umfang_ == 0 || !bekannt_.insert(ziffern).second) {
            return;
        }
        reihe_.push_back(ziffern);
        if (reihe_.size() > umfang_) {
            bekannt_.erase(reihe_.front());
            reihe_.pop_front();
        }
    }
    void vergessen()
    {
        reihe_.clear();
        bekannt_.clear();
    }

private:
    std::size_t umfang_;
    std::deque<std::string> reihe_;
    std::unordered_set<std::string> bekannt_;
};

} // namespace lesoplan
