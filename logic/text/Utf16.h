// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-16 as Windows editors save «Unicode» text: Notepad writes it with a
// byte order mark, little-endian unless told otherwise.
namespace lesoplan::utf16 {

enum class Reihenfolge { KleinesEnde, GrossesEnde };

// The byte order of a text that is UTF-16: told by its byte order mark, or,
// without one, by the zero bytes that plain Latin letters have in one half
// of each pair. Nothing when the text is something else. A mark of UTF-32
// is not UTF-16.
[[nodiscard]] std::optional<Reihenfolge> erkennen(std::string_view bytes);

// The text in UTF-8, without a byte order mark. A half of a surrogate pair
// without its other half, and an odd last byte, become U+FFFD.
[[nodiscard]] std::string nachUtf8(std::string_view bytes, Reihenfolge reihenfolge);

} // namespace lesoplan::utf16
