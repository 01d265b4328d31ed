// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Benutzerkonto.h"

#include <pwd.h>
#include <unistd.h>

namespace lesoplan {

namespace {
const passwd* benutzer()
{
    return ::getpwuid(::getuid());
}
} // namespace

std::optional<std::string> kontoname()
{
    if (const passwd* eintrag = benutzer(); eintrag != nullptr && eintrag->pw_name != nullptr) {
        return std::string(eintrag->pw_name);
    }
    return std::nullopt;
}

std::optional<std::string> kontoheimordner()
{
    if (const passwd* eintrag = benutzer(); eintrag != nullptr && eintrag->pw_dir != nullptr) {
        return std::string(eintrag->pw_dir);
    }
    return std::nullopt;
}

} // namespace lesoplan
