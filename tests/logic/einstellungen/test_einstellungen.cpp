// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's settings: what the section [Aufgaben] of ABLAGE.INI may say,
// where the file is looked for, and which files are read at all.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "Ablagedatei.h"
#include "Einstellungen.h"
#include "Systemhilfen.h"
#include "uebungen/Uebungen.h"
#include "Zwischenordner.h"

namespace fs = std::filesystem;
using lesoplan::Ablage;
using lesoplan::Diktat;
using lesoplan::Einstellungen;
using lesoplan::Kontrast;
using lesoplan::Sprechtempo;
using lesoplan::Sprechweise;
using lesoplan::Stellenbereich;
using lesoplan::Uebung;
using lesoplan::Umgebung;
using lesoplan::Wortschreibung;

namespace {

// What a bad «Uebung=» is told: every exercise by its name, in the order of
// their list, the game's own three first (uebungen/test_uebungen.cpp):
// «erlaubt sind „lesen“, „hoeren“ und „schreiben“, zum Beispiel „Uebung=hoeren“».
std::string erlaubteUebungen()
{
    const auto& alle = lesoplan::alleUebungen();
    std::string namen;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (i > 0) {
            namen += i + 1 < alle.size() ? ", " : " und ";
        }
        namen += "„" + std::string(alle[i]->name()) + "“";
    }
    return "erlaubt sind " + namen + ", zum Beispiel „Uebung=hoeren“";
}

lesoplan::Auswertung auswerten(const std::string& text)
{
    return lesoplan::einstellungenAuswerten(text, "ABLAGE.INI");
}

Einstellungen mitStellen(int von, int bis)
{
    Einstellungen e;
    e.stellen = Stellenbereich{von, bis};
    return e;
}
Einstellungen mitSchreibweise(Wortschreibung s)
{
    Einstellungen e;
    e.schreibweise = s;
    return e;
}
Einstellungen mitVarianten(lesoplan::Varianten v)
{
    Einstellungen e;
    e.varianten = v;
    return e;
}
Einstellungen mitUebung(const Uebung& u)
{
    Einstellungen e;
    e.uebung = u;
    return e;
}
Einstellungen mitSchrift(lesoplan::Schrift schrift)
{
    Einstellungen e;
    e.schrift = schrift;
    return e;
}
Einstellungen mitZahlenraum(std::uint64_t bis)
{
    Einstellungen e;
    e.zahlenraum = bis;
    return e;
}
Einstellungen mitNullen(lesoplan::Nullanteil nullen)
{
    Einstellungen e;
    e.nullen = nullen;
    return e;
}
Einstellungen mitWiederholen(lesoplan::Wiederholen wiederholen)
{
    Einstellungen e;
    e.wiederholen = wiederholen;
    return e;
}
Einstellungen mitRueckmeldung(lesoplan::Rueckmeldung rueckmeldung)
{
    Einstellungen e;
    e.rueckmeldung = rueckmeldung;
    return e;
}
Einstellungen mitGroesse(int groesse)
{
    Einstellungen e;
    e.groesse = groesse;
    return e;
}
Einstellungen mitKontrast(Kontrast k)
{
    Einstellungen e;
    e.kontrast = k;
    return e;
}
Einstellungen mitStimme(Sprechweise weise, Sprechtempo tempo, Diktat diktat)
{
    Einstellungen e;
    e.sprechweise = weise;
    e.sprechtempo = tempo;
    e.diktat = diktat;
    return e;
}

std::string beschrieben(const Einstellungen& e)
{
    std::string text = e.stellen ? std::to_string(e.stellen->von) + "-" + std::to_string(e.stellen->bis) : "-";
    text += " Schreibweise " + (e.schreibweise ? std::to_string(static_cast<int>(*e.schreibweise)) : "-");
    text += " Varianten " + std::to_string(static_cast<int>(e.varianten));
    text += " Uebung " + std::string(e.uebung.name());
    text += " Kontrast " + std::to_string(static_cast<int>(e.kontrast));
    text += " Sprechweise " + std::to_string(static_cast<int>(e.sprechweise));
    text += " Sprechtempo " + std::to_string(static_cast<int>(e.sprechtempo));
    text += " Diktat " + std::to_string(static_cast<int>(e.diktat));
    text += " Schrift " + std::to_string(static_cast<int>(e.schrift));
    text += " Zahlenraum " + (e.zahlenraum ? std::to_string(*e.zahlenraum) : std::string("-"));
    text += " Nullen " + (e.nullen ? std::to_string(static_cast<int>(*e.nullen)) : std::string("-"));
    text += " Wiederholen " + std::to_string(static_cast<int>(e.wiederholen));
    text += " Rueckmeldung " + std::to_string(static_cast<int>(e.rueckmeldung));
    text += " Groesse " + std::to_string(e.groesse);
    return text;
}

void schreiben(const fs::path& pfad, const std::string& inhalt)
{
    fs::create_directories(pfad.parent_path());
    std::ofstream datei(pfad, std::ios::binary);
    datei << inhalt;
}

// A folder of the test's own, removed with everything in it.
class Ordner : public Zwischenordner {
public:
    Ordner() : Zwischenordner("einstellungen") {}
};

} // namespace

// ----------------------------------------------------------------------------
// The text of the file

TEST(Einstellungen, FilesThatSayNothingInAufgabenGiveTheClassicGameSilently)
{
    const std::vector<std::string> texte = {
        "",
        "\n\n\r\n",
        "; nur ein Kommentar\n# noch einer\n",
        "[Zufall]\nStellen=12\nNullen=8\n",
        "Stellen=40\nFarbe=rot\n[Andere]\nSchreibweise=Quatsch\n",
        "[Aufgabenliste]\nStellen=99\n",
        "[Aufgaben]\n",
        "[Aufgaben]\n; Stellen=40\n   # Farbe=rot\n",
        std::string("\x00\xff\x1a\r\n\n\n", 7),
    };
    for (const std::string& text : texte) {
        const auto auswertung = auswerten(text);
        EXPECT_EQ(auswertung.einstellungen, Einstellungen{}) << "«" << text << "»";
        EXPECT_EQ(auswertung.meldung, "") << "«" << text << "»";
    }
}

