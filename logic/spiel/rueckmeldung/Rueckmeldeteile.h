// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the feedback forms show at one moment, each form's part as a value
// of a type of its own: the widget that shows a form finds its part by that
// type, and a form added to the list needs no field in the view state.

#include <any>
#include <optional>
#include <utility>
#include <vector>

namespace lesoplan {

class Rueckmeldeteile {
public:
    // `teil` for its type, in place of one set before.
    template <typename Teil>
    void setzen(Teil teil)
    {
        for (Eintrag& eintrag : eintraege_) {
            if (auto* da = std::any_cast<Teil>(&eintrag.wert)) {
                *da = std::move(teil);
                return;
            }
        }
        eintraege_.push_back({std::any(std::move(teil)), &gleich<Teil>});
    }

    // The part of type `Teil`, if a form set one.
    template <typename Teil>
    [[nodiscard]] std::optional<Teil> teil() const
    {
        for (const Eintrag& eintrag : eintraege_) {
            if (const auto* da = std::any_cast<Teil>(&eintrag.wert)) {
                return *da;
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] bool leer() const { return eintraege_.empty(); }

    // The same parts, each equal to its counterpart; the forms set them in
    // the order of their list.
    friend bool operator==(const Rueckmeldeteile& links, const Rueckmeldeteile& rechts)
    {
        if (links.eintraege_.size() != rechts.eintraege_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < links.eintraege_.size(); ++i) {
            const Eintrag& eins = links.eintraege_[i];
            const Eintrag& zwei = rechts.eintraege_[i];
            if (eins.wert.type() != zwei.wert.type() || !eins.gleich(eins.wert, zwei.wert)) {
                return false;
            }
        }
        return true;
    }

private:
    struct Eintrag {
        std::any wert;
        bool (*gleich)(const std::any&, const std::any&);
    };

    template <typename Teil>
    static bool gleich(const std::any& eins, const std::any& zwei)
    {
        return *std::any_cast<Teil>(&eins) == *std::any_cast<Teil>(&zwei);
    }

    std::vector<Eintrag> eintraege_;
};

} // namespace lesoplan
