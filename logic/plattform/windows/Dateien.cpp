// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dateien.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>

#include <fcntl.h>
#include <io.h>

#include "Dateigriff.h"
#include "Standardkanaele.h"
#include "Windowshilfen.h"

// After windows.h, which it needs.
#include <sddl.h>

// The open files are the C library's file numbers, as the headers have
// them: each wraps a handle of Windows (_open_osfhandle), and the calls
// here go to that handle directly.

namespace lesoplan {

using windows::Griff;
using windows::letzterFehler;

namespace {

// Everyone else may read, write, rename and remove a file while it is open
// here, as on POSIX.
constexpr DWORD AlleTeilen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE griffVon(int datei)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<HANDLE>(::_get_osfhandle(datei));
}

// The handle as a file number of the C library, which takes it over; -1
// and the handle closed when there is no number left.
int alsDateinummer(Griff griff, int art)
{
    const int datei = ::_open_osfhandle(reinterpret_cast<intptr_t>(griff.get()), art | _O_BINARY | _O_NOINHERIT);
    if (datei >= 0) {
        griff.loslassen();
    }
    return datei;
}

} // namespace

int windows::artBestimmen(HANDLE griff, Dateiinfo& info) noexcept
{
    info = {};
    switch (::GetFileType(griff)) {
    case FILE_TYPE_CHAR:
        info.art = Dateiart::Geraet;
        return 0;
    case FILE_TYPE_PIPE:
        info.art = Dateiart::Pipe;
        return 0;
    case FILE_TYPE_DISK:
        break;
    default:
        if (::GetLastError() != NO_ERROR) {
            return letzterFehler();
        }
        info.art = Dateiart::Sonstige;
        return 0;
    }
    FILE_ATTRIBUTE_TAG_INFO merkmale{};
    if (::GetFileInformationByHandleEx(griff, FileAttributeTagInfo, &merkmale, sizeof merkmale) == 0) {
        return letzterFehler();
    }
    if ((merkmale.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (merkmale.ReparseTag == IO_REPARSE_TAG_SYMLINK || merkmale.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT)) {
        info.art = Dateiart::Verknuepfung;
        return 0;
    }
    if ((merkmale.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        info.art = Dateiart::Ordner;
        return 0;
    }
    LARGE_INTEGER groesse{};
    if (::GetFileSizeEx(griff, &groesse) == 0) {
        return letzterFehler();
    }
    info.art = Dateiart::Gewoehnlich;
    info.groesse = static_cast<std::uintmax_t>(groesse.QuadPart);
    return 0;
}

HANDLE windows::ansehenOeffnen(const std::filesystem::path& pfad, bool verknuepfungFolgen) noexcept
{
    // No access to the content: a name can be looked at that another
    // program holds open without sharing it. Folders open only with backup
    // semantics.
    const DWORD schalter = FILE_FLAG_BACKUP_SEMANTICS | (verknuepfungFolgen ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    return ::CreateFileW(pfad.c_str(), FILE_READ_ATTRIBUTES, AlleTeilen, nullptr, OPEN_EXISTING, schalter, nullptr);
}

// The 64-bit file index is unique on NTFS and FAT; ReFS's identities are
// 128 bits wide, of which this compares the lower half.
bool windows::dieselbeDatei(HANDLE eine, HANDLE andere) noexcept
{
    BY_HANDLE_FILE_INFORMATION erste{};
    BY_HANDLE_FILE_INFORMATION zweite{};
    return ::GetFileInformationByHandle(eine, &erste) != 0 && ::GetFileInformationByHandle(andere, &zweite) != 0 &&
           erste.dwVolumeSerialNumber == zweite.dwVolumeSerialNumber && erste.nFileIndexHigh == zweite.nFileIndexHigh &&
           erste.nFileIndexLow == zweite.nFileIndexLow;
}

int dateiAnsehen(const std::filesystem::path& pfad, Dateiinfo& info, bool verknuepfungFolgen)
{
    const Griff griff(windows::ansehenOeffnen(pfad, verknuepfungFolgen));
    if (!griff.gueltig()) {
        return letzterFehler();
    }
    return windows::artBestimmen(griff.get(), info);
}

Lesedatei::~Lesedatei()
{
    if (datei_ >= 0) {
        ::_close(datei_);
    }
}

int Lesedatei::oeffnen(const std::filesystem::path& pfad)
{
    // Opening a pipe of Windows never waits for its server, and a console
    // is never made the program's own; a folder opens as on POSIX, and
    // info() tells what it is.
    Griff griff(::CreateFileW(pfad.c_str(), GENERIC_READ, AlleTeilen, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!griff.gueltig()) {
        return letzterFehler();
    }
    datei_ = alsDateinummer(std::move(griff), _O_RDONLY);
    return datei_ < 0 ? EMFILE : 0;
}

int Lesedatei::info(Dateiinfo& info) const
{
    const HANDLE griff = griffVon(datei_);
    if (griff == INVALID_HANDLE_VALUE) {
        return EBADF;
    }
    return windows::artBestimmen(griff, info);
}

std::size_t Lesedatei::lesen(char* ziel, std::size_t groesse, int& fehler) const
{
    fehler = 0;
    const HANDLE griff = griffVon(datei_);
    if (griff == INVALID_HANDLE_VALUE) {
        fehler = EBADF;
        return 0;
    }
    DWORD gelesen = 0;
    const auto hoechstens = static_cast<DWORD>(std::min<std::size_t>(groesse, std::numeric_limits<DWORD>::max()));
    if (::ReadFile(griff, ziel, hoechstens, &gelesen, nullptr) != 0) {
        return gelesen;
    }
    const DWORD code = ::GetLastError();
    // The end of a pipe whose writer is gone.
    if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) {
        return 0;
    }
    Dateiinfo art;
    if ((code == ERROR_INVALID_FUNCTION || code == ERROR_ACCESS_DENIED) && windows::artBestimmen(griff, art) == 0 &&
        art.art == Dateiart::Ordner) {
        fehler = EISDIR;
    } else {
        fehler = windows::errnoVon(code);
    }
    return 0;
}

Anhangdatei::~Anhangdatei()
{
    schliessen();
}

int Anhangdatei::anlegen(const std::filesystem::path& pfad)
{
    schliessen();
    // CREATE_NEW fails on anything of that name, a symbolic link or a
    // junction included, whether or not it leads anywhere; the new file
    // gets the permissions its folder hands on. Windows has no umask: what
    // the user's group may do is the folder's to say.
    Griff griff(::CreateFileW(pfad.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, AlleTeilen, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    groesse_ = 0;
    if (!griff.gueltig()) {
        return letzterFehler();
    }
    datei_ = alsDateinummer(std::move(griff), _O_WRONLY | _O_APPEND);
    if (datei_ < 0) {
        dateiEntfernen(pfad);
        return EMFILE;
    }
    return 0;
}

int Anhangdatei::anhaengen(std::string_view daten)
{
    const HANDLE griff = griffVon(datei_);
    if (griff == INVALID_HANDLE_VALUE) {
        return EBADF;
    }
    int fehler = 0;
    std::string_view rest = daten;
    while (fehler == 0 && !rest.empty()) {
        // Both offsets all ones: at the end of the file as it is then, as
        // O_APPEND does, also when another program appended meanwhile.
        OVERLAPPED ans_ende{};
        ans_ende.Offset = 0xFFFFFFFF;
        ans_ende.OffsetHigh = 0xFFFFFFFF;
        const auto stueck = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1U << 30U));
        DWORD geschrieben = 0;
        if (::WriteFile(griff, rest.data(), stueck, &geschrieben, &ans_ende) == 0) {
            fehler = letzterFehler();
        } else if (geschrieben == 0) {
            fehler = EIO;
        } else {
            rest.remove_prefix(geschrieben);
        }
    }
    // Through the caches of Windows and of the disk; on a share of a
    // server, to the server's disk.
    if (fehler == 0 && ::FlushFileBuffers(griff) == 0) {
        fehler = letzterFehler();
    }
    if (fehler == 0) {
        groesse_ += daten.size();
        return 0;
    }
    // Cutting back may fail too when the server is gone; heisstNoch tells
    // before the next line.
    FILE_END_OF_FILE_INFO ende{};
    ende.EndOfFile.QuadPart = static_cast<LONGLONG>(groesse_);
    ::SetFileInformationByHandle(griff, FileEndOfFileInfo, &ende, sizeof ende);
    return fehler;
}

bool Anhangdatei::heisstNoch(const std::filesystem::path& pfad) const
{
    const HANDLE offene = griffVon(datei_);
    if (offene == INVALID_HANDLE_VALUE) {
        return false;
    }
    // A file removed while open here is only marked for removal, and its
    // name can no longer be opened: that is no longer the file either.
    const Griff imOrdner(windows::ansehenOeffnen(pfad, true));
    return imOrdner.gueltig() && windows::dieselbeDatei(offene, imOrdner.get());
}

void Anhangdatei::schliessen()
{
    if (datei_ >= 0) {
        ::_close(datei_);
    }
    datei_ = -1;
}

namespace {

// Full access for the user, the system and the administrators alone, and
// for nothing the folder would otherwise hand on: what 0700 is on POSIX.
// Windows' administrators may take any file anyway, as root may read it.
class NurFuerDenBenutzer {
public:
    NurFuerDenBenutzer()
    {
        const windows::Benutzer benutzer;
        wchar_t* kennung = nullptr;
        if (benutzer.kennung() == nullptr || ::ConvertSidToStringSidW(benutzer.kennung(), &kennung) == 0) {
            return;
        }
        const std::wstring beschreibung =
            L"D:P(A;OICI;FA;;;" + std::wstring(kennung) + L")(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)";
        ::LocalFree(kennung);
        PSECURITY_DESCRIPTOR schutz = nullptr;
        if (::ConvertStringSecurityDescriptorToSecurityDescriptorW(beschreibung.c_str(), SDDL_REVISION_1, &schutz,
                                                                   nullptr) != 0) {
            attribute_.nLength = sizeof attribute_;
            attribute_.lpSecurityDescriptor = schutz;
            attribute_.bInheritHandle = FALSE;
        }
    }
    ~NurFuerDenBenutzer()
    {
        if (attribute_.lpSecurityDescriptor != nullptr) {
            ::LocalFree(attribute_.lpSecurityDescriptor);
        }
    }
    NurFuerDenBenutzer(const NurFuerDenBenutzer&) = delete;
    NurFuerDenBenutzer& operator=(const NurFuerDenBenutzer&) = delete;

    // Nothing when the user's own could not be made: then the folder gets
    // what its parent hands on.
    [[nodiscard]] SECURITY_ATTRIBUTES* get()
    {
        return attribute_.lpSecurityDescriptor != nullptr ? &attribute_ : nullptr;
    }

private:
    SECURITY_ATTRIBUTES attribute_{};
};

bool istOrdner(const std::filesystem::path& pfad)
{
    const DWORD merkmale = ::GetFileAttributesW(pfad.c_str());
    return merkmale != INVALID_FILE_ATTRIBUTES && (merkmale & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

bool ordnerAnlegen(const std::filesystem::path& ordner)
{
    NurFuerDenBenutzer schutz;
    std::filesystem::path teil;
    for (const auto& stueck : ordner) {
        teil /= stueck;
        // A drive, the root of a share or a folder that is there already:
        // Windows would refuse to make them, each with its own reason.
        if (!teil.has_relative_path() || istOrdner(teil)) {
            continue;
        }
        if (::CreateDirectoryW(teil.c_str(), schutz.get()) == 0 && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            return false;
        }
    }
    return istOrdner(ordner);
}

void dateiEntfernen(const std::filesystem::path& pfad)
{
    ::DeleteFileW(pfad.c_str());
}

} // namespace lesoplan