TEST(Einstellungen, EveryKeysGoodValuesApply)
{
    const std::vector<std::pair<std::string, Einstellungen>> faelle = {
        {"Stellen=3-6", mitStellen(3, 6)},
        {"Stellen=12", mitStellen(12, 12)},
        {"Stellen=1-18", mitStellen(1, 18)},
        {"Stellen=18", mitStellen(18, 18)},
        {"Stellen=1", mitStellen(1, 1)},
        {"Stellen=5-5", mitStellen(5, 5)},
        {"Stellen=03-06", mitStellen(3, 6)},
        {"Stellen = 3 - 6", mitStellen(3, 6)},
        {"Stellen=3–6", mitStellen(3, 6)}, // an en dash, as a word processor makes it
        {"stellen=4", mitStellen(4, 4)},
        {"STELLEN=4", mitStellen(4, 4)},
        {"\tStellen\t=\t4\t\r", mitStellen(4, 4)},
        {"  Stellen=4  ; bis Tausender", mitStellen(4, 4)},
        {"Stellen=4# bis Tausender", mitStellen(4, 4)},
        {"Schreibweise=Duden", mitSchreibweise(Wortschreibung::Duden)},
        {"schreibweise = DUDEN", mitSchreibweise(Wortschreibung::Duden)},
        {"Schreibweise=Lesoplan", mitSchreibweise(Wortschreibung::Lesoplan)},
        {"Schreibweise=Schweiz", mitSchreibweise(Wortschreibung::Schweiz)},
        {"SCHREIBWEISE = schweiz", mitSchreibweise(Wortschreibung::Schweiz)},
        {"Varianten=streng", mitVarianten(lesoplan::Varianten::Streng)},
        {"varianten = ALLE", mitVarianten(lesoplan::Varianten::Alle)},
        {"Uebung=lesen", mitUebung(Uebung::Lesen)},
        {"Uebung=hoeren", mitUebung(Uebung::Hoeren)},
        {"Übung=hören", mitUebung(Uebung::Hoeren)},
        {"ÜBUNG=HÖREN", mitUebung(Uebung::Hoeren)},
        {"UEBUNG=Schreiben", mitUebung(Uebung::Schreiben)},
        {"Kontrast=hoch", mitKontrast(Kontrast::Hoch)},
        {"KONTRAST = Normal", mitKontrast(Kontrast::Normal)},
        {"Schrift=gross", mitSchrift(lesoplan::Schrift::Gross)},
        {"SCHRIFT = Groß", mitSchrift(lesoplan::Schrift::Gross)},
        {"Schrift=normal", mitSchrift(lesoplan::Schrift::Klassisch)},
        {"Groesse=200", mitGroesse(200)},
        {"Größe = 150 %", mitGroesse(150)},
        {"GROESSE=300%", mitGroesse(300)},
        {"Groesse=125", mitGroesse(125)},
        {"Groesse=100", mitGroesse(100)},
        {"Sprechweise=zehneins", mitStimme(Sprechweise::Zehneins, Sprechtempo::Normal, Diktat::Einmal)},
        {"Sprechweise=üblich", mitStimme(Sprechweise::Ueblich, Sprechtempo::Normal, Diktat::Einmal)},
        {"Sprechtempo=langsam", mitStimme(Sprechweise::Ueblich, Sprechtempo::Langsam, Diktat::Einmal)},
        {"SPRECHTEMPO = Schnell", mitStimme(Sprechweise::Ueblich, Sprechtempo::Schnell, Diktat::Einmal)},
        {"Sprechtempo=normal", mitStimme(Sprechweise::Ueblich, Sprechtempo::Normal, Diktat::Einmal)},
        {"Diktat=zweimal", mitStimme(Sprechweise::Ueblich, Sprechtempo::Normal, Diktat::Zweimal)},
        {"Diktat=einmal", mitStimme(Sprechweise::Ueblich, Sprechtempo::Normal, Diktat::Einmal)},
        {"Zahlenraum=100", mitZahlenraum(100)},
        {"Zahlenraum = 1 000 000", mitZahlenraum(1000000)},
        {"Zahlenraum=1.000", mitZahlenraum(1000)},
        {"Zahlenraum=2", mitZahlenraum(2)},
        {"Zahlenraum=1000000000000000000", mitZahlenraum(1000000000000000000U)},
        {"Nullen=wenige", mitNullen(lesoplan::Nullanteil::Wenige)},
        {"NULLEN = Einige", mitNullen(lesoplan::Nullanteil::Einige)},
        {"Nullen=viele", mitNullen(lesoplan::Nullanteil::Viele)},
        {"Wiederholen=ja", mitWiederholen(lesoplan::Wiederholen::Ja)},
        {"Wiederholen=Nein", mitWiederholen(lesoplan::Wiederholen::Nein)},
        {"Rueckmeldung=Stellenwerttafel", mitRueckmeldung(lesoplan::Rueckmeldung::Stellenwerttafel)},
        {"Rückmeldung = stellenwerttafel", mitRueckmeldung(lesoplan::Rueckmeldung::Stellenwerttafel)},
        {"Rueckmeldung=keine", mitRueckmeldung(lesoplan::Rueckmeldung::Keine)},
        {"Rueckmeldung=aus", mitRueckmeldung(lesoplan::Rueckmeldung::Keine)},
    };
    for (const auto& [zeile, erwartet] : faelle) {
        const auto auswertung = auswerten("[Aufgaben]\n" + zeile + "\n");
        EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(erwartet)) << "«" << zeile << "»";
        EXPECT_EQ(auswertung.meldung, "") << "«" << zeile << "»";
    }
}

TEST(Einstellungen, EveryKeysBadValuesGetTheDefaultAndAMessageThatSaysWhatIsAllowed)
{
    const std::string stellen = "erlaubt sind 1 bis 18 Stellen, zum Beispiel „Stellen=3-6“";
    const std::string schreibweise =
        "erlaubt sind „Lesoplan“, „Duden“ und „Schweiz“, zum Beispiel „Schreibweise=Duden“";
    const std::string varianten = "erlaubt sind „alle“ und „streng“, zum Beispiel „Varianten=streng“";
    const std::string uebung = erlaubteUebungen();
    const std::string kontrast = "erlaubt sind „normal“ und „hoch“, zum Beispiel „Kontrast=hoch“";
    const std::string sprechweise = "erlaubt sind „ueblich“ und „zehneins“, zum Beispiel „Sprechweise=zehneins“";
    const std::string sprechtempo =
        "erlaubt sind „langsam“, „normal“ und „schnell“, zum Beispiel „Sprechtempo=langsam“";
    const std::string diktat = "erlaubt sind „einmal“ und „zweimal“, zum Beispiel „Diktat=zweimal“";
    const std::string schrift = "erlaubt sind „normal“ und „gross“, zum Beispiel „Schrift=gross“";
    const std::string zahlenraum =
        "erlaubt ist eine Zahl von 2 bis 1000000000000000000, zum Beispiel „Zahlenraum=1000“";
    const std::string nullen = "erlaubt sind „wenige“, „einige“ und „viele“, zum Beispiel „Nullen=einige“";
    const std::string wiederholen = "erlaubt sind „ja“ und „nein“, zum Beispiel „Wiederholen=ja“";
    const std::string rueckmeldung =
        "erlaubt sind „Stellenwerttafel“ und „keine“, zum Beispiel „Rueckmeldung=Stellenwerttafel“";
    const std::string groesse = "erlaubt sind 100 bis 300 Prozent, zum Beispiel „Groesse=200“";
    const std::string schluessel =
        "erlaubt sind in [Aufgaben] die Angaben Stellen, Zahlenraum, Nullen, Schreibweise, Varianten, Uebung, "
        "Kontrast, "
        "Sprechweise, Sprechtempo, Diktat, Schrift, Wiederholen, Rueckmeldung und Groesse, zum Beispiel "
        "„Stellen=3-6“";
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Stellen=1-40", stellen},
        {"Stellen=0", stellen},
        {"Stellen=19", stellen},
        {"Stellen=0-5", stellen},
        {"Stellen=", stellen},
        {"Stellen=drei", stellen},
        {"Stellen=3-", stellen},
        {"Stellen=-6", stellen},
        {"Stellen=3-4-5", stellen},
        {"Stellen=+3", stellen},
        {"Stellen=3.5", stellen},
        {"Stellen=3,6", stellen},
        {"Stellen=100", stellen},
        {"Stellen=99999999999999999999999", stellen},
        {"Stellen=6-3", "erlaubt sind 1 bis 18 Stellen, die kleinere Zahl zuerst, zum Beispiel „Stellen=3-6“"},
        {"Schreibweise=Rechtschreibung", schreibweise},
        {"Schreibweise=", schreibweise},
        {"Schreibweise=Duden Lesoplan", schreibweise},
        {"Schreibweise=Österreich", schreibweise},
        {"Varianten=locker", varianten},
        {"Varianten=", varianten},
        {"Uebung=rechnen", uebung},
        {"Übung=", uebung},
        {"Kontrast=mittel", kontrast},
        {"Schrift=riesig", schrift},
        {"Schrift=", schrift},
        {"Groesse=99", groesse},
        {"Groesse=301", groesse},
        {"Groesse=1000", groesse},
        {"Groesse=99999999999999999999", groesse},
        {"Groesse=", groesse},
        {"Groesse=%", groesse},
        {"Groesse=doppelt", groesse},
        {"Groesse=-150", groesse},
        {"Groesse=150%%", groesse},
        {"Groesse=1,5", groesse},
        {"Groesse=2x", groesse},
        {"Sprechweise=zehnundeins", sprechweise},
        {"Sprechtempo=0.5", sprechtempo},
        {"Sprechtempo=", sprechtempo},
        {"Diktat=dreimal", diktat},
        {"Diktat=2", diktat},
        {"Zahlenraum=1", zahlenraum},
        {"Zahlenraum=0", zahlenraum},
        {"Zahlenraum=", zahlenraum},
        {"Zahlenraum=-5", zahlenraum},
        {"Zahlenraum=1e6", zahlenraum},
        {"Zahlenraum=1000000000000000001", zahlenraum},
        {"Zahlenraum=99999999999999999999999", zahlenraum},
        {"Nullen=keine", nullen},
        {"Nullen=", nullen},
        {"Wiederholen=oft", wiederholen},
        {"Rueckmeldung=Tafel", rueckmeldung},
        {"Farbe=rot", schluessel},
        {"Stellen 3-6", schluessel},
        {"=3-6", schluessel},
        {"[Aufgaben", schluessel},
    };
    for (const auto& [zeile, erlaubt] : faelle) {
        const auto auswertung = auswerten("[Aufgaben]\n" + zeile + "\n");
        EXPECT_EQ(auswertung.einstellungen, Einstellungen{}) << "«" << zeile << "»";
        std::string erwartet = "ABLAGE.INI, Zeile 2: „";
        erwartet += zeile;
        erwartet += "“ – ";
        erwartet += erlaubt;
        EXPECT_EQ(auswertung.meldung, erwartet) << "«" << zeile << "»";
    }
}

