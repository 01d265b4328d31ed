// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Angabentafel.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Groesse.h"
#include "SichtbarerText.h"
#include "Stellenbereich.h"
#include "uebungen/Uebungen.h"
#include "Zahlargument.h"

namespace lesoplan {

namespace {

template <typename Typ>
struct IstOptional : std::false_type {
};
template <typename Typ>
struct IstOptional<std::optional<Typ>> : std::true_type {
};

// What a line sets in its field of the settings; without a value, the
// field's default.
template <auto Feld>
void feldSetzen(Einstellungen& einstellungen, const Angabenwert* wert)
{
    auto& ziel = einstellungen.*Feld;
    using Typ = std::remove_cvref_t<decltype(ziel)>;
    if (wert == nullptr) {
        ziel = Einstellungen{}.*Feld;
        return;
    }
    if constexpr (std::is_same_v<Typ, std::optional<Stellenbereich>>) {
        ziel = wert->stellen;
    } else if constexpr (std::is_same_v<Typ, std::optional<std::uint64_t>>) {
        ziel = wert->zahl;
    } else if constexpr (std::is_same_v<Typ, std::optional<std::string>>) {
        ziel = wert->text;
    } else if constexpr (IstOptional<Typ>::value) {
        ziel = static_cast<typename Typ::value_type>(wert->wahl);
    } else if constexpr (std::is_same_v<Typ, Uebung>) {
        ziel = wert->uebung.value_or(Einstellungen{}.uebung);
    } else if constexpr (std::is_same_v<Typ, int>) {
        ziel = static_cast<int>(wert->zahl);
    } else if constexpr (std::is_same_v<Typ, bool>) {
        ziel = wert->wahl != 0;
    } else {
        ziel = static_cast<Typ>(wert->wahl);
    }
}

template <typename Aufzaehlung>
constexpr int als(Aufzaehlung wert)
{
    return static_cast<int>(wert);
}

constexpr std::uint64_t GroessteZahl = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t GroessterStartwert = std::numeric_limits<std::uint32_t>::max();

// The settings in the order the file's sections and the messages list them,
// then the options of lesoplan-worte that no setting stands for.
// The game's help lists its options by `rang`, lesoplan-worte's by theirs.
constexpr std::array Tafel{
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Stellen",
        .art = Wertart::Stellen,
        .beispiel = "3-6",
        .erlaubt = "erlaubt sind 1 bis 18 Stellen, zum Beispiel „Stellen=3-6“",
        .erlaubtReihenfolge = "erlaubt sind 1 bis 18 Stellen, die kleinere Zahl zuerst, zum Beispiel „Stellen=3-6“",
        .voreinstellung = "2-12",
        .bereich = true,
        .spiel = {{{
            .name = "--stellen",
            .platzhalter = "VON-BIS",
            .rang = 10,
            .art = Wertart::Stellen,
            .fehler = "ungültige Stellenzahl für --stellen: %1 (erwartet 1 bis 18, etwa 3-6)",
            .hilfe = "Aufgaben mit VON bis BIS Stellen (1 bis 18, etwa 3-6 oder 4);\n"
                     "sonst 2 bis 12 Stellen wie im klassischen Spiel",
        }}},
        .worte =
            {
                .name = "--stellen",
                .platzhalter = "VON-BIS",
                .rang = 80,
                .art = Wertart::Stellen,
                .fehler = "ungültige Stellenzahl für --stellen: %1 (erwartet VON-BIS mit 1 ≤ VON ≤ BIS ≤ 18, etwa "
                          "1-3, oder eine Zahl)",
                .hilfe = "Aufgaben mit VON bis BIS Ziffern (1 bis 18), jede Länge gleich\n"
                         "oft, etwa 1-3 für Zahlen bis 999; auch eine Zahl wie 4.\n"
                         "Ohne die Option 2 bis 12 Ziffern wie im Spiel",
            },
        .setzen = feldSetzen<&Einstellungen::stellen>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Zahlenraum",
        .art = Wertart::Zahlenraum,
        .beispiel = "1000",
        .erlaubt = "erlaubt ist eine Zahl von 2 bis 1000000000000000000, zum Beispiel „Zahlenraum=1000“",
        .bereich = true,
        .spiel = {{{
            .name = "--zahlenraum",
            .platzhalter = "BIS",
            .rang = 20,
            .art = Wertart::Zahlenraum,
            .fehler = "ungültiger Zahlenraum für --zahlenraum: %1 (erwartet 2 bis 1000000000000000000, etwa 100)",
            .hilfe = "Aufgaben von 1 bis BIS (2 bis 10^18), etwa 100 oder 1000000",
        }}},
        .worte =
            {
                .name = "--zahlenraum",
                .platzhalter = "BIS",
                .rang = 90,
                .art = Wertart::Zahlenraum,
                .fehler = "ungültiger Zahlenraum für --zahlenraum: %1 (erwartet eine Zahl von 2 bis "
                          "1000000000000000000, etwa 100)",
                .hilfe = "Aufgaben von 1 bis BIS (2 bis 10^18), etwa 100 oder 1000000;\n"
                         "BIS selbst ab und zu; nicht zusammen mit --stellen",
            },
        .setzen = feldSetzen<&Einstellungen::zahlenraum>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Nullen",
        .art = Wertart::Wahl,
        .woerter = {{{"wenige", als(Nullanteil::Wenige)},
                     {"einige", als(Nullanteil::Einige)},
                     {"viele", als(Nullanteil::Viele)}}},
        .beispiel = "einige",
        .voreinstellung = "einige",
        .spiel = {{{
            .name = "--nullen",
            .platzhalter = "WIE",
            .rang = 30,
            .art = Wertart::Wahl,
            .fehler = "ungültige Angabe für --nullen: %1 (erwartet wenige, einige oder viele)",
            .hilfe = "wie viele Nullen die Aufgaben haben: wenige, einige (mit einem\n"
                     "Bereich ohne die Option) oder viele (wie im klassischen Spiel)",
        }}},
        .worte =
            {
                .name = "--nullen",
                .platzhalter = "WIE",
                .rang = 100,
                .art = Wertart::Wahl,
                .fehler = "ungültige Angabe für --nullen: %1 (erwartet wenige, einige oder viele)",
                .hilfe = "wie viele Nullen die Aufgaben haben: «wenige», «einige» (mit\n"
                         "--stellen oder --zahlenraum ohne diese Option) oder «viele»\n"
                         "(wie das Spiel ohne Bereich, fast nur runde kurze Zahlen)",
            },
        .setzen = feldSetzen<&Einstellungen::nullen>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Schreibweise",
        .art = Wertart::Wahl,
        .woerter = {{{"Lesoplan", als(Wortschreibung::Lesoplan)},
                     {"Duden", als(Wortschreibung::Duden)},
                     {"Schweiz", als(Wortschreibung::Schweiz)}}},
        .beispiel = "Duden",
        .voreinstellung = "Duden",
        .voreinstellungLesen = "Lesoplan",
        .spiel = {{{
                       .name = "--duden",
                       .rang = 40,
                       .waehlt = "Duden",
                       .hilfe = "die Zahlwörter in der Rechtschreibung des Duden\n"
                                "(«einhunderteintausend» statt «einhunderteinstausend»);\n"
                                "beim Hören und Schreiben ohnehin, außer mit\n"
                                "Schreibweise=Lesoplan in ABLAGE.INI",
                   },
                   {
                       .name = "--schweiz",
                       .rang = 50,
                       .waehlt = "Schweiz",
                       .hilfe = "wie --duden, aber mit «ss» statt «ß» («dreissig»), wie\n"
                                "in der Schweiz geschrieben wird",
                   }}},
        .worte =
            {
                .name = "--duden",
                .rang = 20,
                .waehlt = "Duden",
                .hilfe = "in der Rechtschreibung des Duden statt wie das Spiel:\n"
                         "  Zahl         Spiel                        --duden\n"
                         "  1001         «eintausend eins»            «eintausendeins»\n"
                         "  101000       «einhunderteinstausend »     «einhunderteintausend»\n"
                         "  101000000    «einhunderteins Millionen »  «einhunderteine Millionen»\n"
                         "Unter einer Million ein Wort, kein Leerzeichen am Ende, eine\n"
                         "Zeile je Zahl, 10^36 «Sextillion» statt «Hexillion».",
            },
        .setzen = feldSetzen<&Einstellungen::schreibweise>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Varianten",
        .art = Wertart::Wahl,
        .woerter = {{{"alle", als(Varianten::Alle)}, {"streng", als(Varianten::Streng)}}},
        .beispiel = "streng",
        .voreinstellung = "alle",
        .setzen = feldSetzen<&Einstellungen::varianten>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Uebung",
        .art = Wertart::Uebung,
        .voreinstellung = "lesen",
        .spiel = {{{.name = "--", .rang = 60}}},
        .setzen = feldSetzen<&Einstellungen::uebung>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Kontrast",
        .art = Wertart::Wahl,
        .woerter = {{{"normal", als(Kontrast::Normal)}, {"hoch", als(Kontrast::Hoch)}}},
        .beispiel = "hoch",
        .voreinstellung = "normal",
        .spiel = {{{
            .name = "--kontrast",
            .rang = 70,
            .waehlt = "hoch",
            .hilfe = "dunklere Schrift: die Anweisungen und der Punktestand\n"
                     "heben sich deutlicher vom grauen Grund ab",
        }}},
        .setzen = feldSetzen<&Einstellungen::kontrast>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Sprechweise",
        .art = Wertart::Wahl,
        .woerter = {{{"ueblich", als(Sprechweise::Ueblich)}, {"zehneins", als(Sprechweise::Zehneins)}}},
        .beispiel = "zehneins",
        .voreinstellung = "ueblich",
        .spiel = {{{
            .name = "--zehneins",
            .rang = 100,
            .waehlt = "zehneins",
            .hilfe = "die Stimme sagt die Stellen der Reihe nach\n"
                     "(«zwanzigeins» statt «einundzwanzig»)",
        }}},
        .setzen = feldSetzen<&Einstellungen::sprechweise>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Sprechtempo",
        .art = Wertart::Wahl,
        .woerter = {{{"langsam", als(Sprechtempo::Langsam)},
                     {"normal", als(Sprechtempo::Normal)},
                     {"schnell", als(Sprechtempo::Schnell)}}},
        .beispiel = "langsam",
        .voreinstellung = "normal",
        .spiel = {{{
            .name = "--sprechtempo",
            .platzhalter = "TEMPO",
            .rang = 80,
            .art = Wertart::Wahl,
            .fehler = "ungültiges Tempo für --sprechtempo: «%2» (erwartet langsam, normal oder schnell)",
            .hilfe = "wie schnell die Stimme spricht: langsam, normal oder schnell",
        }}},
        .setzen = feldSetzen<&Einstellungen::sprechtempo>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Diktat",
        .art = Wertart::Wahl,
        .woerter = {{{"einmal", als(Diktat::Einmal)}, {"zweimal", als(Diktat::Zweimal)}}},
        .beispiel = "zweimal",
        .voreinstellung = "einmal",
        .spiel = {{{
            .name = "--diktat",
            .rang = 90,
            .waehlt = "zweimal",
            .hilfe = "jede neue Zahl zweimal sagen wie beim Diktat: erst ganz,\n"
                     "dann langsam Gruppe für Gruppe",
        }}},
        .setzen = feldSetzen<&Einstellungen::diktat>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Schrift",
        .art = Wertart::Wahl,
        // «groß» is folded to «gross» in the file; after the option it is
        // a word of its own.
        .woerter = {{{"normal", als(Schrift::Klassisch)},
                     {"gross", als(Schrift::Gross)},
                     {"groß", als(Schrift::Gross), false}}},
        .beispiel = "gross",
        .voreinstellung = "normal",
        .spiel = {{{
            .name = "--schrift",
            .platzhalter = "GROESSE",
            .rang = 110,
            .art = Wertart::Wahl,
            .fehler = "ungültige Schrift für --schrift: %1 (erwartet gross oder normal)",
            .hilfe = "die Aufgabe oben im Kasten: gross in einer größeren, klareren\n"
                     "Schrift für Tafel und Beamer, normal wie im klassischen Spiel",
        }}},
        .setzen = feldSetzen<&Einstellungen::schrift>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Wiederholen",
        .art = Wertart::Wahl,
        .woerter = {{{"ja", als(Wiederholen::Ja)}, {"nein", als(Wiederholen::Nein)}}},
        .beispiel = "ja",
        .voreinstellung = "ja",
        .voreinstellungLesen = "nein",
        .spiel = {{{
            .name = "--wiederholen",
            .rang = 140,
            .waehlt = "ja",
            .hilfe = "eine falsch beantwortete Zahl kommt nach drei anderen wieder,\n"
                     "wenn nötig noch einmal nach zehn (beim Hören und Schreiben\n"
                     "ohnehin, außer mit Wiederholen=nein in ABLAGE.INI)",
        }}},
        .setzen = feldSetzen<&Einstellungen::wiederholen>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Rueckmeldung",
        .art = Wertart::Wahl,
        .woerter = {{{"Stellenwerttafel", als(Rueckmeldung::Stellenwerttafel)},
                     {"keine", als(Rueckmeldung::Keine)},
                     {"aus", als(Rueckmeldung::Keine), false}}},
        .beispiel = "Stellenwerttafel",
        .voreinstellung = "Stellenwerttafel",
        .voreinstellungLesen = "keine",
        .spiel = {{{
            .name = "--stellenwerttafel",
            .rang = 150,
            .waehlt = "Stellenwerttafel",
            .hilfe = "nach einer falschen Zahl die Stellenwerttafel zeigen: deine\n"
                     "und die richtigen Ziffern untereinander, dazu ein Satz zum\n"
                     "Fehler (beim Hören und Schreiben ohnehin, außer mit\n"
                     "Rueckmeldung=keine in ABLAGE.INI)",
        }}},
        .setzen = feldSetzen<&Einstellungen::rueckmeldung>,
    },
    Angabeneintrag{
        .abschnitt = "Aufgaben",
        .schluessel = "Groesse",
        .art = Wertart::Groesse,
        .beispiel = "200",
        .erlaubt = "erlaubt sind 100 bis 300 Prozent, zum Beispiel „Groesse=200“",
        .voreinstellung = "100",
        .spiel = {{{
            .name = "--groesse",
            .platzhalter = "PROZENT",
            .rang = 120,
            .art = Wertart::Groesse,
            .fehler = "ungültige Größe für --groesse: %1 (erwartet 100 bis 300 Prozent)",
            .hilfe = "das ganze Fenster größer, von 100 bis 300 Prozent; im Spiel\n"
                     "mit Strg und + oder -, Strg und 0; F11 für den ganzen Bildschirm",
        }}},
        .setzen = feldSetzen<&Einstellungen::groesse>,
    },
    Angabeneintrag{
        .abschnitt = "Protokoll",
        .schluessel = "Ordner",
        .art = Wertart::Ordner,
        .beispiel = "~/Protokolle",
        .erlaubt = "erlaubt ist ein Ordner, der mit „/“ oder „~“ beginnt, zum Beispiel „Ordner=~/Protokolle“",
        .spiel = {{{
            .name = "--protokoll",
            .platzhalter = "ORDNER",
            .rang = 130,
            .art = Wertart::Ordner,
            .fehler = "--protokoll braucht einen Ordner",
            .hilfe = "jede Antwort in eine Protokolldatei im ORDNER schreiben,\n"
                     "eine Datei je Spiel (siehe das Handbuch)",
        }}},
        .setzen = feldSetzen<&Einstellungen::protokollordner>,
    },
    Angabeneintrag{
        .abschnitt = "Protokoll",
        .schluessel = "Name",
        .art = Wertart::Wahl,
        .woerter = {{{"anmeldename", 0}, {"fragen", 1}}},
        .beispiel = "fragen",
        .voreinstellung = "anmeldename",
        .setzen = feldSetzen<&Einstellungen::nameFragen>,
    },
    // What the programs take besides the settings.
    Angabeneintrag{
        .spiel = {{{.name = "--help", .rang = 160, .auskunft = Auskunft::Hilfe, .hilfe = "diese Hilfe"}}},
        .worte = {.name = "--help", .rang = 210, .kurz = "-h", .auskunft = Auskunft::Hilfe, .hilfe = "diese Hilfe"},
    },
    Angabeneintrag{
        .spiel = {{{.name = "--version", .rang = 170, .auskunft = Auskunft::Version, .hilfe = "die Version"}}},
        .worte = {.name = "--version", .rang = 220, .auskunft = Auskunft::Version, .hilfe = "die Version"},
    },
    Angabeneintrag{
        .worte = {.name = "TEXT …",
                  .rang = 10,
                  .auskunft = Auskunft::Texte,
                  .hilfe = "jeden TEXT in Wörtern ausgeben; nur seine Ziffern zählen.\n"
                           "Ohne TEXT wird jede Zeile der Standardeingabe umgewandelt."},
    },
    Angabeneintrag{
        .worte = {.name = "--zahl",
                  .rang = 30,
                  .hilfe = "umgekehrt: jedes WORTE (ohne WORTE jede Zeile der\n"
                           "Standardeingabe, bis 4096 Bytes) als Ziffern in Dreiergruppen\n"
                           "ausgeben, sonst «kein Zahlwort: …» mit dem Grund;\n"
                           "Hinweise zur Grammatik gehen auf die Standardfehlerausgabe"},
    },
    Angabeneintrag{
        .worte = {.name = "--aufgaben",
                  .platzhalter = "N",
                  .rang = 40,
                  .art = Wertart::Zahl,
                  .fehler = "ungültige Anzahl für --aufgaben: %1 (erwartet eine ganze Zahl ab 0)",
                  .zuGross = "zu große Zahl für --aufgaben: %1 (höchstens 18446744073709551615)",
                  .groesste = GroessteZahl,
                  .ziffernGrenze = GroessteZahl,
                  .hilfe = "N zufällige Aufgaben ausgeben, nur Ziffern, eine je Zeile"},
    },
    Angabeneintrag{
        .worte = {.name = "--arbeitsblatt",
                  .platzhalter = "[N]",
                  .rang = 50,
                  .art = Wertart::Zahl,
                  .fehler = "ungültige Anzahl für --arbeitsblatt: %1 (erwartet 1 bis 40)",
                  .zuGross = "zu große Anzahl für --arbeitsblatt: %1 (höchstens 40)",
                  .kleinste = 1,
                  .groesste = 40,
                  .ziffernGrenze = GroessteZahl,
                  .ohneWert = 20,
                  .hilfe = "ein A4-Arbeitsblatt mit N verschiedenen Aufgaben und den\n"
                           "Lösungen als PDF, ohne --ausgabe auf die Standardausgabe;\n"
                           "N von 1 bis 40, ohne N 20 Aufgaben; 0 oder mehr als 40\n"
                           "werden mit Status 2 abgelehnt"},
    },
    Angabeneintrag{
        .worte = {.name = "--diktat",
                  .rang = 60,
                  .hilfe = "das Arbeitsblatt als Zahlendiktat: nummerierte leere Zeilen\n"
                           "für die Ziffern, die Lösungen mit Ziffern und Wörtern zum\n"
                           "Vorlesen, stets in der Rechtschreibung des Duden"},
    },
    Angabeneintrag{
        .worte = {.name = "--worte",
                  .rang = 70,
                  .hilfe = "das Arbeitsblatt umgekehrt: die Aufgaben in Ziffern mit\n"
                           "Linien, um die Zahlwörter zu schreiben, die Wörter in den\n"
                           "Lösungen"},
    },
    Angabeneintrag{
        .woerter = {{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}}},
        .worte = {.name = "--lineatur",
                  .platzhalter = "1-4",
                  .rang = 110,
                  .art = Wertart::Wahl,
                  .fehler = "ungültige Lineatur für --lineatur: %1 (erwartet 1, 2, 3 oder 4)",
                  .hilfe = "die Linien zum Schreiben wie in den Heften der Klassen 1 bis 4:\n"
                           "1 vier Linien je 5 mm, 2 vier Linien je 4 mm, 3 zwei Linien\n"
                           "3,5 mm auseinander, 4 eine Linie, 10 mm von Zeile zu Zeile;\n"
                           "ohne die Option eine Linie je Zeile"},
    },
    Angabeneintrag{
        .worte = {.name = "--klassensatz",
                  .platzhalter = "K",
                  .rang = 120,
                  .art = Wertart::Zahl,
                  .fehler = "ungültige Anzahl für --klassensatz: %1 (erwartet 1 bis 100)",
                  .zuGross = "zu große Zahl für --klassensatz: %1 (höchstens 18446744073709551615)",
                  .kleinste = 1,
                  .groesste = 100,
                  .ziffernGrenze = GroessteZahl,
                  .hilfe = "K verschiedene Arbeitsblätter (1 bis 100) in einer PDF-Datei,\n"
                           "jedes mit eigenen Aufgaben und seiner Nummer, die Lösungen\n"
                           "aller Blätter am Ende, jede mit Nummer und Name ihres Blatts"},
    },
    Angabeneintrag{
        .worte = {.name = "--namen",
                  .platzhalter = "DATEI",
                  .rang = 130,
                  .art = Wertart::Text,
                  .hilfe = "zu --klassensatz: ein Name je Zeile, in dieser Reihenfolge auf\n"
                           "die Blätter gedruckt; höchstens K Namen"},
    },
    Angabeneintrag{
        .worte = {.name = "--aus-protokoll",
                  .platzhalter = "DATEI|ORDNER",
                  .rang = 140,
                  .art = Wertart::Text,
                  .hilfe = "das Arbeitsblatt aus den Fehlern eines Protokolls des Spiels\n"
                           "(oder aller Protokolle im ORDNER): die falsch gelösten Zahlen\n"
                           "und neue Zahlen derselben Art (gleich lang, die Nullen an\n"
                           "denselben Stellen; bei Zahlendrehern Zehner und Einer\n"
                           "verschieden), mit Lösungen"},
    },
    Angabeneintrag{
        .worte = {.name = "--name",
                  .platzhalter = "NAME",
                  .rang = 150,
                  .art = Wertart::Text,
                  .hilfe = "zu --aus-protokoll: nur die Fehler dieses Schülers; nötig,\n"
                           "wenn die Protokolle mehrere Namen enthalten"},
    },
    Angabeneintrag{
        .worte = {.name = "--auswertung",
                  .platzhalter = "ORDNER",
                  .rang = 160,
                  .art = Wertart::Text,
                  .hilfe = "eine Übersicht über die Protokolle im ORDNER: je Schüler\n"
                           "Sitzungen, Aufgaben, Anteil beim ersten Versuch richtig,\n"
                           "Fehler nach Art und die am häufigsten falschen Zahlen; für\n"
                           "die Klasse die Fehlerarten als Balken mit den Schülern, die\n"
                           "sie am häufigsten machen. Als PDF, mit --ausgabe DATEI.csv\n"
                           "als Tabelle mit einer Zeile je Schüler. Dateien, die keine\n"
                           "Protokolle oder beschädigt sind, werden mit einer Warnung\n"
                           "übergangen"},
    },
    Angabeneintrag{
        .worte = {.name = "--ausgabe",
                  .platzhalter = "DATEI",
                  .rang = 170,
                  .art = Wertart::Text,
                  .hilfe = "das Arbeitsblatt oder die Übersicht in diese Datei schreiben;\n"
                           "mit --ausgabe - auf die Standardausgabe"},
    },
    Angabeneintrag{
        .worte = {.name = "--seed",
                  .platzhalter = "S",
                  .rang = 180,
                  .art = Wertart::Zahl,
                  .fehler = "ungültiger Startwert für --seed: %1 (erwartet 0 bis 4294967295)",
                  .zuGross = "zu große Zahl für --seed: %1 (höchstens 4294967295)",
                  .groesste = GroessterStartwert,
                  .ziffernGrenze = GroessterStartwert,
                  .hilfe = "Startwert des Zufalls, 0 bis 4294967295 (sonst die Uhrzeit);\n"
                           "derselbe Startwert gibt dieselben Aufgaben"},
    },
    Angabeneintrag{
        .worte = {.name = "--zeilenweise",
                  .rang = 190,
                  .hilfe = "jede Zeile sofort ausgeben, nicht gesammelt, auch mit --zahl;\n"
                           "so arbeitet das Programm ohnehin, wenn Ein- oder Ausgabe ein\n"
                           "Terminal ist"},
    },
    Angabeneintrag{
        .worte = {.name = "--",
                  .rang = 200,
                  .auskunft = Auskunft::Optionsende,
                  .hilfe = "beendet die Optionen, für Texte, die mit - beginnen"},
    },
};

