// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufrufargumente.h"

namespace lesoplan {

std::vector<std::string> aufrufargumente(int argc, char** argv)
{
    if (argc < 1) {
        return {};
    }
    return {argv + 1, argv + argc};
}

} // namespace lesoplan