// The error box adds the full stop to the message.
TEST(Einstellungen, TheMessageNamesFileLineNumberLineAndWhatIsAllowed)
{
    const auto auswertung = auswerten("; Klasse 4b\r\n[Aufgaben]\r\n  Stellen=1-40   \r\n");
    EXPECT_EQ(auswertung.meldung + ".",
              "ABLAGE.INI, Zeile 3: „Stellen=1-40“ – erlaubt sind 1 bis 18 Stellen, zum Beispiel „Stellen=3-6“.");
}

TEST(Einstellungen, EveryGoodKeyAppliesBesideABadOne)
{
    const auto auswertung =
        auswerten("[Aufgaben]\nStellen=1-40\nSchreibweise=Duden\nFarbe=rot\nKontrast=hoch\nUebung=schreiben\n");
    Einstellungen erwartet;
    erwartet.schreibweise = Wortschreibung::Duden;
    erwartet.kontrast = Kontrast::Hoch;
    erwartet.uebung = Uebung::Schreiben;
    EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(erwartet));
    EXPECT_NE(auswertung.meldung.find("Zeile 2: „Stellen=1-40“"), std::string::npos) << auswertung.meldung;
    EXPECT_NE(auswertung.meldung.find("Zeile 4: „Farbe=rot“"), std::string::npos) << auswertung.meldung;
}

// The last line of a key decides; when it is bad, the key is at its default,
// as the message says, not at what an earlier line said.
TEST(Einstellungen, TheLastLineOfAKeyDecides)
{
    const std::vector<std::pair<std::string, Einstellungen>> faelle = {
        {"Stellen=3-5\nStellen=7", mitStellen(7, 7)},
        {"Stellen=3-5\nStellen=40", Einstellungen{}},
        {"Schreibweise=Duden\nSchreibweise=Rechtschreibung", Einstellungen{}},
        {"Uebung=hoeren\nUebung=rechnen", Einstellungen{}},
        {"Kontrast=hoch\nKontrast=mittel", Einstellungen{}},
        {"Schreibweise=Duden\nSchreibweise=Lesoplan", mitSchreibweise(Wortschreibung::Lesoplan)},
    };
    for (const auto& [zeilen, erwartet] : faelle) {
        EXPECT_EQ(beschrieben(auswerten("[Aufgaben]\n" + zeilen + "\n").einstellungen), beschrieben(erwartet))
            << "«" << zeilen << "»";
    }
}

// A range is either a number of digits or a Zahlenraum: the second of the
// two is refused with a message that says so, whichever comes first.
TEST(Einstellungen, StellenAndZahlenraumExcludeEachOther)
{
    const std::string beides = "Stellen und Zahlenraum schließen einander aus, bitte nur eines von beiden angeben";
    struct Fall {
        std::string zeilen;
        Einstellungen erwartet;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"Stellen=3\nZahlenraum=100", mitStellen(3, 3), "ABLAGE.INI, Zeile 3: „Zahlenraum=100“ – " + beides},
        {"Zahlenraum=100\nStellen=3", mitZahlenraum(100), "ABLAGE.INI, Zeile 3: „Stellen=3“ – " + beides},
        {"Zahlenraum=100\nNullen=wenige",
         [] {
             Einstellungen e = mitZahlenraum(100);
             e.nullen = lesoplan::Nullanteil::Wenige;
             return e;
         }(),
         ""},
    };
    for (const Fall& fall : faelle) {
        const auto auswertung = auswerten("[Aufgaben]\n" + fall.zeilen + "\n");
        EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(fall.erwartet)) << fall.zeilen;
        EXPECT_EQ(auswertung.meldung, fall.meldung) << fall.zeilen;
    }
}

// Missed numbers come back in the listening and writing exercises unless a
// teacher says no; in the reading game only when a teacher says yes.
TEST(Einstellungen, MissedNumbersComeBackWhereTheExerciseOrTheTeacherSays)
{
    struct Fall {
        Uebung uebung;
        lesoplan::Wiederholen wiederholen;
        bool kommtZurueck;
    };
    for (const Fall fall : {Fall{Uebung::Lesen, lesoplan::Wiederholen::Voreinstellung, false},
                            Fall{Uebung::Hoeren, lesoplan::Wiederholen::Voreinstellung, true},
                            Fall{Uebung::Schreiben, lesoplan::Wiederholen::Voreinstellung, true},
                            Fall{Uebung::Lesen, lesoplan::Wiederholen::Ja, true},
                            Fall{Uebung::Hoeren, lesoplan::Wiederholen::Nein, false},
                            Fall{Uebung::Schreiben, lesoplan::Wiederholen::Nein, false}}) {
        Einstellungen einstellungen = mitUebung(fall.uebung);
        einstellungen.wiederholen = fall.wiederholen;
        EXPECT_EQ(lesoplan::wiederholtFehler(einstellungen), fall.kommtZurueck)
            << fall.uebung.name() << " " << static_cast<int>(fall.wiederholen);
    }
}

// The place-value table answers a wrong number in the listening and
// writing exercises unless a teacher switches it off; in the reading game
// only when a teacher asks for it.
TEST(Einstellungen, ThePlaceValueTableIsShownWhereTheExerciseOrTheTeacherSays)
{
    using lesoplan::Rueckmeldung;
    struct Fall {
        Uebung uebung;
        Rueckmeldung rueckmeldung;
        bool tafel;
    };
    for (const Fall fall :
         {Fall{Uebung::Lesen, Rueckmeldung::Voreinstellung, false},
          Fall{Uebung::Hoeren, Rueckmeldung::Voreinstellung, true},
          Fall{Uebung::Schreiben, Rueckmeldung::Voreinstellung, true},
          Fall{Uebung::Lesen, Rueckmeldung::Stellenwerttafel, true}, Fall{Uebung::Hoeren, Rueckmeldung::Keine, false},
          Fall{Uebung::Schreiben, Rueckmeldung::Keine, false}}) {
        Einstellungen einstellungen = mitUebung(fall.uebung);
        einstellungen.rueckmeldung = fall.rueckmeldung;
        EXPECT_EQ(lesoplan::zeigtStellenwerttafel(einstellungen), fall.tafel)
            << fall.uebung.name() << " " << static_cast<int>(fall.rueckmeldung);
    }
}