// Which of lesoplan-worte's options go together, in the order they are
// checked: the teacher's sheets and overview first, then the rest.
constexpr std::array Regeln{
    Optionsregel{Regelart::Allein, {"--auswertung"}, {"--ausgabe"}, "--auswertung gilt nur zusammen mit --ausgabe"},
    Optionsregel{Regelart::Braucht,
                 {"--klassensatz", "--aus-protokoll"},
                 {"--arbeitsblatt"},
                 "%1 gilt nur zusammen mit --arbeitsblatt"},
    Optionsregel{Regelart::Ausschluss,
                 {"--klassensatz"},
                 {"--aus-protokoll"},
                 "--klassensatz und --aus-protokoll schließen einander aus"},
    Optionsregel{Regelart::Braucht, {"--namen"}, {"--klassensatz"}, "--namen gilt nur zusammen mit --klassensatz"},
    Optionsregel{Regelart::Braucht, {"--name"}, {"--aus-protokoll"}, "--name gilt nur zusammen mit --aus-protokoll"},
    Optionsregel{Regelart::Ausschluss,
                 {"--aus-protokoll"},
                 {"--stellen", "--zahlenraum", "--nullen"},
                 "%2 gilt nicht für --aus-protokoll, dessen Zahlen gebaut sind wie die falschen"},
    Optionsregel{Regelart::Braucht,
                 {"--seed"},
                 {"--aufgaben", "--arbeitsblatt"},
                 "--seed gilt nur zusammen mit --aufgaben oder --arbeitsblatt"},
    Optionsregel{
        Regelart::Braucht, {"--lineatur"}, {"--arbeitsblatt"}, "--lineatur gilt nur zusammen mit --arbeitsblatt"},
    Optionsregel{Regelart::Braucht,
                 {"--ausgabe"},
                 {"--arbeitsblatt", "--auswertung"},
                 "--ausgabe gilt nur zusammen mit --arbeitsblatt oder --auswertung"},
    Optionsregel{Regelart::Ausschluss,
                 {"--aufgaben"},
                 {"--arbeitsblatt"},
                 "--aufgaben und --arbeitsblatt schließen einander aus"},
    Optionsregel{
        Regelart::Ausschluss, {"--zahl"}, {"--aufgaben", "--arbeitsblatt"}, "--zahl und %2 schließen einander aus"},
    Optionsregel{Regelart::Ausschluss, {"--diktat"}, {"--worte"}, "--diktat und --worte schließen einander aus"},
    Optionsregel{
        Regelart::Braucht, {"--diktat", "--worte"}, {"--arbeitsblatt"}, "%1 gilt nur zusammen mit --arbeitsblatt"},
    Optionsregel{
        Regelart::Ausschluss, {"--zeilenweise"}, {"--arbeitsblatt"}, "--zeilenweise gilt nicht für --arbeitsblatt"},
    Optionsregel{Regelart::Ausschluss, {"--aufgaben", "--arbeitsblatt"}, {"TEXT …"}, "%1 nimmt keine Texte"},
    Optionsregel{Regelart::Braucht,
                 {"--stellen", "--zahlenraum", "--nullen"},
                 {"--aufgaben", "--arbeitsblatt"},
                 "%1 gilt nur zusammen mit --aufgaben oder --arbeitsblatt"},
    Optionsregel{
        Regelart::Ausschluss, {"--stellen"}, {"--zahlenraum"}, "--stellen und --zahlenraum schließen einander aus"},
    Optionsregel{
        Regelart::Ausschluss, {"--duden"}, {"--zahl", "--aufgaben"}, "--duden gilt nicht für %2, das Ziffern ausgibt"},
};

