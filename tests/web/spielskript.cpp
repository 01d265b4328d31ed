// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's side of the test that plays the browser edition against
// the desktop game: the session of the desktop, driven by a fixed random
// script and a fixed script of answers as the window would hand them in,
// with every kind of mistake. It writes, as JSON, the random script, the
// answers of each exercise and the lines the game shows after each of
// them; web/pruefen/gleichheit.mjs plays the same answers through the page
// and requires the same lines.
//   web_spielskript [ANTWORTEN]    (ANTWORTEN per exercise, 150 unless given)
// Fails (exit status 1, with the kind on stderr) where the script met a
// kind of verdict not at all, so that it keeps testing every kind.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Ansicht.h"
#include "rueckmeldung/Gesichtsrueckmeldung.h"
#include "rueckmeldung/Tafelrueckmeldung.h"
#include "Sitzung.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"

namespace {

using namespace lesoplan;

// A fixed stream of numbers, the same on every machine.
class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t saat) : stand_(saat) {}
    std::uint32_t operator()()
    {
        stand_ = stand_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(stand_ >> 33);
    }
    std::size_t unter(std::size_t grenze) { return (*this)() % grenze; }

private:
    std::uint64_t stand_;
};

std::string json(const std::string& text)
{
    std::string ergebnis = "\"";
    for (const char zeichen : text) {
        switch (zeichen) {
        case '"':
            ergebnis += "\\\"";
            break;
        case '\\':
            ergebnis += "\\\\";
            break;
        case '\n':
            ergebnis += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(zeichen) < 0x20) {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(zeichen));
                ergebnis += puffer;
            } else {
                ergebnis += zeichen;
            }
        }
    }
    return ergebnis + "\"";
}

const char* artName(Fehlerart art)
{
    switch (art) {
    case Fehlerart::Keiner:
        return "Keiner";
    case Fehlerart::FalscheZahl:
        return "FalscheZahl";
    case Fehlerart::InZiffern:
        return "InZiffern";
    case Fehlerart::KeinZahlwort:
        return "KeinZahlwort";
    case Fehlerart::Grammatik:
        return "Grammatik";
    case Fehlerart::Schreibweise:
        return "Schreibweise";
    }
    return "";
}

const char* bildName(Bild bild)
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

// One event as the page hands it in: `art` one of antwort (Enter), ok,
// naechste, zeigen, hoeren; `text` the answer.
struct Schritt {
    std::string art;
    std::string text;
};

// The session as the page drives it, carrying out the effects the way the
// page does: a voice asked for is the probe voice, ready at once after the
// event that asked for it; what it is to say is noted.
class Spieler {
public:
    explicit Spieler(Uebung uebung, std::function<int(int)> zufall)
    {
        sitzung_.zufallsquelleSetzen(std::move(zufall));
        Befehlsoptionen optionen;
        optionen.uebung = uebung;
        auto wirkungen = sitzung_.vorbereiten(Einstellungen{}, optionen);
        ausfuehren(wirkungen);
        ausfuehren(sitzung_.einstellen(Einstellungen{}, optionen));
        ausfuehren(sitzung_.starten());
        stimmeMelden();
    }

    // The line the page shows after the event: the task box, the verdict,
    // the counters, the kind, the face, the table and what was said.
    std::string zeile(const std::string& vorsatz)
    {
        const Ansicht ansicht = sitzung_.ansicht();
        std::string aufgabe;
        for (const auto& z : ansicht.aufgabenZeilen) {
            aufgabe += (aufgabe.empty() ? "" : " / ") + z;
        }
        std::string tafel = "-";
        if (const auto teil = ansicht.rueckmeldung.teil<Tafelansicht>()) {
            tafel = teil->satz + " [" + teil->antwort + "/" + teil->richtig + "]";
        }
        const auto gesicht = ansicht.rueckmeldung.teil<Gesichtsansicht>();
        const auto& urteil = sitzung_.spiel().letztesUrteil();
        std::string ergebnis = vorsatz + ": aufgabe=" + aufgabe + " | ergebnis=" + ansicht.ergebnis +
                               " | richtig=" + ansicht.richtig + " | falsch=" + ansicht.falsch +
                               " | art=" + (urteil ? artName(urteil->art) : "") +
                               " | bild=" + bildName(gesicht ? gesicht->bild : Bild::Keines) + " | tafel=" + tafel +
                               " | gesagt=" + (gesagt_ ? *gesagt_ : "-");
        gesagt_.reset();
        return ergebnis;
    }

