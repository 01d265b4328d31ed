// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Antwortfrist.h"

#include <csignal>
#include <utility>

#include <sys/time.h>
#include <unistd.h>

namespace lesoplan {

struct Antwortfrist::Vorher {
    struct sigaction handlung {};
};

namespace {

// Made before the timer runs: the handler only writes it out.
std::string keineAntwort;

extern "C" void keineAntwortMelden(int /*signal*/)
{
    // Only what a signal handler may call.
    [[maybe_unused]] const ssize_t geschrieben = ::write(STDERR_FILENO, keineAntwort.data(), keineAntwort.size());
    ::_exit(1);
}

} // namespace

// A timer of the process rather than a thread that waits: a thread for this
// alone would keep its stack, and the C library's code for waiting, in
// memory for the whole run.
Antwortfrist::Antwortfrist(std::chrono::milliseconds frist, std::string meldung) : vorher_(std::make_unique<Vorher>())
{
    keineAntwort = std::move(meldung);
    struct sigaction melden {};
    melden.sa_handler = keineAntwortMelden;
    sigemptyset(&melden.sa_mask);
    melden.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &melden, &vorher_->handlung);
    const auto sekunden = std::chrono::duration_cast<std::chrono::seconds>(frist);
    itimerval wecker{};
    wecker.it_value.tv_sec = sekunden.count();
    wecker.it_value.tv_usec = std::chrono::duration_cast<std::chrono::microseconds>(frist - sekunden).count();
    setitimer(ITIMER_REAL, &wecker, nullptr);
}

Antwortfrist::~Antwortfrist()
{
    const itimerval aus{};
    setitimer(ITIMER_REAL, &aus, nullptr);
    sigaction(SIGALRM, &vorher_->handlung, nullptr);
}

} // namespace lesoplan