constexpr std::string_view SpielAufruf =
    "Aufruf: lesoplan [--stellen VON-BIS | --zahlenraum BIS] [--nullen WIE] [--duden | --schweiz]\n"
    "                 [%UEBUNGEN%] [--kontrast]\n"
    "                 [--sprechtempo TEMPO] [--diktat] [--zehneins] [--schrift GROESSE]\n"
    "                 [--groesse PROZENT] [--protokoll ORDNER] [--wiederholen]\n"
    "                 [--stellenwerttafel]\n"
    "\n"
    "Übungsspiel: eine Zahl in deutschen Zahlwörtern lesen und in Ziffern schreiben.\n"
    "\n";
constexpr std::string_view SpielSchluss =
    "\n"
    "Die Optionen gehen den Angaben in ABLAGE.INI vor (siehe lesoplan(1)).\n"
    "Rückgabewert: 0 nach dem Schließen des Fensters, 1 ohne Bildschirm,\n"
    "2 bei falschem Aufruf.\n";
constexpr std::string_view WorteAufruf =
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
    "\n";
constexpr std::string_view WorteSchluss =
    "\n"
    "Jede Option darf nur einmal vorkommen.\n"
    "Exit-Status: 0 Erfolg, 1 Ein-/Ausgabe- oder Systemfehler (etwa volle Platte,\n"
    "nicht beschreibbare Datei, fehlendes Hilfsprogramm), 2 falscher Aufruf.\n";

