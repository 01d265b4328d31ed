// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Antwortfrist.h"

#include <utility>

#include <windows.h>

namespace lesoplan {

namespace {

// Made before the timer runs: the callback only writes it out.
std::string keineAntwort;

void CALLBACK keineAntwortMelden(PTP_CALLBACK_INSTANCE /*instanz*/, PVOID /*kontext*/, PTP_TIMER /*wecker*/)
{
    DWORD geschrieben = 0;
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), keineAntwort.data(), static_cast<DWORD>(keineAntwort.size()),
                &geschrieben, nullptr);
    // At once, whatever the other threads hold: no handler of the C
    // library, no library's farewell, as _exit on POSIX.
    ::TerminateProcess(::GetCurrentProcess(), 1);
}

} // namespace

// Windows has no alarm signal of the process. A timer of Windows' own
// thread pool takes its place: the pool's threads are there anyway, and
// its callback ends the program from there, whatever the program's own
// threads are waiting for.
struct Antwortfrist::Vorher {
    PTP_TIMER wecker = nullptr;
};

Antwortfrist::Antwortfrist(std::chrono::milliseconds frist, std::string meldung) : vorher_(std::make_unique<Vorher>())
{
    keineAntwort = std::move(meldung);
    vorher_->wecker = ::CreateThreadpoolTimer(keineAntwortMelden, nullptr, nullptr);
    if (vorher_->wecker == nullptr) {
        return;
    }
    // Negative: from now, in steps of 100 ns.
    const auto schritte = -static_cast<LONGLONG>(frist.count()) * 10000;
    ULARGE_INTEGER faellig{};
    faellig.QuadPart = static_cast<ULONGLONG>(schritte);
    FILETIME zeitpunkt{faellig.LowPart, faellig.HighPart};
    ::SetThreadpoolTimer(vorher_->wecker, &zeitpunkt, 0, 0);
}

Antwortfrist::~Antwortfrist()
{
    if (vorher_->wecker != nullptr) {
        ::SetThreadpoolTimer(vorher_->wecker, nullptr, 0, 0);
        ::WaitForThreadpoolTimerCallbacks(vorher_->wecker, TRUE);
        ::CloseThreadpoolTimer(vorher_->wecker);
    }
}

} // namespace lesoplan
