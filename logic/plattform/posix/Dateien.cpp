// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dateien.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Standardkanaele.h"

namespace lesoplan {

namespace {

Dateiart artVon(mode_t modus)
{
    switch (modus & S_IFMT) {
    case S_IFREG:
        return Dateiart::Gewoehnlich;
    case S_IFDIR:
        return Dateiart::Ordner;
    case S_IFIFO:
        return Dateiart::Pipe;
    case S_IFCHR:
    case S_IFBLK:
        return Dateiart::Geraet;
    case S_IFSOCK:
        return Dateiart::Socket;
    case S_IFLNK:
        return Dateiart::Verknuepfung;
    default:
        return Dateiart::Sonstige;
    }
}

Dateiinfo infoVon(const struct stat& info)
{
    return {artVon(info.st_mode), S_ISREG(info.st_mode) ? static_cast<std::uintmax_t>(info.st_size) : 0};
}

} // namespace

int dateiAnsehen(const std::filesystem::path& pfad, Dateiinfo& info, bool verknuepfungFolgen)
{
    struct stat gesehen {};
    if ((verknuepfungFolgen ? ::stat(pfad.c_str(), &gesehen) : ::lstat(pfad.c_str(), &gesehen)) != 0) {
        return errno;
    }
    info = infoVon(gesehen);
    return 0;
}

Lesedatei::~Lesedatei()
{
    if (datei_ >= 0) {
        ::close(datei_);
    }
}

int Lesedatei::oeffnen(const std::filesystem::path& pfad)
{
    datei_ = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    return datei_ < 0 ? errno : 0;
}

int Lesedatei::info(Dateiinfo& info) const
{
    struct stat gesehen {};
    if (::fstat(datei_, &gesehen) != 0) {
        return errno;
    }
    info = infoVon(gesehen);
    return 0;
}

std::size_t Lesedatei::lesen(char* ziel, std::size_t groesse, int& fehler) const
{
    fehler = 0;
    while (true) {
        const ssize_t teil = ::read(datei_, ziel, groesse);
        if (teil >= 0) {
            return static_cast<std::size_t>(teil);
        }
        if (errno != EINTR) {
            fehler = errno;
            return 0;
        }
    }
}

Anhangdatei::~Anhangdatei()
{
    schliessen();
}

int Anhangdatei::anlegen(const std::filesystem::path& pfad)
{
    schliessen();
    // Read and written by the user and his group; the umask takes away more.
    constexpr mode_t Rechte = 0664;
    datei_ = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, Rechte);
    groesse_ = 0;
    return datei_ < 0 ? errno : 0;
}

int Anhangdatei::anhaengen(std::string_view daten)
{
    int fehler = allesSchreiben(datei_, daten);
    if (fehler == 0 && ::fdatasync(datei_) != 0) {
        fehler = errno;
    }
    if (fehler == 0) {
        groesse_ += daten.size();
        return 0;
    }
    // Cutting back may fail too when the server is gone; heisstNoch tells
    // before the next line.
    [[maybe_unused]] const int gekuerzt = ::ftruncate(datei_, static_cast<off_t>(groesse_));
    return fehler;
}

bool Anhangdatei::heisstNoch(const std::filesystem::path& pfad) const
{
    struct stat offene {};
    struct stat imOrdner {};
    return ::fstat(datei_, &offene) == 0 && ::stat(pfad.c_str(), &imOrdner) == 0 && offene.st_dev == imOrdner.st_dev &&
           offene.st_ino == imOrdner.st_ino;
}

void Anhangdatei::schliessen()
{
    if (datei_ >= 0) {
        ::close(datei_);
    }
    datei_ = -1;
}

bool ordnerAnlegen(const std::filesystem::path& ordner)
{
    std::filesystem::path teil;
    for (const auto& stueck : ordner) {
        teil /= stueck;
        if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    struct stat info {};
    return ::stat(ordner.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void dateiEntfernen(const std::filesystem::path& pfad)
{
    ::unlink(pfad.c_str());
}

} // namespace lesoplan