// The options' help begins in this column, in the game's and in the tool's.
constexpr std::size_t SpielSpalte = 21;
constexpr std::size_t WorteSpalte = 17;

// Characters, not bytes: «TEXT …» is as wide as it looks.
std::size_t breite(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string aufgezaehlt(const std::vector<std::string>& teile, std::string_view und)
{
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        text += i == 0 ? "" : (i + 1 == teile.size() ? und : ", ");
        text += teile[i];
    }
    return text;
}

// Every exercise by its name, in the order of their list: «erlaubt sind
// „lesen“, „hoeren“ und „schreiben“, zum Beispiel „Uebung=hoeren“».
std::string erlaubteUebungen(const Angabeneintrag& eintrag)
{
    const std::vector<const Uebungsform*>& alle = alleUebungen();
    std::vector<std::string> namen;
    namen.reserve(alle.size());
    for (const Uebungsform* form : alle) {
        namen.push_back("„" + std::string(form->name()) + "“");
    }
    // The example is the first exercise that is not the classic game.
    const Uebungsform& beispiel = *alle[std::min<std::size_t>(1, alle.size() - 1)];
    return "erlaubt sind " + aufgezaehlt(namen, " und ") + ", zum Beispiel „" + std::string(eintrag.schluessel) + "=" +
           std::string(beispiel.name()) + "“";
}

