// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufrufargumente.h"

#include "Windowshilfen.h"

// After windows.h, which it needs.
#include <shellapi.h>

namespace lesoplan {

// The C library fills `argv` in the code page of the system, where «ö» may
// become «?»; the command line itself is UTF-16, and CommandLineToArgvW
// splits it by the same rules.
std::vector<std::string> aufrufargumente(int argc, char** argv)
{
    int anzahl = 0;
    wchar_t** teile = ::CommandLineToArgvW(::GetCommandLineW(), &anzahl);
    if (teile == nullptr) {
        if (argc < 1) {
            return {};
        }
        return {argv + 1, argv + argc};
    }
    std::vector<std::string> argumente;
    for (int i = 1; i < anzahl; ++i) {
        argumente.push_back(windows::schmal(teile[i]));
    }
    ::LocalFree(teile);
    return argumente;
}

} // namespace lesoplan
