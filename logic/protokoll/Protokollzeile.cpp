// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Protokollzeile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "Ortszeit.h"

namespace lesoplan {

namespace {

constexpr std::string_view Kopf =
    "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung "
    "gezeigt;Sekunden;Wiederholung\r\n";
constexpr std::size_t Spalten = 12;
// The columns every record has had; the later ones may be missing.
constexpr std::size_t AlteSpalten = 11;
constexpr std::string_view AlterKopf =
    "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung gezeigt;Sekunden";
constexpr std::string_view Zeilenende = "\r\n";

// What a spreadsheet takes for the start of a formula, and the apostrophe
// that keeps it text.
bool brauchtSchutz(std::string_view text)
{
    if (text.empty()) {
        return false;
    }
    constexpr std::string_view Formelanfang = "=+-@\t\r'";
    return Formelanfang.find(text.front()) != std::string_view::npos;
}

std::string zehntelAlsText(std::int64_t zehntel)
{
    zehntel = std::max<std::int64_t>(zehntel, 0);
    return std::to_string(zehntel / 10) + "," + std::to_string(zehntel % 10);
}

std::optional<std::int64_t> zahlLesen(std::string_view text)
{
    std::int64_t wert = 0;
    if (text.empty() || text.size() > 15) {
        return std::nullopt;
    }
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc{} || ende != text.data() + text.size() || wert < 0) {
        return std::nullopt;
    }
    return wert;
}

std::optional<std::int64_t> zehntelLesen(std::string_view text)
{
    const std::size_t komma = text.find_first_of(",.");
    if (komma == std::string_view::npos) {
        const auto ganz = zahlLesen(text);
        return ganz ? std::optional(*ganz * 10) : std::nullopt;
    }
    const auto ganz = zahlLesen(text.substr(0, komma));
    const std::string_view bruch = text.substr(komma + 1);
    if (!ganz || bruch.size() != 1 || bruch.front() < '0' || bruch.front() > '9') {
        return std::nullopt;
    }
    return *ganz * 10 + (bruch.front() - '0');
}

std::string ohneSchutz(std::string feld)
{
    if (feld.size() >= 2 && feld.front() == '\'' && brauchtSchutz(std::string_view(feld).substr(1))) {
        feld.erase(0, 1);
    }
    return feld;
}

// Splits off the next record of `text` at `stelle`. Gives nothing when the
// text ends before the record's line end: a line cut off in writing.
std::optional<std::vector<std::string>> datensatzLesen(std::string_view text, std::size_t& stelle)
{
    std::vector<std::string> felder(1);
    bool inAnfuehrung = false;
    bool warAnfuehrung = false;
    while (stelle < text.size()) {
        const char c = text[stelle++];
        if (inAnfuehrung) {
            if (c != '"') {
                felder.back().push_back(c);
            } else if (stelle < text.size() && text[stelle] == '"') {
                felder.back().push_back('"');
                ++stelle;
            } else {
                inAnfuehrung = false;
            }
            continue;
        }
        if (c == '"' && felder.back().empty() && !warAnfuehrung) {
            inAnfuehrung = true;
            warAnfuehrung = true;
        } else if (c == ';') {
            felder.emplace_back();
            warAnfuehrung = false;
        } else if (c == '\n') {
            if (!felder.back().empty() && felder.back().back() == '\r' && !warAnfuehrung) {
                felder.back().pop_back();
            }
            return felder;
        } else if (c == '\r' && warAnfuehrung) {
            // The CR of the line end after a quoted field.
        } else {
            felder.back().push_back(c);
        }
    }
    return std::nullopt;
}

std::optional<Protokolleintrag> eintragAus(std::vector<std::string> felder)
{
    if (felder.size() < AlteSpalten) {
        return std::nullopt;
    }
    for (std::string& feld : felder) {
        feld = ohneSchutz(std::move(feld));
    }
    Protokolleintrag eintrag;
    eintrag.zeit = std::move(felder[0]);
    eintrag.name = std::move(felder[1]);
    eintrag.uebung = std::move(felder[2]);
    eintrag.schreibweise = std::move(felder[3]);
    eintrag.aufgabe = std::move(felder[4]);
    eintrag.antwort = std::move(felder[5]);
    if (felder[6] != "richtig" && felder[6] != "falsch") {
        return std::nullopt;
    }
    eintrag.richtig = felder[6] == "richtig";
    eintrag.fehlerart = std::move(felder[7]);
    const auto versuch = zahlLesen(felder[8]);
    if (!versuch || *versuch < 1 || (felder[9] != "ja" && felder[9] != "nein")) {
        return std::nullopt;
    }
    eintrag.versuch = static_cast<int>(*versuch);
    eintrag.loesungGezeigt = felder[9] == "ja";
    const auto zehntel = zehntelLesen(felder[10]);
    if (!zehntel || eintrag.aufgabe.empty()) {
        return std::nullopt;
    }
    eintrag.zehntelsekunden = *zehntel;
    if (felder.size() > AlteSpalten) {
        if (felder[11] != "ja" && felder[11] != "nein" && !felder[11].empty()) {
            return std::nullopt;
        }
        eintrag.wiederholung = felder[11] == "ja";
    }
    return eintrag;
}

} // namespace

