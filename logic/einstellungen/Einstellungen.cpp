// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Einstellungen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1252.h"
#include "Groesse.h"
#include "SichtbarerText.h"
#include "uebungen/Uebungen.h"
#include "Utf16.h"
#include "Utf8.h"

namespace lesoplan {

namespace {

// A box with hundreds of lines helps nobody; the first few show what is wrong.
constexpr std::size_t GezeigteFehler = 5;

constexpr std::string_view Leerraum = " \t\r\f\v";

constexpr std::string_view ErlaubtStellen = "erlaubt sind 1 bis 18 Stellen, zum Beispiel „Stellen=3-6“";
constexpr std::string_view ErlaubtStellenFolge =
    "erlaubt sind 1 bis 18 Stellen, die kleinere Zahl zuerst, zum Beispiel „Stellen=3-6“";
constexpr std::string_view ErlaubtSchreibweise =
    "erlaubt sind „Lesoplan“, „Duden“ und „Schweiz“, zum Beispiel „Schreibweise=Duden“";
constexpr std::string_view ErlaubtVarianten = "erlaubt sind „alle“ und „streng“, zum Beispiel „Varianten=streng“";
constexpr std::string_view ErlaubtKontrast = "erlaubt sind „normal“ und „hoch“, zum Beispiel „Kontrast=hoch“";
constexpr std::string_view ErlaubtSprechweise =
    "erlaubt sind „ueblich“ und „zehneins“, zum Beispiel „Sprechweise=zehneins“";
constexpr std::string_view ErlaubtSprechtempo =
    "erlaubt sind „langsam“, „normal“ und „schnell“, zum Beispiel „Sprechtempo=langsam“";
constexpr std::string_view ErlaubtDiktat = "erlaubt sind „einmal“ und „zweimal“, zum Beispiel „Diktat=zweimal“";
constexpr std::string_view ErlaubtSchrift = "erlaubt sind „normal“ und „gross“, zum Beispiel „Schrift=gross“";
constexpr std::string_view ErlaubtGroesse = "erlaubt sind 100 bis 300 Prozent, zum Beispiel „Groesse=200“";
constexpr std::string_view ErlaubtOrdner =
    "erlaubt ist ein Ordner, der mit „/“ oder „~“ beginnt, zum Beispiel „Ordner=~/Protokolle“";
constexpr std::string_view ErlaubtName = "erlaubt sind „anmeldename“ und „fragen“, zum Beispiel „Name=fragen“";
constexpr std::string_view ErlaubtProtokoll =
    "erlaubt sind in [Protokoll] die Angaben Ordner und Name, zum Beispiel „Ordner=~/Protokolle“";
constexpr std::string_view ErlaubtWiederholen = "erlaubt sind „ja“ und „nein“, zum Beispiel „Wiederholen=ja“";
constexpr std::string_view ErlaubtRueckmeldung =
    "erlaubt sind „Stellenwerttafel“ und „keine“, zum Beispiel „Rueckmeldung=Stellenwerttafel“";
constexpr std::string_view ErlaubtNullen = "erlaubt sind „wenige“, „einige“ und „viele“, zum Beispiel „Nullen=einige“";
constexpr std::string_view ErlaubtZahlenraum =
    "erlaubt ist eine Zahl von 2 bis 1000000000000000000, zum Beispiel „Zahlenraum=1000“";
constexpr std::string_view ErlaubtNurEinBereich =
    "Stellen und Zahlenraum schließen einander aus, bitte nur eines von beiden angeben";
constexpr std::string_view ErlaubtSchluessel =
    "erlaubt sind in [Aufgaben] die Angaben Stellen, Zahlenraum, Nullen, Schreibweise, Varianten, Uebung, Kontrast, "
    "Sprechweise, Sprechtempo, Diktat, Schrift, Wiederholen, Rueckmeldung und Groesse, zum Beispiel „Stellen=3-6“";

std::string_view getrimmt(std::string_view text)
{
    const std::size_t anfang = text.find_first_not_of(Leerraum);
    if (anfang == std::string_view::npos) {
        return {};
    }
    return text.substr(anfang, text.find_last_not_of(Leerraum) - anfang + 1);
}

// A file written on an old school PC is Windows-1252; a line that is not
// UTF-8 is taken as that, so a file edited on both kinds of machine works too.
std::string alsUtf8(std::string_view zeile)
{
    return utf8::gueltig(zeile) ? std::string(zeile) : cp1252::nachUtf8(zeile);
}

// Lower case, and the umlauts and ß spelt out, so that "Übung", "UEBUNG" and
// "uebung" are the same name.
std::string gefaltet(std::string_view utf8)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (c >= 'A' && c <= 'Z') {
            ergebnis.push_back(static_cast<char>(c - 'A' + 'a'));
            continue;
        }
        if (c == '\xC3' && i + 1 < utf8.size()) {
            const std::string_view ersatz = [](char zweites) -> std::string_view {
                switch (zweites) {
                case '\x84':
                case '\xA4':
                    return "ae";
                case '\x96':
                case '\xB6':
                    return "oe";
                case '\x9C':
                case '\xBC':
                    return "ue";
                case '\x9F':
                    return "ss";
                default:
                    return {};
                }
            }(utf8[i + 1]);
            if (!ersatz.empty()) {
                ergebnis += ersatz;
                ++i;
                continue;
            }
        }
        ergebnis.push_back(c);
    }
    return ergebnis;
}