TEST(Einstellungen, OnlyTheSectionAufgabenCountsWhereverItIsAndHoweverItIsWritten)
{
    const std::vector<std::pair<std::string, Einstellungen>> faelle = {
        {"[aufgaben]\nStellen=4\n", mitStellen(4, 4)},
        {"[ AUFGABEN ]\nStellen=4\n", mitStellen(4, 4)},
        {"[Aufgaben] ; für die 3a\nStellen=4\n", mitStellen(4, 4)},
        {"[Zufall]\nStellen=12\n[Aufgaben]\nStellen=4\n", mitStellen(4, 4)},
        {"[Aufgaben]\nStellen=4\n[Zufall]\nStellen=99\nFarbe=rot\n", mitStellen(4, 4)},
        {"[Aufgaben]\n[Zufall]\nStellen=99\n[Aufgaben]\nStellen=4\n", mitStellen(4, 4)},
    };
    for (const auto& [text, erwartet] : faelle) {
        const auto auswertung = auswerten(text);
        EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(erwartet)) << "«" << text << "»";
        EXPECT_EQ(auswertung.meldung, "") << "«" << text << "»";
    }
}

TEST(Einstellungen, TheRecordSectionNamesAFolderAndHowThePupilIsNamed)
{
    struct Fall {
        std::string text;
        std::optional<std::string> ordner;
        bool nameFragen;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"[Protokoll]\nOrdner=/srv/Klasse3a\n", "/srv/Klasse3a", false, ""},
        {"[protokoll]\n ordner = ~/Protokolle/Klasse 3a \nName=Fragen\n", "~/Protokolle/Klasse 3a", true, ""},
        {"[Protokoll]\nName=anmeldename\n", std::nullopt, false, ""},
        {"[Protokoll]\nOrdner=Protokolle\n", std::nullopt, false,
         "ABLAGE.INI, Zeile 2: „Ordner=Protokolle“ – erlaubt ist ein Ordner, der mit „/“ oder „~“ beginnt, zum "
         "Beispiel „Ordner=~/Protokolle“"},
        {"[Protokoll]\nOrdner=/a\nOrdner=\n", std::nullopt, false,
         "ABLAGE.INI, Zeile 3: „Ordner=“ – erlaubt ist ein Ordner, der mit „/“ oder „~“ beginnt, zum Beispiel "
         "„Ordner=~/Protokolle“"},
        {"[Protokoll]\nName=Anna\n", std::nullopt, false,
         "ABLAGE.INI, Zeile 2: „Name=Anna“ – erlaubt sind „anmeldename“ und „fragen“, zum Beispiel „Name=fragen“"},
        {"[Protokoll]\nStellen=3\n", std::nullopt, false,
         "ABLAGE.INI, Zeile 2: „Stellen=3“ – erlaubt sind in [Protokoll] die Angaben Ordner und Name, zum Beispiel "
         "„Ordner=~/Protokolle“"},
        // A folder elsewhere is not read as one.
        {"[Aufgaben]\nOrdner=/srv\n[Andere]\nOrdner=/srv\n", std::nullopt, false,
         std::string("ABLAGE.INI, Zeile 2: „Ordner=/srv“ – ") + "erlaubt sind in [Aufgaben]"},
    };
    for (const Fall& fall : faelle) {
        const lesoplan::Auswertung auswertung = auswerten(fall.text);
        EXPECT_EQ(auswertung.einstellungen.protokollordner, fall.ordner) << fall.text;
        EXPECT_EQ(auswertung.einstellungen.nameFragen, fall.nameFragen) << fall.text;
        EXPECT_EQ(auswertung.meldung.substr(0, fall.meldung.size()), fall.meldung) << fall.text;
        EXPECT_EQ(auswertung.meldung.empty(), fall.meldung.empty()) << fall.text;
    }
    Einstellungen ohne = auswerten("[Protokoll]\nOrdner=/srv\n").einstellungen;
    ohne.protokollordner.reset();
    EXPECT_EQ(ohne, Einstellungen{}) << "the record changes nothing of the game";
}

TEST(Einstellungen, AnOldWindows1252FileWorks)
{
    // «Größe», «für», «Übung=hören» and «grün» as an old Windows editor saves them.
    const std::string text =
        "; Gr\xF6\xDF"
        "e der Zahlen f\xFCr die 3a\r\n"
        "[Aufgaben]\r\n"
        "\xDC"
        "bung=h\xF6ren\r\n"
        "Stellen=3\x96"
        "5 ; mit Gedankenstrich\r\n"
        "Farbe=gr\xFCn\r\n";
    const auto auswertung = auswerten(text);
    Einstellungen erwartet = mitStellen(3, 5);
    erwartet.uebung = Uebung::Hoeren;
    EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(erwartet));
    EXPECT_EQ(
        auswertung.meldung,
        "ABLAGE.INI, Zeile 5: „Farbe=grün“ – erlaubt sind in [Aufgaben] die Angaben "
        "Stellen, Zahlenraum, Nullen, Schreibweise, Varianten, Uebung, Kontrast, Sprechweise, Sprechtempo, Diktat, "
        "Schrift, Wiederholen, Rueckmeldung und Groesse, zum Beispiel „Stellen=3-6“");
}

TEST(Einstellungen, UTF8WithAndWithoutByteOrderMarkWorks)
{
    for (const std::string anfang : {"", "\xEF\xBB\xBF"}) {
        const auto auswertung = auswerten(anfang + "[Aufgaben]\nÜbung=hören\nSchreibweise=Duden ; für die 4b\n");
        Einstellungen erwartet = mitSchreibweise(Wortschreibung::Duden);
        erwartet.uebung = Uebung::Hoeren;
        EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(erwartet)) << anfang.size();
        EXPECT_EQ(auswertung.meldung, "") << anfang.size();
    }
}

// «Unicode» as Windows Notepad saves it, both byte orders, with and without
// the byte order mark; and the line ends of Windows, Unix and the old Mac.
TEST(Einstellungen, UTF16AndEveryKindOfLineEndWork)
{
    const auto utf16 = [](const std::string& marke, const std::u16string& text, bool gross) {
        std::string bytes = marke;
        for (const char16_t einheit : text) {
            const auto hoch = static_cast<char>(einheit >> 8U);
            const auto tief = static_cast<char>(einheit & 0xFFU);
            bytes += gross ? std::string{hoch, tief} : std::string{tief, hoch};
        }
        return bytes;
    };
    const std::u16string text =
        u"; für die 3a \U0001F600\r\n[Aufgaben]\r\nÜbung=hören\r\nStellen=3–5\r\nFarbe=grün\r\n";
    // The message for the unknown key, named with its line number.
    const std::string meldung =
        "ABLAGE.INI, Zeile 5: „Farbe=grün“ – " + lesoplan::einstellungenAuswerten("[Aufgaben]\nFarbe=grün\n", "")
                                                     .meldung.substr(std::string(", Zeile 2: „Farbe=grün“ – ").size());
    Einstellungen erwartet = mitStellen(3, 5);
    erwartet.uebung = Uebung::Hoeren;
    const std::vector<std::pair<const char*, std::string>> faelle = {
        {"UTF-16 LE with mark", utf16("\xFF\xFE", text, false)},
        {"UTF-16 BE with mark", utf16("\xFE\xFF", text, true)},
        {"UTF-16 LE without mark", utf16("", text, false)},
        {"UTF-16 BE without mark", utf16("", text, true)},
        {"LF", "; für die 3a\n[Aufgaben]\nÜbung=hören\nStellen=3-5\nFarbe=grün\n"},
        {"CR alone", "; für die 3a\r[Aufgaben]\rÜbung=hören\rStellen=3-5\rFarbe=grün\r"},
        {"CR alone, no last end", "; für die 3a\r[Aufgaben]\rÜbung=hören\rStellen=3-5\rFarbe=grün"},
        {"mixed", "; für die 3a\r\n[Aufgaben]\rÜbung=hören\nStellen=3-5\r\nFarbe=grün\r"},
    };
    for (const auto& [name, inhalt] : faelle) {
        const auto auswertung = auswerten(inhalt);
        EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(erwartet)) << name;
        EXPECT_EQ(auswertung.meldung, meldung) << name;
        EXPECT_EQ(auswertung.stellenZeile, 4U) << name;
    }
}