// «erlaubt sind „normal“ und „hoch“, zum Beispiel „Kontrast=hoch“».
std::string erlaubteWoerter(const Angabeneintrag& eintrag)
{
    std::vector<std::string> woerter;
    for (const Wahlwort& wort : eintrag.woerter) {
        if (!wort.wort.empty() && wort.genannt) {
            woerter.push_back("„" + std::string(wort.wort) + "“");
        }
    }
    return "erlaubt sind " + aufgezaehlt(woerter, " und ") + ", zum Beispiel „" + std::string(eintrag.schluessel) +
           "=" + std::string(eintrag.beispiel) + "“";
}

// What a message says is allowed for each entry, made once.
std::string_view erlaubtFuer(const Angabeneintrag& eintrag)
{
    static const std::vector<std::string> texte = [] {
        std::vector<std::string> alle;
        alle.reserve(Tafel.size());
        for (const Angabeneintrag& einer : Tafel) {
            alle.push_back(einer.art == Wertart::Wahl     ? erlaubteWoerter(einer)
                           : einer.art == Wertart::Uebung ? erlaubteUebungen(einer)
                                                          : std::string(einer.erlaubt));
        }
        return alle;
    }();
    return texte[static_cast<std::size_t>(&eintrag - Tafel.data())];
}

