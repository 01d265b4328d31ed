// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sitzung.h"

#include <utility>

#include "Ansagen.h"
#include "uebungen/Uebungen.h"

namespace lesoplan {

class Sitzung::Arbeit {
public:
    explicit Arbeit(bool& amWerk) : amWerk_(amWerk), frei_(!amWerk) { amWerk_ = true; }
    ~Arbeit()
    {
        if (frei_) {
            amWerk_ = false;
        }
    }
    Arbeit(const Arbeit&) = delete;
    Arbeit& operator=(const Arbeit&) = delete;
    Arbeit(Arbeit&&) = delete;
    Arbeit& operator=(Arbeit&&) = delete;

    // Whether no other event is being handled.
    [[nodiscard]] bool frei() const { return frei_; }

private:
    bool& amWerk_;
    bool frei_;
};

Sitzung::Sitzung(Messuhr messuhr, Wanduhr wanduhr) : messuhr_(std::move(messuhr)), wanduhr_(std::move(wanduhr)) {}

Einstellungen Sitzung::zusammengefuehrt(const Einstellungen& ausDerAblage, const Befehlsoptionen& optionen)
{
    Einstellungen einstellungen = ausDerAblage;
    optionen.anwenden(einstellungen);
    return einstellungen;
}

Wirkungen Sitzung::vorbereiten(const Einstellungen& ausDerAblage, const Befehlsoptionen& optionen)
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    const Einstellungen gewuenscht = zusammengefuehrt(ausDerAblage, optionen);
    Wirkungen wirkungen;
    if (uebungsform(gewuenscht.uebung).sprichtAufgaben()) {
        wirkungen.emplace_back(wirkung::StimmeVorbereiten{});
    }
    wirkungen.emplace_back(wirkung::InfofensterZeigen{gewuenscht.groesse});
    return wirkungen;
}

Wirkungen Sitzung::einstellen(const Einstellungen& ausDerAblage, const Befehlsoptionen& optionen)
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    einstellungen_ = zusammengefuehrt(ausDerAblage, optionen);
    spiel_.einstellen(einstellungen_);
    hoerenGewaehlt_ = spiel_.sprichtAufgaben();
    hoerknopfBestimmt_ = true;
    Wirkungen wirkungen;
    if (hoerenGewaehlt_) {
        wirkungen.emplace_back(wirkung::StimmeVorbereiten{});
        // Where the voice's service still has to start, the first task
        // waits seconds for it; the task box says why nothing is heard yet.
        spiel_.stimmeWirdBereitSetzen(!stimmeBereit_ && !sprachmangel_);
    }
    wirkungen.emplace_back(wirkung::Zeigen{});
    return wirkungen;
}

Wirkungen Sitzung::starten()
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei() || protokollWartet_) {
        return {};
    }
    spiel_.Randomize();
    if (!protokollErledigt_ && einstellungen_.protokollordner) {
        protokollWartet_ = true;
        return {wirkung::ProtokollOeffnen{*einstellungen_.protokollordner, einstellungen_.nameFragen}};
    }
    return aufgabeStarten();
}

Wirkungen Sitzung::protokollGeoeffnet(std::string name)
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei() || !protokollWartet_) {
        return {};
    }
    buch_.emplace(std::move(name), messuhr_, wanduhr_);
    protokollWartet_ = false;
    protokollErledigt_ = true;
    return aufgabeStarten();
}

Wirkungen Sitzung::ohneProtokoll()
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei() || !protokollWartet_) {
        return {};
    }
    protokollWartet_ = false;
    protokollErledigt_ = true;
    return aufgabeStarten();
}

Wirkungen Sitzung::aufgabeStarten()
{
    spiel_.starten();
    aufgabeProtokollieren();
    Wirkungen wirkungen{wirkung::Zeigen{}, wirkung::Ansagen{Bedienelement::Antwortfeld, ansageNeueAufgabe(spiel_)}};
    gestartet_ = true;
    if (sprachmangel_) {
        sprachmangelMelden(wirkungen);
    } else if (spiel_.sprichtAufgaben()) {
        sprechen(wirkungen, true);
    } else {
        wirkungen.emplace_back(wirkung::StimmeBereithalten{});
    }
    return wirkungen;
}

void Sitzung::aufgabeProtokollieren()
{
    if (buch_) {
        buch_->aufgabeGezeigt(spiel_.zahl().alsUtf8(), spiel_.wiederholt());
    }
}

Wirkungen Sitzung::naechsteZahl()
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    return naechsteZahlZiehen();
}

Wirkungen Sitzung::naechsteZahlZiehen()
{
    spiel_.neueAufgabe();
    aufgabeProtokollieren();
    // The focus comes first, which says the task as it comes, and it leaves
    // «nächste Zahl» before the button is locked. The field is emptied
    // after: a screen reader that meets the change of text in a field the
    // focus is coming to takes the focus as there already and says nothing.
    Wirkungen wirkungen{wirkung::BeimFokusMarkieren{false},
                        wirkung::Ansagen{Bedienelement::Antwortfeld, ansageNeueAufgabe(spiel_)},
                        wirkung::AntwortLeeren{}};
    spiel_.antwortGeaendert({});
    wirkungen.emplace_back(wirkung::Zeigen{});
    if (spiel_.sprichtAufgaben()) {
        sprechen(wirkungen, true);
    }
    return wirkungen;
}