// What cannot be read as UTF-16 is shown as such, and UTF-32 is refused by
// name rather than passed over in silence.
TEST(Einstellungen, BrokenUTF16IsShownAndUTF32IsNamed)
{
    const std::string halbesPaar("\xFF\xFE[\0A\0u\0f\0g\0a\0b\0e\0n\0]\0\n\0X\0=\0\x00\xD8\n\0", 30);
    const std::string meldung = auswerten(halbesPaar).meldung;
    EXPECT_TRUE(meldung.starts_with("ABLAGE.INI, Zeile 2: „X=\uFFFD“ – erlaubt sind")) << meldung;
    for (const std::string& marke : {std::string("\xFF\xFE\0\0", 4), std::string("\0\0\xFE\xFF", 4)}) {
        const auto auswertung = auswerten(marke + std::string("[\0\0\0", 4));
        EXPECT_EQ(auswertung.meldung,
                  "ABLAGE.INI ist als UTF-32 gespeichert und wird nicht gelesen; bitte als UTF-8 "
                  "oder als „Unicode“ (UTF-16) speichern");
        EXPECT_EQ(auswertung.einstellungen, Einstellungen{});
    }
}

// A line past the limit is named with its file, its number and the limit,
// and only it is left out; it ends [Aufgaben] if it might open a section.
TEST(Einstellungen, ALineTooLongIsReportedAndOnlyItIsLeftOut)
{
    const std::string lang(4096, 'x');
    const std::string gezeigt = "„" + std::string(60, 'x') + "…“";
    const std::string zuLang = " – die Zeile ist länger als 4095 Bytes und wird übergangen";
    struct Fall {
        const char* name;
        std::string text;
        Einstellungen erwartet;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"4095 bytes", "[Aufgaben]\nStellen=3-5\n;" + std::string(4094, 'x') + "\r\n", mitStellen(3, 5), ""},
        {"4095 bytes at the end", "[Aufgaben]\nStellen=3-5\n;" + std::string(4094, 'x'), mitStellen(3, 5), ""},
        {"4096 bytes between good lines", "[Aufgaben]\nStellen=3-5\n" + lang + "\nKontrast=hoch\n",
         [] {
             Einstellungen e = mitStellen(3, 5);
             e.kontrast = Kontrast::Hoch;
             return e;
         }(),
         "ABLAGE.INI, Zeile 3: " + gezeigt + zuLang},
        {"a long value leaves the line before", "[Aufgaben]\nStellen=3-5\nStellen=4" + lang + "\n", mitStellen(3, 5),
         "ABLAGE.INI, Zeile 3: „Stellen=4" + std::string(51, 'x') + "…“" + zuLang},
        {"in another section", "[Andere]\n" + lang + "\n[Aufgaben]\nStellen=3-5\n", mitStellen(3, 5),
         "ABLAGE.INI, Zeile 2: " + gezeigt + zuLang},
        {"a long section ends Aufgaben", "[Aufgaben]\n[" + lang + "]\nStellen=3-5\n", Einstellungen{},
         "ABLAGE.INI, Zeile 2: „[" + std::string(59, 'x') + "…“" + zuLang},
        {"after CR alone", "[Aufgaben]\rStellen=3-5\r" + lang, mitStellen(3, 5),
         "ABLAGE.INI, Zeile 3: " + gezeigt + zuLang},
    };
    for (const Fall& fall : faelle) {
        const auto auswertung = auswerten(fall.text);
        EXPECT_EQ(beschrieben(auswertung.einstellungen), beschrieben(fall.erwartet)) << fall.name;
        EXPECT_EQ(auswertung.meldung, fall.meldung) << fall.name;
    }
}

// One box for the file, its lines one below the other, each but the last
// with its full stop; the box is kept short however many lines are bad.
TEST(Einstellungen, SeveralBadLinesMakeOneShortMessage)
{
    const std::vector<std::pair<int, std::string>> faelle = {
        {2, "ABLAGE.INI, Zeile 2: „Farbe=1“ – x.\nABLAGE.INI, Zeile 3: „Farbe=2“ – x"},
        {5,
         "ABLAGE.INI, Zeile 2: „Farbe=1“ – x.\nABLAGE.INI, Zeile 3: „Farbe=2“ – x.\n"
         "ABLAGE.INI, Zeile 4: „Farbe=3“ – x.\nABLAGE.INI, Zeile 5: „Farbe=4“ – x.\n"
         "ABLAGE.INI, Zeile 6: „Farbe=5“ – x"},
        {6,
         "ABLAGE.INI, Zeile 2: „Farbe=1“ – x.\nABLAGE.INI, Zeile 3: „Farbe=2“ – x.\n"
         "ABLAGE.INI, Zeile 4: „Farbe=3“ – x.\nABLAGE.INI, Zeile 5: „Farbe=4“ – x.\n"
         "ABLAGE.INI, Zeile 6: „Farbe=5“ – x.\nDazu 1 weitere fehlerhafte Zeile"},
        {40000,
         "ABLAGE.INI, Zeile 2: „Farbe=1“ – x.\nABLAGE.INI, Zeile 3: „Farbe=2“ – x.\n"
         "ABLAGE.INI, Zeile 4: „Farbe=3“ – x.\nABLAGE.INI, Zeile 5: „Farbe=4“ – x.\n"
         "ABLAGE.INI, Zeile 6: „Farbe=5“ – x.\nDazu 39995 weitere fehlerhafte Zeilen"},
    };
    const std::string erlaubt = lesoplan::einstellungenAuswerten("[Aufgaben]\nFarbe=1\n", "").meldung;
    const std::string allowed = erlaubt.substr(erlaubt.find("“ – ") + std::string("“ – ").size());
    for (const auto& [anzahl, erwartet] : faelle) {
        std::string text = "[Aufgaben]\n";
        for (int i = 1; i <= anzahl; ++i) {
            text += "Farbe=" + std::to_string(i) + "\n";
        }
        std::string meldung = auswerten(text).meldung;
        for (std::size_t stelle = meldung.find(allowed); stelle != std::string::npos; stelle = meldung.find(allowed)) {
            meldung.replace(stelle, allowed.size(), "x");
        }
        EXPECT_EQ(meldung, erwartet) << anzahl << " bad lines";
    }
}

// Whatever the line holds, the message shows every character as something
// to see, and no character of the line acts on the box or the terminal.
TEST(Einstellungen, ALongOrOddBadLineIsShownShortAndPlain)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Farbe=" + std::string(100, 'x'), "Farbe=" + std::string(54, 'x') + "…"},
        {"Farbe=" + std::string(54, 'x'), "Farbe=" + std::string(54, 'x')},
        {"Farbe=" + std::string(60, '\xFC'), "Farbe=" +
                                                 [] {
                                                     std::string u;
                                                     for (int i = 0; i < 54; ++i) {
                                                         u += "ü";
                                                     }
                                                     return u;
                                                 }() +
                                                 "…"},
        {std::string("Farbe=\x01\x1b[31mrot\x7f", 16), "Farbe=<U+0001><U+001B>[31mrot<U+007F>"},
        {"Farbe\t=\trot", "Farbe = rot"},
        {std::string("Farbe=\0rot", 10), "Farbe=<U+0000>rot"},
        // A terminal's one-byte escape, and an override that would turn the
        // rest of the message around.
        {"Farbe=\xC2\x9B"
         "31m\u202Erot",
         "Farbe=<U+009B>31m<U+202E>rot"},
        {"Farbe=\u200B\uFEFFrot", "Farbe=<U+200B><U+FEFF>rot"},
        {"Farbe=" + std::string(20, '\x1b'),
         "Farbe=" + std::string("<U+001B>") + "<U+001B><U+001B><U+001B><U+001B><U+001B>…"},
    };
    for (const auto& [zeile, gezeigt] : faelle) {
        const std::string meldung = auswerten("[Aufgaben]\n" + zeile + "\n").meldung;
        EXPECT_EQ(meldung.substr(0, meldung.find("“ – ")), "ABLAGE.INI, Zeile 2: „" + gezeigt) << "«" << zeile << "»";
    }
}

