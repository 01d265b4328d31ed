// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dienstbuchse.h"

#include <cstring>

#include <winsock2.h>

#include <afunix.h>

namespace lesoplan {

// Windows 10 has local sockets (AF_UNIX) too, named by a path of the file
// system in UTF-8. The services asked for are Linux's; on Windows nothing
// listens there, and an older Windows without such sockets answers as
// though nothing did.
bool buchseAntwortet(std::string_view pfad)
{
    sockaddr_un ziel{};
    ziel.sun_family = AF_UNIX;
    if (pfad.empty() || pfad.size() >= sizeof ziel.sun_path) {
        return false;
    }
    std::memcpy(ziel.sun_path, pfad.data(), pfad.size());
    WSADATA daten{};
    if (::WSAStartup(MAKEWORD(2, 2), &daten) != 0) {
        return false;
    }
    bool verbunden = false;
    const SOCKET buchse = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (buchse != INVALID_SOCKET) {
        u_long ohneWarten = 1;
        ::ioctlsocket(buchse, FIONBIO, &ohneWarten);
        // The socket interface takes every kind of address as a sockaddr.
        verbunden = ::connect(buchse, reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel) == 0 ||
                    ::WSAGetLastError() == WSAEWOULDBLOCK;
        ::closesocket(buchse);
    }
    ::WSACleanup();
    return verbunden;
}

} // namespace lesoplan
