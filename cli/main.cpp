// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lesoplan-worte: German number words and tasks on the command line.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Ablagedatei.h"
#include "Arbeitsblattaufruf.h"
#include "Aufgabenquelle.h"
#include "Aufrufargumente.h"
#include "Ausgabe.h"
#include "Cp1252.h"
#include "Fehlerblattzahlen.h"
#include "Hilfsprogramm.h"
#include "Klassenauswertung.h"
#include "KurzText.h"
#include "LesoplanVersion.h"
#include "Lineatur.h"
#include "Meldungen.h"
#include "Pfadtext.h"
#include "Protokollsammlung.h"
#include "SichtbarerText.h"
#include "Standardkanaele.h"
#include "Stellenbereich.h"
#include "Systemfehler.h"
#include "Umwandler.h"
#include "Utf8.h"
#include "Vorlesart.h"
#include "WorteInZahl.h"
#include "Zahlargument.h"
#include "Zeilenleser.h"
#include "Zieldatei.h"
#include "Ziffern.h"
#include "Zufallsgenerator.h"

namespace {

using lesoplan::KurzText;

constexpr int ExitFehler = 1;
constexpr int ExitAufruf = 2;

constexpr std::string_view Hilfetext =
    "Aufruf: lesoplan-worte [--duden] [--zeilenweise] [--] [TEXT …]\n"
    "        lesoplan-worte --zahl [--] [WORTE …]\n"
    "        lesoplan-worte --aufgaben N [--stellen VON-BIS | --zahlenraum BIS]\n"
    "                       [--nullen WIE] [--seed S] [--zeilenweise]\n"
    "        lesoplan-worte --arbeitsblatt [N] [--diktat | --worte] [--duden]\n"
    "                       [--stellen VON-BIS | --zahlenraum BIS] [--nullen WIE]\n"
    "                       [--lineatur 1-4] [--seed S]\n"
    "                       [--ausgabe DATEI.pdf]\n"
    "        lesoplan-worte --arbeitsblatt [N] --klassensatz K [--namen DATEI] …\n"
    "        lesoplan-worte --arbeitsblatt [N] --aus-protokoll DATEI|ORDNER [--name NAME] …\n"
    "        lesoplan-worte --auswertung ORDNER [--ausgabe DATEI.pdf|DATEI.csv]\n"
    "\n"
    "Schreibt Zahlen in deutschen Zahlwörtern, wie das Spiel Lesoplan sie zeigt.\n"
    "\n"
    "  TEXT …         jeden TEXT in Wörtern ausgeben; nur seine Ziffern zählen.\n"
    "                 Ohne TEXT wird jede Zeile der Standardeingabe umgewandelt.\n"
    "  --duden        in der Rechtschreibung des Duden statt wie das Spiel:\n"
    "                   Zahl         Spiel                        --duden\n"
    "                   1001         «eintausend eins»            «eintausendeins»\n"
    "                   101000       «einhunderteinstausend »     «einhunderteintausend»\n"
    "                   101000000    «einhunderteins Millionen »  «einhunderteine Millionen»\n"
    "                 Unter einer Million ein Wort, kein Leerzeichen am Ende, eine\n"
    "                 Zeile je Zahl, 10^36 «Sextillion» statt «Hexillion».\n"
    "  --zahl         umgekehrt: jedes WORTE (ohne WORTE jede Zeile der\n"
    "                 Standardeingabe, bis 4096 Bytes) als Ziffern in Dreiergruppen\n"
    "                 ausgeben, sonst «kein Zahlwort: …» mit dem Grund;\n"
    "                 Hinweise zur Grammatik gehen auf die Standardfehlerausgabe\n"
    "  --aufgaben N   N zufällige Aufgaben ausgeben, nur Ziffern, eine je Zeile\n"
    "  --arbeitsblatt [N]\n"
    "                 ein A4-Arbeitsblatt mit N verschiedenen Aufgaben und den\n"
    "                 Lösungen als PDF, ohne --ausgabe auf die Standardausgabe;\n"
    "                 N von 1 bis 40, ohne N 20 Aufgaben; 0 oder mehr als 40\n"
    "                 werden mit Status 2 abgelehnt\n"
    "  --diktat       das Arbeitsblatt als Zahlendiktat: nummerierte leere Zeilen\n"
    "                 für die Ziffern, die Lösungen mit Ziffern und Wörtern zum\n"
    "                 Vorlesen, stets in der Rechtschreibung des Duden\n"
    "  --worte        das Arbeitsblatt umgekehrt: die Aufgaben in Ziffern mit\n"
    "                 Linien, um die Zahlwörter zu schreiben, die Wörter in den\n"
    "                 Lösungen\n"
    "  --stellen VON-BIS\n"
    "                 Aufgaben mit VON bis BIS Ziffern (1 bis 18), jede Länge gleich\n"
    "                 oft, etwa 1-3 für Zahlen bis 999; auch eine Zahl wie 4.\n"
    "                 Ohne die Option 2 bis 12 Ziffern wie im Spiel\n"
    "  --zahlenraum BIS\n"
    "                 Aufgaben von 1 bis BIS (2 bis 10^18), etwa 100 oder 1000000;\n"
    "                 BIS selbst ab und zu; nicht zusammen mit --stellen\n"
    "  --nullen WIE   wie viele Nullen die Aufgaben haben: «wenige», «einige» (mit\n"
    "                 --stellen oder --zahlenraum ohne diese Option) oder «viele»\n"
    "                 (wie das Spiel ohne Bereich, fast nur runde kurze Zahlen)\n"
    "  --lineatur 1-4 die Linien zum Schreiben wie in den Heften der Klassen 1 bis 4:\n"
    "                 1 vier Linien je 5 mm, 2 vier Linien je 4 mm, 3 zwei Linien\n"
    "                 3,5 mm auseinander, 4 eine Linie, 10 mm von Zeile zu Zeile;\n"
    "                 ohne die Option eine Linie je Zeile\n"
    "  --klassensatz K\n"
    "                 K verschiedene Arbeitsblätter (1 bis 100) in einer PDF-Datei,\n"
    "                 jedes mit eigenen Aufgaben und seiner Nummer, die Lösungen\n"
    "                 aller Blätter am Ende, jede mit Nummer und Name ihres Blatts\n"
    "  --namen DATEI  zu --klassensatz: ein Name je Zeile, in dieser Reihenfolge auf\n"
    "                 die Blätter gedruckt; höchstens K Namen\n"
    "  --aus-protokoll DATEI|ORDNER\n"
    "                 das Arbeitsblatt aus den Fehlern eines Protokolls des Spiels\n"
    "                 (oder aller Protokolle im ORDNER): die falsch gelösten Zahlen\n"
    "                 und neue Zahlen derselben Art (gleich lang, die Nullen an\n"
    "                 denselben Stellen; bei Zahlendrehern Zehner und Einer\n"
    "                 verschieden), mit Lösungen\n"
    "  --name NAME    zu --aus-protokoll: nur die Fehler dieses Schülers; nötig,\n"
    "                 wenn die Protokolle mehrere Namen enthalten\n"
    "  --auswertung ORDNER\n"
    "                 eine Übersicht über die Protokolle im ORDNER: je Schüler\n"
    "                 Sitzungen, Aufgaben, Anteil beim ersten Versuch richtig,\n"
    "                 Fehler nach Art und die am häufigsten falschen Zahlen; für\n"
    "                 die Klasse die Fehlerarten als Balken mit den Schülern, die\n"
    "                 sie am häufigsten machen. Als PDF, mit --ausgabe DATEI.csv\n"
    "                 als Tabelle mit einer Zeile je Schüler. Dateien, die keine\n"
    "                 Protokolle oder beschädigt sind, werden mit einer Warnung\n"
    "                 übergangen\n"
    "  --ausgabe DATEI\n"
    "                 das Arbeitsblatt oder die Übersicht in diese Datei schreiben;\n"
    "                 mit --ausgabe - auf die Standardausgabe\n"
    "  --seed S       Startwert des Zufalls, 0 bis 4294967295 (sonst die Uhrzeit);\n"
    "                 derselbe Startwert gibt dieselben Aufgaben\n"
    "  --zeilenweise  jede Zeile sofort ausgeben, nicht gesammelt, auch mit --zahl;\n"
    "                 so arbeitet das Programm ohnehin, wenn Ein- oder Ausgabe ein\n"
    "                 Terminal ist\n"
    "  --             beendet die Optionen, für Texte, die mit - beginnen\n"
    "  --help         diese Hilfe\n"
    "  --version      die Version\n"
    "\n"
    "Jede Option darf nur einmal vorkommen.\n"
    "Exit-Status: 0 Erfolg, 1 Ein-/Ausgabe- oder Systemfehler (etwa volle Platte,\n"
    "nicht beschreibbare Datei, fehlendes Hilfsprogramm), 2 falscher Aufruf.\n";

struct Auftrag {
    bool hilfe = false;
    bool version = false;
    bool zahl = false;
    std::optional<std::uint64_t> aufgaben;
    std::optional<std::size_t> arbeitsblatt;
    bool diktat = false;
    bool worte = false;
    std::optional<std::string> ausgabe;
    std::optional<std::uint32_t> keim;
    bool zeilenweise = false;
    bool duden = false;
    std::optional<lesoplan::Stellenbereich> stellen;
    std::optional<std::uint64_t> zahlenraum;
    std::optional<lesoplan::Nullanteil> nullen;
    std::optional<int> lineatur;
    // How a dictation is read aloud, from the settings file.
    arbeitsblatt::Vorlesart vorlesart;
    std::optional<std::size_t> klassensatz;
    std::optional<std::string> namen;
    std::optional<std::string> ausProtokoll;
    std::optional<std::string> name;
    std::optional<std::string> auswertung;
    std::vector<std::string_view> texte;
};

struct Aufruffehler {
    std::string meldung;
};

// An argument as a message shows it again.
std::string zitiert(std::string_view argument)
{
    return "«" + lesoplan::sichtbar(argument) + "»";
}

// Digits alone, which only fail as a number by being too big for it.
bool nurZiffern(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// `text` as a number of that type for the option `name`; `erwartet` tells
// what is allowed when it is no number at all.
template <typename Zahl>
Zahl zahlLesen(std::string_view text, std::string_view name, std::string_view was, std::string_view erwartet)
{
    const auto zahl = alsZahl<Zahl>(text);
    if (zahl) {
        return *zahl;
    }
    if (nurZiffern(text)) {
        throw Aufruffehler{"zu große Zahl für " + std::string(name) + ": " + zitiert(text) + " (höchstens " +
                           std::to_string(std::numeric_limits<Zahl>::max()) + ")"};
    }
    throw Aufruffehler{std::string(was) + " für " + std::string(name) + ": " + zitiert(text) + " (" +
                       std::string(erwartet) + ")"};
}

// An option given twice is a mistake whichever value was meant.
void nichtDoppelt(bool schonGegeben, std::string_view name)
{
    if (schonGegeben) {
        throw Aufruffehler{std::string(name) + " ist doppelt angegeben"};
    }
}

// Reads "--name WERT" and "--name=WERT"; advances i past what it used.
std::optional<std::string_view> optionswert(std::string_view argument, std::string_view name,
                                            const std::vector<std::string_view>& argumente, std::size_t& i)
{
    if (argument == name) {
        if (i + 1 >= argumente.size()) {
            throw Aufruffehler{std::string(name) + " braucht einen Wert"};
        }
        return argumente[++i];
    }
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    return std::nullopt;
}

// "--arbeitsblatt", "--arbeitsblatt N" or "--arbeitsblatt=N"; advances i past
// a count it used.
std::size_t arbeitsblattAnzahl(std::string_view argument, const std::vector<std::string_view>& argumente,
                               std::size_t& i)
{
    std::optional<std::string_view> text;
    if (argument.size() > std::string_view("--arbeitsblatt").size()) {
        text = argument.substr(argument.find('=') + 1);
    } else if (i + 1 < argumente.size() && nurZiffern(argumente[i + 1])) {
        text = argumente[++i];
    }
    if (!text) {
        return arbeitsblatt::StandardAufgaben;
    }
    const auto anzahl = alsZahl<std::uint64_t>(*text);
    if (!anzahl && nurZiffern(*text)) {
        throw Aufruffehler{"zu große Anzahl für --arbeitsblatt: " + zitiert(*text) + " (höchstens " +
                           std::to_string(arbeitsblatt::MeisteAufgaben) + ")"};
    }
    if (!anzahl || *anzahl < arbeitsblatt::WenigsteAufgaben || *anzahl > arbeitsblatt::MeisteAufgaben) {
        throw Aufruffehler{"ungültige Anzahl für --arbeitsblatt: " + zitiert(*text) + " (erwartet 1 bis 40)"};
    }
    return static_cast<std::size_t>(*anzahl);
}

lesoplan::Stellenbereich stellenLesen(std::string_view text)
{
    const auto stellen = lesoplan::stellenbereichLesen(text);
    if (!stellen) {
        throw Aufruffehler{"ungültige Stellenzahl für --stellen: " + zitiert(text) +
                           " (erwartet VON-BIS mit 1 ≤ VON ≤ BIS ≤ 18, etwa 1-3, oder eine Zahl)"};
    }
    return *stellen;
}

// The numbers that tasks and sheets are drawn from, as the settings hold them.
lesoplan::Einstellungen zahlenwahl(const Auftrag& auftrag)
{
    lesoplan::Einstellungen zahlen;
    zahlen.stellen = auftrag.stellen;
    zahlen.zahlenraum = auftrag.zahlenraum;
    zahlen.nullen = auftrag.nullen;
    return zahlen;
}

std::uint32_t keimLesen(std::string_view text)
{
    return zahlLesen<std::uint32_t>(text, "--seed", "ungültiger Startwert", "erwartet 0 bis 4294967295");
}

// The digits and the spelling asked for, where they apply.
void aufgabenartPruefen(const Auftrag& auftrag)
{
    for (const auto& [gegeben, name] : {std::pair{auftrag.stellen.has_value(), "--stellen"},
                                        std::pair{auftrag.zahlenraum.has_value(), "--zahlenraum"},
                                        std::pair{auftrag.nullen.has_value(), "--nullen"}}) {
        if (gegeben && !auftrag.aufgaben && !auftrag.arbeitsblatt) {
            throw Aufruffehler{std::string(name) + " gilt nur zusammen mit --aufgaben oder --arbeitsblatt"};
        }
    }
    if (auftrag.stellen && auftrag.zahlenraum) {
        throw Aufruffehler{"--stellen und --zahlenraum schließen einander aus"};
    }
    if (auftrag.duden && (auftrag.aufgaben || auftrag.zahl)) {
        throw Aufruffehler{std::string("--duden gilt nicht für ") + (auftrag.zahl ? "--zahl" : "--aufgaben") +
                           ", das Ziffern ausgibt"};
    }
    if (auftrag.arbeitsblatt) {
        if (const auto fehler = arbeitsblatt::zuWenigeZahlen(*auftrag.arbeitsblatt, zahlenwahl(auftrag))) {
            throw Aufruffehler{*fehler};
        }
    }
}

// The sheets of a class set or of a pupil's mistakes, and the overview.
void lehrerauftragPruefen(const Auftrag& auftrag)
{
    if (auftrag.auswertung) {
        const bool anderes = auftrag.zahl || auftrag.aufgaben || auftrag.arbeitsblatt || auftrag.diktat ||
                             auftrag.worte || auftrag.duden || auftrag.stellen || auftrag.zahlenraum ||
                             auftrag.nullen || auftrag.lineatur || auftrag.keim || auftrag.zeilenweise ||
                             auftrag.klassensatz || auftrag.namen || auftrag.ausProtokoll || auftrag.name ||
                             !auftrag.texte.empty();
        if (anderes) {
            throw Aufruffehler{"--auswertung gilt nur zusammen mit --ausgabe"};
        }
        return;
    }
    if ((auftrag.klassensatz || auftrag.ausProtokoll) && !auftrag.arbeitsblatt) {
        throw Aufruffehler{std::string(auftrag.klassensatz ? "--klassensatz" : "--aus-protokoll") +
                           " gilt nur zusammen mit --arbeitsblatt"};
    }
    if (auftrag.klassensatz && auftrag.ausProtokoll) {
        throw Aufruffehler{"--klassensatz und --aus-protokoll schließen einander aus"};
    }
    if (auftrag.namen && !auftrag.klassensatz) {
        throw Aufruffehler{"--namen gilt nur zusammen mit --klassensatz"};
    }
    if (auftrag.name && !auftrag.ausProtokoll) {
        throw Aufruffehler{"--name gilt nur zusammen mit --aus-protokoll"};
    }
    if (auftrag.ausProtokoll && (auftrag.stellen || auftrag.zahlenraum || auftrag.nullen)) {
        throw Aufruffehler{std::string(auftrag.stellen      ? "--stellen"
                                       : auftrag.zahlenraum ? "--zahlenraum"
                                                            : "--nullen") +
                           " gilt nicht für --aus-protokoll, dessen Zahlen gebaut sind wie die falschen"};
    }
}

// Options that only make sense together, or not at all together.
// A flat list of rules, one per pair of options.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void zusammenPruefen(const Auftrag& auftrag)
{
    lehrerauftragPruefen(auftrag);
    if (auftrag.auswertung) {
        return;
    }
    if (auftrag.keim && !auftrag.aufgaben && !auftrag.arbeitsblatt) {
        throw Aufruffehler{"--seed gilt nur zusammen mit --aufgaben oder --arbeitsblatt"};
    }
    if (auftrag.lineatur && !auftrag.arbeitsblatt) {
        throw Aufruffehler{"--lineatur gilt nur zusammen mit --arbeitsblatt"};
    }
    if (auftrag.ausgabe && !auftrag.arbeitsblatt) {
        throw Aufruffehler{"--ausgabe gilt nur zusammen mit --arbeitsblatt oder --auswertung"};
    }
    if (auftrag.aufgaben && auftrag.arbeitsblatt) {
        throw Aufruffehler{"--aufgaben und --arbeitsblatt schließen einander aus"};
    }
    if (auftrag.zahl && (auftrag.aufgaben || auftrag.arbeitsblatt)) {
        throw Aufruffehler{std::string("--zahl und ") + (auftrag.aufgaben ? "--aufgaben" : "--arbeitsblatt") +
                           " schließen einander aus"};
    }
    if (auftrag.diktat && auftrag.worte) {
        throw Aufruffehler{"--diktat und --worte schließen einander aus"};
    }
    if ((auftrag.diktat || auftrag.worte) && !auftrag.arbeitsblatt) {
        throw Aufruffehler{std::string(auftrag.diktat ? "--diktat" : "--worte") +
                           " gilt nur zusammen mit --arbeitsblatt"};
    }
    if (auftrag.zeilenweise && auftrag.arbeitsblatt) {
        throw Aufruffehler{"--zeilenweise gilt nicht für --arbeitsblatt"};
    }
    if ((auftrag.aufgaben || auftrag.arbeitsblatt) && !auftrag.texte.empty()) {
        throw Aufruffehler{std::string(auftrag.aufgaben ? "--aufgaben" : "--arbeitsblatt") + " nimmt keine Texte"};
    }
    aufgabenartPruefen(auftrag);
}

// Tasks and sheets follow the teacher's settings file, found where the game
// finds it; the tool's own options win. A file that cannot be used is only
// a warning: the tool goes on with the defaults.
void ablageAnwenden(Auftrag& auftrag)
{
    if (!auftrag.aufgaben && !auftrag.arbeitsblatt) {
        return;
    }
    const std::filesystem::path hier = lesoplan::diesesProgramm().parent_path();
    const lesoplan::Ablagen ablage = lesoplan::ablagenSuchenUndLesen(hier, lesoplan::Umgebung::desProzesses());
    for (const std::string& meldung : ablage.meldungen()) {
        std::fprintf(stderr, "lesoplan-worte: Warnung: %s.\n", meldung.c_str());
    }
    // A range on the command line replaces the file's, of either kind; a
    // sheet from mistakes takes the lengths of the numbers got wrong.
    if (!auftrag.stellen && !auftrag.zahlenraum && !auftrag.ausProtokoll &&
        (ablage.einstellungen.stellen || ablage.einstellungen.zahlenraum || ablage.einstellungen.nullen)) {
        auftrag.stellen = ablage.einstellungen.stellen;
        auftrag.zahlenraum = ablage.einstellungen.zahlenraum;
        if (!auftrag.nullen) {
            auftrag.nullen = ablage.einstellungen.nullen;
        }
        try {
            zusammenPruefen(auftrag);
        } catch (const Aufruffehler& bereichsfehler) {
            // The range was not on the command line: say where it was.
            throw Aufruffehler{bereichsfehler.meldung + " (die Stellen stehen in " +
                               lesoplan::sichtbar(ablage.stellenPfad.string(), lesoplan::GezeigtePfadzeichen) +
                               ", Zeile " + std::to_string(ablage.stellenZeile) + ")"};
        }
    } else if (!auftrag.nullen && ablage.einstellungen.nullen) {
        auftrag.nullen = ablage.einstellungen.nullen;
    }
    // A dictation from the sheet is read as the game's voice is set to say it.
    if (auftrag.arbeitsblatt && auftrag.diktat) {
        auftrag.vorlesart = arbeitsblatt::vorlesartVon(ablage.einstellungen);
    }
    if (auftrag.arbeitsblatt &&
        lesoplan::dudenWorte(ablage.einstellungen.schreibweise.value_or(lesoplan::Wortschreibung::Lesoplan))) {
        auftrag.duden = true;
    }
}

// One branch per option, as the help lists them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Auftrag auftragLesen(const std::vector<std::string_view>& argumente)
{
    Auftrag auftrag;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        if (optionenZuEnde || !argument.starts_with('-')) {
            auftrag.texte.push_back(argument);
        } else if (argument == "--") {
            optionenZuEnde = true;
        } else if (argument == "--help" || argument == "-h") {
            auftrag.hilfe = true;
        } else if (argument == "--version") {
            auftrag.version = true;
        } else if (argument == "--zahl") {
            nichtDoppelt(auftrag.zahl, argument);
            auftrag.zahl = true;
        } else if (argument == "--zeilenweise") {
            nichtDoppelt(auftrag.zeilenweise, argument);
            auftrag.zeilenweise = true;
        } else if (argument == "--diktat") {
            nichtDoppelt(auftrag.diktat, argument);
            auftrag.diktat = true;
        } else if (argument == "--worte") {
            nichtDoppelt(auftrag.worte, argument);
            auftrag.worte = true;
        } else if (argument == "--duden") {
            nichtDoppelt(auftrag.duden, argument);
            auftrag.duden = true;
        } else if (const auto bereich = optionswert(argument, "--stellen", argumente, i)) {
            nichtDoppelt(auftrag.stellen.has_value(), "--stellen");
            auftrag.stellen = stellenLesen(*bereich);
        } else if (const auto bis = optionswert(argument, "--zahlenraum", argumente, i)) {
            nichtDoppelt(auftrag.zahlenraum.has_value(), "--zahlenraum");
            auftrag.zahlenraum = lesoplan::zahlenraumLesen(*bis);
            if (!auftrag.zahlenraum) {
                throw Aufruffehler{"ungültiger Zahlenraum für --zahlenraum: " + zitiert(*bis) +
                                   " (erwartet eine Zahl von 2 bis 1000000000000000000, etwa 100)"};
            }
        } else if (const auto wie = optionswert(argument, "--nullen", argumente, i)) {
            nichtDoppelt(auftrag.nullen.has_value(), "--nullen");
            auftrag.nullen = lesoplan::nullanteilLesen(*wie);
            if (!auftrag.nullen) {
                throw Aufruffehler{"ungültige Angabe für --nullen: " + zitiert(*wie) +
                                   " (erwartet wenige, einige oder viele)"};
            }
        } else if (const auto n = optionswert(argument, "--aufgaben", argumente, i)) {
            nichtDoppelt(auftrag.aufgaben.has_value(), "--aufgaben");
            auftrag.aufgaben =
                zahlLesen<std::uint64_t>(*n, "--aufgaben", "ungültige Anzahl", "erwartet eine ganze Zahl ab 0");
        } else if (argument == "--arbeitsblatt" || argument.starts_with("--arbeitsblatt=")) {
            nichtDoppelt(auftrag.arbeitsblatt.has_value(), "--arbeitsblatt");
            auftrag.arbeitsblatt = arbeitsblattAnzahl(argument, argumente, i);
        } else if (const auto datei = optionswert(argument, "--ausgabe", argumente, i)) {
            nichtDoppelt(auftrag.ausgabe.has_value(), "--ausgabe");
            auftrag.ausgabe = std::string(*datei);
        } else if (const auto nummer = optionswert(argument, "--lineatur", argumente, i)) {
            nichtDoppelt(auftrag.lineatur.has_value(), "--lineatur");
            auftrag.lineatur = arbeitsblatt::lineaturnummerLesen(*nummer);
            if (!auftrag.lineatur) {
                throw Aufruffehler{"ungültige Lineatur für --lineatur: " + zitiert(*nummer) +
                                   " (erwartet 1, 2, 3 oder 4)"};
            }
        } else if (const auto k = optionswert(argument, "--klassensatz", argumente, i)) {
            nichtDoppelt(auftrag.klassensatz.has_value(), "--klassensatz");
            const auto anzahl = zahlLesen<std::uint64_t>(*k, "--klassensatz", "ungültige Anzahl", "erwartet 1 bis 100");
            if (anzahl < 1 || anzahl > arbeitsblatt::MeisteBlaetter) {
                throw Aufruffehler{"ungültige Anzahl für --klassensatz: " + zitiert(*k) + " (erwartet 1 bis 100)"};
            }
            auftrag.klassensatz = static_cast<std::size_t>(anzahl);
        } else if (const auto namen = optionswert(argument, "--namen", argumente, i)) {
            nichtDoppelt(auftrag.namen.has_value(), "--namen");
            auftrag.namen = std::string(*namen);
        } else if (const auto quelle = optionswert(argument, "--aus-protokoll", argumente, i)) {
            nichtDoppelt(auftrag.ausProtokoll.has_value(), "--aus-protokoll");
            auftrag.ausProtokoll = std::string(*quelle);
        } else if (const auto name = optionswert(argument, "--name", argumente, i)) {
            nichtDoppelt(auftrag.name.has_value(), "--name");
            auftrag.name = std::string(*name);
        } else if (const auto ordner = optionswert(argument, "--auswertung", argumente, i)) {
            nichtDoppelt(auftrag.auswertung.has_value(), "--auswertung");
            auftrag.auswertung = std::string(*ordner);
        } else if (const auto s = optionswert(argument, "--seed", argumente, i)) {
            nichtDoppelt(auftrag.keim.has_value(), "--seed");
            auftrag.keim = keimLesen(*s);
        } else {
            throw Aufruffehler{"unbekannte Option " + zitiert(argument)};
        }
    }
    if (!auftrag.hilfe && !auftrag.version) {
        zusammenPruefen(auftrag);
        ablageAnwenden(auftrag);
    }
    return auftrag;
}

// The words of a number of up to 60 digits run to about 900 characters.
constexpr std::size_t LaengsteWortzeile = 4096;

// Where the texts of --zahl come from, as its hints name them.
constexpr const char* Zeilenherkunft = "Zeile";
constexpr const char* Argumentherkunft = "Argument";

// Number words to digits in groups of three, or the reason why not.
class Zahlleser {
public:
    Zahlleser(Ausgabe& ausgabe, const char* herkunft) : ausgabe_(ausgabe), herkunft_(herkunft) {}

