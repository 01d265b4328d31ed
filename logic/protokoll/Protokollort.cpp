// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollort.h"

#include <cstdlib>
#include <utility>

#include "Benutzerkonto.h"
#include "Pfadtext.h"

namespace lesoplan {

std::optional<std::filesystem::path> protokollordnerAufloesen(std::string_view eingestellt,
                                                              const std::optional<std::string>& home)
{
    // A full path of the system: /… on POSIX; C:\… or \\server\share\… on
    // Windows.
    if (std::filesystem::path pfad = pfadAusUtf8(eingestellt); vollstaendigerPfad(pfad)) {
        return pfad.lexically_normal();
    }
    if (eingestellt != "~" && !eingestellt.starts_with("~/")) {
        return std::nullopt;
    }
    if (!home || !vollstaendigerPfad(pfadAusUtf8(*home))) {
        return std::nullopt;
    }
    eingestellt.remove_prefix(1);
    return pfadAusUtf8(*home + std::string(eingestellt)).lexically_normal();
}

std::filesystem::path protokollersatzordner(const std::optional<std::string>& xdgDataHome,
                                            const std::optional<std::string>& home)
{
    std::filesystem::path daten;
    if (xdgDataHome && xdgDataHome->starts_with('/')) {
        daten = pfadAusUtf8(*xdgDataHome);
    } else {
        daten = pfadAusUtf8(home.value_or("/tmp")) / ".local" / "share";
    }
    return daten / "lesoplan" / "Protokolle";
}

std::string anmeldename()
{
    if (std::optional<std::string> name = kontoname()) {
        return std::move(*name);
    }
    if (const char* name = std::getenv("USER"); name != nullptr && *name != '\0') {
        return name;
    }
    return "Schueler";
}

std::optional<std::string> heimordner()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return std::string(home);
    }
    return kontoheimordner();
}

} // namespace lesoplan