// ----------------------------------------------------------------------------
// Where the file is looked for

TEST(AblageOrte, FollowTheEnvironmentAndTheExecutableLowestFirst)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows: these are the XDG folders of Linux; Windows has %ProgramData%, the program's folder and "
                    "%APPDATA%";
#endif
    struct Fall {
        const char* name;
        fs::path programmordner;
        Umgebung umgebung;
        std::vector<fs::path> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"all set",
         "/opt/lesoplan/bin",
         {"/home/a", "/x/conf", "/d1:/d2"},
         {"/d2/lesoplan/ABLAGE.INI", "/d1/lesoplan/ABLAGE.INI", "/opt/lesoplan/bin/ABLAGE.INI",
          "/x/conf/lesoplan/ABLAGE.INI"}},
        {"nothing set", "/usr/bin", {}, {"/etc/xdg/lesoplan/ABLAGE.INI", "/usr/bin/ABLAGE.INI"}},
        {"only HOME",
         "/usr/bin",
         {"/home/a", std::nullopt, std::nullopt},
         {"/etc/xdg/lesoplan/ABLAGE.INI", "/usr/bin/ABLAGE.INI", "/home/a/.config/lesoplan/ABLAGE.INI"}},
        {"empty variables",
         "/usr/bin",
         {"/home/a", "", ""},
         {"/etc/xdg/lesoplan/ABLAGE.INI", "/usr/bin/ABLAGE.INI", "/home/a/.config/lesoplan/ABLAGE.INI"}},
        {"relative XDG_CONFIG_HOME",
         "/usr/bin",
         {"/home/a", "conf", std::nullopt},
         {"/etc/xdg/lesoplan/ABLAGE.INI", "/usr/bin/ABLAGE.INI", "/home/a/.config/lesoplan/ABLAGE.INI"}},
        {"relative HOME",
         "/usr/bin",
         {"home/a", std::nullopt, "/d1"},
         {"/d1/lesoplan/ABLAGE.INI", "/usr/bin/ABLAGE.INI"}},
        {"empty and relative folders in XDG_CONFIG_DIRS",
         "/usr/bin",
         {std::nullopt, std::nullopt, ":/d1::relativ:./d3:/d2:"},
         {"/d2/lesoplan/ABLAGE.INI", "/d1/lesoplan/ABLAGE.INI", "/usr/bin/ABLAGE.INI"}},
        {"only relative folders in XDG_CONFIG_DIRS",
         "/usr/bin",
         {std::nullopt, std::nullopt, "a:b"},
         {"/usr/bin/ABLAGE.INI"}},
        {"relative executable folder", "bin", {}, {"/etc/xdg/lesoplan/ABLAGE.INI"}},
        {"unknown executable folder", "", {}, {"/etc/xdg/lesoplan/ABLAGE.INI"}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(lesoplan::ablageOrte(fall.programmordner, fall.umgebung), fall.erwartet) << fall.name;
    }
}

// Folders of a test's own: the executable's, a home, XDG_CONFIG_HOME and two
// folders of XDG_CONFIG_DIRS.
class AblageFinden : public ::testing::Test {
protected:
    Ordner ordner;
    fs::path programm = ordner.pfad() / "bin";
    fs::path heim = ordner.pfad() / "heim";
    fs::path konfiguration = ordner.pfad() / "konfiguration";
    fs::path schule = ordner.pfad() / "schule";
    fs::path system = ordner.pfad() / "system";

    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP()
            << "Windows: these are the XDG folders of Linux; Windows has %ProgramData%, the program's folder and "
               "%APPDATA%";
#endif
        for (const fs::path& p : {programm, heim, konfiguration, schule, system}) {
            fs::create_directories(p);
        }
    }
    [[nodiscard]] Umgebung umgebung() const
    {
        return Umgebung{heim.string(), konfiguration.string(), schule.string() + ":" + system.string()};
    }
    [[nodiscard]] fs::path programmDatei() const
    {
        return programm / "ABLAGE.INI";
    }
    [[nodiscard]] fs::path konfigurationsDatei() const
    {
        return konfiguration / "lesoplan" / "ABLAGE.INI";
    }
    [[nodiscard]] fs::path schulDatei() const
    {
        return schule / "lesoplan" / "ABLAGE.INI";
    }
    [[nodiscard]] fs::path systemDatei() const
    {
        return system / "lesoplan" / "ABLAGE.INI";
    }
};

TEST_F(AblageFinden, FindsEveryOneThatExistsLowestFirst)
{
    struct Fall {
        const char* name;
        std::vector<fs::path> vorhanden;
        std::vector<fs::path> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"none", {}, {}},
        {"last folder of XDG_CONFIG_DIRS", {systemDatei()}, {systemDatei()}},
        {"first folder of XDG_CONFIG_DIRS above the last",
         {schulDatei(), systemDatei()},
         {systemDatei(), schulDatei()}},
        {"XDG_CONFIG_HOME above XDG_CONFIG_DIRS",
         {konfigurationsDatei(), schulDatei()},
         {schulDatei(), konfigurationsDatei()}},
        {"all, beside the executable between the school's and the teacher's",
         {programmDatei(), konfigurationsDatei(), schulDatei(), systemDatei()},
         {systemDatei(), schulDatei(), programmDatei(), konfigurationsDatei()}},
    };
    for (const Fall& fall : faelle) {
        for (const fs::path& p : {programmDatei(), konfigurationsDatei(), schulDatei(), systemDatei()}) {
            fs::remove(p);
        }
        for (const fs::path& p : fall.vorhanden) {
            schreiben(p, "[Aufgaben]\n");
        }
        EXPECT_EQ(lesoplan::ablagenFinden(programm, umgebung()), fall.erwartet) << fall.name;
    }
}