// The range as everywhere else (Stellenbereich.h). Gives the text of what
// is allowed when the value is bad, and then leaves the default, whatever
// an earlier line said.
std::string_view stellenLesen(std::string_view wert, std::optional<Stellenbereich>& ziel)
{
    const Stellenlesung lesung = stellenbereichPruefen(wert);
    ziel = lesung.bereich;
    if (lesung.bereich) {
        return {};
    }
    return lesung.fehler == Stellenfehler::Reihenfolge ? ErlaubtStellenFolge : ErlaubtStellen;
}

// One of the names in `wahl`; the first of them is the default.
template <typename Wert, std::size_t N>
std::string_view wahlLesen(const std::string& wert, const std::array<std::pair<std::string_view, Wert>, N>& wahl,
                           std::string_view erlaubt, Wert& ziel)
{
    for (const auto& [name, moeglich] : wahl) {
        if (wert == name) {
            ziel = moeglich;
            return {};
        }
    }
    ziel = wahl.front().second;
    return erlaubt;
}

// Every exercise by its name, in the order of their list: «erlaubt sind
// „lesen“, „hoeren“ und „schreiben“, zum Beispiel „Uebung=hoeren“».
std::string_view erlaubteUebungen()
{
    static const std::string text = [] {
        const std::vector<const Uebungsform*>& alle = alleUebungen();
        std::string namen;
        for (std::size_t i = 0; i < alle.size(); ++i) {
            namen += i == 0 ? "" : (i + 1 == alle.size() ? " und " : ", ");
            namen += "„" + std::string(alle[i]->name()) + "“";
        }
        // The example is the first exercise that is not the classic game.
        const Uebungsform& beispiel = *alle[std::min<std::size_t>(1, alle.size() - 1)];
        return "erlaubt sind " + namen + ", zum Beispiel „Uebung=" + std::string(beispiel.name()) + "“";
    }();
    return text;
}

// One of the exercises by its name; for another name the classic game.
std::string_view uebungLesen(std::string_view wert, Uebung& ziel)
{
    const Uebungsform* form = uebungsformNamens(wert);
    ziel = form != nullptr ? form->art() : Einstellungen{}.uebung;
    return form != nullptr ? std::string_view{} : erlaubteUebungen();
}

// The keys of the voice; nothing for another key.
std::optional<std::string_view> stimmangabeLesen(const std::string& name, const std::string& wert,
                                                 Einstellungen& einstellungen)
{
    if (name == "sprechweise") {
        constexpr std::array<std::pair<std::string_view, Sprechweise>, 2> wahl{{
            {"ueblich", Sprechweise::Ueblich},
            {"zehneins", Sprechweise::Zehneins},
        }};
        return wahlLesen(wert, wahl, ErlaubtSprechweise, einstellungen.sprechweise);
    }
    if (name == "sprechtempo") {
        constexpr std::array<std::pair<std::string_view, Sprechtempo>, 3> wahl{{
            {"normal", Sprechtempo::Normal},
            {"langsam", Sprechtempo::Langsam},
            {"schnell", Sprechtempo::Schnell},
        }};
        return wahlLesen(wert, wahl, ErlaubtSprechtempo, einstellungen.sprechtempo);
    }
    if (name == "diktat") {
        constexpr std::array<std::pair<std::string_view, Diktat>, 2> wahl{{
            {"einmal", Diktat::Einmal},
            {"zweimal", Diktat::Zweimal},
        }};
        return wahlLesen(wert, wahl, ErlaubtDiktat, einstellungen.diktat);
    }
    return std::nullopt;
}