    void lesen(std::string_view text, bool zuLang = false)
    {
        lesenOhneAbschluss(text, zuLang);
        ausgabe_.eingabeFertig();
    }

private:
    void lesenOhneAbschluss(std::string_view text, bool zuLang)
    {
        ++nummer_;
        if (zuLang) {
            ausgabe_.utf8Zeile("kein Zahlwort: die Zeile ist länger als " + std::to_string(LaengsteWortzeile) +
                               " Bytes");
            return;
        }
        // A file saved by a Windows editor begins with a byte order mark,
        // which is no part of what its first line says.
        constexpr std::string_view Bom = "\xEF\xBB\xBF";
        if (nummer_ == 1 && std::string_view(herkunft_) == Zeilenherkunft && text.starts_with(Bom)) {
            text.remove_prefix(Bom.size());
        }
        lesoplan::Zahlwortlesung& lesung = lesung_;
        lesoplan::WorteInZahl(text, lesung);
        if (!lesung.gelesen()) {
            lesoplan::Lesefehler gezeigt = *lesung.fehler;
            for (std::string* stueck : {&gezeigt.stueck, &gezeigt.wort, &gezeigt.vorher}) {
                *stueck = lesoplan::sichtbar(*stueck);
            }
            ausgabe_.utf8Zeile("kein Zahlwort: " + lesoplan::begruendung(gezeigt));
            return;
        }
        gegliedertSchreiben(lesung.ziffern);
        if (!lesung.hinweise.empty()) {
            // What went before stays before the hints, also in one stream.
            ausgabe_.leeren();
            for (lesoplan::Grammatikhinweis hinweis : lesung.hinweise) {
                hinweis.geschrieben = lesoplan::sichtbar(hinweis.geschrieben);
                std::fprintf(stderr, "lesoplan-worte: %s %zu: Hinweis: %s\n", herkunft_, nummer_,
                             lesoplan::hinweistext(hinweis).c_str());
            }
        }
    }

