// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hilfsprogramm.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>

#include <spawn.h>
#include <sys/auxv.h>
#include <sys/wait.h>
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

std::string hindernisBeschreiben(std::string_view name, const std::string& gesucht,
                                 const std::optional<std::pair<std::string, int>>& hindernis)
{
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

// The program that runs, for the handlers that pass signals on to it.
volatile pid_t laufendesProgramm = -1;
constexpr std::array<int, 3> Weitergereicht{SIGINT, SIGTERM, SIGHUP};

extern "C" void weiterreichen(int signal)
{
    if (laufendesProgramm > 0) {
        ::kill(laufendesProgramm, signal);
    }
}

// While it lives, the signals go to the program that runs; the ones the
// caller ignores stay ignored, here and there.
class Weiterleitung {
public:
    Weiterleitung()
    {
        for (std::size_t i = 0; i < Weitergereicht.size(); ++i) {
            ::sigaction(Weitergereicht[i], nullptr, &vorher_[i]);
            if (vorher_[i].sa_handler != SIG_IGN) {
                struct sigaction neu {};
                neu.sa_handler = weiterreichen;
                neu.sa_flags = SA_RESTART;
                ::sigemptyset(&neu.sa_mask);
                ::sigaction(Weitergereicht[i], &neu, nullptr);
            }
        }
    }
    ~Weiterleitung()
    {
        for (std::size_t i = 0; i < Weitergereicht.size(); ++i) {
            ::sigaction(Weitergereicht[i], &vorher_[i], nullptr);
        }
        laufendesProgramm = -1;
    }
    Weiterleitung(const Weiterleitung&) = delete;
    Weiterleitung& operator=(const Weiterleitung&) = delete;

private:
    std::array<struct sigaction, Weitergereicht.size()> vorher_{};
};

} // namespace

Hilfslauf hilfsprogrammAusfuehren(std::string_view name, const std::vector<std::string>& argumente)
{
    std::optional<std::pair<std::string, int>> hindernis;
    std::string gesucht;
    const Weiterleitung weiterleitung;
    // Blocked until the program's number is known, so that no signal is
    // lost in between; the program starts with the mask of the caller.
    sigset_t gesperrt;
    sigset_t vorher;
    ::sigemptyset(&gesperrt);
    for (const int signal : Weitergereicht) {
        ::sigaddset(&gesperrt, signal);
    }
    ::sigprocmask(SIG_BLOCK, &gesperrt, &vorher);
    posix_spawnattr_t eigenschaften;
    ::posix_spawnattr_init(&eigenschaften);
    ::posix_spawnattr_setsigmask(&eigenschaften, &vorher);
    ::posix_spawnattr_setflags(&eigenschaften, POSIX_SPAWN_SETSIGMASK);
    pid_t prozess = -1;
    for (const fs::path& ordner : suchordner()) {
        const std::string programm = (ordner / name).string();
        if (!fs::path(programm).is_absolute()) {
            continue;
        }
        std::vector<char*> liste;
        liste.reserve(argumente.size() + 2);
        // posix_spawn takes its arguments as char* const[]; it does not change them.
        liste.push_back(const_cast<char*>(programm.c_str()));
        std::transform(argumente.begin(), argumente.end(), std::back_inserter(liste),
                       [](const std::string& argument) { return const_cast<char*>(argument.c_str()); });
        liste.push_back(nullptr);
        const int fehler = ::posix_spawn(&prozess, programm.c_str(), nullptr, &eigenschaften, liste.data(), environ);
        if (fehler == 0) {
            break;
        }
        prozess = -1;
        if (fehler != ENOENT && !hindernis) {
            hindernis = {programm, fehler};
        }
        gesucht += (gesucht.empty() ? "«" : " und «") + programm + "»";
    }
    ::posix_spawnattr_destroy(&eigenschaften);
    laufendesProgramm = prozess;
    ::sigprocmask(SIG_SETMASK, &vorher, nullptr);
    if (prozess < 0) {
        return {hindernisBeschreiben(name, gesucht, hindernis)};
    }
    Hilfslauf lauf{{}, prozess, 0};
    while (::waitpid(prozess, &lauf.status, 0) < 0) {
        if (errno != EINTR) {
            return {"das Programm " + std::string(name) + " ist verschwunden: " + lesoplan::Systemfehler(errno)};
        }
    }
    return lauf;
}
