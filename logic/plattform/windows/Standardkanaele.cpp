// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Standardkanaele.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string>

#include <fcntl.h>
#include <io.h>

#include "Windowshilfen.h"

namespace lesoplan {

namespace {

HANDLE griffVon(int kanal) noexcept
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<HANDLE>(::_get_osfhandle(kanal));
}

bool istKonsole(HANDLE griff) noexcept
{
    DWORD modus = 0;
    return griff != INVALID_HANDLE_VALUE && ::GetFileType(griff) == FILE_TYPE_CHAR &&
           ::GetConsoleMode(griff, &modus) != 0;
}

// The channels the caller left closed, now held by NUL the wrong way round:
// they fail as closed ones, «Ungültiger Dateideskriptor», where Windows
// would give «Keine Berechtigung».
std::array<bool, 3> verschlossen{};

bool istVerschlossen(int kanal) noexcept
{
    return kanal >= 0 && kanal < 3 && verschlossen.at(static_cast<std::size_t>(kanal));
}

// A console takes text as UTF-16: the bytes of UTF-8 it would show in its
// own code page. A character torn between two calls shows as U+FFFD.
int konsoleSchreiben(HANDLE griff, std::string_view daten) noexcept
{
    try {
        const std::wstring text = windows::breit(daten);
        std::wstring_view rest = text;
        while (!rest.empty()) {
            DWORD geschrieben = 0;
            const auto stueck = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1U << 14U));
            if (::WriteConsoleW(griff, rest.data(), stueck, &geschrieben, nullptr) == 0) {
                return windows::letzterFehler();
            }
            rest.remove_prefix(geschrieben);
        }
    } catch (...) {
        return ENOMEM;
    }
    return 0;
}

} // namespace

void standardkanaeleBelegen() noexcept
{
    for (const int nummer : {Standardeingabe, Standardausgabe, Standardfehler}) {
        // A program of the window subsystem, or one started with a closed
        // channel, has no handle behind the number (-2 or -1).
        if (::_get_osfhandle(nummer) < 0) {
            const int datei = ::_open("NUL", (nummer == Standardeingabe ? _O_WRONLY : _O_RDONLY) | _O_BINARY);
            if (datei >= 0 && datei != nummer) {
                ::_dup2(datei, nummer);
                ::_close(datei);
            }
            verschlossen.at(static_cast<std::size_t>(nummer)) = datei >= 0;
        }
        // Text mode would turn each \n into \r\n and end reading at a ^Z:
        // the programs write UTF-8 and PDF bytes as they are.
        ::_setmode(nummer, _O_BINARY);
    }
    // The C library's streams on the same numbers, for the messages.
    for (std::FILE* strom : {stdin, stdout, stderr}) {
        ::_setmode(::_fileno(strom), _O_BINARY);
    }
}

// Windows has no file size limit of the process that would end it, so a
// write past what the disk or the quota allows already fails with its reason.
void dateigrenzeAlsFehler() noexcept {}

bool istTerminal(int kanal) noexcept
{
    // _isatty is true for NUL and every other device as well.
    return istKonsole(griffVon(kanal));
}

// A console gives what was typed in its own code page; text with umlauts
// from a console reaches the programs only where that is UTF-8 (chcp
// 65001). From a file or a pipe the bytes come as they are.
std::size_t kanalLesen(int kanal, char* ziel, std::size_t groesse, int& fehler) noexcept
{
    fehler = 0;
    const HANDLE griff = griffVon(kanal);
    if (griff == INVALID_HANDLE_VALUE || istVerschlossen(kanal)) {
        fehler = EBADF;
        return 0;
    }
    DWORD gelesen = 0;
    const auto hoechstens = static_cast<DWORD>(std::min<std::size_t>(groesse, std::numeric_limits<DWORD>::max()));
    if (::ReadFile(griff, ziel, hoechstens, &gelesen, nullptr) != 0) {
        return gelesen;
    }
    const DWORD code = ::GetLastError();
    // The writer of the pipe has gone: its end, as on POSIX.
    if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) {
        return 0;
    }
    fehler = windows::errnoVon(code);
    return 0;
}

int allesSchreiben(int datei, std::string_view daten) noexcept
{
    const HANDLE griff = griffVon(datei);
    if (griff == INVALID_HANDLE_VALUE || istVerschlossen(datei)) {
        return EBADF;
    }
    if (istKonsole(griff)) {
        return konsoleSchreiben(griff, daten);
    }
    while (!daten.empty()) {
        DWORD geschrieben = 0;
        const auto stueck = static_cast<DWORD>(std::min<std::size_t>(daten.size(), 1U << 30U));
        if (::WriteFile(griff, daten.data(), stueck, &geschrieben, nullptr) == 0) {
            return windows::letzterFehler();
        }
        daten.remove_prefix(geschrieben);
    }
    return 0;
}

} // namespace lesoplan