    // The digits in groups of three from the right, as Gliedern writes
    // them, straight into the output: at most 60 digits and 19 blanks, well
    // within the room a line always has there.
    void gegliedertSchreiben(std::string_view ziffern)
    {
        static_assert(lesoplan::Utf8Zeilenraum >= 60 + 19);
        char* ziel = ausgabe_.zeileBeginnen();
        const std::size_t anzahl = std::min<std::size_t>(ziffern.size(), 60);
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (i != 0 && (anzahl - i) % 3 == 0) {
                *ziel++ = ' ';
            }
            *ziel++ = ziffern[i];
        }
        ausgabe_.zeileBeenden(ziel);
    }

    Ausgabe& ausgabe_;
    const char* herkunft_;
    std::size_t nummer_ = 0;
    // Used again line after line.
    lesoplan::Zahlwortlesung lesung_;
};

// Only the first 255 characters of a line matter, and no character takes
// more than four bytes of UTF-8.
int standardeingabeUmwandeln(Ausgabe& ausgabe, bool duden)
{
    Umwandler umwandler(ausgabe, duden);
    return zeilenLesen(
        KurzText::Kapazitaet * 4, ausgabe, [&umwandler](std::string_view zeile, bool) { umwandler.umwandeln(zeile); },
        [&umwandler](const char* anfang, const char* ende) { return umwandler.ziffernzeilen(anfang, ende); });
}

