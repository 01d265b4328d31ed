// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the Windows implementations of this folder share: text between
// UTF-8, in which the programs think, and UTF-16, in which Windows names
// everything; Windows' error codes as the errno values the headers promise;
// a handle that closes itself.

#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace lesoplan::windows {

// UTF-8 as UTF-16; a byte that is no UTF-8 becomes U+FFFD.
[[nodiscard]] std::wstring breit(std::string_view text);
// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
[[nodiscard]] std::string schmal(std::wstring_view text);

// The errno value of <cerrno> that says what Windows' `code` says, so that
// Systemfehler gives the same German reason as on Linux; EIO for a code
// without a counterpart.
[[nodiscard]] int errnoVon(DWORD code) noexcept;
// errnoVon(GetLastError()).
[[nodiscard]] int letzterFehler() noexcept;

// The user this program runs as.
class Benutzer {
public:
    Benutzer();
    // Their security identifier, or nothing when Windows cannot tell.
    [[nodiscard]] PSID kennung() const;

private:
    // A TOKEN_USER.
    std::vector<unsigned char> zeichen_;
};

class Griff {
public:
    Griff() = default;
    explicit Griff(HANDLE griff) : griff_(griff) {}
    ~Griff() { schliessen(); }
    Griff(const Griff&) = delete;
    Griff& operator=(const Griff&) = delete;
    Griff(Griff&& anderer) noexcept : griff_(anderer.loslassen()) {}
    Griff& operator=(Griff&& anderer) noexcept
    {
        if (this != &anderer) {
            schliessen();
            griff_ = anderer.loslassen();
        }
        return *this;
    }

    [[nodiscard]] bool gueltig() const { return griff_ != nullptr && griff_ != INVALID_HANDLE_VALUE; }
    [[nodiscard]] HANDLE get() const { return griff_; }
    HANDLE loslassen()
    {
        HANDLE griff = griff_;
        griff_ = INVALID_HANDLE_VALUE;
        return griff;
    }
    void schliessen()
    {
        if (gueltig()) {
            ::CloseHandle(griff_);
        }
        griff_ = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE griff_ = INVALID_HANDLE_VALUE;
};

} // namespace lesoplan::windows
