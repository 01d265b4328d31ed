// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Benutzerkonto.h"

#include <userenv.h>

#include "Windowshilfen.h"

namespace lesoplan {

// The account's name as Windows has it, without its domain.
std::optional<std::string> kontoname()
{
    std::wstring name(257, L'\0');
    auto laenge = static_cast<DWORD>(name.size());
    if (::GetUserNameW(name.data(), &laenge) == 0 || laenge <= 1) {
        return std::nullopt;
    }
    // The length counts the closing zero.
    name.resize(laenge - 1);
    return windows::schmal(name);
}

// The user's profile folder (C:\Users\NAME), as the profile list of the
// registry names it: what the home folder of the user database is on POSIX.
std::optional<std::string> kontoheimordner()
{
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) == 0) {
        return std::nullopt;
    }
    const windows::Griff zeichen(token);
    DWORD laenge = 0;
    ::GetUserProfileDirectoryW(token, nullptr, &laenge);
    if (laenge <= 1) {
        return std::nullopt;
    }
    std::wstring ordner(laenge, L'\0');
    if (::GetUserProfileDirectoryW(token, ordner.data(), &laenge) == 0) {
        return std::nullopt;
    }
    ordner.resize(ordner.find(L'\0'));
    return windows::schmal(ordner);
}

} // namespace lesoplan
