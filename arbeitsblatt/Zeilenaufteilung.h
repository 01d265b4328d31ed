// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace arbeitsblatt {

// How many of the words, in their order, go on each line of the given
// width, with `zwischenraum` between two words of a line: as few lines as
// filling one after the other needs, and on those lines the room left over
// as even as the words allow, so that no short word is left alone on the
// last line when a word from the line above could keep it company. A word
// wider than the line gets a line of its own.
[[nodiscard]] std::vector<std::size_t> zeilenAufteilen(const std::vector<double>& breiten, double zwischenraum,
                                                       double zeilenbreite);

} // namespace arbeitsblatt
