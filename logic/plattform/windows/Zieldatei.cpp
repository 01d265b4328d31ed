// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zieldatei.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include <aclapi.h>

#include "Dateigriff.h"
#include "Systemfehler.h"
#include "Windowshilfen.h"

// Symbolic links on Windows need a privilege that only administrators
// have, or the developer mode: a pupil cannot plant one in a shared folder
// as on POSIX. A link is followed all the same only when it belongs to the
// user, the administrators or the system, whose links the kernel follows
// on its own anyway. Junctions and links among the folders on the way are
// the kernel's to follow.

namespace lesoplan {

namespace {

namespace fs = std::filesystem;
using windows::Benutzer;
using windows::Griff;
using windows::letzterFehler;

constexpr DWORD AlleTeilen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct Ziel {
    enum class Art { Neu, Datei, Direkt };
    fs::path pfad;
    Art art = Art::Neu;
    // The file that was checked, to find it again.
    BY_HANDLE_FILE_INFORMATION info{};
};

// Whether the user, the administrators or the system own what `griff` is.
bool vertrauterBesitzer(HANDLE griff)
{
    PSID besitzer = nullptr;
    PSECURITY_DESCRIPTOR schutz = nullptr;
    if (::GetSecurityInfo(griff, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &besitzer, nullptr, nullptr, nullptr,
                          &schutz) != ERROR_SUCCESS) {
        return false;
    }
    const Benutzer benutzer;
    const bool vertraut = (benutzer.kennung() != nullptr && ::EqualSid(besitzer, benutzer.kennung()) != 0) ||
                          ::IsWellKnownSid(besitzer, WinBuiltinAdministratorsSid) != 0 ||
                          ::IsWellKnownSid(besitzer, WinLocalSystemSid) != 0;
    ::LocalFree(schutz);
    return vertraut;
}

bool istVerknuepfung(HANDLE griff)
{
    FILE_ATTRIBUTE_TAG_INFO merkmale{};
    return ::GetFileInformationByHandleEx(griff, FileAttributeTagInfo, &merkmale, sizeof merkmale) != 0 &&
           (merkmale.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (merkmale.ReparseTag == IO_REPARSE_TAG_SYMLINK || merkmale.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

// The full name of what `griff` is, as Windows has reached it.
std::optional<fs::path> endgueltigerName(HANDLE griff)
{
    std::wstring name(MAX_PATH, L'\0');
    DWORD laenge =
        ::GetFinalPathNameByHandleW(griff, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    if (laenge >= name.size()) {
        name.resize(laenge + 1);
        laenge = ::GetFinalPathNameByHandleW(griff, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    }
    if (laenge == 0 || laenge >= name.size()) {
        return std::nullopt;
    }
    name.resize(laenge);
    return fs::path(name);
}

std::string anzeigename(const fs::path& pfad)
{
    return windows::schmal(pfad.native());
}

std::variant<Ziel, std::string> aufloesen(const fs::path& pfad)
{
    Ziel ziel{pfad};
    Griff name(windows::ansehenOeffnen(pfad, false));
    if (!name.gueltig()) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND) {
            return ziel;
        }
        return Systemfehler(windows::errnoVon(code));
    }
    if (istVerknuepfung(name.get())) {
        if (!vertrauterBesitzer(name.get())) {
            return "«" + anzeigename(pfad) + "» ist eine symbolische Verknüpfung eines anderen Benutzers";
        }
        // What the link leads to, by the name Windows reached it by.
        const Griff folge(windows::ansehenOeffnen(pfad, true));
        if (!folge.gueltig()) {
            const DWORD code = ::GetLastError();
            // A link to nothing makes its target, as on POSIX.
            if (code == ERROR_FILE_NOT_FOUND) {
                return ziel;
            }
            return Systemfehler(windows::errnoVon(code));
        }
        const auto endgueltig = endgueltigerName(folge.get());
        if (!endgueltig) {
            return Systemfehler(letzterFehler());
        }
        ziel.pfad = *endgueltig;
        name = Griff(windows::ansehenOeffnen(ziel.pfad, false));
        if (!name.gueltig()) {
            return Systemfehler(letzterFehler());
        }
    }
    Dateiinfo info;
    if (const int fehler = windows::artBestimmen(name.get(), info); fehler != 0) {
        return Systemfehler(fehler);
    }
    switch (info.art) {
    case Dateiart::Gewoehnlich:
        ziel.art = Ziel::Art::Datei;
        if (::GetFileInformationByHandle(name.get(), &ziel.info) == 0) {
            return Systemfehler(letzterFehler());
        }
        return ziel;
    case Dateiart::Ordner:
        return Systemfehler(EISDIR);
    case Dateiart::Verknuepfung:
        return Systemfehler(ELOOP);
    default:
        ziel.art = Ziel::Art::Direkt;
        return ziel;
    }
}

int allesSchreiben(HANDLE griff, std::string_view daten)
{
    while (!daten.empty()) {
        DWORD geschrieben = 0;
        const auto stueck = static_cast<DWORD>(std::min<std::size_t>(daten.size(), 1U << 30U));
        if (::WriteFile(griff, daten.data(), stueck, &geschrieben, nullptr) == 0) {
            return letzterFehler();
        }
        daten.remove_prefix(geschrieben);
    }
    return 0;
}

// A device (NUL, a printer port) or a pipe, written to where it is.
std::optional<std::string> direktSchreiben(const Ziel& ziel, std::string_view daten)
{
    const Griff datei(::CreateFileW(ziel.pfad.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    if (!datei.gueltig()) {
        return Systemfehler(letzterFehler());
    }
    if (const int fehler = allesSchreiben(datei.get(), daten); fehler != 0) {
        return Systemfehler(fehler);
    }
    return std::nullopt;
}

// The temporary files of a process: this prefix, then decimal digits.
std::wstring vorlaeufigerPraefix(Prozessnummer prozess)
{
    return L".lesoplan-" + std::to_wstring(prozess) + L"-";
}

// The temporary file that exists now, for the handler of Ctrl+C, which
// runs in a thread of its own.
std::mutex vorlaeufigSperre;
std::wstring vorlaeufigerName;

void vorlaeufigMerken(const std::wstring& name)
{
    const std::lock_guard gesperrt(vorlaeufigSperre);
    vorlaeufigerName = name;
}

BOOL WINAPI abbrechen(DWORD ereignis)
{
    if (ereignis == CTRL_C_EVENT || ereignis == CTRL_BREAK_EVENT || ereignis == CTRL_CLOSE_EVENT) {
        const std::lock_guard gesperrt(vorlaeufigSperre);
        if (!vorlaeufigerName.empty()) {
            ::DeleteFileW(vorlaeufigerName.c_str());
        }
    }
    // The next handler, in the end Windows' own, ends the program.
    return FALSE;
}

// A new file beside the target that no one else can have prepared. Open
// for removal too, so that Ctrl+C can take it away while it is written.
Griff vorlaeufigAnlegen(const fs::path& ordner, fs::path& name, int& fehler)
{
    std::random_device quelle;
    std::uniform_int_distribution<unsigned long long> zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner / (vorlaeufigerPraefix(::GetCurrentProcessId()) + std::to_wstring(zufall(quelle)));
        Griff datei(::CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (datei.gueltig()) {
            vorlaeufigMerken(name.native());
            fehler = 0;
            return datei;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) {
            fehler = letzterFehler();
            return datei;
        }
    }
    fehler = EEXIST;
    return {};
}

// Why the user may not write the file `ziel` names, or nothing. Replacing
// it takes only the folder's permission, but a file the user could not
// write with `>` must not be replaced either.
std::optional<std::string> schreibverbot(const Ziel& ziel)
{
    if ((ziel.info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return "Die Datei ist schreibgeschützt";
    }
    const Griff datei(::CreateFileW(ziel.pfad.c_str(), FILE_WRITE_DATA, AlleTeilen, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!datei.gueltig() && ::GetLastError() != ERROR_SHARING_VIOLATION) {
        return Systemfehler(letzterFehler());
    }
    return std::nullopt;
}

bool gleich(const BY_HANDLE_FILE_INFORMATION& eine, const BY_HANDLE_FILE_INFORMATION& andere)
{
    return eine.dwVolumeSerialNumber == andere.dwVolumeSerialNumber && eine.nFileIndexHigh == andere.nFileIndexHigh &&
           eine.nFileIndexLow == andere.nFileIndexLow;
}

// For a file the user may write in a folder where no new file can be made:
// written where it is, as `>` does. A failed write leaves it cut short,
// which no temporary file can prevent here; the file must still be the one
// that was checked.
std::optional<std::string> anOrtSchreiben(const Ziel& ziel, std::string_view daten)
{
    const Griff datei(::CreateFileW(ziel.pfad.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!datei.gueltig()) {
        return Systemfehler(letzterFehler());
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileInformationByHandle(datei.get(), &info) == 0) {
        return Systemfehler(letzterFehler());
    }
    if (!gleich(info, ziel.info)) {
        return "«" + anzeigename(ziel.pfad) + "» wurde beim Schreiben gegen eine andere Datei getauscht";
    }
    int fehler = ::SetEndOfFile(datei.get()) != 0 ? 0 : letzterFehler();
    if (fehler == 0) {
        fehler = allesSchreiben(datei.get(), daten);
    }
    if (fehler == 0 && ::FlushFileBuffers(datei.get()) == 0) {
        fehler = letzterFehler();
    }
    if (fehler != 0) {
        return Systemfehler(fehler);
    }
    return std::nullopt;
}

// The complete file takes the target's name. ReplaceFileW gives it the
// replaced file's attributes and permissions, as a POSIX file keeps its
// mode; where it cannot (another program holds the old file open without
// letting it be renamed, a file system without it), a plain replacing
// move, through to the disk before it returns.
int einsetzen(const fs::path& vorlaeufig, const Ziel& ziel)
{
    if (ziel.art == Ziel::Art::Datei && ::ReplaceFileW(ziel.pfad.c_str(), vorlaeufig.c_str(), nullptr,
                                                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0) {
        return 0;
    }
    if (::MoveFileExW(vorlaeufig.c_str(), ziel.pfad.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return 0;
    }
    return letzterFehler();
}

std::optional<std::string> ersetzen(const Ziel& ziel, std::string_view daten)
{
    if (ziel.art == Ziel::Art::Datei) {
        if (auto verbot = schreibverbot(ziel)) {
            return verbot;
        }
    }
    fs::path vorlaeufig;
    int fehler = 0;
    Griff datei = vorlaeufigAnlegen(ziel.pfad.parent_path().empty() ? fs::path(L".") : ziel.pfad.parent_path(),
                                    vorlaeufig, fehler);
    if (!datei.gueltig()) {
        if (ziel.art == Ziel::Art::Datei && (fehler == EACCES || fehler == EPERM)) {
            return anOrtSchreiben(ziel, daten);
        }
        return Systemfehler(fehler);
    }
    fehler = allesSchreiben(datei.get(), daten);
    if (fehler == 0 && ::FlushFileBuffers(datei.get()) == 0) {
        fehler = letzterFehler();
    }
    datei.schliessen();
    if (fehler == 0) {
        fehler = einsetzen(vorlaeufig, ziel);
    }
    if (fehler != 0) {
        ::DeleteFileW(vorlaeufig.c_str());
    }
    vorlaeufigMerken({});
    if (fehler != 0) {
        return Systemfehler(fehler);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> inDateiSchreiben(const std::string& pfad, std::string_view daten)
{
    // The name is UTF-8, as every text of the programs.
    const auto aufgeloest = aufloesen(fs::path(windows::breit(pfad)));
    if (const auto* fehler = std::get_if<std::string>(&aufgeloest)) {
        return *fehler;
    }
    const Ziel& ziel = std::get<Ziel>(aufgeloest);
    return ziel.art == Ziel::Art::Direkt ? direktSchreiben(ziel, daten) : ersetzen(ziel, daten);
}

// Windows has no SIGTERM or SIGHUP that another program could send: a
// program is ended there without a word (TerminateProcess), which
// vorlaeufigeEntfernen cleans up after. Ctrl+C, Ctrl+Break and closing the
// console window come as events to a handler.
void beiAbbruchAufraeumen()
{
    ::SetConsoleCtrlHandler(abbrechen, TRUE);
}

void vorlaeufigeEntfernen(const std::string& pfad, Prozessnummer prozess)
{
    const auto aufgeloest = aufloesen(fs::path(windows::breit(pfad)));
    const Ziel* ziel = std::get_if<Ziel>(&aufgeloest);
    if (ziel == nullptr || ziel->art == Ziel::Art::Direkt) {
        return;
    }
    const fs::path ordner = ziel->pfad.parent_path().empty() ? fs::path(L".") : ziel->pfad.parent_path();
    const std::wstring praefix = vorlaeufigerPraefix(prozess);
    WIN32_FIND_DATAW eintrag{};
    const HANDLE suche = ::FindFirstFileW((ordner / (praefix + L"*")).c_str(), &eintrag);
    if (suche == INVALID_HANDLE_VALUE) {
        return;
    }
    const Benutzer benutzer;
    do {
        const std::wstring_view name = eintrag.cFileName;
        if (!name.starts_with(praefix) || name.size() == praefix.size() ||
            name.substr(praefix.size()).find_first_not_of(L"0123456789") != std::wstring_view::npos ||
            (eintrag.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
            continue;
        }
        // Only a file of the user's own: the name alone proves nothing.
        const fs::path datei = ordner / name;
        const Griff offen(windows::ansehenOeffnen(datei, false));
        PSID besitzer = nullptr;
        PSECURITY_DESCRIPTOR schutz = nullptr;
        if (offen.gueltig() && benutzer.kennung() != nullptr &&
            ::GetSecurityInfo(offen.get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &besitzer, nullptr, nullptr,
                              nullptr, &schutz) == ERROR_SUCCESS) {
            const bool eigene = ::EqualSid(besitzer, benutzer.kennung()) != 0;
            ::LocalFree(schutz);
            if (eigene) {
                ::DeleteFileW(datei.c_str());
            }
        }
    } while (::FindNextFileW(suche, &eintrag) != 0);
    ::FindClose(suche);
}

} // namespace lesoplan
