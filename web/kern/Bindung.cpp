// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser page calls of the core: reading and writing number
// words, and the pupil's session. Everything crosses as plain JavaScript
// values (strings, numbers, booleans, arrays and objects); the page makes
// none of the words, verdicts or hints it shows.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <variant>

#include "Ansicht.h"
#include "Meldungen.h"
#include "Sitzung.h"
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

const char* bildname(Bild bild)
{
    switch (bild) {
    case Bild::Frage:
        return "frage";
    case Bild::Lachen:
        return "lachen";
    case Bild::Trauer:
        return "trauer";
    case Bild::Keines:
        break;
    }
    return "keines";
}

val ansichtAlsWert(const Ansicht& ansicht)
{
    val wert = val::object();
    wert.set("aufgabenZeilen", liste(ansicht.aufgabenZeilen));
    wert.set("aufgabe", static_cast<double>(ansicht.aufgabe));
    wert.set("bild", std::string{bildname(ansicht.bild)});
    wert.set("bildZeichnungen", static_cast<double>(ansicht.bildZeichnungen));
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
    wert.set("beurteilt", ansicht.beurteilt);
    wert.set("antwortBeurteilt", ansicht.antwortBeurteilt);
    if (ansicht.tafel) {
        val tafel = val::object();
        tafel.set("richtig", ansicht.tafel->richtig);
        tafel.set("antwort", ansicht.tafel->antwort);
        tafel.set("satz", ansicht.tafel->satz);
        wert.set("tafel", tafel);
    } else {
        wert.set("tafel", val::null());
    }
    wert.set("aufgabeBeschreibung", ansicht.aufgabeBeschreibung);
    wert.set("antwortfeldName", ansicht.antwortfeldName);
    wert.set("antwortfeldBeschreibung", ansicht.antwortfeldBeschreibung);
    wert.set("aufgabeVorlesen", ansicht.aufgabeVorlesen);
    wert.set("richtigName", ansicht.richtigName);
    wert.set("falschName", ansicht.falschName);
    return wert;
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
void felderSetzen(val& wert, const wirkung::Melden& w)
{
    wert.set("text", w.text);
}
void felderSetzen(val& wert, const wirkung::ProtokollOeffnen& w)
{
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

// The session as the page drives it: each event returns its effects as an
// array, ansicht() the view state. For now with the classic game's
// settings; the settings page will hand in its own.
class Browsersitzung {
public:
    val vorbereiten() { return wirkungenAlsWert(sitzung_.vorbereiten(Einstellungen{}, Befehlsoptionen{})); }
    val einstellen() { return wirkungenAlsWert(sitzung_.einstellen(Einstellungen{}, Befehlsoptionen{})); }
    val starten() { return wirkungenAlsWert(sitzung_.starten()); }
    val naechsteZahl() { return wirkungenAlsWert(sitzung_.naechsteZahl()); }
    val antworten(const std::string& antwort) { return wirkungenAlsWert(sitzung_.antworten(antwort)); }
    val eingabetaste(const std::string& antwort) { return wirkungenAlsWert(sitzung_.eingabetaste(antwort)); }
    val antwortGeaendert(const std::string& antwort) { return wirkungenAlsWert(sitzung_.antwortGeaendert(antwort)); }
    val loesungZeigen() { return wirkungenAlsWert(sitzung_.loesungZeigen()); }
    val wiederholen() { return wirkungenAlsWert(sitzung_.wiederholen()); }
    val stimmeBereit() { return wirkungenAlsWert(sitzung_.stimmeBereit()); }
    val stimmeFehlt(const std::string& grund) { return wirkungenAlsWert(sitzung_.stimmeFehlt(grund)); }
    val beenden() { return wirkungenAlsWert(sitzung_.beenden()); }
    [[nodiscard]] val ansicht() const { return ansichtAlsWert(sitzung_.ansicht()); }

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
    emscripten::class_<Browsersitzung>("Sitzung")
        .constructor<>()
        .function("vorbereiten", &Browsersitzung::vorbereiten)
        .function("einstellen", &Browsersitzung::einstellen)
        .function("starten", &Browsersitzung::starten)
        .function("naechsteZahl", &Browsersitzung::naechsteZahl)
        .function("antworten", &Browsersitzung::antworten)
        .function("eingabetaste", &Browsersitzung::eingabetaste)
        .function("antwortGeaendert", &Browsersitzung::antwortGeaendert)
        .function("loesungZeigen", &Browsersitzung::loesungZeigen)
        .function("wiederholen", &Browsersitzung::wiederholen)
        .function("stimmeBereit", &Browsersitzung::stimmeBereit)
        .function("stimmeFehlt", &Browsersitzung::stimmeFehlt)
        .function("beenden", &Browsersitzung::beenden)
        .function("ansicht", &Browsersitzung::ansicht);
}
