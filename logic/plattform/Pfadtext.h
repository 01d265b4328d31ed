// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lesoplan {

// The path that `text`, in UTF-8 as every text of the programs, names. On
// Windows, where a path is UTF-16, std::filesystem reads a std::string in
// the C library's code page and would make «Jürgen» «JÃ¼rgen»; a path's
// string() is UTF-8 there already. On POSIX the bytes stay as they are.
[[nodiscard]] inline std::filesystem::path pfadAusUtf8(std::string_view text)
{
    return {std::u8string(text.begin(), text.end())};
}

// Whether `pfad` is a full path of the system: /… on POSIX; C:\… or a
// server's share \\server\share\… on Windows, which the C++ library of
// MinGW does not count as absolute.
[[nodiscard]] inline bool vollstaendigerPfad(const std::filesystem::path& pfad)
{
#ifdef _WIN32
    const auto& text = pfad.native();
    const auto trenner = [](wchar_t zeichen) { return zeichen == L'\\' || zeichen == L'/'; };
    if (text.size() > 2 && trenner(text[0]) && trenner(text[1]) && !trenner(text[2])) {
        return true;
    }
#endif
    return pfad.is_absolute();
}

} // namespace lesoplan
