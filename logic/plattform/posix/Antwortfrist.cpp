// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Antwortfrist.h"

#include <csignal>
#include <utility>

#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

namespace lesoplan {

struct Antwortfrist::Vorher {
    struct sigaction handlung {};
    sigset_t maske{};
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
    // A signal mask is inherited from whoever started the program: one that
    // blocks SIGALRM (a shell's, a test runner's, a service manager's)
    // would leave the deadline pending for ever. The threads made from here
    // on take the open mask with them.
    sigset_t wecksignal{};
    sigemptyset(&wecksignal);
    sigaddset(&wecksignal, SIGALRM);
    pthread_sigmask(SIG_UNBLOCK, &wecksignal, &vorher_->maske);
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
    pthread_sigmask(SIG_SETMASK, &vorher_->maske, nullptr);
}

} // namespace lesoplan
