// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests set up with the system's own calls, on POSIX and on
// Windows alike: a new folder from a pattern, the environment, the time zone.

#ifdef _WIN32
#include <windows.h>

#include <filesystem>
#include <random>
#include <system_error>
#endif

// mkdtemp, setenv and tzset on POSIX.
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

namespace {

// Makes the new folder `muster`, whose last six characters are XXXXXX and
// become random ones, as mkdtemp does. Whether it could.
inline bool ordnerAusMuster(std::string& muster)
{
#ifdef _WIN32
    constexpr std::string_view Zeichen = "abcdefghijklmnopqrstuvwxyz0123456789";
    if (muster.size() < 6) {
        return false;
    }
    std::random_device quelle;
    std::uniform_int_distribution<std::size_t> zufall(0, Zeichen.size() - 1);
    for (int versuch = 0; versuch < 100; ++versuch) {
        for (std::size_t i = muster.size() - 6; i < muster.size(); ++i) {
            muster[i] = Zeichen[zufall(quelle)];
        }
        std::error_code fehler;
        if (std::filesystem::create_directory(std::filesystem::path(muster), fehler)) {
            return true;
        }
        if (fehler) {
            return false;
        }
    }
    return false;
#else
    return ::mkdtemp(muster.data()) != nullptr;
#endif
}

inline void umgebungSetzen(const char* name, const char* wert)
{
#ifdef _WIN32
    ::_putenv_s(name, wert);
#else
    ::setenv(name, wert, 1);
#endif
}

inline void umgebungLoeschen(const char* name)
{
#ifdef _WIN32
    // An empty value removes it there.
    ::_putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}

// After TZ changed.
inline void zeitzoneNeuLesen()
{
#ifdef _WIN32
    ::_tzset();
#else
    ::tzset();
#endif
}

// Whether the program runs under wine rather than on Windows itself.
inline bool unterWine()
{
#ifdef _WIN32
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

} // namespace