// Each file says only what it says: a key takes the value of the highest
// file that sets it with a line that is understood.
TEST_F(AblageFinden, EveryFileIsReadKeyByKeyTheTeachersHighest)
{
    struct Fall {
        const char* name;
        std::string system, schule, programm, konfiguration;
        Einstellungen erwartet;
        // Where the range of digits was set in the end.
        std::optional<std::pair<fs::path, std::size_t>> stellenBei;
    };
    Einstellungen dudenUndStellen = mitStellen(3, 5);
    dudenUndStellen.schreibweise = Wortschreibung::Duden;
    Einstellungen hoerenUndStellen = mitStellen(7, 7);
    hoerenUndStellen.uebung = Uebung::Hoeren;
    Einstellungen protokoll = mitStellen(2, 4);
    protokoll.protokollordner = "/srv/Protokolle";
    protokoll.nameFragen = true;
    Einstellungen alleVier = mitStellen(1, 2);
    alleVier.uebung = Uebung::Schreiben;
    alleVier.kontrast = Kontrast::Hoch;
    alleVier.schreibweise = Wortschreibung::Duden;
    const std::vector<Fall> faelle = {
        {"none", "", "", "", "", Einstellungen{}, std::nullopt},
        {"the school's alone", "", "[Aufgaben]\nStellen=3-5\n", "", "", mitStellen(3, 5),
         std::pair{schulDatei(), std::size_t{2}}},
        {"the teacher's one key leaves the school's others", "", "[Aufgaben]\nStellen=3-5\nSchreibweise=Lesoplan\n", "",
         "[Aufgaben]\nSchreibweise=Duden\n", dudenUndStellen, std::pair{schulDatei(), std::size_t{2}}},
        {"the teacher's key wins over the school's", "", "[Aufgaben]\nStellen=3-5\nUebung=hoeren\n", "",
         "[Aufgaben]\n\nStellen=7\n", hoerenUndStellen, std::pair{konfigurationsDatei(), std::size_t{3}}},
        {"the first folder of XDG_CONFIG_DIRS wins over the last", "[Aufgaben]\nStellen=9\n",
         "[Aufgaben]\nStellen=3-5\n", "", "", mitStellen(3, 5), std::pair{schulDatei(), std::size_t{2}}},
        {"beside the executable wins over the school, not over the teacher", "[Aufgaben]\nKontrast=hoch\n",
         "[Aufgaben]\nStellen=9\nUebung=hoeren\n", "[Aufgaben]\nStellen=1-2\nUebung=schreiben\n",
         "[Aufgaben]\nSchreibweise=Duden\n", alleVier, std::pair{programmDatei(), std::size_t{2}}},
        {"a bad line leaves the key to the files below", "", "[Aufgaben]\nStellen=3-5\n", "",
         "[Aufgaben]\nStellen=1-40\n", mitStellen(3, 5), std::pair{schulDatei(), std::size_t{2}}},
        {"within a file the last line still decides, also when bad", "", "[Aufgaben]\nUebung=hoeren\n", "",
         "[Aufgaben]\nStellen=4\nStellen=0\nUebung=schreiben\nUebung=\n", mitUebung(Uebung::Hoeren), std::nullopt},
        {"the record's section cascades too", "[Protokoll]\nOrdner=/srv/Protokolle\n", "[Aufgaben]\nStellen=2-4\n", "",
         "[Protokoll]\nName=fragen\n", protokoll, std::pair{schulDatei(), std::size_t{2}}},
        {"the teacher's Zahlenraum replaces the school's Stellen", "", "[Aufgaben]\nStellen=3-5\n", "",
         "[Aufgaben]\nZahlenraum=100\n", mitZahlenraum(100), std::pair{konfigurationsDatei(), std::size_t{2}}},
        {"the teacher's Stellen replace the school's Zahlenraum", "", "[Aufgaben]\nZahlenraum=100\nNullen=wenige\n", "",
         "[Aufgaben]\nStellen=3-5\n",
         [] {
             Einstellungen e = mitStellen(3, 5);
             e.nullen = lesoplan::Nullanteil::Wenige;
             return e;
         }(),
         std::pair{konfigurationsDatei(), std::size_t{2}}},
        {"keys of other sections do not count", "", "[Aufgaben]\nStellen=3-5\n", "", "[Zufall]\nStellen=8\n",
         mitStellen(3, 5), std::pair{schulDatei(), std::size_t{2}}},
    };
    for (const Fall& fall : faelle) {
        const std::vector<std::pair<fs::path, std::string>> dateien = {{systemDatei(), fall.system},
                                                                       {schulDatei(), fall.schule},
                                                                       {programmDatei(), fall.programm},
                                                                       {konfigurationsDatei(), fall.konfiguration}};
        for (const auto& [pfad, inhalt] : dateien) {
            fs::remove(pfad);
            if (!inhalt.empty()) {
                schreiben(pfad, inhalt);
            }
        }
        const lesoplan::Ablagen ablagen = lesoplan::ablagenSuchenUndLesen(programm, umgebung());
        EXPECT_EQ(ablagen.einstellungen, fall.erwartet) << fall.name;
        EXPECT_EQ(ablagen.stellenPfad, fall.stellenBei ? fall.stellenBei->first : fs::path()) << fall.name;
        EXPECT_EQ(ablagen.stellenZeile, fall.stellenBei ? fall.stellenBei->second : 0U) << fall.name;
    }
}

// A teacher who copies the installed example as a start of her own file
// keeps what the school set: the example sets nothing until a ';' is taken
// away.
TEST_F(AblageFinden, TheExampleCopiedAsTheTeachersFileLeavesTheSchoolsSettings)
{
    const std::string schule =
        "[Aufgaben]\nStellen=3-5\nUebung=hoeren\nKontrast=hoch\nSchrift=gross\nGroesse=150\n"
        "Sprechweise=zehneins\nSprechtempo=langsam\nDiktat=zweimal\n";
    schreiben(schulDatei(), schule);
    const Einstellungen nurSchule = lesoplan::ablagenSuchenUndLesen(programm, umgebung()).einstellungen;
    ASSERT_EQ(nurSchule.groesse, 150);
    std::ifstream beispiel(LESOPLAN_BEISPIEL_ABLAGE, std::ios::binary);
    schreiben(konfigurationsDatei(), std::string(std::istreambuf_iterator<char>(beispiel), {}));
    EXPECT_EQ(lesoplan::ablagenSuchenUndLesen(programm, umgebung()).einstellungen, nurSchule);
}

TEST_F(AblageFinden, EveryFilesMessagesNameItsFileAndLine)
{
    schreiben(systemDatei(), "[Aufgaben]\nUebung=malen\n");
    schreiben(konfigurationsDatei(), "[Aufgaben]\nStellen=3-5\n\nKontrast=bunt\n");
    const lesoplan::Ablagen ablagen = lesoplan::ablagenSuchenUndLesen(programm, umgebung());
    EXPECT_EQ(ablagen.meldungen(),
              (std::vector<std::string>{systemDatei().string() + ", Zeile 2: „Uebung=malen“ – " + erlaubteUebungen(),
                                        konfigurationsDatei().string() +
                                            ", Zeile 4: „Kontrast=bunt“ – erlaubt sind „normal“ und "
                                            "„hoch“, zum Beispiel „Kontrast=hoch“"}));
    EXPECT_EQ(ablagen.einstellungen, mitStellen(3, 5));
}

TEST_F(AblageFinden, WithoutXdgConfigHomeTheHomesConfigFolderCounts)
{
    const fs::path datei = heim / ".config" / "lesoplan" / "ABLAGE.INI";
    schreiben(datei, "[Aufgaben]\nStellen=3-5\n");
    schreiben(systemDatei(), "[Aufgaben]\nStellen=7\n");
    Umgebung ohne = umgebung();
    ohne.xdgConfigHome.reset();
    const lesoplan::Ablagen ablagen = lesoplan::ablagenSuchenUndLesen(programm, ohne);
    ASSERT_EQ(ablagen.dateien.size(), 2U);
    EXPECT_EQ(ablagen.dateien.back().pfad, datei);
    EXPECT_EQ(ablagen.einstellungen.stellen, (Stellenbereich{3, 5}));
}