int standardeingabeLesen(Ausgabe& ausgabe)
{
    Zahlleser leser(ausgabe, Zeilenherkunft);
    return zeilenLesen(LaengsteWortzeile, ausgabe,
                       [&leser](std::string_view zeile, bool zuLang) { leser.lesen(zeile, zuLang); });
}

void aufgabenAusgeben(std::uint64_t anzahl, std::optional<std::uint32_t> keim, const lesoplan::Einstellungen& zahlen,
                      Ausgabe& ausgabe)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(keim);
    // A list of tasks is drawn as independent tasks, each length alike,
    // with no memory of the ones before.
    lesoplan::Aufgabenquelle quelle(zahlen, 0);
    for (std::uint64_t i = 0; i < anzahl && !ausgabe.fehlgeschlagen(); ++i) {
        ausgabe.zeile(quelle.ziffernZiehen(zufall));
        ausgabe.eingabeFertig();
    }
}

// Has the worksheet program write a PDF, and ends as it ended.
int pdfProgrammAusfuehren(const std::vector<std::string>& argumente, const Auftrag& auftrag)
{
    const Hilfslauf lauf = hilfsprogrammAusfuehren(arbeitsblatt::Programm, argumente);
    if (!lauf.hindernis.empty()) {
        std::fprintf(stderr, "lesoplan-worte: %s\n",
                     lesoplan::sichtbar(lauf.hindernis, lesoplan::GezeigteMeldungszeichen).c_str());
        return ExitFehler;
    }
    if (!lauf.ende.durchSignal) {
        return lauf.ende.wert;
    }
    const int signal = lauf.ende.wert;
    // What a signal it could not catch left behind; the old file is whole.
    if (auftrag.ausgabe) {
        lesoplan::vorlaeufigeEntfernen(*auftrag.ausgabe, lauf.prozess);
    }
    std::fprintf(stderr, "lesoplan-worte: %s ist nicht fertig geschrieben: %s wurde durch das Signal %s (%d) beendet\n",
                 auftrag.auswertung ? "die Übersicht" : "das Arbeitsblatt", arbeitsblatt::Programm.data(),
                 lesoplan::signalname(signal).c_str(), signal);
    // A request to stop ends this program the same way, so that a script
    // that runs it stops as well.
    lesoplan::wieAbgebrochenEnden(signal);
    return ExitFehler;
}

