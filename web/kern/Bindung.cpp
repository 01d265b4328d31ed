// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser page calls of the core: reading and writing number
// words, and the pupil's session. Everything crosses as plain JavaScript
// values (strings, numbers, booleans, arrays and objects); the page makes
// none of the words, verdicts or hints it shows.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <variant>

#include "Ansagen.h"
#include "Ansicht.h"
#include "Meldungen.h"
#include "rueckmeldung/Gesichtsrueckmeldung.h"
#include "rueckmeldung/Tafelrueckmeldung.h"
#include "Sitzung.h"
#include "Stellenwerte.h"
#include "uebungen/Uebungen.h"
#include "WorteInZahl.h"
#include "ZahlInWorte.h"

namespace lesoplan::web {
namespace {

using emscripten::val;

val liste(const std::vector<std::string>& texte)
{
    val ergebnis = val::array();
    for (const auto& text : texte) {
        ergebnis.call<void>("push", text);
    }
    return ergebnis;
}

// «zwölf Millionen dreihundertfünf»: { gelesen, ziffern, begruendung, hinweise }.
val zahlLesen(const std::string& worte)
{
    const Zahlwortlesung lesung = WorteInZahl(worte);
    val ergebnis = val::object();
    ergebnis.set("gelesen", lesung.gelesen());
    ergebnis.set("ziffern", lesung.ziffern);
    ergebnis.set("begruendung", lesung.fehler ? begruendung(*lesung.fehler) : std::string{});
    std::vector<std::string> hinweise;
    for (const auto& hinweis : lesung.hinweise) {
        hinweise.push_back(hinweistext(hinweis));
    }
    ergebnis.set("hinweise", liste(hinweise));
    return ergebnis;
}

// The words of a number's digits, line by line, as the game shows them.
val zahlSchreiben(const std::string& ziffern)
{
    GesammelteZeilen zeilen;
    ZahlInWorte(KurzText::ausUtf8(ziffern), zeilen);
    std::vector<std::string> texte;
    for (const auto& zeile : zeilen.zeilen()) {
        texte.push_back(zeile.alsUtf8());
    }
    return liste(texte);
}

// The place-value table's columns, the highest place first as it is
// written: { kuerzel, name, antwort, richtig, anders }, a digit empty
// where its number has no such place, `anders` where the two differ.
val tafelspalten(const Tafelansicht& tafel)
{
    const std::size_t stellen =
        std::min(std::max({tafel.richtig.size(), tafel.antwort.size(), std::size_t{1}}), StellenwerteHoechstens);
    const std::vector<std::size_t> abweichend = abweichendeStellen(tafel.richtig, tafel.antwort);
    const auto ziffer = [](char zeichen) { return zeichen == '\0' ? std::string{} : std::string(1, zeichen); };
    val spalten = val::array();
    for (std::size_t stelle = stellen; stelle-- > 0;) {
        val spalte = val::object();
        spalte.set("kuerzel", stellenKuerzel(stelle));
        spalte.set("name", stellenName(stelle));
        spalte.set("antwort", ziffer(zifferAnStelle(tafel.antwort, stelle)));
        spalte.set("richtig", ziffer(zifferAnStelle(tafel.richtig, stelle)));
        spalte.set("anders", std::binary_search(abweichend.begin(), abweichend.end(), stelle));
        spalte.set("gruppenende", stelle > 0 && stelle % 3 == 0);
        spalten.call<void>("push", spalte);
    }
    return spalten;
}

val ansichtAlsWert(const Ansicht& ansicht)
{
    val wert = val::object();
    wert.set("aufgabenZeilen", liste(ansicht.aufgabenZeilen));
    wert.set("aufgabe", static_cast<double>(ansicht.aufgabe));
    wert.set("ergebnis", ansicht.ergebnis);
    wert.set("richtig", ansicht.richtig);
    wert.set("falsch", ansicht.falsch);
    wert.set("okMoeglich", ansicht.okMoeglich);
    wert.set("naechsteMoeglich", ansicht.naechsteMoeglich);
    wert.set("loesungSichtbar", ansicht.loesungSichtbar);
    wert.set("loesungMoeglich", ansicht.loesungMoeglich);
    wert.set("anweisung", ansicht.anweisung);
    wert.set("zweiteAnweisung", ansicht.zweiteAnweisung);
    wert.set("antwortgrenze", static_cast<double>(ansicht.antwortgrenze));
    wert.set("antwortInWorten", ansicht.antwortInWorten);
    // The feedback forms' parts, each where its form shows something.
    const auto gesicht = ansicht.rueckmeldung.teil<Gesichtsansicht>();
    wert.set("bild", std::string{bildKennung(gesicht ? gesicht->bild : Bild::Keines)});
    wert.set("bildZeichnungen", static_cast<double>(gesicht ? gesicht->zeichnungen : 0));
    wert.set("bildName", gesicht ? bildName(gesicht->bild) : std::string{});
    if (const auto tafel = ansicht.rueckmeldung.teil<Tafelansicht>()) {
        val teil = val::object();
        teil.set("richtig", tafel->richtig);
        teil.set("antwort", tafel->antwort);
        teil.set("satz", tafel->satz);
        teil.set("spalten", tafelspalten(*tafel));
        wert.set("tafel", teil);
    } else {
        wert.set("tafel", val::null());
    }
    if (ansicht.hoerknopf) {
        val knopf = val::object();
        knopf.set("sichtbar", ansicht.hoerknopf->sichtbar);
        knopf.set("moeglich", ansicht.hoerknopf->moeglich);
        knopf.set("hinweis", ansicht.hoerknopf->hinweis);
        wert.set("hoerknopf", knopf);
    } else {
        wert.set("hoerknopf", val::null());
    }
    wert.set("aufgabeBeschreibung", ansicht.aufgabeBeschreibung);
    wert.set("antwortfeldName", ansicht.antwortfeldName);
    wert.set("antwortfeldBeschreibung", ansicht.antwortfeldBeschreibung);
    wert.set("aufgabeVorlesen", ansicht.aufgabeVorlesen);
    wert.set("richtigName", ansicht.richtigName);
    wert.set("falschName", ansicht.falschName);
    return wert;
}

// The kind of the last verdict by its name in the core, empty before one.
std::string urteilsartName(const Spiel& spiel)
{
    if (!spiel.letztesUrteil()) {
        return {};
    }
    return std::string(fehlerartKennung(spiel.letztesUrteil()->art));
}

// The effects' names for the page; a new effect without one builds no more.
constexpr const char* name(const wirkung::Zeigen& /*w*/)
{
    return "zeigen";
}
constexpr const char* name(const wirkung::Sprechen& /*w*/)
{
    return "sprechen";
}
constexpr const char* name(const wirkung::StimmeVorbereiten& /*w*/)
{
    return "stimmeVorbereiten";
}
constexpr const char* name(const wirkung::StimmeBereithalten& /*w*/)
{
    return "stimmeBereithalten";
}
constexpr const char* name(const wirkung::InfofensterZeigen& /*w*/)
{
    return "infofensterZeigen";
}
constexpr const char* name(const wirkung::Ansagen& /*w*/)
{
    return "ansagen";
}
constexpr const char* name(const wirkung::BeimFokusMarkieren& /*w*/)
{
    return "beimFokusMarkieren";
}
constexpr const char* name(const wirkung::AntwortMarkieren& /*w*/)
{
    return "antwortMarkieren";
}
constexpr const char* name(const wirkung::TasteZurAntwort& /*w*/)
{
    return "tasteZurAntwort";
}
constexpr const char* name(const wirkung::AntwortLeeren& /*w*/)
{
    return "antwortLeeren";
}
constexpr const char* name(const wirkung::Melden& /*w*/)
{
    return "melden";
}
constexpr const char* name(const wirkung::ProtokollOeffnen& /*w*/)
{
    return "protokollOeffnen";
}
constexpr const char* name(const wirkung::ProtokollSchreiben& /*w*/)
{
    return "protokollSchreiben";
}
constexpr const char* name(const wirkung::ProtokollSchliessen& /*w*/)
{
    return "protokollSchliessen";
}

// What an effect carries besides its name.
void felderSetzen(val& wert, const wirkung::Sprechen& w)
{
    wert.set("worte", w.worte);
    val saetze = val::array();
    for (const auto& satz : w.saetze) {
        val s = val::object();
        s.set("text", satz.text);
        s.set("langsam", satz.tempo != Sprechtempo::Normal);
        s.set("pauseDanach", static_cast<double>(satz.pauseDanach.count()));
        saetze.call<void>("push", s);
    }
    wert.set("saetze", saetze);
}
void felderSetzen(val& wert, const wirkung::InfofensterZeigen& w)
{
    wert.set("groesse", w.groesse);
}
void felderSetzen(val& wert, const wirkung::Ansagen& w)
{
    wert.set("ziel", std::string{w.ziel == Bedienelement::Antwortfeld ? "antwortfeld" : "naechsteZahl"});
    wert.set("text", w.text);
}
void felderSetzen(val& wert, const wirkung::BeimFokusMarkieren& w)
{
    wert.set("markieren", w.markieren);
}
void felderSetzen(val& wert, const wirkung::AntwortMarkieren& w)
{
    if (w.teil) {
        wert.set("zeichen", static_cast<double>(w.teil->zeichen));
        wert.set("laenge", static_cast<double>(w.teil->laenge));
    }
}
void felderSetzen(val& wert, const wirkung::TasteZurAntwort& w)
{
    wert.set("ersetzen", w.ersetzen);
}
void felderSetzen(val& wert, const wirkung::Melden& w)
{
    wert.set("text", w.text);
}
void felderSetzen(val& wert, const wirkung::ProtokollOeffnen& w)
{
    wert.set("ordner", w.ordner);
    wert.set("nameFragen", w.nameFragen);
}
void felderSetzen(val& wert, const wirkung::ProtokollSchreiben& w)
{
    wert.set("zeile", w.zeile);
}
// The others carry nothing.
template <typename W>
void felderSetzen(val& /*wert*/, const W& /*wirkung*/)
{
}

// One effect as { art, ... }; `art` is the effect's name in the core.
val wirkungAlsWert(const Wirkung& wirkung)
{
    val wert = val::object();
    std::visit(
        [&wert](const auto& w) {
            wert.set("art", std::string{name(w)});
            felderSetzen(wert, w);
        },
        wirkung);
    return wert;
}

val wirkungenAlsWert(const Wirkungen& wirkungen)
{
    val ergebnis = val::array();
    for (const auto& wirkung : wirkungen) {
        ergebnis.call<void>("push", wirkungAlsWert(wirkung));
    }
    return ergebnis;
}

// What is wrong with the options the page hands in, in German; empty
// where nothing is. The page asks before it starts the session.
std::string optionenPruefen(const val& optionen)
{
    if (optionen.isUndefined() || optionen.isNull()) {
        return {};
    }
    const val uebung = optionen["uebung"];
    if (!uebung.isUndefined() && (!uebung.isString() || !uebungsformNamens(uebung.as<std::string>()))) {
        std::string namen;
        for (const Uebungsform* form : alleUebungen()) {
            namen += (namen.empty() ? "" : ", ") + std::string{form->name()};
        }
        return "Diese Übung gibt es nicht; es gibt " + namen + ".";
    }
    return {};
}

// The options as the desktop's command line gives them: { uebung:
// "hoeren" } for now; what optionenPruefen() refuses is left out.
Befehlsoptionen optionenAus(const val& optionen)
{
    Befehlsoptionen ergebnis;
    if (optionen.isUndefined() || optionen.isNull()) {
        return ergebnis;
    }
    const val uebung = optionen["uebung"];
    if (uebung.isString()) {
        if (const Uebungsform* form = uebungsformNamens(uebung.as<std::string>())) {
            ergebnis.uebung = form->art();
        }
    }
    return ergebnis;
}

// The session as the page drives it: each event returns its effects as an
// array, ansicht() the view state. The options as the page's address
// gives them, over the classic game's settings.
class Browsersitzung {
public:
    val vorbereiten(const val& optionen)
    {
        return wirkungenAlsWert(sitzung_.vorbereiten(Einstellungen{}, optionenAus(optionen)));
    }
    val einstellen(const val& optionen)
    {
        return wirkungenAlsWert(sitzung_.einstellen(Einstellungen{}, optionenAus(optionen)));
    }
    val starten() { return wirkungenAlsWert(sitzung_.starten()); }
    val naechsteZahl() { return wirkungenAlsWert(sitzung_.naechsteZahl()); }
    val antworten(const std::string& antwort) { return wirkungenAlsWert(sitzung_.antworten(antwort)); }
    val eingabetaste(const std::string& antwort) { return wirkungenAlsWert(sitzung_.eingabetaste(antwort)); }
    val antwortGeaendert(const std::string& antwort) { return wirkungenAlsWert(sitzung_.antwortGeaendert(antwort)); }
    // «schreibt», «bearbeitet» or another key on a button.
    val tasteAufKnopf(const std::string& taste)
    {
        return wirkungenAlsWert(sitzung_.tasteAufKnopf(taste == "schreibt"     ? Knopftaste::Schreibt
                                                       : taste == "bearbeitet" ? Knopftaste::Bearbeitet
                                                                               : Knopftaste::Andere));
    }
    val loesungZeigen() { return wirkungenAlsWert(sitzung_.loesungZeigen()); }
    val wiederholen() { return wirkungenAlsWert(sitzung_.wiederholen()); }
    val stimmeBereit() { return wirkungenAlsWert(sitzung_.stimmeBereit()); }
    val stimmeFehlt(const std::string& grund) { return wirkungenAlsWert(sitzung_.stimmeFehlt(grund)); }
    val beenden() { return wirkungenAlsWert(sitzung_.beenden()); }
    [[nodiscard]] val ansicht() const { return ansichtAlsWert(sitzung_.ansicht()); }
    [[nodiscard]] std::string urteilsart() const { return urteilsartName(sitzung_.spiel()); }
    // The tasks drawn by `quelle(grenze)`, a number from 0 below grenze,
    // as a test's script draws them.
    void zufallsquelleSetzen(val quelle)
    {
        sitzung_.zufallsquelleSetzen([quelle](int grenze) { return quelle(grenze).as<int>(); });
    }

private:
    Sitzung sitzung_;
};

} // namespace
} // namespace lesoplan::web

