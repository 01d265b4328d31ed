// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace lesoplan {

// While it lives, the program must get on: if it still lives after `frist`,
// `meldung` goes to standard error as it stands and the program ends at once
// with status 1, whatever its threads are doing and without running any
// cleanup. Only one lives at a time.
class Antwortfrist {
public:
    Antwortfrist(std::chrono::milliseconds frist, std::string meldung);
    ~Antwortfrist();
    Antwortfrist(const Antwortfrist&) = delete;
    Antwortfrist& operator=(const Antwortfrist&) = delete;

private:
    // What the system did on that deadline before.
    struct Vorher;
    std::unique_ptr<Vorher> vorher_;
};

} // namespace lesoplan
