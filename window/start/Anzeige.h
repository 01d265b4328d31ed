// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Antwortfrist.h"

// Whether the game can open its window at all. Without a display Qt ends
// the program with an abort and an English hint about reinstalling, which
// tells a teacher nothing; these say in German what is missing, and the
// program ends with status 1.

// Before Qt starts: the message when the window systems Qt would try are
// named by no environment variable (DISPLAY for X11, WAYLAND_DISPLAY for
// Wayland), or nothing. Qt's choice comes from -platform, then
// QT_QPA_PLATFORM; a platform that needs no display (offscreen) passes.
[[nodiscard]] std::optional<std::string> fehlendeAnzeige(int argc, char** argv);

// Says in German that the system gives the game too little memory or too
// few processes (`ulimit -v`, `ulimit -u`), and ends it with status 1.
[[noreturn]] void ohneMittelBeenden();

// While it lives, holds Qt's messages back; if Qt cannot start a thread (a
// limit on memory, as `ulimit -v` sets, or on processes), the game would
// wait for events that never come: it says so in German and ends with
// status 1; if Qt gives up in that time (a
// display that is named but does not answer), prints the German message
// instead and ends the program with status 1. Once it ends, the held
// messages go to standard error. For the rest of the run a connection to
// the display that breaks (an X server that dies) is told in German too,
// and the program ends with status 1.
class Anzeigewache {
public:
    Anzeigewache();
    ~Anzeigewache();
    Anzeigewache(const Anzeigewache&) = delete;
    Anzeigewache& operator=(const Anzeigewache&) = delete;
};

// While it lives, the game must get on: if it is still alive after
// `frist`, the display has stopped answering (a stopped X server, a socket
// that takes the connection and says nothing), and the program says so in
// German and ends with status 1 instead of hanging. Made before Qt connects
// to the display and ended once the window's first events went through.
class Antwortwache {
public:
    explicit Antwortwache(std::chrono::milliseconds frist);
    ~Antwortwache();
    Antwortwache(const Antwortwache&) = delete;
    Antwortwache& operator=(const Antwortwache&) = delete;

private:
    lesoplan::Antwortfrist frist_;
};
