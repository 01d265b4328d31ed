// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

namespace arbeitsblatt {

// How many of the blocks, in their order, go on each page of the given
// height: as few pages as filling one after the other needs, and on those
// pages counts as even as the heights allow, so that no last page is left
// with a task or two. A block taller than a page gets a page of its own.
[[nodiscard]] std::vector<std::size_t> gleichmaessigAufteilen(const std::vector<double>& hoehen, double platz);

} // namespace arbeitsblatt
