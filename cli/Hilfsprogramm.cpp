// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hilfsprogramm.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>

#include <sys/auxv.h>
#include <unistd.h>

#include "Systemfehler.h"

namespace {

namespace fs = std::filesystem;

// Where this program was started from. Without /proc (a chroot, a small
// container) the name the kernel was given to start it is the next best
// answer; a relative one is taken from the folder it was started in, which
// is still the current one. Empty when neither is known.
fs::path diesesProgramm()
{
    std::error_code fehler;
    fs::path programm = fs::read_symlink("/proc/self/exe", fehler);
    if (!fehler && programm.is_absolute()) {
        return programm;
    }
    // The auxiliary vector holds the address of the name as a number.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const auto* name = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (name == nullptr || *name == '\0') {
        return {};
    }
    programm = name;
    if (programm.is_relative()) {
        const fs::path hier = fs::current_path(fehler);
        if (fehler) {
            return {};
        }
        programm = hier / programm;
    }
    return programm.lexically_normal();
}

std::vector<fs::path> suchordner()
{
    const fs::path programm = diesesProgramm();
    if (programm.is_absolute()) {
        return {programm.parent_path(), programm.parent_path() / LESOPLAN_HILFSPROGRAMME};
    }
    return {LESOPLAN_HILFSPROGRAMME_INSTALLIERT};
}

} // namespace

std::string hilfsprogrammStarten(std::string_view name, const std::vector<std::string>& argumente)
{
    std::optional<std::pair<std::string, int>> hindernis;
    std::string gesucht;
    for (const fs::path& ordner : suchordner()) {
        const std::string programm = (ordner / name).string();
        if (!fs::path(programm).is_absolute()) {
            continue;
        }
        std::vector<char*> liste;
        liste.reserve(argumente.size() + 2);
        // execv takes its arguments as char* const[]; it does not change them.
        liste.push_back(const_cast<char*>(programm.c_str()));
        std::transform(argumente.begin(), argumente.end(), std::back_inserter(liste),
                       [](const std::string& argument) { return const_cast<char*>(argument.c_str()); });
        liste.push_back(nullptr);
        ::execv(programm.c_str(), liste.data());
        if (errno != ENOENT && !hindernis) {
            hindernis = {programm, errno};
        }
        gesucht += (gesucht.empty() ? "«" : " und «") + programm + "»";
    }
    if (!hindernis) {
        return "das Programm " + std::string(name) + " für Arbeitsblätter fehlt (gesucht: " + gesucht + ")";
    }
    const auto& [programm, fehler] = *hindernis;
    if (fehler == EACCES) {
        return "das Programm «" + programm + "» für Arbeitsblätter ist nicht ausführbar";
    }
    if (fehler == ENOEXEC) {
        return "«" + programm + "» ist kein Programm, das sich starten lässt";
    }
    return "das Programm «" + programm +
           "» für Arbeitsblätter lässt sich nicht starten: " + lesoplan::Systemfehler(fehler);
}
