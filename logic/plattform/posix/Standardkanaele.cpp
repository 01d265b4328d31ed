// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Standardkanaele.h"

#include <cerrno>
#include <csignal>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace lesoplan {

static_assert(Standardeingabe == STDIN_FILENO && Standardausgabe == STDOUT_FILENO && Standardfehler == STDERR_FILENO);

void standardkanaeleBelegen() noexcept
{
    // The channels of POSIX are all binary.
    for (const int nummer : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(nummer, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is this one, the ones below being open.
        const int datei = ::open("/dev/null", (nummer == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        if (datei >= 0 && datei != nummer) {
            ::dup2(datei, nummer);
            ::close(datei);
        }
    }
}

void dateigrenzeAlsFehler() noexcept
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool istTerminal(int kanal) noexcept
{
    return ::isatty(kanal) != 0;
}

std::size_t kanalLesen(int kanal, char* ziel, std::size_t groesse, int& fehler) noexcept
{
    fehler = 0;
    while (true) {
        const ssize_t gelesen = ::read(kanal, ziel, groesse);
        if (gelesen >= 0) {
            return static_cast<std::size_t>(gelesen);
        }
        if (errno != EINTR) {
            fehler = errno;
            return 0;
        }
    }
}

int allesSchreiben(int datei, std::string_view daten) noexcept
{
    while (!daten.empty()) {
        const ssize_t geschrieben = ::write(datei, daten.data(), daten.size());
        if (geschrieben < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        daten.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    return 0;
}

} // namespace lesoplan