EMSCRIPTEN_BINDINGS(lesoplan)
{
    using lesoplan::web::Browsersitzung;
    emscripten::function("zahlLesen", &lesoplan::web::zahlLesen);
    emscripten::function("zahlSchreiben", &lesoplan::web::zahlSchreiben);
    emscripten::function("optionenPruefen", &lesoplan::web::optionenPruefen);
    emscripten::class_<Browsersitzung>("Sitzung")
        .constructor<>()
        .function("vorbereiten", &Browsersitzung::vorbereiten)
        .function("einstellen", &Browsersitzung::einstellen)
        .function("starten", &Browsersitzung::starten)
        .function("naechsteZahl", &Browsersitzung::naechsteZahl)
        .function("antworten", &Browsersitzung::antworten)
        .function("eingabetaste", &Browsersitzung::eingabetaste)
        .function("antwortGeaendert", &Browsersitzung::antwortGeaendert)
        .function("tasteAufKnopf", &Browsersitzung::tasteAufKnopf)
        .function("loesungZeigen", &Browsersitzung::loesungZeigen)
        .function("wiederholen", &Browsersitzung::wiederholen)
        .function("stimmeBereit", &Browsersitzung::stimmeBereit)
        .function("stimmeFehlt", &Browsersitzung::stimmeFehlt)
        .function("beenden", &Browsersitzung::beenden)
        .function("ansicht", &Browsersitzung::ansicht)
        .function("urteilsart", &Browsersitzung::urteilsart)
        .function("zufallsquelleSetzen", &Browsersitzung::zufallsquelleSetzen);
}