// A dictation's key is read aloud, and the game's «einhunderteinstausend»
// is not what anyone says: it is always the standard spelling.
bool dudenFuer(const Auftrag& auftrag)
{
    return auftrag.duden || auftrag.diktat;
}

std::string_view blattartFuer(const Auftrag& auftrag)
{
    return auftrag.diktat ? arbeitsblatt::ArtDiktat : auftrag.worte ? arbeitsblatt::ArtWorte : arbeitsblatt::ArtLesen;
}

std::string ohneOder(const std::optional<std::string>& wert)
{
    return wert.value_or(std::string(arbeitsblatt::Ohne));
}

int arbeitsblattSchreiben(const Auftrag& auftrag)
{
    return pdfProgrammAusfuehren(
        {std::to_string(*auftrag.arbeitsblatt),
         auftrag.keim ? std::to_string(*auftrag.keim) : std::string(arbeitsblatt::Ohne), ohneOder(auftrag.ausgabe),
         std::string(dudenFuer(auftrag) ? arbeitsblatt::SchreibweiseDuden : arbeitsblatt::SchreibweiseSpiel),
         arbeitsblatt::zahlenwahlText(zahlenwahl(auftrag)), std::string(blattartFuer(auftrag)),
         auftrag.lineatur ? std::to_string(*auftrag.lineatur) : std::string(arbeitsblatt::Ohne),
         arbeitsblatt::alsText(auftrag.vorlesart)},
        auftrag);
}

