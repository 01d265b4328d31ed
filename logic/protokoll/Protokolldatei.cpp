// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokolldatei.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Protokollzeile.h"
#include "SichtbarerText.h"
#include "Systemfehler.h"

namespace lesoplan {

namespace {

// Read and written by the user and his group; the umask takes away more.
constexpr mode_t Rechte = 0664;
// Enough for every session a class could start in the same second.
constexpr int Versuche = 1000;

std::string ordnername(const std::filesystem::path& ordner)
{
    return "„" + sichtbar(ordner.string(), GezeigtePfadzeichen) + "“";
}

// Writes `daten` at the end and syncs it; on failure cuts the file back to
// `groesse` so that nothing torn stays behind.
bool schreibenUndSichern(int datei, std::string_view daten, long long& groesse)
{
    if (allesSchreiben(datei, daten) == 0 && fdatasync(datei) == 0) {
        groesse += static_cast<long long>(daten.size());
        return true;
    }
    // Cutting back may fail too when the server is gone; the file is then
    // checked before the next line.
    const int fehler = errno;
    if (::ftruncate(datei, static_cast<off_t>(groesse)) != 0) {
        errno = fehler;
    }
    return false;
}

// Makes each missing folder of `ordner`, readable by the user alone: the
// replacement folder holds pupils' records.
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

} // namespace

Protokolldatei::Protokolldatei(std::filesystem::path ordner, std::string stamm, std::filesystem::path ersatzordner)
    : ordner_(std::move(ordner)), stamm_(std::move(stamm)), ersatzordner_(std::move(ersatzordner))
{
    std::string fehler;
    aktiv_ = anlegen(ordner_, fehler);
    if (!aktiv_) {
        startmeldung_ = "Das Protokoll kann nicht in den Ordner " + ordnername(ordner_) + " geschrieben werden (" +
                        fehler + "). Das Spiel geht ohne Protokoll weiter";
    }
}

Protokolldatei::~Protokolldatei()
{
    (void)abschliessen();
}

bool Protokolldatei::anlegen(const std::filesystem::path& ordner, std::string& fehler)
{
    struct stat info {};
    if (::stat(ordner.c_str(), &info) != 0) {
        fehler = Systemfehler(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        fehler = "das ist kein Ordner";
        return false;
    }
    for (int nummer = 1; nummer <= Versuche; ++nummer) {
        const std::string name = stamm_ + (nummer == 1 ? "" : "_" + std::to_string(nummer)) + ".csv";
        const std::filesystem::path pfad = ordner / name;
        const int datei = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, Rechte);
        if (datei < 0 && errno == EEXIST) {
            continue;
        }
        if (datei < 0) {
            fehler = Systemfehler(errno);
            return false;
        }
        groesse_ = 0;
        std::string kopf(ProtokollBom);
        kopf += protokollkopf();
        if (!schreibenUndSichern(datei, kopf, groesse_)) {
            fehler = Systemfehler(errno);
            ::close(datei);
            ::unlink(pfad.c_str());
            return false;
        }
        datei_ = datei;
        pfad_ = pfad;
        geschrieben_ = 0;
        return true;
    }
    fehler = "zu viele Dateien mit demselben Namen";
    return false;
}

void Protokolldatei::schliessen()
{
    if (datei_ >= 0) {
        ::close(datei_);
    }
    datei_ = -1;
}

bool Protokolldatei::nachziehen()
{
    if (datei_ >= 0) {
        // Still the file in the folder? Written to a file that has been
        // removed with its folder, a line would be lost without an error.
        struct stat offene {};
        struct stat imOrdner {};
        if (::fstat(datei_, &offene) != 0 || ::stat(pfad_.c_str(), &imOrdner) != 0 ||
            offene.st_dev != imOrdner.st_dev || offene.st_ino != imOrdner.st_ino) {
            schliessen();
            pfad_.clear();
            geschrieben_ = 0;
        }
    }
    if (datei_ < 0) {
        std::string fehler;
        if (!anlegen(ordner_, fehler)) {
            return false;
        }
    }
    while (geschrieben_ < zeilen_.size()) {
        if (!schreibenUndSichern(datei_, zeilen_[geschrieben_], groesse_)) {
            return false;
        }
        ++geschrieben_;
    }
    return true;
}

void Protokolldatei::anhaengen(std::string zeile)
{
    if (!aktiv_) {
        return;
    }
    zeilen_.push_back(std::move(zeile));
    (void)nachziehen();
}

std::string Protokolldatei::abschliessen()
{
    if (!aktiv_) {
        return {};
    }
    aktiv_ = false;
    if (nachziehen()) {
        schliessen();
        return {};
    }
    // What is in the open file stays there; the rest goes to the replacement.
    const std::size_t erste = datei_ >= 0 ? geschrieben_ : 0;
    schliessen();
    const std::string verloren =
        "Das Protokoll konnte nicht in den Ordner " + ordnername(ordner_) + " geschrieben werden";
    if (!ordnerAnlegen(ersatzordner_)) {
        return verloren + ", und auch nicht in den Ordner " + ordnername(ersatzordner_) +
               ". Die Antworten dieser Runde sind nicht gespeichert";
    }
    ordner_ = ersatzordner_;
    std::string fehler;
    if (!anlegen(ordner_, fehler)) {
        return verloren + ", und auch nicht in den Ordner " + ordnername(ersatzordner_) + " (" + fehler +
               "). Die Antworten dieser Runde sind nicht gespeichert";
    }
    geschrieben_ = erste;
    // Only the lines not written before; the replacement file starts with
    // its own header.
    const bool fertig = nachziehen();
    const std::filesystem::path ersatz = pfad_;
    schliessen();
    if (!fertig) {
        return verloren + ", und auch nicht ganz nach " + ordnername(ersatz);
    }
    return verloren + ". Was fehlte, steht jetzt in " + ordnername(ersatz);
}

} // namespace lesoplan
