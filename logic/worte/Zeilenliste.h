// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "KurzText.h"

namespace lesoplan {

// Where the converter writes its lines. Lines are only ever added at the end.
class Zeilenliste {
public:
    virtual void anhaengen(const KurzText& zeile) = 0;

protected:
    ~Zeilenliste() = default;
};

// A line list that keeps its lines in memory.
class GesammelteZeilen final : public Zeilenliste {
public:
    void anhaengen(const KurzText& zeile) override { zeilen_.push_back(zeile); }

    [[nodiscard]] const std::vector<KurzText>& zeilen() const { return zeilen_; }

    // Keeps the storage, so a list reused for many conversions stops allocating.
    void leeren() { zeilen_.clear(); }

private:
    std::vector<KurzText> zeilen_;
};

} // namespace lesoplan
