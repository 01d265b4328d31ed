// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text from outside (an argument, a line of a file, a path) that a message
// shows again. Shown as it is, a control character could steer the terminal
// or the box it appears in, a bidirectional override could turn the rest of
// the message around, and a zero-width character could make two different
// texts look the same; a long argument would fill the screen.
namespace lesoplan {

// Characters this long are enough to recognise what was meant.
inline constexpr std::size_t GezeigteZeichen = 60;
// A path may be long and still be needed whole to find the file.
inline constexpr std::size_t GezeigtePfadzeichen = 300;
// A message of another program, which may name several paths.
inline constexpr std::size_t GezeigteMeldungszeichen = 1000;

// A character that is not seen, or that does something instead of being
// seen: the controls, the format characters (direction marks and overrides,
// zero-width characters, the soft hyphen, the byte order mark), the line
// and paragraph separators and the noncharacters.
[[nodiscard]] bool unsichtbar(char32_t cp);

// How such a character is shown: «<U+202E>».
[[nodiscard]] std::string zeichencode(char32_t cp);

// `text`, UTF-8 or not, as a message may show it: each character above as
// its code, each byte that is no UTF-8 as «<Byte FF>», a tab as a blank;
// cut after `hoechstens` characters as shown, which «…» then ends.
[[nodiscard]] std::string sichtbar(std::string_view text, std::size_t hoechstens = GezeigteZeichen);

} // namespace lesoplan
