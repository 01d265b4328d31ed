// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokolldatei.h"

#include <cerrno>
#include <memory>

#include "Pfadtext.h"
#include "Protokollzeile.h"
#include "SichtbarerText.h"
#include "Standardkanaele.h"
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
    // A line past the file size limit would end the game and lose the record.
    dateigrenzeAlsFehler();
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
    if (!anlegenIn(datei_, ordner, pfad_, fehler)) {
        return false;
    }
    geschrieben_ = 0;
    return true;
}

bool Protokolldatei::anlegenIn(Anhangdatei& datei, const std::filesystem::path& ordner, std::filesystem::path& pfad,
                               std::string& fehler)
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
        const std::filesystem::path neu = ordner / pfadAusUtf8(name);
        const int grund = datei.anlegen(neu);
        if (grund == EEXIST) {
            continue;
        }
        if (grund != 0) {
            fehler = Systemfehler(grund);
            return false;
        }
        std::string kopf(ProtokollBom);
        kopf += protokollkopf();
        if (const int schreibfehler = datei.anhaengen(kopf); schreibfehler != 0) {
            fehler = Systemfehler(schreibfehler);
            datei.schliessen();
            dateiEntfernen(neu);
            return false;
        }
        pfad = neu;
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
        if (!anlegen(ordner_, grund_)) {
            return false;
        }
    }
    while (geschrieben_ < zeilen_.size()) {
        if (const int fehler = datei_.anhaengen(zeilen_[geschrieben_]); fehler != 0) {
            grund_ = Systemfehler(fehler);
            return false;
        }
        ++geschrieben_;
    }
    return true;
}

bool Protokolldatei::ersatzNachziehen()
{
    // What is in the open file stays there; without one, all of it.
    const std::size_t ab = datei_.offen() ? geschrieben_ : 0;
    if (!ersatz_ || ersatzAb_ != ab) {
        // A new file for just the lines missing now; the old one goes once
        // the new one has them, so that no line is ever in neither.
        auto neu = std::make_unique<Anhangdatei>();
        std::filesystem::path pfad;
        ersatzgrund_.clear();
        // Readable by the user alone: the replacement folder holds pupils' records.
        if (!ordnerAnlegen(ersatzordner_) || !anlegenIn(*neu, ersatzordner_, pfad, ersatzgrund_)) {
            return false;
        }
        for (std::size_t i = ab; i < zeilen_.size(); ++i) {
            if (const int fehler = neu->anhaengen(zeilen_[i]); fehler != 0) {
                ersatzgrund_ = Systemfehler(fehler);
                neu->schliessen();
                dateiEntfernen(pfad);
                return false;
            }
        }
        if (ersatz_) {
            ersatz_->schliessen();
            dateiEntfernen(ersatzpfad_);
        }
        ersatz_ = std::move(neu);
        ersatzpfad_ = pfad;
        ersatzAb_ = ab;
        ersatzBis_ = zeilen_.size();
    }
    while (ersatzBis_ < zeilen_.size()) {
        if (ersatz_->anhaengen(zeilen_[ersatzBis_]) != 0) {
            return false;
        }
        ++ersatzBis_;
    }
    return true;
}

void Protokolldatei::ersatzEntfernen()
{
    if (!ersatz_) {
        return;
    }
    ersatz_.reset();
    dateiEntfernen(ersatzpfad_);
    ersatzpfad_.clear();
    meldung_ = "Das Protokoll steht wieder ganz im Ordner " + ordnername(ordner_);
}

void Protokolldatei::anhaengen(std::string zeile)
{
    if (!aktiv_) {
        return;
    }
    zeilen_.push_back(std::move(zeile));
    if (nachziehen()) {
        ersatzEntfernen();
        return;
    }
    const std::string ausfall =
        "Das Protokoll kann gerade nicht in den Ordner " + ordnername(ordner_) + " geschrieben werden (" + grund_ + ")";
    if (ersatzNachziehen()) {
        meldung_ = ausfall + ". Die Antworten stehen bis dahin in " + ordnername(ersatzpfad_);
    } else {
        meldung_ = ausfall + ", und auch nicht in den Ordner " + ordnername(ersatzordner_) +
                   ". Die Antworten sind nur im Speicher, bis das Fenster geschlossen wird";
    }
}

std::string Protokolldatei::neueMeldung()
{
    if (meldung_ == gemeldet_) {
        return {};
    }
    gemeldet_ = meldung_;
    return meldung_;
}

std::string Protokolldatei::abschliessen()
{
    if (!aktiv_) {
        return {};
    }
    aktiv_ = false;
    if (nachziehen()) {
        ersatzEntfernen();
        schliessen();
        return {};
    }
    const std::string verloren =
        "Das Protokoll konnte nicht in den Ordner " + ordnername(ordner_) + " geschrieben werden";
    // What is in the open file stays there; the rest is in the replacement.
    const bool fertig = ersatzNachziehen();
    schliessen();
    if (!ersatz_) {
        return verloren + ", und auch nicht in den Ordner " + ordnername(ersatzordner_) +
               (ersatzgrund_.empty() ? "" : " (" + ersatzgrund_ + ")") +
               ". Die Antworten dieser Runde sind nicht gespeichert";
    }
    const std::filesystem::path ersatz = ersatzpfad_;
    ersatz_.reset();
    if (!fertig) {
        return verloren + ", und auch nicht ganz nach " + ordnername(ersatz);
    }
    return verloren + ". Was fehlte, steht jetzt in " + ordnername(ersatz);
}

} // namespace lesoplan