// Applies one line "Name=Wert" of [Aufgaben]; gives what is allowed when the
// line cannot be used.
// One branch per key, as the example file lists them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::string_view angabeLesen(std::string_view angabe, Einstellungen& einstellungen)
{
    const std::size_t gleich = angabe.find('=');
    if (gleich == std::string_view::npos) {
        return ErlaubtSchluessel;
    }
    const std::string name = gefaltet(getrimmt(angabe.substr(0, gleich)));
    const std::string wert = gefaltet(getrimmt(angabe.substr(gleich + 1)));
    if (name == "stellen") {
        const std::string_view erlaubt = stellenLesen(wert, einstellungen.stellen);
        if (erlaubt.empty() && einstellungen.zahlenraum) {
            einstellungen.stellen.reset();
            return ErlaubtNurEinBereich;
        }
        return erlaubt;
    }
    if (name == "zahlenraum") {
        einstellungen.zahlenraum = zahlenraumLesen(wert);
        if (!einstellungen.zahlenraum) {
            return ErlaubtZahlenraum;
        }
        if (einstellungen.stellen) {
            einstellungen.zahlenraum.reset();
            return ErlaubtNurEinBereich;
        }
        return {};
    }
    if (name == "nullen") {
        einstellungen.nullen = nullanteilLesen(wert);
        return einstellungen.nullen ? std::string_view{} : ErlaubtNullen;
    }
    if (name == "schreibweise") {
        constexpr std::array<std::pair<std::string_view, Wortschreibung>, 3> wahl{{
            {"lesoplan", Wortschreibung::Lesoplan},
            {"duden", Wortschreibung::Duden},
            {"schweiz", Wortschreibung::Schweiz},
        }};
        Wortschreibung gewaehlt{};
        const std::string_view erlaubt = wahlLesen(wert, wahl, ErlaubtSchreibweise, gewaehlt);
        // A bad line leaves the spelling as if nothing had been said.
        einstellungen.schreibweise = erlaubt.empty() ? std::optional(gewaehlt) : std::nullopt;
        return erlaubt;
    }
    if (name == "varianten") {
        constexpr std::array<std::pair<std::string_view, Varianten>, 2> wahl{{
            {"alle", Varianten::Alle},
            {"streng", Varianten::Streng},
        }};
        return wahlLesen(wert, wahl, ErlaubtVarianten, einstellungen.varianten);
    }
    if (name == "uebung") {
        return uebungLesen(wert, einstellungen.uebung);
    }
    if (name == "kontrast") {
        constexpr std::array<std::pair<std::string_view, Kontrast>, 2> wahl{{
            {"normal", Kontrast::Normal},
            {"hoch", Kontrast::Hoch},
        }};
        return wahlLesen(wert, wahl, ErlaubtKontrast, einstellungen.kontrast);
    }
    if (const auto stimme = stimmangabeLesen(name, wert, einstellungen)) {
        return *stimme;
    }
    if (name == "wiederholen") {
        constexpr std::array<std::pair<std::string_view, Wiederholen>, 2> wahl{{
            {"ja", Wiederholen::Ja},
            {"nein", Wiederholen::Nein},
        }};
        const std::string_view erlaubt = wahlLesen(wert, wahl, ErlaubtWiederholen, einstellungen.wiederholen);
        // A value not understood leaves it to the exercise, as no line does.
        if (!erlaubt.empty()) {
            einstellungen.wiederholen = Wiederholen::Voreinstellung;
        }
        return erlaubt;
    }
    if (name == "rueckmeldung") {
        // «Rückmeldung» is folded to «rueckmeldung».
        constexpr std::array<std::pair<std::string_view, Rueckmeldung>, 3> wahl{{
            {"stellenwerttafel", Rueckmeldung::Stellenwerttafel},
            {"keine", Rueckmeldung::Keine},
            {"aus", Rueckmeldung::Keine},
        }};
        const std::string_view erlaubt = wahlLesen(wert, wahl, ErlaubtRueckmeldung, einstellungen.rueckmeldung);
        if (!erlaubt.empty()) {
            einstellungen.rueckmeldung = Rueckmeldung::Voreinstellung;
        }
        return erlaubt;
    }
    if (name == "schrift") {
        // «groß» is folded to «gross».
        constexpr std::array<std::pair<std::string_view, Schrift>, 2> wahl{{
            {"normal", Schrift::Klassisch},
            {"gross", Schrift::Gross},
        }};
        return wahlLesen(wert, wahl, ErlaubtSchrift, einstellungen.schrift);
    }
    if (name == "groesse") {
        // «Größe» is folded to «groesse».
        const std::optional<int> groesse = groesseLesen(wert);
        einstellungen.groesse = groesse.value_or(KlassischeGroesse);
        return groesse ? std::string_view{} : ErlaubtGroesse;
    }
    return ErlaubtSchluessel;
}

