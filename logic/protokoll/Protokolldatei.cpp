// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokolldatei.h"

#include <cerrno>

#include "Pfadtext.h"
#include "Protokollzeile.h"
#include "SichtbarerText.h"
#include "Systemfehler.h"

namespace lesoplan {

namespace {

// Enough for every session a class could start in the same second.
constexpr int Versuche = 1000;

std::string ordnername(const std::filesystem::path& ordner)
{
    return "„" + sichtbar(ordner.string(), GezeigtePfadzeichen) + "“";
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
    Dateiinfo info;
    if (const int grund = dateiAnsehen(ordner, info); grund != 0) {
        fehler = Systemfehler(grund);
        return false;
    }
    if (info.art != Dateiart::Ordner) {
        fehler = "das ist kein Ordner";
        return false;
    }
    for (int nummer = 1; nummer <= Versuche; ++nummer) {
        const std::string name = stamm_ + (nummer == 1 ? "" : "_" + std::to_string(nummer)) + ".csv";
        const std::filesystem::path pfad = ordner / pfadAusUtf8(name);
        const int grund = datei_.anlegen(pfad);
        if (grund == EEXIST) {
            continue;
        }
        if (grund != 0) {
            fehler = Systemfehler(grund);
            return false;
        }
        std::string kopf(ProtokollBom);
        kopf += protokollkopf();
        if (const int schreibfehler = datei_.anhaengen(kopf); schreibfehler != 0) {
            fehler = Systemfehler(schreibfehler);
            datei_.schliessen();
            dateiEntfernen(pfad);
            return false;
        }
        pfad_ = pfad;
        geschrieben_ = 0;
        return true;
    }
    fehler = "zu viele Dateien mit demselben Namen";
    return false;
}

void Protokolldatei::schliessen()
{
    datei_.schliessen();
}

bool Protokolldatei::nachziehen()
{
    if (datei_.offen()) {
        // Still the file in the folder? Written to a file that has been
        // removed with its folder, a line would be lost without an error.
        if (!datei_.heisstNoch(pfad_)) {
            schliessen();
            pfad_.clear();
            geschrieben_ = 0;
        }
    }
    if (!datei_.offen()) {
        std::string fehler;
        if (!anlegen(ordner_, fehler)) {
            return false;
        }
    }
    while (geschrieben_ < zeilen_.size()) {
        if (datei_.anhaengen(zeilen_[geschrieben_]) != 0) {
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
    const std::size_t erste = datei_.offen() ? geschrieben_ : 0;
    schliessen();
    const std::string verloren =
        "Das Protokoll konnte nicht in den Ordner " + ordnername(ordner_) + " geschrieben werden";
    // Readable by the user alone: the replacement folder holds pupils' records.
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
