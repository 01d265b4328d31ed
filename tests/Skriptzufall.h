// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A random source that plays back fixed draws and records every bound asked
// for. A draw the script cannot give (outside the bound, or past its end)
// throws: a test whose script does not fit the code fails, rather than
// going on with draws it never meant.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class Skriptzufall {
public:
    // `wiederholen`: start again from the first draw after the last.
    explicit Skriptzufall(std::vector<int> wuerfe, bool wiederholen = false)
        : stand_(std::make_shared<Stand>(Stand{std::move(wuerfe), wiederholen, 0, {}}))
    {
    }
    Skriptzufall(std::initializer_list<int> wuerfe) : Skriptzufall(std::vector<int>(wuerfe)) {}

    int operator()(int grenze)
    {
        Stand& s = *stand_;
        s.grenzen.push_back(grenze);
        if (s.naechster == s.wuerfe.size() && s.wiederholen) {
            s.naechster = 0;
        }
        if (s.naechster == s.wuerfe.size()) {
            throw std::logic_error("Skript zu Ende bei Wurf " + std::to_string(s.grenzen.size()));
        }
        const int wurf = s.wuerfe[s.naechster++];
        if (wurf < 0 || wurf >= grenze) {
            throw std::logic_error("Wurf " + std::to_string(s.grenzen.size()) + " des Skripts ist " +
                                   std::to_string(wurf) + ", erlaubt sind 0 bis " + std::to_string(grenze - 1));
        }
        return wurf;
    }

    [[nodiscard]] const std::vector<int>& grenzen() const { return stand_->grenzen; }
    [[nodiscard]] bool aufgebraucht() const { return stand_->naechster == stand_->wuerfe.size(); }

private:
    // Shared, so that a copy handed to the game plays on from where the
    // test's own left off.
    struct Stand {
        std::vector<int> wuerfe;
        bool wiederholen;
        std::size_t naechster;
        std::vector<int> grenzen;
    };
    std::shared_ptr<Stand> stand_;
};