// The word of `text`, compared folded (the file) or as written (an option).
std::optional<int> wortLesen(const Angabeneintrag& eintrag, std::string_view text, bool falten)
{
    for (const Wahlwort& wort : eintrag.woerter) {
        if (!wort.wort.empty() && (falten ? gefaltet(wort.wort) == text : wort.wort == text)) {
            return wort.wert;
        }
    }
    return std::nullopt;
}

// Digits alone, which only fail as a number by being too big for it.
bool nurZiffern(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string zitiert(std::string_view wert)
{
    return "«" + sichtbar(wert) + "»";
}

Optionslesung zahlLesen(const Option& option, std::string_view text)
{
    const auto zahl = alsZahl<std::uint64_t>(text);
    if ((!zahl || *zahl > option.ziffernGrenze) && nurZiffern(text)) {
        return {std::nullopt, optionsmeldung(option.zuGross, text)};
    }
    if (!zahl || *zahl < option.kleinste || *zahl > option.groesste) {
        return {std::nullopt, optionsmeldung(option.fehler, text)};
    }
    Angabenwert wert;
    wert.zahl = *zahl;
    return {wert, {}};
}

// The options of one program in the order of its help.
std::vector<Tafeloption> sortiert(std::vector<Tafeloption> optionen)
{
    std::stable_sort(optionen.begin(), optionen.end(),
                     [](const Tafeloption& a, const Tafeloption& b) { return a.option->rang < b.option->rang; });
    return optionen;
}

// «  --name WERT» and the help's lines from the column on.
std::string optionszeilen(std::string anfang, std::string_view hilfe, Programm programm)
{
    const std::size_t spalte = programm == Programm::Spiel ? SpielSpalte : WorteSpalte;
    std::string zeilen;
    if (breite(anfang) >= spalte && programm == Programm::Worte) {
        zeilen += anfang + "\n";
        anfang.clear();
    }
    while (true) {
        const std::size_t umbruch = hilfe.find('\n');
        const std::size_t fehlt = spalte > breite(anfang) ? spalte - breite(anfang) : 2;
        zeilen += anfang + std::string(fehlt, ' ') + std::string(hilfe.substr(0, umbruch)) + "\n";
        if (umbruch == std::string_view::npos) {
            return zeilen;
        }
        hilfe.remove_prefix(umbruch + 1);
        anfang.clear();
    }
}

} // namespace

std::span<const Angabeneintrag> angabentafel()
{
    return Tafel;
}

void befehlswahlAnwenden(const std::vector<Befehlswahl>& gewaehlt, Einstellungen& einstellungen)
{
    for (const auto& [eintrag, wert] : gewaehlt) {
        for (const Angabeneintrag& anderer : Tafel) {
            if (eintrag->bereich && anderer.bereich) {
                anderer.setzen(einstellungen, nullptr);
            }
        }
        eintrag->setzen(einstellungen, &wert);
    }
}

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

const Angabeneintrag* angabeNamens(std::string_view abschnitt, std::string_view schluessel)
{
    const auto* eintrag = std::find_if(Tafel.begin(), Tafel.end(), [&](const Angabeneintrag& einer) {
        return !einer.abschnitt.empty() && gefaltet(einer.abschnitt) == abschnitt &&
               gefaltet(einer.schluessel) == schluessel;
    });
    return eintrag == Tafel.end() ? nullptr : eintrag;
}

std::string_view erlaubteSchluessel(std::string_view abschnitt)
{
    static const std::vector<std::pair<std::string, std::string>> texte = [] {
        std::vector<std::pair<std::string, std::string>> alle;
        for (const Angabeneintrag& eintrag : Tafel) {
            if (eintrag.abschnitt.empty() || std::any_of(alle.begin(), alle.end(), [&](const auto& text) {
                    return text.first == gefaltet(eintrag.abschnitt);
                })) {
                continue;
            }
            std::vector<std::string> namen;
            const Angabeneintrag* erster = nullptr;
            for (const Angabeneintrag& einer : Tafel) {
                if (einer.abschnitt == eintrag.abschnitt) {
                    namen.emplace_back(einer.schluessel);
                    erster = erster != nullptr ? erster : &einer;
                }
            }
            alle.emplace_back(gefaltet(eintrag.abschnitt), "erlaubt sind in [" + std::string(eintrag.abschnitt) +
                                                               "] die Angaben " + aufgezaehlt(namen, " und ") +
                                                               ", zum Beispiel „" + std::string(erster->schluessel) +
                                                               "=" + std::string(erster->beispiel) + "“");
        }
        return alle;
    }();
    const auto text =
        std::find_if(texte.begin(), texte.end(), [&](const auto& einer) { return einer.first == abschnitt; });
    return text == texte.end() ? std::string_view{} : std::string_view(text->second);
}