Wirkungen Sitzung::antworten(std::string_view antwort)
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    // Under the right answer shown, the answer judged before and left as
    // it was: the pupil's Enter is meant for «nächste Zahl».
    if (spiel_.okGehtWeiter(antwort)) {
        return naechsteZahlZiehen();
    }
    const Urteil urteil = spiel_.antworten(antwort);
    Wirkungen wirkungen;
    if (buch_) {
        if (std::optional<std::string> zeile = buch_->beantwortet(spiel_.einstellungen(), antwort, urteil)) {
            wirkungen.emplace_back(wirkung::ProtokollSchreiben{std::move(*zeile)});
        }
    }
    // Back in the field, the next digit typed replaces the answer.
    wirkungen.emplace_back(wirkung::BeimFokusMarkieren{true});
    wirkungen.emplace_back(wirkung::Zeigen{});
    // The part of the words the hint is about, selected where they stand;
    // otherwise the whole answer, as the digit field has it on the focus.
    if (antwortInWorten()) {
        wirkungen.emplace_back(wirkung::AntwortMarkieren{spiel_.markierung()});
    }
    wirkungen.emplace_back(wirkung::Ansagen{Bedienelement::NaechsteZahl, ansageNachAntwort(spiel_)});
    return wirkungen;
}

Wirkungen Sitzung::eingabetaste(std::string_view antwort)
{
    if (amWerk_ || !spiel_.okMoeglich()) {
        return {};
    }
    return antworten(antwort);
}

Wirkungen Sitzung::antwortGeaendert(std::string_view antwort)
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    spiel_.antwortGeaendert(antwort);
    return {wirkung::Zeigen{}};
}

Wirkungen Sitzung::tasteAufKnopf(Knopftaste taste)
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei() || taste == Knopftaste::Andere || !spiel_.letztesUrteil()) {
        return {};
    }
    // A letter or a digit on the answer as it was judged starts a new one,
    // as it would in the field: the pupil types the whole number again,
    // and a correction is not added to the old digits. Backspace, Delete
    // and the arrows edit from its end, as does typing on an answer
    // changed since.
    return {wirkung::TasteZurAntwort{taste == Knopftaste::Schreibt && spiel_.antwortBeurteilt()}};
}

Wirkungen Sitzung::loesungZeigen()
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    spiel_.loesungZeigen();
    if (buch_) {
        buch_->loesungGezeigt();
    }
    // The old answer is selected as the focus comes, so that a screen
    // reader says so and the next letter typed replaces it.
    return {wirkung::Zeigen{}, wirkung::BeimFokusMarkieren{true}, wirkung::AntwortMarkieren{},
            wirkung::Ansagen{Bedienelement::Antwortfeld, ansageNachLoesung(spiel_)}};
}

Wirkungen Sitzung::wiederholen()
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    vorlesenVerlangt_ = true;
    Wirkungen wirkungen;
    if (sprachmangel_) {
        sprachmangelMelden(wirkungen);
    } else {
        sprechen(wirkungen, false);
    }
    return wirkungen;
}

void Sitzung::sprechen(Wirkungen& wirkungen, bool neueAufgabe) const
{
    std::string text = spiel_.vorleseText();
    if (!text.empty()) {
        wirkungen.emplace_back(wirkung::Sprechen{std::move(text), spiel_.vortrag(neueAufgabe)});
    }
}

Wirkungen Sitzung::stimmeBereit()
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    stimmeBereit_ = true;
    if (!spiel_.stimmeWirdBereit()) {
        return {};
    }
    spiel_.stimmeWirdBereitSetzen(false);
    return {wirkung::Zeigen{}};
}

Wirkungen Sitzung::stimmeFehlt(std::string grund)
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei()) {
        return {};
    }
    sprachmangel_ = std::move(grund);
    if (spiel_.stimmeWirdBereit()) {
        spiel_.stimmeWirdBereitSetzen(false);
    }
    hoerknopfBestimmt_ = true;
    Wirkungen wirkungen{wirkung::Zeigen{}};
    // Before the first task the about dialog may still be open; the start
    // reports it when it is done.
    if (gestartet_) {
        sprachmangelMelden(wirkungen);
    }
    return wirkungen;
}

void Sitzung::sprachmangelMelden(Wirkungen& wirkungen)
{
    if (sprachmangelGemeldet_ || !sprachmangel_) {
        return;
    }
    std::string meldung;
    if (const Uebung ersatz = spiel_.uebungsform().ohneStimme(); ersatz != spiel_.uebung()) {
        // Without a voice there is nothing to hear: the game goes on in
        // the exercise that needs none, with this very task.
        spiel_.uebungSetzen(ersatz);
        wirkungen.emplace_back(wirkung::Zeigen{});
        meldung = "Die Zahlen können nicht vorgesprochen werden: " + *sprachmangel_ +
                  ".\n\nDas Spiel zeigt sie deshalb in Worten.";
    } else if (vorlesenVerlangt_) {
        meldung = "Die Zahl kann nicht vorgelesen werden: " + *sprachmangel_ + ".";
    } else {
        return;
    }
    sprachmangelGemeldet_ = true;
    wirkungen.emplace_back(wirkung::Melden{wirkung::Anlass::Sprachmangel, std::move(meldung)});
}

Wirkungen Sitzung::beenden()
{
    const Arbeit arbeit(amWerk_);
    if (!arbeit.frei() || !buch_) {
        return {};
    }
    buch_.reset();
    return {wirkung::ProtokollSchliessen{}};
}

Ansicht Sitzung::ansicht() const
{
    Ansicht ansicht = ansichtVon(spiel_);
    if (hoerknopfBestimmt_) {
        ansicht.hoerknopf = Hoerknopfansicht{hoerenGewaehlt_, !sprachmangel_,
                                             sprachmangel_ ? "Vorlesen geht nicht: " + *sprachmangel_ + "."
                                                           : "Spricht die Zahl noch einmal (F5)"};
    }
    return ansicht;
}

} // namespace lesoplan