// Sheets whose tasks were chosen here.
int blaetterSchreiben(const Auftrag& auftrag, const std::vector<arbeitsblatt::Blattangabe>& blaetter)
{
    std::vector<std::string> argumente = {
        std::string(arbeitsblatt::ModusBlaetter),
        ohneOder(auftrag.ausgabe),
        std::string(dudenFuer(auftrag) ? arbeitsblatt::SchreibweiseDuden : arbeitsblatt::SchreibweiseSpiel),
        std::string(blattartFuer(auftrag)),
        auftrag.lineatur ? std::to_string(*auftrag.lineatur) : std::string(arbeitsblatt::Ohne),
        auftrag.keim ? std::to_string(*auftrag.keim) : std::string(arbeitsblatt::Ohne)};
    std::transform(blaetter.begin(), blaetter.end(), std::back_inserter(argumente), arbeitsblatt::blattArgument);
    return pdfProgrammAusfuehren(argumente, auftrag);
}

// A teacher's mistake in a file named on the command line: said, and the
// program ends with this status.
struct Dateifehler {
    std::string meldung;
    int status = ExitFehler;
};

// The names of a class, one a line, UTF-8 or Windows-1252.
std::vector<std::string> namenLesen(const std::string& pfad)
{
    constexpr std::uintmax_t GroessteNamensliste = std::uintmax_t{1} << 20;
    std::error_code fehler;
    const std::filesystem::path datei(pfad);
    const bool gewoehnlich = std::filesystem::is_regular_file(datei, fehler);
    const std::uintmax_t groesse = gewoehnlich ? std::filesystem::file_size(datei, fehler) : 0;
    if (!gewoehnlich || fehler || groesse > GroessteNamensliste) {
        throw Dateifehler{"Kann die Namensliste " + zitiert(pfad) + " nicht lesen" +
                          (fehler        ? ": " + lesoplan::Systemfehler(fehler.value())
                           : gewoehnlich ? ": sie ist zu groß"
                                         : ": keine gewöhnliche Datei")};
    }
    std::FILE* f = std::fopen(pfad.c_str(), "rbe");
    if (f == nullptr) {
        throw Dateifehler{"Kann die Namensliste " + zitiert(pfad) + " nicht lesen: " + lesoplan::Systemfehler(errno)};
    }
    std::string inhalt(static_cast<std::size_t>(groesse), '\0');
    inhalt.resize(std::fread(inhalt.data(), 1, inhalt.size(), f));
    std::fclose(f);
    if (inhalt.starts_with("\xEF\xBB\xBF")) {
        inhalt.erase(0, 3);
    }
    std::vector<std::string> namen;
    std::string_view rest(inhalt);
    while (!rest.empty()) {
        const std::size_t ende = rest.find_first_of("\r\n");
        std::string_view zeile = rest.substr(0, ende);
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
        const std::size_t anfang = zeile.find_first_not_of(" \t");
        if (anfang == std::string_view::npos) {
            continue;
        }
        zeile = zeile.substr(anfang, zeile.find_last_not_of(" \t") - anfang + 1);
        namen.push_back(lesoplan::utf8::gueltig(zeile) ? std::string(zeile) : lesoplan::cp1252::nachUtf8(zeile));
    }
    return namen;
}