std::string_view protokollkopf()
{
    return Kopf;
}

std::string protokollfeld(std::string_view text)
{
    std::string feld;
    if (brauchtSchutz(text)) {
        feld.push_back('\'');
    }
    feld += text;
    if (feld.find_first_of(";\"\r\n") == std::string::npos) {
        return feld;
    }
    std::string zitiert = "\"";
    for (const char c : feld) {
        if (c == '"') {
            zitiert.push_back('"');
        }
        zitiert.push_back(c);
    }
    zitiert.push_back('"');
    return zitiert;
}

std::string protokollzeile(const Protokolleintrag& eintrag)
{
    const std::array<std::string, Spalten> felder{
        protokollfeld(eintrag.zeit),
        protokollfeld(eintrag.name),
        protokollfeld(eintrag.uebung),
        protokollfeld(eintrag.schreibweise),
        protokollfeld(eintrag.aufgabe),
        protokollfeld(eintrag.antwort),
        eintrag.richtig ? "richtig" : "falsch",
        protokollfeld(eintrag.fehlerart),
        std::to_string(std::max(eintrag.versuch, 1)),
        eintrag.loesungGezeigt ? "ja" : "nein",
        zehntelAlsText(eintrag.zehntelsekunden),
        eintrag.wiederholung ? "ja" : "nein",
    };
    std::string zeile;
    for (const std::string& feld : felder) {
        if (!zeile.empty() || &feld != felder.data()) {
            zeile.push_back(';');
        }
        zeile += feld;
    }
    zeile += Zeilenende;
    return zeile;
}

std::string protokollzeit(std::int64_t sekunden)
{
    const Ortszeit zeit = ortszeit(sekunden);
    std::array<char, 40> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &zeit.teile);
    const long abstand = zeit.abstand;
    const long betrag = abstand < 0 ? -abstand : abstand;
    std::array<char, 16> versatz{};
    std::snprintf(versatz.data(), versatz.size(), "%c%02ld:%02ld", abstand < 0 ? '-' : '+', betrag / 3600,
                  betrag % 3600 / 60);
    return std::string(text.data()) + versatz.data();
}

GelesenesProtokoll protokollLesen(std::string_view text)
{
    GelesenesProtokoll ergebnis;
    if (text.starts_with(ProtokollBom)) {
        text.remove_prefix(ProtokollBom.size());
    }
    // The old header, then the line end or the later columns.
    const std::string_view rest = text.starts_with(AlterKopf) ? text.substr(AlterKopf.size()) : std::string_view();
    if (!rest.starts_with(Zeilenende) && !rest.starts_with("\n") && !rest.starts_with(";")) {
        ergebnis.fehler = "keine Protokolldatei von Lesoplan";
        return ergebnis;
    }
    std::size_t stelle = text.find('\n') + 1;
    while (stelle < text.size()) {
        auto felder = datensatzLesen(text, stelle);
        if (!felder) {
            break;
        }
        if (auto eintrag = eintragAus(std::move(*felder))) {
            ergebnis.eintraege.push_back(std::move(*eintrag));
        } else {
            ++ergebnis.schadhafteZeilen;
        }
    }
    return ergebnis;
}

} // namespace lesoplan
