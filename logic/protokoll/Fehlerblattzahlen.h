// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The numbers of a sheet made from a pupil's mistakes: the numbers he got
// wrong, and new ones of the same build, so that the sheet practises the
// slip rather than the few numbers he has seen.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Protokollsammlung.h"
#include "Zufallsgenerator.h"

namespace lesoplan {

struct Fehlerzahl {
    // The task's digits, without blanks.
    std::string ziffern;
    // The kind of the mistake made most often at it.
    std::string art;
    // How many wrong answers it had.
    std::size_t mal = 0;
    friend bool operator==(const Fehlerzahl&, const Fehlerzahl&) = default;
};

// The tasks answered wrong in the records, of the pupil named or of all,
// most often wrong first.
[[nodiscard]] std::vector<Fehlerzahl> falscheZahlen(const std::vector<Protokollsitzung>& sitzungen,
                                                    const std::optional<std::string>& name);

// A number of the same length with its noughts in the same places and no
// others; for a Zahlendreher with the tens and units of each group unlike,
// wherever neither is nought. Never `ziffern` itself, when another exists.
[[nodiscard]] std::string gleichGebauteZahl(std::string_view ziffern, bool dreher, Zufallsgenerator& zufall);

// `anzahl` different numbers: the wrong ones, most often wrong first, up to
// half of the sheet, then new ones built like them in turn. Fewer, when
// the numbers' builds do not allow that many.
[[nodiscard]] std::vector<std::string> fehlerblattZahlen(const std::vector<Fehlerzahl>& falsch, std::size_t anzahl,
                                                         Zufallsgenerator& zufall);

} // namespace lesoplan
