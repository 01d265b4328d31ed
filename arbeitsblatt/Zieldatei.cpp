// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zieldatei.h"

#include <array>
#include <cerrno>
#include <random>
#include <variant>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "Systemfehler.h"

namespace arbeitsblatt {

namespace {

using lesoplan::Systemfehler;

// The kernel follows at most 40 links in one name.
constexpr int MeisteVerknuepfungen = 40;

struct Ziel {
    enum class Art { Neu, Datei, Direkt };
    std::string pfad;
    Art art = Art::Neu;
    struct stat info {};
    // A link the kernel keeps under /proc for an open file, such as
    // /dev/stdout leads to; it can only be opened, not read as a name.
    bool offeneDatei = false;
};

std::string ordnerVon(const std::string& pfad)
{
    const std::size_t schraegstrich = pfad.rfind('/');
    if (schraegstrich == std::string::npos) {
        return ".";
    }
    return schraegstrich == 0 ? "/" : pfad.substr(0, schraegstrich);
}

bool imProcDateisystem(const std::string& pfad)
{
    struct statfs info {};
    return ::statfs(ordnerVon(pfad).c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// Follows the links of the name's last part, each of which must belong to
// the user or to root. The kernel refuses, in sticky shared folders, to
// follow a stranger's link when it opens a file; reading links ourselves to
// replace their target must not bypass that. The folders on the way are
// the kernel's to follow, with that same protection.
std::variant<Ziel, std::string> aufloesen(std::string pfad)
{
    for (int stufe = 0; stufe <= MeisteVerknuepfungen; ++stufe) {
        Ziel ziel{pfad};
        if (::lstat(pfad.c_str(), &ziel.info) != 0) {
            if (errno == ENOENT) {
                return ziel;
            }
            return Systemfehler(errno);
        }
        if (S_ISREG(ziel.info.st_mode)) {
            ziel.art = Ziel::Art::Datei;
            return ziel;
        }
        if (S_ISDIR(ziel.info.st_mode)) {
            return Systemfehler(EISDIR);
        }
        if (!S_ISLNK(ziel.info.st_mode)) {
            ziel.art = Ziel::Art::Direkt;
            return ziel;
        }
        if (ziel.info.st_uid != ::geteuid() && ziel.info.st_uid != 0) {
            return "«" + pfad + "» ist eine symbolische Verknüpfung eines anderen Benutzers";
        }
        if (imProcDateisystem(pfad)) {
            ziel.art = Ziel::Art::Direkt;
            ziel.offeneDatei = true;
            return ziel;
        }
        std::array<char, 4096> verweis{};
        const ssize_t laenge = ::readlink(pfad.c_str(), verweis.data(), verweis.size());
        if (laenge < 0) {
            return Systemfehler(errno);
        }
        if (static_cast<std::size_t>(laenge) == verweis.size()) {
            return Systemfehler(ENAMETOOLONG);
        }
        const std::string neu(verweis.data(), static_cast<std::size_t>(laenge));
        if (neu.starts_with('/')) {
            pfad = neu;
        } else {
            pfad = ordnerVon(pfad);
            pfad += '/';
            pfad += neu;
        }
    }
    return Systemfehler(ELOOP);
}

std::optional<std::string> direktSchreiben(const Ziel& ziel, std::string_view daten)
{
    // Without O_TRUNC: a device or a pipe has nothing to cut, and an open
    // file behind /proc was prepared by whoever opened it.
    const int datei = ::open(ziel.pfad.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (ziel.offeneDatei ? 0 : O_NOFOLLOW));
    if (datei < 0) {
        return Systemfehler(errno);
    }
    const int fehler = lesoplan::allesSchreiben(datei, daten);
    if (::close(datei) != 0 && fehler == 0) {
        return Systemfehler(errno);
    }
    if (fehler != 0) {
        return Systemfehler(fehler);
    }
    return std::nullopt;
}

// A new file beside the target that no one else can have prepared: the
// mode 0666 lets the user's umask decide, as for any new file.
int vorlaeufigAnlegen(const std::string& ordner, std::string& name)
{
    std::random_device quelle;
    std::uniform_int_distribution<unsigned long long> zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + "/.lesoplan-" + std::to_string(::getpid()) + "-" + std::to_string(zufall(quelle));
        const int datei = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (datei >= 0 || errno != EEXIST) {
            return datei;
        }
    }
    errno = EEXIST;
    return -1;
}

std::optional<std::string> ersetzen(const Ziel& ziel, std::string_view daten)
{
    std::string vorlaeufig;
    const int datei = vorlaeufigAnlegen(ordnerVon(ziel.pfad), vorlaeufig);
    if (datei < 0) {
        return Systemfehler(errno);
    }
    int fehler = 0;
    if (ziel.art == Ziel::Art::Datei) {
        // The file keeps its owner where we may give it, and its mode; the
        // owner first, since a change of owner clears the set-id bits.
        [[maybe_unused]] const int besitzerGesetzt = ::fchown(datei, ziel.info.st_uid, ziel.info.st_gid);
        if (::fchmod(datei, ziel.info.st_mode & 07777) != 0) {
            fehler = errno;
        }
    }
    if (fehler == 0) {
        fehler = lesoplan::allesSchreiben(datei, daten);
    }
    if (fehler == 0 && ::fsync(datei) != 0) {
        fehler = errno;
    }
    if (::close(datei) != 0 && fehler == 0) {
        fehler = errno;
    }
    if (fehler == 0 && ::rename(vorlaeufig.c_str(), ziel.pfad.c_str()) != 0) {
        fehler = errno;
    }
    if (fehler != 0) {
        ::unlink(vorlaeufig.c_str());
        return Systemfehler(fehler);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> inDateiSchreiben(const std::string& pfad, std::string_view daten)
{
    const auto aufgeloest = aufloesen(pfad);
    if (const auto* fehler = std::get_if<std::string>(&aufgeloest)) {
        return *fehler;
    }
    const Ziel& ziel = std::get<Ziel>(aufgeloest);
    return ziel.art == Ziel::Art::Direkt ? direktSchreiben(ziel, daten) : ersetzen(ziel, daten);
}

} // namespace arbeitsblatt