// Applies one line "Name=Wert" of [Protokoll]. The folder keeps its case:
// file systems tell «Klasse3a» from «klasse3a».
std::string_view protokollangabeLesen(std::string_view angabe, Einstellungen& einstellungen)
{
    const std::size_t gleich = angabe.find('=');
    if (gleich == std::string_view::npos) {
        return ErlaubtProtokoll;
    }
    const std::string name = gefaltet(getrimmt(angabe.substr(0, gleich)));
    const std::string_view wert = getrimmt(angabe.substr(gleich + 1));
    if (name == "ordner") {
        einstellungen.protokollordner.reset();
        // A relative folder would depend on where the game was started from.
        if (!wert.starts_with('/') && !wert.starts_with('~')) {
            return ErlaubtOrdner;
        }
        einstellungen.protokollordner = std::string(wert);
        return {};
    }
    if (name == "name") {
        constexpr std::array<std::pair<std::string_view, bool>, 2> wahl{{
            {"anmeldename", false},
            {"fragen", true},
        }};
        return wahlLesen(gefaltet(wert), wahl, ErlaubtName, einstellungen.nameFragen);
    }
    return ErlaubtProtokoll;
}

// Keeps the line as the file's word on its key, or, for a bad line,
// forgets what an earlier line of the file said about it. A line that names
// no key sets nothing.
void angabeMerken(std::vector<Angabe>& angaben, std::string_view abschnitt, std::string_view inhalt, std::size_t nummer,
                  bool gut)
{
    const std::size_t gleich = inhalt.find('=');
    if (gleich == std::string_view::npos) {
        return;
    }
    const std::string schluessel = std::string(abschnitt) + gefaltet(getrimmt(inhalt.substr(0, gleich)));
    std::erase_if(angaben, [&schluessel](const Angabe& angabe) { return angabe.schluessel == schluessel; });
    if (gut) {
        angaben.push_back({schluessel, std::string(inhalt), nummer});
    }
}

} // namespace

Einstellungen einstellungenSchichten(const std::vector<std::vector<Angabe>>& schichten)
{
    std::vector<Angabe> oben;
    for (const std::vector<Angabe>& schicht : schichten) {
        for (const Angabe& angabe : schicht) {
            // A range of either kind replaces the one below of either kind.
            const bool bereich = angabe.schluessel == "aufgaben/stellen" || angabe.schluessel == "aufgaben/zahlenraum";
            std::erase_if(oben, [&angabe, bereich](const Angabe& alt) {
                return alt.schluessel == angabe.schluessel ||
                       (bereich && (alt.schluessel == "aufgaben/stellen" || alt.schluessel == "aufgaben/zahlenraum"));
            });
            oben.push_back(angabe);
        }
    }
    // Every line kept was understood on its own, so read together, one
    // section after the other, they set exactly their keys.
    std::string text;
    for (const std::string_view abschnitt : {"aufgaben/", "protokoll/"}) {
        text += abschnitt == "aufgaben/" ? "[Aufgaben]\n" : "[Protokoll]\n";
        for (const Angabe& angabe : oben) {
            if (angabe.schluessel.starts_with(abschnitt)) {
                text += angabe.zeile + "\n";
            }
        }
    }
    return einstellungenAuswerten(text, {}).einstellungen;
}

std::optional<std::uint64_t> zahlenraumLesen(std::string_view text)
{
    std::uint64_t wert = 0;
    bool ziffern = false;
    for (const char zeichen : getrimmt(text)) {
        if (zeichen == ' ' || zeichen == '.') {
            continue;
        }
        if (zeichen < '0' || zeichen > '9') {
            return std::nullopt;
        }
        const auto ziffer = static_cast<std::uint64_t>(zeichen - '0');
        if (wert > (GroessterZahlenraum - ziffer) / 10) {
            return std::nullopt;
        }
        wert = wert * 10 + ziffer;
        ziffern = true;
    }
    if (!ziffern || wert < 2) {
        return std::nullopt;
    }
    return wert;
}

