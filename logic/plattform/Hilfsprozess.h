// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starting another program and waiting for it, and what a program knows
// of itself.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lesoplan {

// A process's number, as the system counts them.
using Prozessnummer = std::int64_t;

// How a program ended.
struct Prozessende {
    // By a signal (SIGKILL, SIGINT) rather than by its own exit.
    bool durchSignal = false;
    // Its exit status, or the number of the signal.
    int wert = 0;
};

struct Prozesslauf {
    // The errno value of each program tried that could not be started, in
    // the order tried: ENOENT for one that is not there.
    std::vector<int> startfehler;
    // The program that ran, or -1 when none could start.
    Prozessnummer prozess = -1;
    // 0, or the errno value why waiting for its end failed.
    int wartefehler = 0;
    Prozessende ende{};
};

// Starts the first of `programme`, each a full path, that can be started,
// with `argumente` after its own name, this program's environment and
// standard channels, and waits for its end. SIGINT, SIGTERM and SIGHUP that
// reach this program meanwhile are passed on to it, so that it can clean up
// what it leaves unfinished; the ones the caller ignores stay ignored, here
// and there.
[[nodiscard]] Prozesslauf ersteStarten(const std::vector<std::filesystem::path>& programme,
                                       const std::vector<std::string>& argumente);

// Where this program was started from, a full path; empty when the system
// cannot tell.
[[nodiscard]] std::filesystem::path diesesProgramm();

// The short name of a signal, «SIGKILL»; empty for a number without one.
[[nodiscard]] std::string signalname(int signal);

// When `signal` asks a program to stop (SIGINT, SIGTERM, SIGHUP), ends this
// program by it too, so that a script that runs it stops as well; returns
// for any other.
void wieAbgebrochenEnden(int signal);

} // namespace lesoplan