    // What the page's controls allow, as they show it.
    void spielen(const Schritt& schritt)
    {
        const Ansicht ansicht = sitzung_.ansicht();
        if (ansicht.hoerknopf) {
            hoerknopf_ = *ansicht.hoerknopf;
        }
        if (schritt.art == "antwort") {
            ausfuehren(sitzung_.antwortGeaendert(schritt.text));
            ausfuehren(sitzung_.eingabetaste(schritt.text));
        } else if (schritt.art == "ok") {
            ausfuehren(sitzung_.antwortGeaendert(schritt.text));
            if (sitzung_.ansicht().okMoeglich) {
                ausfuehren(sitzung_.antworten(schritt.text));
            }
        } else if (schritt.art == "naechste") {
            if (ansicht.naechsteMoeglich) {
                ausfuehren(sitzung_.naechsteZahl());
            }
        } else if (schritt.art == "zeigen") {
            if (ansicht.loesungSichtbar && ansicht.loesungMoeglich) {
                ausfuehren(sitzung_.loesungZeigen());
            }
        } else if (schritt.art == "hoeren") {
            if (hoerknopf_.sichtbar && hoerknopf_.moeglich) {
                ausfuehren(sitzung_.wiederholen());
            }
        }
        stimmeMelden();
    }

    [[nodiscard]] const Sitzung& sitzung() const { return sitzung_; }

private:
    void ausfuehren(const Wirkungen& wirkungen)
    {
        for (const auto& wirkung : wirkungen) {
            if (const auto* sprechen = std::get_if<wirkung::Sprechen>(&wirkung)) {
                gesagt_ = sprechen->worte;
            } else if (std::holds_alternative<wirkung::StimmeVorbereiten>(wirkung) ||
                       std::holds_alternative<wirkung::StimmeBereithalten>(wirkung)) {
                ++stimmeGefragt_;
            }
        }
    }

    // The probe voice answers each request once the event is handled.
    void stimmeMelden()
    {
        while (stimmeGefragt_ > 0) {
            --stimmeGefragt_;
            ausfuehren(sitzung_.stimmeBereit());
        }
    }

    Sitzung sitzung_;
    Hoerknopfansicht hoerknopf_;
    std::optional<std::string> gesagt_;
    int stimmeGefragt_ = 0;
};