// One pass over the lines with its sections and limits.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Auswertung einstellungenAuswerten(std::string_view roh, std::string_view dateiname)
{
    Auswertung auswertung;
    if (roh.starts_with(std::string_view("\xFF\xFE\0\0", 4)) || roh.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
        auswertung.meldung = sichtbar(dateiname, GezeigtePfadzeichen) +
                             " ist als UTF-32 gespeichert und wird nicht gelesen; bitte als UTF-8 oder als "
                             "„Unicode“ (UTF-16) speichern";
        return auswertung;
    }
    // Saved as «Unicode» by a Windows editor: read as the UTF-8 it means.
    std::string ausUtf16;
    if (const auto reihenfolge = utf16::erkennen(roh)) {
        ausUtf16 = utf16::nachUtf8(roh, *reihenfolge);
        roh = ausUtf16;
    }
    std::string_view text = roh;
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (text.starts_with(Bom)) {
        text.remove_prefix(Bom.size());
    }
    Einstellungen& einstellungen = auswertung.einstellungen;
    std::vector<std::string> fehler;
    std::size_t weitereFehler = 0;
    bool inAufgaben = false;
    bool inProtokoll = false;
    std::size_t nummer = 0;
    while (!text.empty()) {
        // Lines end as on Windows, on Unix or on an old Mac.
        const std::size_t umbruch = text.find_first_of("\r\n");
        const std::string_view zeileRoh = text.substr(0, umbruch);
        std::size_t weiter = umbruch == std::string_view::npos ? text.size() : umbruch + 1;
        if (umbruch != std::string_view::npos && text[umbruch] == '\r' && weiter < text.size() &&
            text[weiter] == '\n') {
            ++weiter;
        }
        text.remove_prefix(weiter);
        ++nummer;

        const std::string zeile = alsUtf8(zeileRoh);
        const std::string_view inhalt = getrimmt(std::string_view(zeile).substr(0, zeile.find_first_of(";#")));
        std::string erlaubt;
        if (zeileRoh.size() > LaengsteAblagezeile) {
            // Nothing of it is used. Were it a section's name, what follows
            // might belong to another section: it ends [Aufgaben].
            if (inhalt.starts_with('[')) {
                inAufgaben = false;
                inProtokoll = false;
            }
            erlaubt = "die Zeile ist länger als " + std::to_string(LaengsteAblagezeile) + " Bytes und wird übergangen";
        } else if (inhalt.empty()) {
            continue;
        } else if (inhalt.front() == '[' && inhalt.back() == ']') {
            const std::string abschnitt = gefaltet(getrimmt(inhalt.substr(1, inhalt.size() - 2)));
            inAufgaben = abschnitt == "aufgaben";
            inProtokoll = abschnitt == "protokoll";
        } else if (inProtokoll) {
            erlaubt = protokollangabeLesen(inhalt, einstellungen);
        } else if (inAufgaben) {
            erlaubt = angabeLesen(inhalt, einstellungen);
            // The line that set the range, of either kind.
            if (inhalt.find('=') != std::string_view::npos) {
                const std::string name = gefaltet(getrimmt(inhalt.substr(0, inhalt.find('='))));
                if (name == "stellen" || name == "zahlenraum") {
                    auswertung.stellenZeile = einstellungen.stellen || einstellungen.zahlenraum ? nummer : 0;
                }
            }
        }
        if ((inAufgaben || inProtokoll) && zeileRoh.size() <= LaengsteAblagezeile && !inhalt.starts_with('[')) {
            angabeMerken(auswertung.angaben, inAufgaben ? "aufgaben/" : "protokoll/", inhalt, nummer, erlaubt.empty());
        }
        if (erlaubt.empty()) {
            continue;
        }
        if (fehler.size() == GezeigteFehler) {
            ++weitereFehler;
            continue;
        }
        fehler.push_back(sichtbar(dateiname, GezeigtePfadzeichen) + ", Zeile " + std::to_string(nummer) + ": „" +
                         sichtbar(getrimmt(zeile)) + "“ – " + erlaubt);
    }
    for (const std::string& eine : fehler) {
        if (!auswertung.meldung.empty()) {
            auswertung.meldung += ".\n";
        }
        auswertung.meldung += eine;
    }
    if (weitereFehler > 0) {
        auswertung.meldung += ".\nDazu " + std::to_string(weitereFehler) +
                              (weitereFehler == 1 ? " weitere fehlerhafte Zeile" : " weitere fehlerhafte Zeilen");
    }
    return auswertung;
}

} // namespace lesoplan