// Draws `anzahl` different tasks' digits, as the single sheet does.
std::vector<std::string> verschiedeneZiehen(std::size_t anzahl, lesoplan::Aufgabenquelle& quelle,
                                            lesoplan::Zufallsgenerator& zufall)
{
    std::vector<std::string> gezogen;
    const auto ziel = static_cast<std::size_t>(std::min<std::uint64_t>(anzahl, quelle.moeglicheAufgaben()));
    while (gezogen.size() < ziel) {
        std::string ziffern = quelle.ziffernZiehen(zufall).alsUtf8();
        if (std::find(gezogen.begin(), gezogen.end(), ziffern) == gezogen.end()) {
            gezogen.push_back(std::move(ziffern));
        }
    }
    return gezogen;
}

int klassensatzSchreiben(const Auftrag& auftrag)
{
    const std::vector<std::string> namen = auftrag.namen ? namenLesen(*auftrag.namen) : std::vector<std::string>{};
    if (namen.size() > *auftrag.klassensatz) {
        throw Dateifehler{"die Namensliste " + zitiert(*auftrag.namen) + " hat " + std::to_string(namen.size()) +
                              " Namen, mehr als die " + std::to_string(*auftrag.klassensatz) + " Blätter",
                          ExitAufruf};
    }
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(auftrag.keim);
    lesoplan::Aufgabenquelle quelle(zahlenwahl(auftrag));
    std::vector<arbeitsblatt::Blattangabe> blaetter;
    for (std::size_t i = 0; i < *auftrag.klassensatz; ++i) {
        blaetter.push_back({i + 1, i < namen.size() ? namen[i] : std::string(),
                            verschiedeneZiehen(*auftrag.arbeitsblatt, quelle, zufall)});
    }
    return blaetterSchreiben(auftrag, blaetter);
}

std::string aufgezaehlt(const std::vector<std::string>& namen)
{
    std::string liste;
    for (const std::string& name : namen) {
        liste += (liste.empty() ? "" : ", ") + zitiert(name);
    }
    return liste;
}

void warnungenZeigen(const lesoplan::Protokollsammlung& sammlung)
{
    for (const std::string& warnung : sammlung.warnungen) {
        std::fprintf(stderr, "lesoplan-worte: Warnung: %s.\n", warnung.c_str());
    }
    if (!sammlung.fehler.empty()) {
        throw Dateifehler{sammlung.fehler};
    }
}

int fehlerblattSchreiben(const Auftrag& auftrag)
{
    const lesoplan::Protokollsammlung sammlung =
        lesoplan::protokolleSammeln(lesoplan::pfadAusUtf8(*auftrag.ausProtokoll));
    warnungenZeigen(sammlung);
    const std::vector<std::string> namen = lesoplan::namenIn(sammlung.sitzungen);
    std::string name;
    if (auftrag.name) {
        if (std::find(namen.begin(), namen.end(), *auftrag.name) == namen.end()) {
            throw Dateifehler{"in " + zitiert(*auftrag.ausProtokoll) + " gibt es kein Protokoll von " +
                                  zitiert(*auftrag.name) + "; darin stehen " + aufgezaehlt(namen),
                              ExitAufruf};
        }
        name = *auftrag.name;
    } else if (namen.size() > 1) {
        throw Dateifehler{"in " + zitiert(*auftrag.ausProtokoll) + " stehen mehrere Schüler (" + aufgezaehlt(namen) +
                              "); bitte mit --name einen wählen",
                          ExitAufruf};
    } else {
        name = namen.front();
    }
    const std::vector<lesoplan::Fehlerzahl> falsch = lesoplan::falscheZahlen(sammlung.sitzungen, name);
    if (falsch.empty()) {
        throw Dateifehler{zitiert(name) + " hat in " + zitiert(*auftrag.ausProtokoll) +
                          " keine falsche Antwort; ein Blatt aus Fehlern gibt es nicht"};
    }
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(auftrag.keim);
    return blaetterSchreiben(
        auftrag, {{std::nullopt, name, lesoplan::fehlerblattZahlen(falsch, *auftrag.arbeitsblatt, zufall)}});
}

