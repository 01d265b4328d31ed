// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hilfsprozess.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include <spawn.h>
#include <sys/auxv.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lesoplan {

namespace {

namespace fs = std::filesystem;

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

Prozesslauf ersteStarten(const std::vector<fs::path>& programme, const std::vector<std::string>& argumente)
{
    Prozesslauf lauf;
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
    for (const fs::path& pfad : programme) {
        const std::string programm = pfad.string();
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
        lauf.startfehler.push_back(fehler);
    }
    ::posix_spawnattr_destroy(&eigenschaften);
    laufendesProgramm = prozess;
    ::sigprocmask(SIG_SETMASK, &vorher, nullptr);
    if (prozess < 0) {
        return lauf;
    }
    lauf.prozess = prozess;
    int status = 0;
    while (::waitpid(prozess, &status, 0) < 0) {
        if (errno != EINTR) {
            lauf.wartefehler = errno;
            return lauf;
        }
    }
    lauf.ende.durchSignal = !WIFEXITED(status);
    lauf.ende.wert = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    return lauf;
}

// Without /proc (a chroot, a small container) the name the kernel was given
// to start it is the next best answer; a relative one is taken from the
// folder it was started in, which is still the current one.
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

std::string signalname(int signal)
{
    const char* kurz = ::sigabbrev_np(signal);
    return kurz != nullptr ? "SIG" + std::string(kurz) : std::string();
}

void wieAbgebrochenEnden(int signal)
{
    if (signal == SIGINT || signal == SIGTERM || signal == SIGHUP) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace lesoplan
