// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dienstbuchse.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lesoplan {

bool buchseAntwortet(std::string_view pfad)
{
    sockaddr_un ziel{};
    ziel.sun_family = AF_UNIX;
    if (pfad.empty() || pfad.size() >= sizeof ziel.sun_path) {
        return false;
    }
    std::memcpy(ziel.sun_path, pfad.data(), pfad.size());
    const int buchse = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (buchse < 0) {
        return false;
    }
    // The socket interface takes every kind of address as a sockaddr.
    const bool verbunden = ::connect(buchse, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel) == 0 ||
                           errno == EINPROGRESS || errno == EAGAIN;
    ::close(buchse);
    return verbunden;
}

} // namespace lesoplan