Angabenlesung dateiwertLesen(const Angabeneintrag& eintrag, std::string_view wert)
{
    // The folder keeps its case: file systems tell «Klasse3a» from «klasse3a».
    const std::string text = eintrag.art == Wertart::Ordner ? std::string(wert) : gefaltet(wert);
    Angabenwert gelesen;
    switch (eintrag.art) {
    case Wertart::Wahl:
        if (const auto wahl = wortLesen(eintrag, text, true)) {
            gelesen.wahl = *wahl;
            return {gelesen, {}};
        }
        break;
    case Wertart::Uebung:
        if (const Uebungsform* form = uebungsformNamens(text)) {
            gelesen.uebung = form->art();
            return {gelesen, {}};
        }
        break;
    case Wertart::Stellen: {
        const Stellenlesung lesung = stellenbereichPruefen(text);
        if (lesung.bereich) {
            gelesen.stellen = lesung.bereich;
            return {gelesen, {}};
        }
        if (lesung.fehler == Stellenfehler::Reihenfolge) {
            return {std::nullopt, eintrag.erlaubtReihenfolge};
        }
        break;
    }
    case Wertart::Zahlenraum:
        if (const auto zahl = zahlenraumLesen(text)) {
            gelesen.zahl = *zahl;
            return {gelesen, {}};
        }
        break;
    case Wertart::Groesse:
        if (const auto prozent = groesseLesen(text)) {
            gelesen.zahl = static_cast<std::uint64_t>(*prozent);
            return {gelesen, {}};
        }
        break;
    case Wertart::Ordner:
        // A relative folder would depend on where the game was started from.
        if (text.starts_with('/') || text.starts_with('~')) {
            gelesen.text = text;
            return {gelesen, {}};
        }
        break;
    case Wertart::Keiner:
    case Wertart::Zahl:
    case Wertart::Text:
        break;
    }
    return {std::nullopt, erlaubtFuer(eintrag)};
}

std::string optionsmeldung(std::string_view vorlage, std::string_view wert)
{
    std::string text(vorlage);
    if (const std::size_t stelle = text.find("%1"); stelle != std::string::npos) {
        text.replace(stelle, 2, zitiert(wert));
    }
    if (const std::size_t stelle = text.find("%2"); stelle != std::string::npos) {
        text.replace(stelle, 2, wert);
    }
    return text;
}

Optionslesung optionswertLesen(const Angabeneintrag& eintrag, const Option& option, std::string_view text)
{
    Angabenwert wert;
    switch (option.art) {
    case Wertart::Keiner:
        wert.wahl = wortLesen(eintrag, option.waehlt, false).value_or(0);
        return {wert, {}};
    case Wertart::Wahl:
        if (const auto wahl = wortLesen(eintrag, text, false)) {
            wert.wahl = *wahl;
            return {wert, {}};
        }
        break;
    case Wertart::Stellen:
        wert.stellen = stellenbereichLesen(text);
        if (wert.stellen) {
            return {wert, {}};
        }
        break;
    case Wertart::Zahlenraum:
        if (const auto zahl = zahlenraumLesen(text)) {
            wert.zahl = *zahl;
            return {wert, {}};
        }
        break;
    case Wertart::Groesse:
        if (const auto prozent = groesseLesen(text)) {
            wert.zahl = static_cast<std::uint64_t>(*prozent);
            return {wert, {}};
        }
        break;
    case Wertart::Zahl:
        return zahlLesen(option, text);
    case Wertart::Ordner:
        if (text.empty()) {
            break;
        }
        wert.text = text;
        return {wert, {}};
    case Wertart::Text:
    case Wertart::Uebung:
        wert.text = text;
        return {wert, {}};
    }
    return {std::nullopt, optionsmeldung(option.fehler, text)};
}

std::vector<Tafeloption> optionenVon(Programm programm)
{
    std::vector<Tafeloption> optionen;
    for (const Angabeneintrag& eintrag : Tafel) {
        if (programm == Programm::Worte && !eintrag.worte.name.empty()) {
            optionen.push_back({&eintrag, &eintrag.worte});
        }
        for (const Option& option : eintrag.spiel) {
            if (programm == Programm::Spiel && !option.name.empty()) {
                optionen.push_back({&eintrag, &option});
            }
        }
    }
    return sortiert(std::move(optionen));
}

std::string optionshilfe(Programm programm)
{
    std::string zeilen;
    for (const Tafeloption& tafeloption : optionenVon(programm)) {
        const Option& option = *tafeloption.option;
        if (tafeloption.eintrag->art == Wertart::Uebung) {
            for (const Uebungsform* form : alleUebungen()) {
                std::string hilfe;
                for (const std::string_view zeile : form->optionHilfe()) {
                    hilfe += (hilfe.empty() ? "" : "\n") + std::string(zeile);
                }
                if (!hilfe.empty()) {
                    zeilen += optionszeilen("  --" + std::string(form->name()), hilfe, programm);
                }
            }
            continue;
        }
        zeilen += optionszeilen("  " + std::string(option.name) +
                                    (option.platzhalter.empty() ? "" : " " + std::string(option.platzhalter)),
                                option.hilfe, programm);
    }
    return zeilen;
}

std::string hilfetext(Programm programm)
{
    if (programm == Programm::Worte) {
        return std::string(WorteAufruf) + optionshilfe(programm) + std::string(WorteSchluss);
    }
    std::vector<std::string> uebungen;
    for (const Uebungsform* form : alleUebungen()) {
        if (!form->optionHilfe().empty()) {
            uebungen.push_back("--" + std::string(form->name()));
        }
    }
    std::string wahl;
    for (const std::string& name : uebungen) {
        wahl += (wahl.empty() ? "" : " | ") + name;
    }
    std::string aufruf(SpielAufruf);
    constexpr std::string_view Platz = "%UEBUNGEN%";
    aufruf.replace(aufruf.find(Platz), Platz.size(), wahl);
    return aufruf + optionshilfe(programm) + std::string(SpielSchluss);
}

