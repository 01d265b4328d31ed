// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spiel.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "Cp1252.h"
#include "Meldungen.h"
#include "Schreibbewertung.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Ziffern.h"
#include "ZufallsZahl.h"
#include "ZufallsZahlStellen.h"

namespace lesoplan {

namespace {
constexpr std::string_view WaereRichtig = "  wäre richtig";
// In the writing exercise the right words go to the task box, which has the room.
constexpr std::string_view LoesungOben = "Die Lösung steht oben.";
// Blanks a pupil may add between the words without the field cutting him off.
constexpr std::size_t Luft = 20;

// What the task box says in the listening exercise while the number is only heard.
const std::vector<std::string>& Hoerhinweis()
{
    static const std::vector<std::string> zeilen = {
        "Hör gut zu! Die Zahl wird Dir vorgesprochen.",
        "Mit F5 hörst Du sie noch einmal.",
    };
    return zeilen;
}
} // namespace

Spiel::Spiel(Nachrichtenverteiler nachrichtenVerteilen)
    : nachrichtenVerteilen_(std::move(nachrichtenVerteilen)),
      zufall_([this](int grenze) { return zufallsgenerator_(grenze); })
{
}

void Spiel::aufgabeZiehen()
{
    // Nested calls may run while the task is drawn; everything after the
    // drawing is this call's own.
    const KurzText ziffern = einstellungen_.stellen ? ZufallsZahlMitStellen(zufall_, *einstellungen_.stellen,
                                                                            nachrichtenVerteilen_, worteGebildet_)
                                                    : ZufallsZahl(zufall_, nachrichtenVerteilen_, worteGebildet_);
    zahl_ = Gliedern(ziffern, ' ');
    worte_.clear();
    if (einstellungen_.schreibweise == Wortschreibung::Duden) {
        worte_.push_back(cp1252::nachUtf8(ZahlInWorteDuden(zahl_)));
        // Words are formed, so that a drawing this one interrupted ends.
        worteGebildet_ = true;
    } else {
        GesammelteZeilen zeilen;
        ZahlInWorte(zahl_, zeilen, worteGebildet_);
        std::transform(zeilen.zeilen().begin(), zeilen.zeilen().end(), std::back_inserter(worte_),
                       [](const KurzText& zeile) { return zeile.alsUtf8(); });
    }
    worteAufgedeckt_ = false;
    hinweis_.clear();
    schreibzeilenBilden();
    phase_ = Phase::Frage;
    bild_ = Bild::Frage;
}

void Spiel::schreibzeilenBilden()
{
    schreibzeilen_.clear();
    if (einstellungen_.uebung != Uebung::Schreiben || zahl_.leer()) {
        return;
    }
    schreibzeilen_.push_back(zahl_.alsUtf8());
    if (!hinweis_.empty() || worteAufgedeckt_) {
        schreibzeilen_.emplace_back();
    }
    if (!hinweis_.empty()) {
        schreibzeilen_.push_back(hinweis_);
    }
    if (worteAufgedeckt_) {
        schreibzeilen_.push_back(std::accumulate(worte_.begin(), worte_.end(), std::string()) +
                                 std::string(WaereRichtig));
    }
}

std::size_t Spiel::antwortgrenze() const
{
    const Stellenbereich stellen = einstellungen_.stellen.value_or(Stellenbereich{2, 12});
    std::size_t laengste = 0;
    for (int anzahl = stellen.von; anzahl <= stellen.bis; ++anzahl) {
        // Every group of three is longest as 777, «siebenhundertsiebenundsiebzig».
        const KurzText siebenen(std::string(static_cast<std::size_t>(anzahl), '7'));
        GesammelteZeilen zeilen;
        bool gebildet = false;
        ZahlInWorte(siebenen, zeilen, gebildet);
        const std::size_t spiel =
            std::accumulate(zeilen.zeilen().begin(), zeilen.zeilen().end(), std::size_t{0},
                            [](std::size_t summe, const KurzText& zeile) { return summe + zeile.laenge(); });
        laengste = std::max({laengste, spiel, ZahlInWorteDuden(siebenen).size()});
    }
    return laengste + Luft;
}

void Spiel::starten()
{
    aufgabeZiehen();
    // The labels keep what they show until the first answer.
    anzahlRichtig_ = 0;
    anzahlFalsch_ = 0;
}

void Spiel::neueAufgabe()
{
    aufgabeZiehen();
    ergebnisText_.clear();
    okMoeglich_ = false;
    naechsteMoeglich_ = false;
    loesungMoeglich_ = false;
    loesungSichtbar_ = false;
}

Urteil Spiel::antworten(std::string_view antwort)
{
    Urteil urteil;
    if (einstellungen_.uebung == Uebung::Schreiben) {
        urteil = ZahlwortBewerten(antwort, zahl_, einstellungen_.schreibweise);
        hinweis_ = Urteilstext(urteil);
        schreibzeilenBilden();
    } else {
        urteil = ZiffernBeurteilen(NurZiffern(zahl_).ansicht(), NurZiffern(KurzText::ausUtf8(antwort)).ansicht());
    }
    if (urteil.richtig) {
        ++anzahlRichtig_;
        phase_ = Phase::Richtig;
        bild_ = Bild::Lachen;
        loesungSichtbar_ = false;
        // Evaluated once; a change of the answer allows the next.
        okMoeglich_ = false;
    } else {
        ++anzahlFalsch_;
        phase_ = Phase::Falsch;
        bild_ = Bild::Trauer;
        loesungSichtbar_ = true;
        loesungMoeglich_ = true;
        // Each further Ok counts once more, edited or not.
        okMoeglich_ = true;
    }
    ergebnisText_.clear();
    naechsteMoeglich_ = true;
    richtigText_ = "richtig : " + std::to_string(anzahlRichtig_);
    falschText_ = "falsch : " + std::to_string(anzahlFalsch_);
    return urteil;
}

const std::vector<std::string>& Spiel::aufgabenZeilen() const
{
    if (einstellungen_.uebung == Uebung::Hoeren && !worteAufgedeckt_ && !zahl_.leer()) {
        return Hoerhinweis();
    }
    if (einstellungen_.uebung == Uebung::Schreiben && !zahl_.leer()) {
        return schreibzeilen_;
    }
    return worte_;
}

std::string Spiel::vorleseText() const
{
    if (zahl_.leer()) {
        return {};
    }
    return cp1252::nachUtf8(ZahlInWorteDuden(zahl_));
}

void Spiel::loesungZeigen()
{
    phase_ = Phase::LoesungGezeigt;
    worteAufgedeckt_ = true;
    if (einstellungen_.uebung == Uebung::Schreiben) {
        schreibzeilenBilden();
        ergebnisText_ = LoesungOben;
        return;
    }
    ergebnisText_ = zahl_.alsUtf8();
    ergebnisText_ += WaereRichtig;
}

void Spiel::antwortGeaendert(std::string_view antwort)
{
    ergebnisText_.clear();
    // Any character counts, a single blank too.
    okMoeglich_ = !antwort.empty();
}

} // namespace lesoplan
