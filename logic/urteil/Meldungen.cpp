// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Meldungen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "KurzText.h"
#include "Stellenwerte.h"
#include "ZahlInWorte.h"
#include "Ziffern.h"

namespace lesoplan {

namespace {

// Words typed where the digits are asked for.
constexpr std::string_view BuchstabenSatz = "Du hast Buchstaben geschrieben. Schreib die Zahl in Ziffern.";

std::string inAnfuehrung(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// Counted from 1, as a pupil counts the characters he typed.
std::string zeichenangabe(const Textstelle& stelle)
{
    return " (Zeichen " + std::to_string(stelle.zeichen + 1) + ")";
}

std::string mitStelle(std::string satz, const std::optional<Textstelle>& stelle)
{
    if (stelle) {
        satz += zeichenangabe(*stelle);
    }
    return satz + ".";
}

std::string grossAnfangen(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return text;
}

std::string ohneNullen(std::string_view ziffern)
{
    std::string ergebnis;
    std::copy_if(ziffern.begin(), ziffern.end(), std::back_inserter(ergebnis), [](char z) { return z != '0'; });
    return ergebnis;
}

// Whether `kurz` is `lang` with one of its zeros left out.
bool eineNullWeniger(std::string_view lang, std::string_view kurz)
{
    if (lang.size() != kurz.size() + 1) {
        return false;
    }
    for (std::size_t i = 0; i < lang.size(); ++i) {
        if (lang[i] == '0' && lang.substr(0, i) == kurz.substr(0, i) && lang.substr(i + 1) == kurz.substr(i)) {
            return true;
        }
    }
    return false;
}

bool nachbarnVertauscht(std::string_view soll, std::string_view ist)
{
    if (soll.size() != ist.size()) {
        return false;
    }
    const auto erste = std::mismatch(soll.begin(), soll.end(), ist.begin());
    const auto i = static_cast<std::size_t>(erste.first - soll.begin());
    if (i + 1 >= soll.size()) {
        return false;
    }
    return soll[i] == ist[i + 1] && soll[i + 1] == ist[i] && soll.substr(i + 2) == ist.substr(i + 2);
}

// The writing exercise's sentence for the slip that turns the task's digits
// into the answer's, where it is one a pupil can learn from. It keeps its
// own narrower rules (one zero, not several), which the pupils know.
std::string fehlerartSatz(std::string_view soll, std::string_view ist)
{
    if (nachbarnVertauscht(soll, ist)) {
        return " Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher.";
    }
    if (eineNullWeniger(soll, ist)) {
        return " Es fehlt eine Null.";
    }
    if (eineNullWeniger(ist, soll)) {
        return " Eine Null ist zu viel.";
    }
    if (ohneNullen(soll) == ohneNullen(ist)) {
        return " Die Ziffern stimmen, aber nicht jede steht an ihrer Stelle.";
    }
    return {};
}

// What makes right digits in the wrong words wrong.
std::string schreibweiseSatz(const Urteil& urteil)
{
    if (!urteil.merkmal) {
        return "Die Zahl stimmt, aber nicht ihre Schreibweise.";
    }
    const bool duden = dudenWorte(urteil.schreibweise);
    std::string satz;
    switch (*urteil.merkmal) {
    case Merkmal::StufenwortKlein:
        satz = urteil.stufenwort + " schreibt man groß";
        break;
    case Merkmal::StufenwortAngehaengt:
        satz = "Vor und nach " + urteil.stufenwort + " steht ein Leerzeichen";
        break;
    case Merkmal::LeerzeichenNachTausend:
        satz = "Zahlen unter einer Million schreibt man zusammen";
        break;
    case Merkmal::EinsVorStufenwort:
        satz = "Vor «tausend» schreibt man «ein», vor «Million» und den größeren «eine», nicht «eins»";
        break;
    case Merkmal::Hexillion:
        satz = "Nach der Quintilliarde kommt die Sextillion, nicht die Hexillion";
        break;
    case Merkmal::LeerzeichenImZahlwort:
        satz =
            duden ? "Zahlen unter einer Million schreibt man zusammen" : "Zahlen unter tausend schreibt man zusammen";
        break;
    case Merkmal::Grossbuchstabe:
        satz = "Groß schreibt man nur Million und die größeren Zahlwörter";
        break;
    case Merkmal::SsStattSz:
        satz = "Dreißig schreibt man mit ß";
        break;
    case Merkmal::OhneEin:
        satz = "Hier schreibt man «einhundert» und «eintausend»";
        break;
    case Merkmal::UndEingeschoben:
        satz = "Nach «hundert» und «tausend» steht kein «und»";
        break;
    case Merkmal::Eszett:
        satz = "In der Schweiz schreibt man «dreissig» mit «ss»";
        break;
    // Wrong only where a teacher wants the game's own forms alone.
    case Merkmal::ZusammenNachTausend:
        satz = "Hier steht nach «tausend» ein Leerzeichen";
        break;
    case Merkmal::EinVorStufenwort:
        satz = "Hier schreibt man vor «tausend» und «Million» «eins»";
        break;
    case Merkmal::Sextillion:
        satz = "Hier kommt nach der Quintilliarde die Hexillion";
        break;
    }
    return mitStelle(satz, urteil.stelle);
}

// The digit as a child names it: «die Vier».
std::string_view ziffernName(char ziffer)
{
    constexpr std::array<std::string_view, 10> namen = {"Null", "Eins",  "Zwei",   "Drei", "Vier",
                                                        "Fünf", "Sechs", "Sieben", "Acht", "Neun"};
    return ziffer >= '0' && ziffer <= '9' ? namen[static_cast<std::size_t>(ziffer - '0')] : std::string_view{};
}

// A place's name after «den»: «Zehnern», «Millionen».
std::string stellenNachDen(std::size_t stelle)
{
    std::string name = stellenName(stelle);
    if (!name.empty() && name.back() == 'r') {
        name += 'n';
    }
    return name;
}

// «bei den Zehnern», «bei den Millionen»
std::string beiDen(std::size_t stelle)
{
    return "bei den " + stellenNachDen(stelle);
}

// The places (ascending) as a child reads them in the table, the highest
// first: «die Hunderter, Zehner und Einer». Four or more side by side are
// one stretch, «alle Stellen von den Millionen bis zu den Tausendern».
std::string stellenAufzaehlen(const std::vector<std::size_t>& stellen)
{
    struct Teil {
        std::size_t oben;
        std::size_t unten;
    };
    std::vector<Teil> teile;
    for (std::size_t i = stellen.size(); i-- > 0;) {
        const std::size_t stelle = stellen[i];
        if (!teile.empty() && teile.back().unten == stelle + 1) {
            teile.back().unten = stelle;
        } else {
            teile.push_back({stelle, stelle});
        }
    }
    constexpr std::size_t StreckeAb = 4;
    std::vector<std::string> namen;
    bool nachStrecke = true;
    for (const Teil& teil : teile) {
        if (teil.oben - teil.unten + 1 >= StreckeAb) {
            namen.push_back("alle Stellen von den " + stellenNachDen(teil.oben) + " bis zu den " +
                            stellenNachDen(teil.unten));
            nachStrecke = true;
            continue;
        }
        for (std::size_t stelle = teil.oben + 1; stelle-- > teil.unten;) {
            namen.push_back((nachStrecke ? "die " : "") + stellenName(stelle));
            nachStrecke = false;
        }
    }
    std::string liste;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) {
            liste += i + 1 == namen.size() ? " und " : ", ";
        }
        liste += namen[i];
    }
    return liste;
}

// The places the table frames that the sentence has not named yet, as a
// sentence of their own: « Darum stimmen auch die Hunderter nicht.»
std::string auchAnders(const std::vector<std::size_t>& anders, const std::vector<std::size_t>& genannt)
{
    std::vector<std::size_t> rest;
    std::set_difference(anders.begin(), anders.end(), genannt.begin(), genannt.end(), std::back_inserter(rest));
    if (rest.empty()) {
        return {};
    }
    return std::string(" Darum stimmen ") + (genannt.empty() ? "" : "auch ") + stellenAufzaehlen(rest) + " nicht.";
}

std::string zahlworte(std::string_view ziffern)
{
    GesammelteZeilen zeilen;
    ZahlInWorte(KurzText(ziffern), zeilen);
    std::string worte;
    for (const KurzText& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

// Whether the swapped digits are the units and tens of one group, where
// the words say the units first; «elf» and «zwölf» say neither digit.
bool einerZuerstGesagt(std::size_t untereStelle, char einer, char zehner)
{
    return untereStelle % 3 == 0 && einer != '0' && zehner != '0' && !(zehner == '1' && (einer == '1' || einer == '2'));
}

std::string zahlendreherSatz(const Urteil& urteil)
{
    const std::vector<std::size_t>& stellen = urteil.ziffern.stellen;
    const char einer = zifferAnStelle(urteil.erwartet, stellen.front());
    const char zehner = zifferAnStelle(urteil.erwartet, stellen.back());
    if (!einerZuerstGesagt(stellen.front(), einer, zehner)) {
        return "Zahlendreher: Zwei Ziffern haben die Plätze getauscht. Schau in der Tafel, wohin jede gehört.";
    }
    return "Zahlendreher: Bei «" + zahlworte(std::string{zehner, einer}) + "» hörst du zuerst die " +
           std::string(ziffernName(einer)) + ", geschrieben wird zuerst die " + std::string(ziffernName(zehner)) + ".";
}

// The digits `lang` without its places [unten, unten + anzahl).
std::string ohneStellen(std::string_view lang, std::size_t unten, std::size_t anzahl)
{
    std::string kurz(lang);
    kurz.erase(lang.size() - unten - anzahl, anzahl);
    return kurz;
}

bool alleNull(std::string_view ziffern)
{
    return std::all_of(ziffern.begin(), ziffern.end(), [](char z) { return z == '0'; });
}

// Where digits left their places, the sentence names the place of the slip
// where the table shows it, then the places the other digits moved out of:
// just the places the table frames, no more and no fewer.

std::string nullFehltSatz(const Urteil& urteil, const std::vector<std::size_t>& anders)
{
    const std::size_t fehlend = urteil.erwartet.size() - urteil.gegeben.size();
    std::vector<std::size_t> genannt;
    std::string satz = "Null fehlt: ";
    // The zero left out may be any of a run of zeros; the table shows it
    // at the run's top, where the digits first differ.
    if (fehlend == 1 && !anders.empty() && zifferAnStelle(urteil.erwartet, anders.front()) == '0') {
        genannt.push_back(anders.front());
        satz += grossAnfangen(beiDen(anders.front())) + " fehlt eine Null.";
    } else if (fehlend == 1) {
        satz += "Es fehlt eine Null.";
    } else {
        satz += "Es fehlen " + std::to_string(fehlend) + " Nullen.";
    }
    return satz + auchAnders(anders, genannt) + " Eine leere Stelle bekommt immer eine Null.";
}

std::string nullZuVielSatz(const Urteil& urteil, const std::vector<std::size_t>& anders)
{
    const std::size_t zuViel = urteil.gegeben.size() - urteil.erwartet.size();
    return (zuViel == 1 ? std::string("Null zu viel: Du hast eine Null zu viel geschrieben.")
                        : "Null zu viel: Du hast " + std::to_string(zuViel) + " Nullen zu viel geschrieben.") +
           auchAnders(anders, {}) + " Schreib nur für leere Stellen eine Null.";
}

std::string stelleVerschobenSatz(const Urteil& urteil, const std::vector<std::size_t>& anders)
{
    if (urteil.gegeben.size() > urteil.erwartet.size()) {
        const std::size_t zuViel = urteil.gegeben.size() - urteil.erwartet.size();
        return (zuViel == 1 ? std::string("Stelle verschoben: Du hast eine Stelle zu viel.")
                            : "Stelle verschoben: Du hast " + std::to_string(zuViel) + " Stellen zu viel.") +
               auchAnders(anders, {}) + " Schau, wie viele Stellen die Zahl hat.";
    }
    const std::string_view erwartet = urteil.erwartet;
    const std::size_t weg = erwartet.size() - urteil.gegeben.size();
    // Equal groups side by side may each be the one left out; the table
    // shows the one where the digits first differ. Where that is no
    // group, or the digits above it happen to agree with those left out,
    // the sentence names no group and the table says where.
    const std::size_t unten = anders.empty() ? 0 : anders.front();
    std::vector<std::size_t> gruppe;
    if (!anders.empty() && unten % 3 == 0 && unten + weg <= erwartet.size() &&
        ((unten + weg) % 3 == 0 || unten + weg == erwartet.size()) &&
        ohneStellen(erwartet, unten, weg) == urteil.gegeben) {
        for (std::size_t stelle = unten; stelle < unten + weg; ++stelle) {
            gruppe.push_back(stelle);
        }
        if (!std::includes(anders.begin(), anders.end(), gruppe.begin(), gruppe.end())) {
            gruppe.clear();
        }
    }
    std::string satz = "Stelle verschoben: ";
    bool leer = true;
    if (!gruppe.empty()) {
        const std::string_view ziffern = erwartet.substr(erwartet.size() - unten - weg, weg);
        leer = alleNull(ziffern);
        satz += grossAnfangen(stellenAufzaehlen(gruppe)) + " fehlen" +
                (leer ? std::string(".") : ": " + Gliedern(KurzText(ziffern), ' ').alsUtf8() + ".");
    } else {
        for (const std::size_t stelle : urteil.ziffern.stellen) {
            leer = leer && zifferAnStelle(erwartet, stelle) == '0';
        }
        satz += "Dir fehlen " + std::to_string(weg) + " Stellen.";
    }
    return satz + auchAnders(anders, gruppe) +
           (leer ? " Eine leere Stelle bekommt immer eine Null." : " Schreib jede Ziffer an ihren Platz.");
}

// The places after «zu den», the highest first: «den Tausendern und Zehnern».
std::string denStellen(const std::vector<std::size_t>& stellen)
{
    std::string liste = "den ";
    for (std::size_t i = stellen.size(); i-- > 0;) {
        liste += stellenNachDen(stellen[i]);
        if (i > 1) {
            liste += ", ";
        } else if (i == 1) {
            liste += " und ";
        }
    }
    return liste;
}

// «bei den Hundertern und bei den Einern», the higher place first.
std::string beiDenBeiden(const std::vector<std::size_t>& stellen)
{
    return beiDen(stellen.back()) + " und " + beiDen(stellen.front());
}

std::string ziffernVertauschtSatz(const Urteil& urteil)
{
    return "Ziffern vertauscht: " + grossAnfangen(beiDenBeiden(urteil.ziffern.stellen)) +
           " haben zwei Ziffern die Plätze getauscht. Schau in der Tafel, wohin jede gehört.";
}

// Where the zeros belong and where they were written instead; any other
// place the table frames is one a digit moved out of to make room.
std::string nullVerschobenSatz(const Urteil& urteil, const std::vector<std::size_t>& anders)
{
    std::vector<std::size_t> hin;
    std::vector<std::size_t> weg;
    for (const std::size_t stelle : anders) {
        const bool sollNull = zifferAnStelle(urteil.erwartet, stelle) == '0';
        const bool istNull = zifferAnStelle(urteil.gegeben, stelle) == '0';
        if (sollNull && !istNull) {
            hin.push_back(stelle);
        } else if (istNull && !sollNull) {
            weg.push_back(stelle);
        }
    }
    if (hin.empty() || weg.empty()) {
        return "Null verschoben: Eine Null steht an einem falschen Platz." + auchAnders(anders, {}) +
               " Eine leere Stelle bekommt immer eine Null.";
    }
    std::vector<std::size_t> genannt;
    std::merge(hin.begin(), hin.end(), weg.begin(), weg.end(), std::back_inserter(genannt));
    return std::string("Null verschoben: ") + (hin.size() == 1 ? "Eine Null gehört" : "Die Nullen gehören") + " zu " +
           denStellen(hin) + ", nicht zu " + denStellen(weg) + "." + auchAnders(anders, genannt) +
           " Eine leere Stelle bekommt immer eine Null.";
}

// Two slips at once, the bigger first: zeros lost or put in change how
// many places the number has, and so every digit above them, where a swap
// moves only two; of two swaps, the one at the higher places.
std::string zweiFehlerSatz(const Urteil& urteil, const std::vector<std::size_t>& anders)
{
    if (urteil.gegeben.size() == urteil.erwartet.size()) {
        return "Zwei Fehler: " + grossAnfangen(beiDenBeiden(urteil.ziffern.stellen)) +
               " haben zwei Ziffern die Plätze getauscht, und " + beiDenBeiden(urteil.ziffern.getauscht) +
               " auch. Schau in der Tafel, wohin jede gehört.";
    }
    const bool fehlt = urteil.gegeben.size() < urteil.erwartet.size();
    const std::size_t nullen =
        fehlt ? urteil.erwartet.size() - urteil.gegeben.size() : urteil.gegeben.size() - urteil.erwartet.size();
    std::string satz = "Zwei Fehler: ";
    if (fehlt) {
        satz += nullen == 1 ? std::string("Es fehlt eine Null") : "Es fehlen " + std::to_string(nullen) + " Nullen";
    } else {
        satz += nullen == 1 ? std::string("Eine Null ist zu viel") : std::to_string(nullen) + " Nullen sind zu viel";
    }
    const std::vector<std::size_t>& getauscht = urteil.ziffern.getauscht;
    satz += ", und die " + std::string(ziffernName(zifferAnStelle(urteil.erwartet, getauscht.back()))) + " und die " +
            std::string(ziffernName(zifferAnStelle(urteil.erwartet, getauscht.front()))) +
            " haben die Plätze getauscht.";
    return satz + auchAnders(anders, {}) +
           (fehlt ? " Eine leere Stelle bekommt immer eine Null." : " Schreib nur für leere Stellen eine Null.");
}

} // namespace

std::string tafelsatz(const Urteil& urteil)
{
    if (urteil.art != Fehlerart::FalscheZahl) {
        return {};
    }
    const std::vector<std::size_t>& stellen = urteil.ziffern.stellen;
    const std::vector<std::size_t> anders = abweichendeStellen(urteil.erwartet, urteil.gegeben);
    switch (urteil.ziffern.art) {
    case Ziffernfehler::Keiner:
        return {};
    case Ziffernfehler::Zahlendreher:
        return zahlendreherSatz(urteil);
    case Ziffernfehler::NullFehlt:
        return nullFehltSatz(urteil, anders);
    case Ziffernfehler::NullZuViel:
        return nullZuVielSatz(urteil, anders);
    case Ziffernfehler::StelleVerschoben:
        return stelleVerschobenSatz(urteil, anders);
    case Ziffernfehler::ZifferFalsch:
        return "Ziffer falsch: " + grossAnfangen(beiDen(stellen.front())) + " gehört eine " +
               std::string(ziffernName(zifferAnStelle(urteil.erwartet, stellen.front()))) + " hin.";
    case Ziffernfehler::ZiffernVertauscht:
        return ziffernVertauschtSatz(urteil);
    case Ziffernfehler::NullVerschoben:
        return nullVerschobenSatz(urteil, anders);
    case Ziffernfehler::ZweiFehler:
        return zweiFehlerSatz(urteil, anders);
    case Ziffernfehler::Buchstaben:
        return std::string(BuchstabenSatz);
    case Ziffernfehler::AndereZahl:
        break;
    }
    return "Das ist eine andere Zahl. Schreib jede Ziffer an ihren Platz in der Tafel.";
}

std::string begruendung(const Lesefehler& fehler)
{
    const std::string stueck = inAnfuehrung(fehler.stueck);
    const std::string imWort = fehler.wort != fehler.stueck ? "in " + inAnfuehrung(fehler.wort) + " " : "";
    std::string text;
    switch (fehler.art) {
    case Lesefehlerart::Leer:
        return "der Text enthält kein Wort";
    case Lesefehlerart::Unbekannt:
        text = fehler.wort == fehler.stueck ? stueck + " ist unbekannt"
                                            : inAnfuehrung(fehler.wort) + " ist ab " + stueck + " unbekannt";
        break;
    case Lesefehlerart::Fehlplatziert:
        text = (imWort.empty() ? stueck + " kann" : imWort + "kann " + stueck) + " nicht " +
               (fehler.vorher.empty() ? "am Anfang" : "nach " + inAnfuehrung(fehler.vorher)) + " stehen";
        break;
    case Lesefehlerart::Unvollstaendig:
        text = "nach " + inAnfuehrung(fehler.vorher) + " fehlt ein Zahlwort";
        break;
    case Lesefehlerart::ZahlFehlt:
        text = "vor " + stueck + " fehlt die Zahl";
        break;
    case Lesefehlerart::StufeDoppelt:
        text = stueck + " steht zweimal";
        break;
    case Lesefehlerart::StufeReihenfolge:
        text = stueck + " kann nicht nach " + inAnfuehrung(fehler.vorher) + " stehen, die größere Stufe kommt zuerst";
        break;
    }
    return text + zeichenangabe(fehler.stelle);
}

std::string hinweistext(const Grammatikhinweis& hinweis)
{
    return "es heißt " + inAnfuehrung(hinweis.richtig) + ", nicht " + inAnfuehrung(hinweis.geschrieben) +
           zeichenangabe(hinweis.stelle);
}

namespace {

// «siebzig», «zehn»; «dreissig» where the Swiss spelling is asked for.
std::string zehnerwort(char zehner, Wortschreibung schreibweise)
{
    std::string wort = zahlworte(std::string{zehner, '0'});
    if (schreibweise == Wortschreibung::Schweiz) {
        for (std::size_t i = wort.find("\xC3\x9F"); i != std::string::npos; i = wort.find("\xC3\x9F", i)) {
            wort.replace(i, 2, "ss");
        }
    }
    return wort;
}

} // namespace

std::string zahlwortSatz(const Urteil& urteil)
{
    if (urteil.art != Fehlerart::FalscheZahl) {
        return {};
    }
    std::string satz = "Das ist " + Gliedern(KurzText(urteil.gegeben), ' ').alsUtf8() + ".";
    if (urteil.ziffern.art == Ziffernfehler::Zahlendreher) {
        const std::vector<std::size_t>& stellen = urteil.ziffern.stellen;
        const char einer = zifferAnStelle(urteil.erwartet, stellen.front());
        const char zehner = zifferAnStelle(urteil.erwartet, stellen.back());
        // In words the units come first, the other way round from the
        // digits: the child hears which word to begin with.
        if (einerZuerstGesagt(stellen.front(), einer, zehner)) {
            return satz + " Bei " + std::string{zehner, einer} + " sagst du zuerst die " +
                   std::string(ziffernName(einer)) + ", dann " + zehnerwort(zehner, urteil.schreibweise) + ".";
        }
    }
    return satz + fehlerartSatz(urteil.erwartet, urteil.gegeben);
}

std::string tafelsatzInWorten(const Urteil& urteil)
{
    if (urteil.art != Fehlerart::FalscheZahl) {
        return {};
    }
    return grossAnfangen(std::string(fehlerartName(urteil.ziffern.art))) + ".";
}

std::string urteilstext(const Urteil& urteil)
{
    switch (urteil.art) {
    case Fehlerart::Keiner:
        return {};
    case Fehlerart::InZiffern:
        return "Schreib die Zahl in Worten, nicht in Ziffern.";
    case Fehlerart::KeinZahlwort:
        return urteil.lesefehler ? "Das ist kein Zahlwort: " + begruendung(*urteil.lesefehler) + "." : std::string();
    case Fehlerart::FalscheZahl:
        if (urteil.ziffern.art == Ziffernfehler::Buchstaben) {
            return std::string(BuchstabenSatz);
        }
        return "Das ist " + Gliedern(KurzText(urteil.gegeben), ' ').alsUtf8() + "." +
               fehlerartSatz(urteil.erwartet, urteil.gegeben);
    case Fehlerart::Grammatik:
        return urteil.grammatik ? grossAnfangen(hinweistext(*urteil.grammatik)) + "." : std::string();
    case Fehlerart::Schreibweise:
        return schreibweiseSatz(urteil);
    }
    return {};
}

std::string_view fehlerartName(const Urteil& urteil)
{
    switch (urteil.art) {
    case Fehlerart::Keiner:
        return {};
    case Fehlerart::FalscheZahl:
        return fehlerartName(urteil.ziffern.art);
    case Fehlerart::InZiffern:
        return "in Ziffern";
    case Fehlerart::KeinZahlwort:
        return "kein Zahlwort";
    case Fehlerart::Grammatik:
        return "Grammatik";
    case Fehlerart::Schreibweise:
        return "Schreibweise";
    }
    return {};
}

std::string wiederholungSatz()
{
    return "Diese Zahl hattest du vorhin falsch. Versuch es noch einmal.";
}

} // namespace lesoplan