bool endetAuf(std::string_view text, std::string_view ende)
{
    if (text.size() < ende.size()) {
        return false;
    }
    const std::string_view schluss = text.substr(text.size() - ende.size());
    return std::equal(schluss.begin(), schluss.end(), ende.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

int auswertungSchreiben(const Auftrag& auftrag)
{
    if (!auftrag.ausgabe || !endetAuf(*auftrag.ausgabe, ".csv")) {
        return pdfProgrammAusfuehren(
            {std::string(arbeitsblatt::ModusAuswertung), *auftrag.auswertung, ohneOder(auftrag.ausgabe)}, auftrag);
    }
    const lesoplan::Protokollsammlung sammlung =
        lesoplan::protokolleSammeln(lesoplan::pfadAusUtf8(*auftrag.auswertung));
    warnungenZeigen(sammlung);
    const std::string tabelle = lesoplan::klassenbildAlsCsv(lesoplan::klasseAuswerten(sammlung.sitzungen));
    if (const auto grund = lesoplan::inDateiSchreiben(*auftrag.ausgabe, tabelle)) {
        throw Dateifehler{"Kann Datei " + zitiert(*auftrag.ausgabe) + " nicht schreiben: " + *grund};
    }
    return 0;
}

// The help or the version, all of it or a message why not.
int auskunftGeben(const std::string& text)
{
    if (const int fehler = lesoplan::allesSchreiben(lesoplan::Standardausgabe, text); fehler != 0) {
        std::fprintf(stderr, "lesoplan-worte: Schreiben auf die Standardausgabe misslungen: %s\n",
                     lesoplan::Systemfehler(fehler).c_str());
        return ExitFehler;
    }
    return 0;
}

} // namespace

// One branch per kind of run.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
int main(int argc, char** argv)
{
    lesoplan::standardkanaeleBelegen();
    // A file that grows past the size limit (ulimit -f) is a failed write
    // with its reason, not an end without a word.
    lesoplan::dateigrenzeAlsFehler();
    // In UTF-8 also where the system's argv is not (Windows).
    const std::vector<std::string> aufruf = lesoplan::aufrufargumente(argc, argv);
    const std::vector<std::string_view> argumente(aufruf.begin(), aufruf.end());
    Auftrag auftrag;
    try {
        auftrag = auftragLesen(argumente);
    } catch (const Aufruffehler& fehler) {
        std::fprintf(stderr, "lesoplan-worte: %s\nMehr mit: lesoplan-worte --help\n", fehler.meldung.c_str());
        return ExitAufruf;
    }
    if (auftrag.hilfe || auftrag.version) {
        return auskunftGeben(auftrag.hilfe ? std::string(Hilfetext)
                                           : "lesoplan-worte " + std::string(lesoplan::Version) + "\n");
    }

    try {
        if (auftrag.auswertung) {
            return auswertungSchreiben(auftrag);
        }
        if (auftrag.klassensatz) {
            return klassensatzSchreiben(auftrag);
        }
        if (auftrag.ausProtokoll) {
            return fehlerblattSchreiben(auftrag);
        }
    } catch (const Dateifehler& fehler) {
        std::fprintf(stderr, "lesoplan-worte: %s.\n",
                     lesoplan::sichtbar(fehler.meldung, lesoplan::GezeigteMeldungszeichen).c_str());
        return fehler.status;
    }
    if (auftrag.arbeitsblatt) {
        return arbeitsblattSchreiben(auftrag);
    }

    // Someone at a terminal waits for each line; a file or a pipe is
    // faster served by blocks.
    Ausgabe ausgabe(auftrag.zeilenweise || lesoplan::istTerminal(lesoplan::Standardeingabe) ||
                    lesoplan::istTerminal(lesoplan::Standardausgabe));
    int lesefehler = 0;
    if (auftrag.aufgaben) {
        aufgabenAusgeben(*auftrag.aufgaben, auftrag.keim, zahlenwahl(auftrag), ausgabe);
    } else if (auftrag.zahl) {
        if (auftrag.texte.empty()) {
            lesefehler = standardeingabeLesen(ausgabe);
        } else {
            Zahlleser leser(ausgabe, Argumentherkunft);
            for (auto text = auftrag.texte.begin(); text != auftrag.texte.end() && !ausgabe.fehlgeschlagen(); ++text) {
                leser.lesen(*text);
            }
        }
    } else if (auftrag.texte.empty()) {
        lesefehler = standardeingabeUmwandeln(ausgabe, auftrag.duden);
    } else {
        Umwandler umwandler(ausgabe, auftrag.duden);
        for (auto text = auftrag.texte.begin(); text != auftrag.texte.end() && !ausgabe.fehlgeschlagen(); ++text) {
            umwandler.umwandeln(*text);
        }
    }
    if (const int fehler = ausgabe.leeren(); fehler != 0) {
        std::fprintf(stderr, "lesoplan-worte: Schreiben auf die Standardausgabe misslungen: %s\n",
                     lesoplan::Systemfehler(fehler).c_str());
        return ExitFehler;
    }
    if (lesefehler != 0) {
        std::fprintf(stderr, "lesoplan-worte: Lesen der Standardeingabe misslungen: %s\n",
                     lesoplan::Systemfehler(lesefehler).c_str());
        return ExitFehler;
    }
    return 0;
}