// A broken link or a folder of that name is the file the teacher meant: it
// is reported, and the files below it still count.
TEST_F(AblageFinden, ABrokenFileIsReportedNotPassedOver)
{
    schreiben(systemDatei(), "[Aufgaben]\nStellen=7\n");
    struct Fall {
        const char* name;
        void (*anlegen)(const fs::path&);
        std::string grund;
    };
    const std::vector<Fall> faelle = {
        {"dangling link", [](const fs::path& p) { fs::create_symlink("nirgends.ini", p); },
         "Datei oder Verzeichnis nicht gefunden"},
        {"link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "Zu viele Ebenen von symbolischen Verknüpfungen"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "Ist ein Verzeichnis"},
    };
    for (const Fall& fall : faelle) {
        fs::remove_all(konfigurationsDatei());
        fs::create_directories(konfigurationsDatei().parent_path());
        fall.anlegen(konfigurationsDatei());
        const lesoplan::Ablagen ablagen = lesoplan::ablagenSuchenUndLesen(programm, umgebung());
        ASSERT_EQ(ablagen.dateien.size(), 2U) << fall.name;
        EXPECT_EQ(ablagen.dateien.back().pfad, konfigurationsDatei()) << fall.name;
        EXPECT_EQ(ablagen.meldungen(), std::vector<std::string>{"Kann Datei " + konfigurationsDatei().string() +
                                                                " nicht öffnen: " + fall.grund})
            << fall.name;
        EXPECT_EQ(ablagen.dateien.back().einstellungen, Einstellungen{}) << fall.name;
        EXPECT_EQ(ablagen.einstellungen, mitStellen(7, 7)) << fall.name;
    }
}

TEST_F(AblageFinden, TheMessagesOfTheFileReadNameItsFullPath)
{
    schreiben(schulDatei(), "[Aufgaben]\nStellen=1-40\nSchreibweise=Duden\n");
    const lesoplan::Ablagen ablagen = lesoplan::ablagenSuchenUndLesen(programm, umgebung());
    EXPECT_EQ(ablagen.einstellungen, mitSchreibweise(Wortschreibung::Duden));
    EXPECT_EQ(ablagen.meldungen(),
              std::vector<std::string>{schulDatei().string() + ", Zeile 2: „Stellen=1-40“ – erlaubt sind 1 bis 18 "
                                                               "Stellen, zum Beispiel „Stellen=3-6“"});
}

// ----------------------------------------------------------------------------
// Which files are read

TEST(AblageLesen, OnlyAPlainReadableFileOfAtMostOneMebibyteIsRead)
{
    Ordner ordner;
    const fs::path pfad = ordner.pfad() / "ABLAGE.INI";
    const std::string nichtLesbar = "Kann Datei " + pfad.string() + " nicht öffnen";
    const std::string zuGross = "Datei " + pfad.string() + " ist zu groß";
    const std::string gut = "[Aufgaben]\nStellen=3-5\n";
    struct Fall {
        const char* name;
        std::function<void()> anlegen;
        std::string dateifehler;
        std::string grund{}; // why it cannot be opened
    };
    const std::vector<Fall> faelle = {
        {"plain file", [&] { schreiben(pfad, gut); }, ""},
        {"link to a plain file",
         [&] {
             schreiben(ordner.pfad() / "ziel.ini", gut);
             fs::create_symlink("ziel.ini", pfad);
         },
         ""},
        {"exactly 1 MiB", [&] { schreiben(pfad, gut + std::string((1U << 20U) - gut.size(), '\n')); }, ""},
        {"1 MiB and one byte", [&] { schreiben(pfad, gut + std::string((1U << 20U) + 1 - gut.size(), '\n')); },
         zuGross},
        {"sparse gigabyte, too large before its one long line is read",
         [&] {
             schreiben(pfad, "");
             fs::resize_file(pfad, std::uintmax_t{1} << 30U);
         },
         zuGross},
        {"line of 4095 bytes", [&] { schreiben(pfad, gut + std::string(4095, 'x') + "\n"); }, ""},
        // Reported as a bad line, beside the good ones.
        {"line of 4096 bytes", [&] { schreiben(pfad, gut + std::string(4096, 'x') + "\n"); }, ""},
        {"folder", [&] { fs::create_directory(pfad); }, nichtLesbar, "Ist ein Verzeichnis"},
#ifndef _WIN32
        // Windows has neither pipes among the files of a folder nor /dev/zero.
        {"named pipe", [&] { ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0); }, nichtLesbar,
         "Ist eine benannte Pipe (FIFO), keine Datei"},
        {"link to an endless device", [&] { fs::create_symlink("/dev/zero", pfad); }, nichtLesbar,
         "Ist ein Gerät, keine Datei"},
#endif
        {"dangling link", [&] { fs::create_symlink("nirgends.ini", pfad); }, nichtLesbar,
         "Datei oder Verzeichnis nicht gefunden"},
        {"link to itself", [&] { fs::create_symlink("ABLAGE.INI", pfad); }, nichtLesbar,
         "Zu viele Ebenen von symbolischen Verknüpfungen"},
        {"loop of two links",
         [&] {
             fs::create_symlink("ANDERE.INI", pfad);
             fs::create_symlink("ABLAGE.INI", ordner.pfad() / "ANDERE.INI");
         },
         nichtLesbar, "Zu viele Ebenen von symbolischen Verknüpfungen"},
    };
    for (const Fall& fall : faelle) {
        for (const char* name : {"ABLAGE.INI", "ANDERE.INI", "ziel.ini"}) {
            fs::remove_all(ordner.pfad() / name);
        }
#ifdef _WIN32
        // Windows lets only administrators (or its developer mode) make
        // symbolic links, and wine none.
        try {
            fall.anlegen();
        } catch (const fs::filesystem_error& fehler) {
            std::cout << "Windows: " << fall.name << " not made: " << fehler.what() << "\n";
            continue;
        }
#else
        fall.anlegen();
#endif
        const Ablage ablage = lesoplan::ablageLesen(pfad);
        EXPECT_EQ(ablage.pfad, pfad) << fall.name;
        EXPECT_EQ(ablage.dateifehler, fall.dateifehler) << fall.name;
        EXPECT_EQ(ablage.dateigrund, fall.grund) << fall.name;
        EXPECT_EQ(ablage.einstellungen, fall.dateifehler.empty() ? mitStellen(3, 5) : Einstellungen{}) << fall.name;
    }
}

TEST(AblageLesen, AMissingFileIsNoErrorAndNoFile)
{
    Ordner ordner;
    for (const fs::path& pfad : {ordner.pfad() / "ABLAGE.INI", ordner.pfad() / "fehlt" / "ABLAGE.INI"}) {
        const Ablage ablage = lesoplan::ablageLesen(pfad);
        EXPECT_EQ(ablage.pfad, fs::path()) << pfad;
        EXPECT_TRUE(ablage.meldungen().empty()) << pfad;
        EXPECT_EQ(ablage.einstellungen, Einstellungen{}) << pfad;
    }
}

// ----------------------------------------------------------------------------
// The example file that is installed with the documents

TEST(BeispielAblage, PassesTheReaderWithTheClassicGame)
{
    const Ablage ablage = lesoplan::ablageLesen(LESOPLAN_BEISPIEL_ABLAGE);
    EXPECT_EQ(ablage.pfad, fs::path(LESOPLAN_BEISPIEL_ABLAGE));
    EXPECT_TRUE(ablage.meldungen().empty()) << ablage.meldungen().front();
    EXPECT_EQ(ablage.einstellungen, Einstellungen{});
}

// Each key is shown in the example, and each example line that a teacher
// may switch on by taking away its ';' is one the reader understands.
TEST(BeispielAblage, ShowsEveryKeyAndEveryExampleLineWorks)
{
    std::ifstream datei(LESOPLAN_BEISPIEL_ABLAGE);
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) {
        zeilen.push_back(zeile);
    }
    for (const std::string schluessel :
         {"Stellen=", "Schreibweise=", "Varianten=", "Uebung=", "Kontrast=", "Schrift=", "Sprechweise=", "Sprechtempo=",
          "Diktat=", "Ordner=", "Name=", "Zahlenraum=", "Nullen=", "Wiederholen=", "Rueckmeldung=", "Groesse="}) {
        int beispiele = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const std::string& zeile = zeilen[i];
            const bool aus = zeile.starts_with(";" + schluessel);
            if (!aus && !zeile.starts_with(schluessel)) {
                continue;
            }
            ++beispiele;
            std::vector<std::string> an = zeilen;
            an[i] = aus ? zeile.substr(1) : zeile;
            std::string text;
            for (const std::string& z : an) {
                text += z + "\n";
            }
            EXPECT_EQ(auswerten(text).meldung, "") << "line " << i + 1 << ": " << zeile;
        }
        EXPECT_GT(beispiele, 0) << schluessel;
    }
}