std::string worteVon(const std::string& ziffern)
{
    GesammelteZeilen zeilen;
    ZahlInWorte(KurzText::ausUtf8(ziffern), zeilen);
    std::string worte;
    for (const auto& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const auto stelle = text.find(alt);
    if (stelle != std::string::npos) {
        text.replace(stelle, alt.size(), neu);
    }
    return text;
}

// The pupil's next event, from the task as it stands: right answers, with
// and without blanks, and mistakes of every kind the exercise knows.
Schritt naechsterSchritt(const Sitzung& sitzung, Wuerfel& wuerfel, bool inWorten, bool hoeren)
{
    const Spiel& spiel = sitzung.spiel();
    const std::string ziffern = spiel.zahl().alsUtf8();
    std::string worte;
    for (const auto& zeile : spiel.worte()) {
        worte += zeile;
    }
    const std::string weg = wuerfel.unter(2) == 0 ? "antwort" : "ok";
    const std::size_t stelle = ziffern.empty() ? 0 : wuerfel.unter(ziffern.size());
    std::string andereZiffern = ziffern;
    if (!andereZiffern.empty()) {
        andereZiffern[stelle] = static_cast<char>('0' + (andereZiffern[stelle] - '0' + 1 + wuerfel.unter(8)) % 10);
        if (andereZiffern[0] == '0' && andereZiffern.size() > 1) {
            andereZiffern[0] = '1';
        }
    }
    switch (wuerfel.unter(hoeren ? 13 : 12)) {
    case 0:
    case 1:
        return {weg, inWorten ? worte : ziffern};
    case 2:
        return {"naechste", ""};
    case 3:
        return {"zeigen", ""};
    case 4:
        return {weg, ""};
    case 12:
        return {"hoeren", ""};
    default:
        break;
    }
    if (!inWorten) {
        std::string gegliedert;
        for (std::size_t i = 0; i < ziffern.size(); ++i) {
            if (i > 0 && (ziffern.size() - i) % 3 == 0) {
                gegliedert += wuerfel.unter(2) == 0 ? " " : ".";
            }
            gegliedert += ziffern[i];
        }
        switch (wuerfel.unter(6)) {
        case 0:
            return {weg, gegliedert};
        case 1:
            return {weg, andereZiffern};
        case 2:
            return {weg, ziffern.size() > 1 ? ziffern.substr(0, stelle) + ziffern.substr(stelle + 1) : "7"};
        case 3:
            return {weg, ziffern + "0"};
        case 4:
            return {weg, ziffern.size() > 1 ? ziffern.substr(1, 1) + ziffern.substr(0, 1) + ziffern.substr(2) : "9"};
        default:
            return {weg, ziffern.substr(0, stelle) + "a" + ziffern.substr(stelle)};
        }
    }
    switch (wuerfel.unter(9)) {
    case 0:
        return {weg, ziffern};
    case 1:
        return {weg, "zwölfzig"};
    case 2:
        return {weg, worte + " und"};
    case 3:
        return {weg, worteVon(andereZiffern)};
    case 4:
        return {weg, worte.empty() ? worte : std::string(1, static_cast<char>(worte[0] - 'a' + 'A')) + worte.substr(1)};
    case 5:
        // «zwei Million», «eine Millionen».
        return {weg, worte.find("Millionen") != std::string::npos ? ersetzt(worte, "Millionen", "Million")
                                                                  : ersetzt(worte, "Million ", "Millionen ")};
    case 6:
        return {weg, ersetzt(ersetzt(worte, "hundert", " hundert "), "tausend", " tausend ")};
    case 7: {
        // «einshundert», «einsundzwanzig», «hundertein».
        const auto ein = worte.find("ein");
        if (ein != std::string::npos && worte.compare(ein, 4, "eins") == 0) {
            return {weg, worte.substr(0, ein + 3) + worte.substr(ein + 4)};
        }
        return {weg, ein == std::string::npos ? worte : worte.substr(0, ein + 3) + "s" + worte.substr(ein + 3)};
    }
    default:
        return {weg, ersetzt(worte, "Million", "million")};
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int antworten = argc > 1 ? std::atoi(argv[1]) : 150;
    if (antworten <= 0) {
        std::cerr << "web_spielskript: die Zahl der Antworten muss größer als null sein\n";
        return 2;
    }
    // The random script, taken modulo each bound and begun anew after its
    // end, as the page's ?zufall= takes it.
    Wuerfel zufallswuerfel(20260104);
    std::vector<int> zufall;
    for (int i = 0; i < 997; ++i) {
        zufall.push_back(static_cast<int>(zufallswuerfel() % 1000000));
    }

    std::set<std::string> arten;
    std::cout << "{\"zufall\": [";
    for (std::size_t i = 0; i < zufall.size(); ++i) {
        std::cout << (i ? "," : "") << zufall[i];
    }
    std::cout << "],\n\"uebungen\": [";
    Wuerfel antwortwuerfel(42);
    bool erste = true;
    for (const Uebung uebung : {Uebung::Lesen, Uebung::Hoeren, Uebung::Schreiben}) {
        auto naechster = std::make_shared<std::size_t>(0);
        Spieler spieler(uebung, [&zufall, naechster](int grenze) {
            const int wurf = zufall[(*naechster)++ % zufall.size()];
            return grenze > 0 ? wurf % grenze : 0;
        });
        const std::string name{uebung.name()};
        std::vector<Schritt> schritte;
        std::vector<std::string> zeilen{spieler.zeile(name + " 0 start")};
        for (int i = 1; i <= antworten; ++i) {
            const Schritt schritt = naechsterSchritt(spieler.sitzung(), antwortwuerfel,
                                                     spieler.sitzung().antwortInWorten(), uebung == Uebung::Hoeren);
            spieler.spielen(schritt);
            schritte.push_back(schritt);
            zeilen.push_back(spieler.zeile(name + " " + std::to_string(i) + " " + schritt.art + " " + schritt.text));
            if (const auto& urteil = spieler.sitzung().spiel().letztesUrteil()) {
                arten.insert(std::string{name == "schreiben" ? "schreiben " : "ziffern "} + artName(urteil->art));
            }
        }
        std::cout << (erste ? "" : ",") << "\n{\"uebung\": " << json(name) << ", \"schritte\": [";
        erste = false;
        for (std::size_t i = 0; i < schritte.size(); ++i) {
            std::cout << (i ? ",\n" : "\n") << "{\"art\": " << json(schritte[i].art)
                      << ", \"text\": " << json(schritte[i].text) << "}";
        }
        std::cout << "],\n\"zeilen\": [";
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            std::cout << (i ? ",\n" : "\n") << json(zeilen[i]);
        }
        std::cout << "]}";
    }
    std::cout << "]}\n";

    int status = 0;
    for (const char* art :
         {"ziffern Keiner", "ziffern FalscheZahl", "schreiben Keiner", "schreiben FalscheZahl", "schreiben InZiffern",
          "schreiben KeinZahlwort", "schreiben Grammatik", "schreiben Schreibweise"}) {
        if (!arten.contains(art)) {
            std::cerr << "web_spielskript: kein Urteil der Art «" << art << "» im Skript\n";
            status = 1;
        }
    }
    return status;
}
