// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Windowshilfen.h"

#include <cerrno>
#include <climits>

#include "Systemfehler.h"

namespace lesoplan::windows {

namespace {
// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers leave out.
constexpr DWORD KontingentErschoepft = 1295;
// ERROR_ELEVATION_REQUIRED, likewise.
constexpr DWORD NurMitErhoehtenRechten = 740;
} // namespace

std::wstring breit(std::string_view text)
{
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int laenge = static_cast<int>(text.size());
    const int noetig = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, nullptr, 0);
    std::wstring ergebnis(static_cast<std::size_t>(noetig), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), laenge, ergebnis.data(), noetig);
    return ergebnis;
}

std::string schmal(std::wstring_view text)
{
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int laenge = static_cast<int>(text.size());
    const int noetig = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), laenge, nullptr, 0, nullptr, nullptr);
    std::string ergebnis(static_cast<std::size_t>(noetig), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), laenge, ergebnis.data(), noetig, nullptr, nullptr);
    return ergebnis;
}

int errnoVon(DWORD code) noexcept
{
    switch (code) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_MOD_NOT_FOUND:
        return ENOENT;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_CURRENT_DIRECTORY:
    case NurMitErhoehtenRechten:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_NOT_OWNER:
        return EPERM;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_INVALID_HANDLE:
    case ERROR_INVALID_TARGET_HANDLE:
    case ERROR_DIRECT_ACCESS_HANDLE:
        return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NOT_ENOUGH_QUOTA:
        return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return ENOSPC;
    case KontingentErschoepft:
        return Kontingentueberschritten;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return EPIPE;
    case ERROR_PIPE_BUSY:
    case ERROR_BUSY:
    case ERROR_DRIVE_LOCKED:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MARKED_INVALID:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
        return ENOEXEC;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return ENAMETOOLONG;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
    case ERROR_NEGATIVE_SEEK:
    case ERROR_INVALID_FUNCTION:
        return EINVAL;
    case ERROR_SEEK_ON_DEVICE:
        return ESPIPE;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_UNRECOGNIZED_VOLUME:
        return ENODEV;
    case ERROR_NOT_SUPPORTED:
        return ENOSYS;
    case ERROR_OPERATION_ABORTED:
        return EINTR;
    case ERROR_ARENA_TRASHED:
    case ERROR_INVALID_BLOCK:
        return ENOMEM;
    case ERROR_TOO_MANY_LINKS:
        return EMLINK;
    default:
        return EIO;
    }
}

Benutzer::Benutzer()
{
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token) == 0) {
        return;
    }
    const Griff zeichen(token);
    DWORD groesse = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &groesse);
    zeichen_.resize(groesse);
    if (groesse == 0 || ::GetTokenInformation(token, TokenUser, zeichen_.data(), groesse, &groesse) == 0) {
        zeichen_.clear();
    }
}

PSID Benutzer::kennung() const
{
    // The buffer holds what GetTokenInformation wrote: a TOKEN_USER.
    return zeichen_.empty() ? nullptr : reinterpret_cast<const TOKEN_USER*>(zeichen_.data())->User.Sid;
}

int letzterFehler() noexcept
{
    return errnoVon(::GetLastError());
}

} // namespace lesoplan::windows