const Angabenwert* Befehlsangaben::wert(std::string_view name) const
{
    const auto gefunden = std::find_if(gewaehlt.begin(), gewaehlt.end(),
                                       [name](const auto& einer) { return einer.first.option->name == name; });
    return gefunden == gewaehlt.end() ? nullptr : &gefunden->second;
}

namespace {

// The option `argument` stands for: «--name», «--name=WERT» or its short
// spelling; nothing for one the table does not know.
std::optional<Tafeloption> optionFuer(const std::vector<Tafeloption>& optionen, std::string_view argument)
{
    for (const Tafeloption& tafeloption : optionen) {
        const Option& option = *tafeloption.option;
        const bool mitWert = !option.platzhalter.empty();
        if (argument == option.name || (!option.kurz.empty() && argument == option.kurz) ||
            (mitWert && argument.size() > option.name.size() && argument.starts_with(option.name) &&
             argument[option.name.size()] == '=')) {
            return tafeloption;
        }
    }
    return std::nullopt;
}

// The value of an option that takes one, from the argument itself or the
// next; advances i past what it used. Nothing where none was given.
std::optional<std::string_view> wertFuer(const Option& option, std::string_view argument,
                                         const std::vector<std::string_view>& argumente, std::size_t& i)
{
    if (argument.size() > option.name.size()) {
        return argument.substr(option.name.size() + 1);
    }
    const bool freigestellt = option.platzhalter.starts_with('[');
    if (i + 1 < argumente.size() && (!freigestellt || nurZiffern(argumente[i + 1]))) {
        return argumente[++i];
    }
    return std::nullopt;
}

// One option of lesoplan-worte; false after a mistake, which it keeps.
bool optionLesen(const Tafeloption& tafeloption, std::string_view argument,
                 const std::vector<std::string_view>& argumente, std::size_t& i, Befehlsangaben& angaben)
{
    const Option& option = *tafeloption.option;
    const bool mitWert = !option.platzhalter.empty();
    const std::optional<std::string_view> text = mitWert ? wertFuer(option, argument, argumente, i) : std::nullopt;
    if (mitWert && !text && !option.platzhalter.starts_with('[')) {
        angaben.fehler = std::string(option.name) + " braucht einen Wert";
        return false;
    }
    if (angaben.gesetzt(option.name)) {
        angaben.fehler = std::string(option.name) + " ist doppelt angegeben";
        return false;
    }
    Optionslesung lesung;
    if (mitWert && !text) {
        lesung.wert = Angabenwert{};
        lesung.wert->zahl = option.ohneWert;
    } else {
        lesung = optionswertLesen(*tafeloption.eintrag, option, text.value_or(std::string_view{}));
    }
    if (!lesung.wert) {
        angaben.fehler = lesung.fehler;
        return false;
    }
    angaben.gewaehlt.emplace_back(tafeloption, *lesung.wert);
    return true;
}

} // namespace

Befehlsangaben befehlsangabenLesen(const std::vector<std::string_view>& argumente)
{
    const std::vector<Tafeloption> optionen = optionenVon(Programm::Worte);
    Befehlsangaben angaben;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string_view argument = argumente[i];
        if (optionenZuEnde || !argument.starts_with('-')) {
            angaben.texte.push_back(argument);
            continue;
        }
        const std::optional<Tafeloption> gefunden = optionFuer(optionen, argument);
        const Auskunft auskunft = gefunden ? gefunden->option->auskunft : Auskunft::Keine;
        if (!gefunden || auskunft == Auskunft::Texte) {
            angaben.fehler = "unbekannte Option " + zitiert(argument);
            return angaben;
        }
        optionenZuEnde = auskunft == Auskunft::Optionsende;
        angaben.hilfe = angaben.hilfe || auskunft == Auskunft::Hilfe;
        angaben.version = angaben.version || auskunft == Auskunft::Version;
        if (auskunft == Auskunft::Keine && !optionLesen(*gefunden, argument, argumente, i, angaben)) {
            return angaben;
        }
    }
    return angaben;
}

std::vector<std::string_view> gegebeneOptionen(const Befehlsangaben& angaben)
{
    std::vector<std::string_view> gegeben;
    gegeben.reserve(angaben.gewaehlt.size() + 1);
    for (const auto& [tafeloption, wert] : angaben.gewaehlt) {
        gegeben.push_back(tafeloption.option->name);
    }
    if (!angaben.texte.empty()) {
        gegeben.emplace_back("TEXT …");
    }
    return gegeben;
}

std::string optionsregelnPruefen(const std::vector<std::string_view>& gegeben)
{
    // The first of `namen` that was given; empty for none.
    const auto ersteGegebene = [&gegeben](const std::array<std::string_view, MeisteRegeloptionen>& namen) {
        const auto* erste = std::find_if(namen.begin(), namen.end(), [&gegeben](std::string_view name) {
            return !name.empty() && std::find(gegeben.begin(), gegeben.end(), name) != gegeben.end();
        });
        return erste == namen.end() ? std::string_view{} : *erste;
    };
    for (const Optionsregel& regel : Regeln) {
        const std::string_view wenn = ersteGegebene(regel.wenn);
        if (wenn.empty()) {
            continue;
        }
        const std::string_view mit = ersteGegebene(regel.mit);
        const bool anderes = std::any_of(gegeben.begin(), gegeben.end(), [&](std::string_view name) {
            return name != wenn && std::find(regel.mit.begin(), regel.mit.end(), name) == regel.mit.end();
        });
        const bool gebrochen = regel.art == Regelart::Braucht      ? mit.empty()
                               : regel.art == Regelart::Ausschluss ? !mit.empty()
                                                                   : anderes;
        if (gebrochen) {
            std::string meldung(regel.meldung);
            if (const std::size_t stelle = meldung.find("%1"); stelle != std::string::npos) {
                meldung.replace(stelle, 2, wenn);
            }
            if (const std::size_t stelle = meldung.find("%2"); stelle != std::string::npos) {
                meldung.replace(stelle, 2, mit);
            }
            return meldung;
        }
    }
    return {};
}

} // namespace lesoplan
