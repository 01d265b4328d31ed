// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Einstellungen.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Angabentafel.h"
#include "Cp1252.h"
#include "SichtbarerText.h"
#include "Utf16.h"
#include "Utf8.h"

namespace lesoplan {

namespace {

// A box with hundreds of lines helps nobody; the first few show what is wrong.
constexpr std::size_t GezeigteFehler = 5;

constexpr std::string_view Leerraum = " \t\r\f\v";

constexpr std::string_view ErlaubtNurEinBereich =
    "Stellen und Zahlenraum schließen einander aus, bitte nur eines von beiden angeben";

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

// Whether a range of the other kind than `eintrag` is set.
bool andererBereich(const Angabeneintrag& eintrag, const Einstellungen& einstellungen)
{
    for (const Angabeneintrag& anderer : angabentafel()) {
        if (anderer.bereich && &anderer != &eintrag) {
            Einstellungen ohne = einstellungen;
            anderer.setzen(ohne, nullptr);
            if (!(ohne == einstellungen)) {
                return true;
            }
        }
    }
    return false;
}

// A line "Name=Wert" of a section, read: what is allowed when it cannot be
// used, and the setting it names.
struct Zeilenlesung {
    std::string_view erlaubt;
    const Angabeneintrag* eintrag = nullptr;
};

// Applies one line of the section `abschnitt` (folded). A bad value leaves
// its setting at the default, whatever an earlier line said.
Zeilenlesung angabeLesen(std::string_view abschnitt, std::string_view angabe, Einstellungen& einstellungen)
{
    const std::size_t gleich = angabe.find('=');
    const Angabeneintrag* eintrag = gleich == std::string_view::npos
                                        ? nullptr
                                        : angabeNamens(abschnitt, gefaltet(getrimmt(angabe.substr(0, gleich))));
    if (eintrag == nullptr) {
        return {erlaubteSchluessel(abschnitt), nullptr};
    }
    const Angabenlesung lesung = dateiwertLesen(*eintrag, getrimmt(angabe.substr(gleich + 1)));
    eintrag->setzen(einstellungen, lesung.wert ? &*lesung.wert : nullptr);
    if (lesung.wert && eintrag->bereich && andererBereich(*eintrag, einstellungen)) {
        eintrag->setzen(einstellungen, nullptr);
        return {ErlaubtNurEinBereich, eintrag};
    }
    return {lesung.erlaubt, eintrag};
}

// The section of that name (folded), if the table knows it: else empty.
std::string bekannterAbschnitt(std::string_view name)
{
    const bool bekannt = std::any_of(angabentafel().begin(), angabentafel().end(), [name](const Angabeneintrag& e) {
        return !e.abschnitt.empty() && gefaltet(e.abschnitt) == name;
    });
    return bekannt ? std::string(name) : std::string();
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
    // «aufgaben/stellen»: the key as Angabe holds it.
    const auto bereich = [](const Angabe& angabe) {
        return std::any_of(angabentafel().begin(), angabentafel().end(), [&angabe](const Angabeneintrag& eintrag) {
            return eintrag.bereich &&
                   angabe.schluessel == gefaltet(eintrag.abschnitt) + "/" + gefaltet(eintrag.schluessel);
        });
    };
    std::vector<Angabe> oben;
    for (const std::vector<Angabe>& schicht : schichten) {
        for (const Angabe& angabe : schicht) {
            // A range of either kind replaces the one below of either kind.
            const bool neuerBereich = bereich(angabe);
            std::erase_if(oben, [&](const Angabe& alt) {
                return alt.schluessel == angabe.schluessel || (neuerBereich && bereich(alt));
            });
            oben.push_back(angabe);
        }
    }
    // Every line kept was understood on its own, so read together, one
    // section after the other, they set exactly their keys.
    std::string text;
    std::vector<std::string_view> abschnitte;
    for (const Angabeneintrag& eintrag : angabentafel()) {
        if (!eintrag.abschnitt.empty() &&
            std::find(abschnitte.begin(), abschnitte.end(), eintrag.abschnitt) == abschnitte.end()) {
            abschnitte.push_back(eintrag.abschnitt);
        }
    }
    for (const std::string_view abschnitt : abschnitte) {
        text += "[" + std::string(abschnitt) + "]\n";
        const std::string vorsatz = gefaltet(abschnitt) + "/";
        for (const Angabe& angabe : oben) {
            if (angabe.schluessel.starts_with(vorsatz)) {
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

namespace {

// The first line of `text`, which it removes with its end: as on Windows,
// on Unix or on an old Mac.
std::string_view zeileAbnehmen(std::string_view& text)
{
    const std::size_t umbruch = text.find_first_of("\r\n");
    const std::string_view zeile = text.substr(0, umbruch);
    std::size_t weiter = umbruch == std::string_view::npos ? text.size() : umbruch + 1;
    if (umbruch != std::string_view::npos && text[umbruch] == '\r' && weiter < text.size() && text[weiter] == '\n') {
        ++weiter;
    }
    text.remove_prefix(weiter);
    return zeile;
}

// One line of the file, counted from 1, in the section `abschnitt` (folded,
// empty outside a known one), which a section's line changes. Gives what is
// allowed when the line cannot be used.
std::string zeileAuswerten(std::string_view zeileRoh, std::string_view inhalt, std::size_t nummer,
                           std::string& abschnitt, Auswertung& auswertung)
{
    if (zeileRoh.size() > LaengsteAblagezeile) {
        // Nothing of it is used. Were it a section's name, what follows
        // might belong to another section: it ends the one before.
        if (inhalt.starts_with('[')) {
            abschnitt.clear();
        }
        return "die Zeile ist länger als " + std::to_string(LaengsteAblagezeile) + " Bytes und wird übergangen";
    }
    if (inhalt.empty()) {
        return {};
    }
    if (inhalt.front() == '[' && inhalt.back() == ']') {
        abschnitt = bekannterAbschnitt(gefaltet(getrimmt(inhalt.substr(1, inhalt.size() - 2))));
        return {};
    }
    if (abschnitt.empty()) {
        return {};
    }
    Einstellungen& einstellungen = auswertung.einstellungen;
    const Zeilenlesung lesung = angabeLesen(abschnitt, inhalt, einstellungen);
    // The line that set the range, of either kind.
    if (lesung.eintrag != nullptr && lesung.eintrag->bereich) {
        auswertung.stellenZeile = einstellungen.stellen || einstellungen.zahlenraum ? nummer : 0;
    }
    if (!inhalt.starts_with('[')) {
        angabeMerken(auswertung.angaben, abschnitt + "/", inhalt, nummer, lesung.erlaubt.empty());
    }
    return std::string(lesung.erlaubt);
}

// The first bad lines, one a line, and how many more there are.
std::string meldungAus(const std::vector<std::string>& fehler, std::size_t weitereFehler)
{
    std::string meldung;
    for (const std::string& eine : fehler) {
        if (!meldung.empty()) {
            meldung += ".\n";
        }
        meldung += eine;
    }
    if (weitereFehler > 0) {
        meldung += ".\nDazu " + std::to_string(weitereFehler) +
                   (weitereFehler == 1 ? " weitere fehlerhafte Zeile" : " weitere fehlerhafte Zeilen");
    }
    return meldung;
}

} // namespace

// One pass over the lines with its sections and limits.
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
    std::vector<std::string> fehler;
    std::size_t weitereFehler = 0;
    std::string abschnitt;
    for (std::size_t nummer = 1; !text.empty(); ++nummer) {
        const std::string_view zeileRoh = zeileAbnehmen(text);
        const std::string zeile = alsUtf8(zeileRoh);
        const std::string_view inhalt = getrimmt(std::string_view(zeile).substr(0, zeile.find_first_of(";#")));
        const std::string erlaubt = zeileAuswerten(zeileRoh, inhalt, nummer, abschnitt, auswertung);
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
    auswertung.meldung = meldungAus(fehler, weitereFehler);
    return auswertung;
}

} // namespace lesoplan
