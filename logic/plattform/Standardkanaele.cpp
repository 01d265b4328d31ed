// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Standardkanaele.h"

#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <unistd.h>

namespace lesoplan {

void standardkanaeleBelegen() noexcept
{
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

} // namespace lesoplan
