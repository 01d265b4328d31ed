// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zieldatei.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <memory>
#include <random>
#include <variant>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "Standardkanaele.h"
#include "Systemfehler.h"

namespace lesoplan {

namespace {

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
    const int fehler = allesSchreiben(datei, daten);
    if (::close(datei) != 0 && fehler == 0) {
        return Systemfehler(errno);
    }
    if (fehler != 0) {
        return Systemfehler(fehler);
    }
    return std::nullopt;
}

// The temporary files of a process: this prefix, then decimal digits.
std::string vorlaeufigerPraefix(Prozessnummer prozess)
{
    return ".lesoplan-" + std::to_string(prozess) + "-";
}

// The temporary file that exists now, for the signal handler, which may
// only call what is safe in one: it is set and cleared with the signals
// blocked, and a handler finds either no name or a whole one.
std::array<char, PATH_MAX> vorlaeufigerName{};
volatile std::sig_atomic_t vorlaeufigVorhanden = 0;
constexpr std::array<int, 3> Abbruchsignale{SIGINT, SIGTERM, SIGHUP};

class SignaleGesperrt {
public:
    SignaleGesperrt()
    {
        sigset_t sperren;
        ::sigemptyset(&sperren);
        for (const int signal : Abbruchsignale) {
            ::sigaddset(&sperren, signal);
        }
        ::sigprocmask(SIG_BLOCK, &sperren, &vorher_);
    }
    ~SignaleGesperrt() { ::sigprocmask(SIG_SETMASK, &vorher_, nullptr); }
    SignaleGesperrt(const SignaleGesperrt&) = delete;
    SignaleGesperrt& operator=(const SignaleGesperrt&) = delete;

private:
    sigset_t vorher_{};
};

void vorlaeufigVergessen()
{
    const SignaleGesperrt gesperrt;
    vorlaeufigVorhanden = 0;
}

extern "C" void abbrechen(int signal)
{
    if (vorlaeufigVorhanden != 0) {
        ::unlink(vorlaeufigerName.data());
    }
    // Blocked while this runs, the signal ends the program as it returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A new file beside the target that no one else can have prepared: the
// mode 0666 lets the user's umask decide, as for any new file.
int vorlaeufigAnlegen(const std::string& ordner, std::string& name)
{
    std::random_device quelle;
    std::uniform_int_distribution<unsigned long long> zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + "/" + vorlaeufigerPraefix(::getpid()) + std::to_string(zufall(quelle));
        if (name.size() >= vorlaeufigerName.size()) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const SignaleGesperrt gesperrt;
        const int datei = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (datei >= 0) {
            std::memcpy(vorlaeufigerName.data(), name.c_str(), name.size() + 1);
            vorlaeufigVorhanden = 1;
        }
        if (datei >= 0 || errno != EEXIST) {
            return datei;
        }
    }
    errno = EEXIST;
    return -1;
}

// Why the user may not write the file `ziel` names, or nothing. Replacing
// it takes only the folder's permission, but a file the user could not
// write with `>` must not be replaced either: not a file made read-only,
// nor root's file in the user's folder, which would become the user's.
std::optional<std::string> schreibverbot(const Ziel& ziel)
{
    // Root may write any file; but a file that no one may write was made
    // read-only on purpose (chmod a-w), and root gets the same answer as
    // everyone, which chmod u+w lifts. A shell's > would write it.
    const bool schreibgeschuetzt = (ziel.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (schreibgeschuetzt) {
        return "Die Datei ist schreibgeschützt";
    }
    if (::faccessat(AT_FDCWD, ziel.pfad.c_str(), W_OK, AT_EACCESS) != 0) {
        return Systemfehler(errno);
    }
    return std::nullopt;
}

// For a file the user may write in a folder where no new file can be made:
// written where it is, as `>` does. A failed write leaves it cut short,
// which no temporary file can prevent here; the file must still be the one
// that was checked, and keeps its mode and owner.
std::optional<std::string> anOrtSchreiben(const Ziel& ziel, std::string_view daten)
{
    const int datei = ::open(ziel.pfad.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (datei < 0) {
        return Systemfehler(errno);
    }
    struct stat info {};
    int fehler = 0;
    if (::fstat(datei, &info) != 0) {
        fehler = errno;
    } else if (info.st_dev != ziel.info.st_dev || info.st_ino != ziel.info.st_ino) {
        ::close(datei);
        return "«" + ziel.pfad + "» wurde beim Schreiben gegen eine andere Datei getauscht";
    }
    if (fehler == 0 && ::ftruncate(datei, 0) != 0) {
        fehler = errno;
    }
    if (fehler == 0) {
        fehler = allesSchreiben(datei, daten);
    }
    if (fehler == 0 && ::fsync(datei) != 0) {
        fehler = errno;
    }
    if (::close(datei) != 0 && fehler == 0) {
        fehler = errno;
    }
    if (fehler != 0) {
        return Systemfehler(fehler);
    }
    return std::nullopt;
}

std::optional<std::string> ersetzen(const Ziel& ziel, std::string_view daten)
{
    if (ziel.art == Ziel::Art::Datei) {
        if (auto verbot = schreibverbot(ziel)) {
            return verbot;
        }
    }
    std::string vorlaeufig;
    const int datei = vorlaeufigAnlegen(ordnerVon(ziel.pfad), vorlaeufig);
    if (datei < 0) {
        if (ziel.art == Ziel::Art::Datei && (errno == EACCES || errno == EPERM)) {
            return anOrtSchreiben(ziel, daten);
        }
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
        fehler = allesSchreiben(datei, daten);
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
    }
    vorlaeufigVergessen();
    if (fehler != 0) {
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

void beiAbbruchAufraeumen()
{
    dateigrenzeAlsFehler();
    for (const int signal : Abbruchsignale) {
        struct sigaction vorher {};
        if (::sigaction(signal, nullptr, &vorher) == 0 && vorher.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction neu {};
        neu.sa_handler = abbrechen;
        ::sigemptyset(&neu.sa_mask);
        ::sigaction(signal, &neu, nullptr);
    }
}

void vorlaeufigeEntfernen(const std::string& pfad, Prozessnummer prozess)
{
    const auto aufgeloest = aufloesen(pfad);
    const Ziel* ziel = std::get_if<Ziel>(&aufgeloest);
    if (ziel == nullptr || ziel->art == Ziel::Art::Direkt) {
        return;
    }
    const std::string ordner = ordnerVon(ziel->pfad);
    const std::unique_ptr<DIR, int (*)(DIR*)> liste(::opendir(ordner.c_str()), ::closedir);
    if (!liste) {
        return;
    }
    const std::string praefix = vorlaeufigerPraefix(prozess);
    while (const dirent* eintrag = ::readdir(liste.get())) {
        const std::string_view name = eintrag->d_name;
        if (!name.starts_with(praefix) || name.size() == praefix.size() ||
            name.substr(praefix.size()).find_first_not_of("0123456789") != std::string_view::npos) {
            continue;
        }
        // Only a file of the user's own: the name alone proves nothing.
        struct stat info {};
        if (::fstatat(::dirfd(liste.get()), eintrag->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlinkat(::dirfd(liste.get()), eintrag->d_name, 0);
        }
    }
}

} // namespace lesoplan
