// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a teacher gets from the records: the class overview, the folder of
// records read with what does not belong in it, and the numbers of a
// sheet made from a pupil's mistakes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "Fehlerblattzahlen.h"
#include "Klassenauswertung.h"
#include "Protokollbau.h"
#include "Protokollsammlung.h"
#include "Protokollzeile.h"
#include "Zwischenordner.h"

namespace fs = std::filesystem;
using lesoplan::Protokolleintrag;
using lesoplan::Protokollsitzung;

namespace {

class Klassenordner : public ::testing::Test {
protected:
    void schreiben(const std::string& name, const std::string& inhalt) const
    {
        std::ofstream(ordner / name, std::ios::binary) << inhalt;
    }
    Zwischenordner zwischenordner{"auswertung"};
    fs::path ordner = zwischenordner.pfad();
};

// Two sessions of Anna, one of Ben.
std::vector<Protokollsitzung> klasse()
{
    return {
        {"a1.csv",
         {antwort("Anna", "47", "Zahlendreher"), antwort("Anna", "47", "Zahlendreher", 2), antwort("Anna", "47", "", 3),
          antwort("Anna", "305", ""), antwort("Anna", "1 005", "Null fehlt")}},
        {"b1.csv",
         {antwort("Ben", "12", ""), antwort("Ben", "2 050", "Null fehlt"), antwort("Ben", "2 050", "Null fehlt", 2),
          antwort("Ben", "63", "Rechtschreibung")}},
        {"a2.csv", {antwort("Anna", "47", "Zahlendreher"), antwort("Anna", "88", "Tippfehler")}},
    };
}

std::size_t art(const lesoplan::Klassenbild& bild, const std::string& name)
{
    return static_cast<std::size_t>(std::find(bild.arten.begin(), bild.arten.end(), name) - bild.arten.begin());
}

} // namespace

TEST(Klassenauswertung, CountsEachPupilsSessionsTasksFirstTriesMistakesAndNumbers)
{
    const lesoplan::Klassenbild bild = lesoplan::klasseAuswerten(klasse());
    ASSERT_EQ(bild.schueler.size(), 2U);
    const lesoplan::Schuelerbild& anna = bild.schueler[0];
    const lesoplan::Schuelerbild& ben = bild.schueler[1];
    EXPECT_EQ(anna.name, "Anna");
    EXPECT_EQ(ben.name, "Ben");
    struct Fall {
        const lesoplan::Schuelerbild* schueler;
        std::size_t sitzungen, aufgaben, antworten, sofortRichtig;
        std::vector<lesoplan::Haeufigkeit> oftFalsch;
    };
    const std::vector<Fall> faelle = {
        {&anna, 2, 5, 7, 1, {{"47", 3}, {"1 005", 1}, {"88", 1}}},
        {&ben, 1, 3, 4, 1, {{"2 050", 2}, {"63", 1}}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.schueler->sitzungen, f.sitzungen) << f.schueler->name;
        EXPECT_EQ(f.schueler->aufgaben, f.aufgaben) << f.schueler->name;
        EXPECT_EQ(f.schueler->antworten, f.antworten) << f.schueler->name;
        EXPECT_EQ(f.schueler->sofortRichtig, f.sofortRichtig) << f.schueler->name;
        EXPECT_EQ(f.schueler->oftFalsch, f.oftFalsch) << f.schueler->name;
    }
    EXPECT_DOUBLE_EQ(anna.anteilSofortRichtig(), 0.2);
    // The game's kinds by the names the record uses, in their order; a kind
    // only a record knows comes after them.
    EXPECT_EQ(std::vector<std::string>(bild.arten.begin(), bild.arten.begin() + 3),
              (std::vector<std::string>{"Zahlendreher", "Null fehlt", "Null zu viel"}));
    EXPECT_EQ(bild.arten.back(), "Tippfehler");
    EXPECT_EQ(anna.fehler[art(bild, "Zahlendreher")], 3U);
    EXPECT_EQ(ben.fehler[art(bild, "Null fehlt")], 2U);
    EXPECT_EQ(bild.summen[art(bild, "Null fehlt")], 3U);
    EXPECT_EQ(bild.summen[art(bild, "Stelle verschoben")], 0U);
    EXPECT_EQ(bild.meiste[art(bild, "Null fehlt")], (std::vector<lesoplan::Haeufigkeit>{{"Ben", 2}, {"Anna", 1}}));
    EXPECT_TRUE(bild.meiste[art(bild, "Stelle verschoben")].empty());
}

// A missed number that came back is the same task again: its answers and
// mistakes count, but not as another task right or wrong at the first try.
TEST(Klassenauswertung, AMissedNumberThatCameBackIsNoNewTask)
{
    Protokolleintrag zurueck = antwort("Cem", "47", "");
    zurueck.wiederholung = true;
    Protokolleintrag wiederFalsch = antwort("Cem", "305", "Null fehlt");
    wiederFalsch.wiederholung = true;
    const std::vector<Protokollsitzung> sitzungen = {
        {"c1.csv",
         {antwort("Cem", "47", "Zahlendreher"), antwort("Cem", "47", "", 2), antwort("Cem", "305", "Null fehlt"),
          antwort("Cem", "12", ""), zurueck, wiederFalsch}},
    };
    const lesoplan::Klassenbild bild = lesoplan::klasseAuswerten(sitzungen);
    ASSERT_EQ(bild.schueler.size(), 1U);
    const lesoplan::Schuelerbild& cem = bild.schueler.front();
    EXPECT_EQ(cem.aufgaben, 3U);
    EXPECT_EQ(cem.antworten, 6U);
    EXPECT_EQ(cem.sofortRichtig, 1U);
    EXPECT_EQ(cem.fehler[art(bild, "Null fehlt")], 2U);
    EXPECT_EQ(cem.oftFalsch.front(), (lesoplan::Haeufigkeit{"305", 2}));
    // Read back from the file as written.
    const lesoplan::GelesenesProtokoll gelesen = lesoplan::protokollLesen(alsDatei(sitzungen.front().eintraege));
    EXPECT_EQ(lesoplan::klasseAuswerten({{"c1.csv", gelesen.eintraege}}).schueler.front().aufgaben, 3U);
}

TEST(Klassenauswertung, TheTableHasOneRowPerPupilThatASpreadsheetReadsAsItIs)
{
    std::vector<Protokollsitzung> sitzungen = klasse();
    sitzungen.push_back({"c.csv", {antwort("=HYPERLINK(\"x\")", "5", ""), antwort("=HYPERLINK(\"x\")", "6", "")}});
    const std::string tabelle = lesoplan::klassenbildAlsCsv(lesoplan::klasseAuswerten(sitzungen));
    ASSERT_TRUE(tabelle.starts_with(lesoplan::ProtokollBom));
    std::vector<std::string> zeilen;
    for (std::size_t anfang = lesoplan::ProtokollBom.size(); anfang < tabelle.size();) {
        const std::size_t ende = tabelle.find("\r\n", anfang);
        ASSERT_NE(ende, std::string::npos);
        zeilen.push_back(tabelle.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    ASSERT_EQ(zeilen.size(), 4U);
    EXPECT_TRUE(
        zeilen[0].starts_with("Name;Sitzungen;Aufgaben;Antworten;Beim ersten Versuch richtig (%);"
                              "Zahlendreher;Null fehlt;"))
        << zeilen[0];
    EXPECT_TRUE(zeilen[0].ends_with(";Tippfehler;Oft falsch")) << zeilen[0];
    // Names sorted; a formula is never run, and its quotes are kept.
    EXPECT_TRUE(zeilen[1].starts_with("\"'=HYPERLINK(\"\"x\"\")\";1;2;2;100,0;0;")) << zeilen[1];
    EXPECT_TRUE(zeilen[2].starts_with("Anna;2;5;7;20,0;3;1;0;")) << zeilen[2];
    EXPECT_TRUE(zeilen[2].ends_with(";47 (3×), 1 005 (1×), 88 (1×)")) << zeilen[2];
    EXPECT_TRUE(zeilen[3].starts_with("Ben;1;3;4;33,3;0;2;0;")) << zeilen[3];
    const auto spalten = [](const std::string& zeile) { return std::count(zeile.begin(), zeile.end(), ';'); };
    EXPECT_EQ(spalten(zeilen[2]), spalten(zeilen[0]));
    EXPECT_EQ(spalten(zeilen[3]), spalten(zeilen[0]));
}

// The kinds told apart later come after the older ones, so that every
// column of an older table keeps its name and its place.
TEST(Klassenauswertung, LaterKindsComeAfterTheOlderColumns)
{
    const std::vector<std::string> aeltere = {"Zahlendreher",         "Null fehlt",     "Null zu viel",
                                              "Stelle verschoben",    "Ziffer falsch",  "andere Zahl",
                                              "Ziffern statt Wörter", "Rechtschreibung"};
    const std::vector<std::string> neuere = {"Ziffern vertauscht", "Null verschoben", "zwei Fehler",
                                             "Buchstaben statt Ziffern"};
    std::vector<Protokollsitzung> sitzungen = klasse();
    sitzungen.push_back({"d.csv",
                         {antwort("Dora", "784", "Ziffern vertauscht"), antwort("Dora", "6 007", "Null verschoben"),
                          antwort("Dora", "57", "zwei Fehler"), antwort("Dora", "12", "Buchstaben statt Ziffern"),
                          antwort("Dora", "57", "zwei Fehler", 2)}});
    const lesoplan::Klassenbild bild = lesoplan::klasseAuswerten(sitzungen);
    std::vector<std::string> erwartet = aeltere;
    erwartet.insert(erwartet.end(), neuere.begin(), neuere.end());
    erwartet.emplace_back("Tippfehler");
    EXPECT_EQ(bild.arten, erwartet);
    EXPECT_EQ(bild.summen[art(bild, "zwei Fehler")], 2U);
    EXPECT_EQ(bild.meiste[art(bild, "Buchstaben statt Ziffern")], (std::vector<lesoplan::Haeufigkeit>{{"Dora", 1}}));
    std::string kopf = "Name;Sitzungen;Aufgaben;Antworten;Beim ersten Versuch richtig (%)";
    for (const std::string& name : erwartet) {
        kopf += ";" + name;
    }
    const std::string tabelle = lesoplan::klassenbildAlsCsv(bild);
    EXPECT_EQ(tabelle.substr(lesoplan::ProtokollBom.size(), tabelle.find("\r\n") - lesoplan::ProtokollBom.size()),
              kopf + ";Oft falsch");
    EXPECT_NE(tabelle.find("\r\nDora;1;4;5;0,0;0;0;0;0;0;0;0;0;1;1;2;1;0;"), std::string::npos) << tabelle;
}

TEST_F(Klassenordner, WhatIsNoRecordOrDamagedIsPassedOverWithAWarningThatNamesIt)
{
    std::vector<Protokolleintrag> gross;
    gross.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        gross.push_back(antwort("Cem", std::to_string(100 + i % 900), i % 4 == 0 ? "Ziffer falsch" : ""));
    }
    schreiben("Cem_gross.csv", alsDatei(gross));
    schreiben("Anna.csv", alsDatei({antwort("Anna", "47", "Zahlendreher")}));
    // A line torn in the middle of the file, and one being written when
    // the game stopped.
    std::string beschaedigt = alsDatei({antwort("Ben", "12", ""), antwort("Ben", "13", "")});
    beschaedigt.insert(beschaedigt.find("\r\n", beschaedigt.find("12;12")) + 2, "kaputt;;\r\n");
    schreiben("Ben.csv", beschaedigt + "2026-03-02T08:15:30+01:00;Ben;les");
    schreiben("leer.csv", "");
    schreiben("nur_kopf.csv", alsDatei({}));
    schreiben("fremd.csv", "Name;Note\r\nAnna;2\r\n");
    schreiben("bild.png", std::string("\x89PNG\r\n\x1A\n\0\0", 10));
    fs::create_directory(ordner / "unterordner");
    std::ofstream(ordner / "unterordner" / "x.csv") << alsDatei({antwort("Dora", "5", "")});
#ifndef _WIN32
    // Windows has no pipes among the files of a folder.
    ASSERT_EQ(::mkfifo((ordner / "rohr.csv").c_str(), 0600), 0);
#endif

    const lesoplan::Protokollsammlung sammlung = lesoplan::protokolleSammeln(ordner);
    EXPECT_EQ(sammlung.fehler, "");
    const auto gezeigt = [this](const char* name) { return "«" + (ordner / name).string() + "»"; };
    const std::vector<std::string> warnungen{
        gezeigt("Ben.csv") + ": 1 beschädigte Zeile übergangen",
        gezeigt("Ben.csv") + ": die letzte Zeile ist unvollständig und übergangen",
        gezeigt("bild.png") + " übergangen: keine Protokolldatei von Lesoplan",
        gezeigt("fremd.csv") + " übergangen: keine Protokolldatei von Lesoplan",
        gezeigt("leer.csv") + " übergangen: die Datei ist leer",
#ifndef _WIN32
        gezeigt("rohr.csv") + " übergangen: Ist eine benannte Pipe (FIFO), keine Datei",
#endif
    };
    EXPECT_EQ(sammlung.warnungen, warnungen);
    ASSERT_EQ(sammlung.sitzungen.size(), 3U);
    EXPECT_EQ(lesoplan::namenIn(sammlung.sitzungen), (std::vector<std::string>{"Anna", "Ben", "Cem"}));
    const lesoplan::Klassenbild bild = lesoplan::klasseAuswerten(sammlung.sitzungen);
    EXPECT_EQ(bild.schueler[1].antworten, 2U);
    EXPECT_EQ(bild.schueler[2].antworten, 10000U);
    EXPECT_EQ(bild.summen[art(bild, "Ziffer falsch")], 2500U);
}

// A record saved again by a spreadsheet gives the figures of the original,
// and the overview itself says which files were read back and which lines
// passed over.
TEST_F(Klassenordner, TheOverviewSaysWhatItReadBackOrPassedOverBesideTheSameFigures)
{
    std::vector<Protokolleintrag> eintraege;
    eintraege.reserve(7);
    for (int i = 0; i < 7; ++i) {
        eintraege.push_back(antwort("Jörg", i < 2 ? "4 201" : "47", i % 3 == 0 ? "" : "Zahlendreher"));
    }
    const std::string original = alsDatei(eintraege);
    schreiben("original.csv", original);
    const lesoplan::Klassenbild vorher = lesoplan::klasseAuswerten(lesoplan::protokolleSammeln(ordner));
    ASSERT_TRUE(vorher.hinweise.empty());
    EXPECT_EQ(lesoplan::klassenbildAlsCsv(vorher).find("Hinweis"), std::string::npos);

    // As Calc writes it back: no BOM, the truth values, Windows-1252.
    std::string tabelle = original.substr(lesoplan::ProtokollBom.size());
    for (const auto& [von, zu] : {std::pair<std::string, std::string>{";falsch;", ";FALSCH;"},
                                  {";richtig;", ";WAHR;"},
                                  {"ö", "\xF6"},
                                  {"Ü", "\xDC"}}) {
        for (std::size_t stelle = tabelle.find(von); stelle != std::string::npos; stelle = tabelle.find(von, stelle)) {
            tabelle.replace(stelle, von.size(), zu);
            stelle += zu.size();
        }
    }
    fs::remove(ordner / "original.csv");
    // A stray quote in the second line.
    const std::size_t zweite = tabelle.find("\r\n", tabelle.find("\r\n") + 2) + 2;
    schreiben("tabelle.csv", tabelle.substr(0, zweite) + "\"" + tabelle.substr(zweite));
    const lesoplan::Protokollsammlung sammlung = lesoplan::protokolleSammeln(ordner);
    const lesoplan::Klassenbild nachher = lesoplan::klasseAuswerten(sammlung);
    ASSERT_EQ(nachher.schueler.size(), 1U);
    EXPECT_EQ(nachher.schueler[0].name, "Jörg");
    EXPECT_EQ(nachher.schueler[0].antworten, 6U);
    EXPECT_EQ(nachher.hinweise, sammlung.warnungen);
    const std::string gezeigt = "«" + (ordner / "tabelle.csv").string() + "»";
    EXPECT_EQ(nachher.hinweise,
              (std::vector<std::string>{gezeigt + ": 1 beschädigte Zeile übergangen",
                                        gezeigt + ": von einer Tabellenkalkulation umgeschrieben (aus Windows-1252 "
                                                  "gelesen, WAHR und FALSCH als richtig und falsch gelesen), so "
                                                  "zurückgelesen"}));
    const std::string csv = lesoplan::klassenbildAlsCsv(nachher);
    EXPECT_NE(csv.find("\r\n\r\nHinweis\r\n" + gezeigt + ": 1 beschädigte Zeile übergangen\r\n"), std::string::npos)
        << csv;

    // Without the damaged line, the figures are the original's.
    schreiben("tabelle.csv", tabelle);
    const lesoplan::Klassenbild gleich = lesoplan::klasseAuswerten(lesoplan::protokolleSammeln(ordner));
    EXPECT_EQ(gleich.schueler[0].antworten, vorher.schueler[0].antworten);
    EXPECT_EQ(gleich.schueler[0].sofortRichtig, vorher.schueler[0].sofortRichtig);
    EXPECT_EQ(gleich.schueler[0].fehler, vorher.schueler[0].fehler);
    EXPECT_EQ(gleich.schueler[0].oftFalsch, vorher.schueler[0].oftFalsch);
    EXPECT_EQ(gleich.hinweise.size(), 1U);
}

TEST_F(Klassenordner, NoRecordAtAllIsAnErrorThatNamesTheFolderOrFile)
{
    schreiben("fremd.csv", "Name;Note\r\n");
    struct Fall {
        fs::path pfad;
        std::string fehler;
    };
    const std::vector<Fall> faelle = {
        {ordner, "Im Ordner «" + ordner.string() + "» ist kein Protokoll mit Antworten"},
        {ordner / "fremd.csv", "«" + (ordner / "fremd.csv").string() +
                                   "» ist kein Protokoll: keine Protokolldatei "
                                   "von Lesoplan"},
        {ordner / "fehlt", "Kann «" + (ordner / "fehlt").string() +
                               "» nicht lesen: Datei oder Verzeichnis nicht "
                               "gefunden"},
    };
    for (const Fall& fall : faelle) {
        const lesoplan::Protokollsammlung sammlung = lesoplan::protokolleSammeln(fall.pfad);
        EXPECT_EQ(sammlung.fehler, fall.fehler) << fall.pfad;
        EXPECT_TRUE(sammlung.sitzungen.empty()) << fall.pfad;
    }
}

TEST(Fehlerblattzahlen, TheWrongNumbersOfThePupilNamedMostOftenWrongFirst)
{
    const std::vector<lesoplan::Fehlerzahl> anna = lesoplan::falscheZahlen(klasse(), std::string("Anna"));
    EXPECT_EQ(anna, (std::vector<lesoplan::Fehlerzahl>{
                        {"47", "Zahlendreher", 3}, {"1005", "Null fehlt", 1}, {"88", "Tippfehler", 1}}));
    EXPECT_EQ(lesoplan::falscheZahlen(klasse(), std::nullopt).size(), 5U);
    EXPECT_TRUE(lesoplan::falscheZahlen(klasse(), std::string("Dora")).empty());
}

// A new number keeps the length and the noughts; one for a Zahlendreher has
// unlike tens and units in every group where neither is nought.
TEST(Fehlerblattzahlen, NewNumbersAreBuiltLikeTheWrongOnes)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(std::uint32_t{5});
    for (const std::string vorbild : {"47", "1005", "20 050", "305000", "7", "123456789012345678", "90"}) {
        std::string ziffern = vorbild;
        std::erase(ziffern, ' ');
        for (const bool dreher : {false, true}) {
            std::set<std::string> gesehen;
            for (int i = 0; i < 200; ++i) {
                const std::string neu = lesoplan::gleichGebauteZahl(ziffern, dreher, zufall);
                ASSERT_EQ(neu.size(), ziffern.size()) << neu;
                EXPECT_NE(neu, ziffern);
                for (std::size_t stelle = 0; stelle < neu.size(); ++stelle) {
                    EXPECT_EQ(neu[stelle] == '0', ziffern[stelle] == '0') << vorbild << " → " << neu;
                }
                for (std::size_t einer = 0; dreher && einer + 1 < neu.size(); einer += 3) {
                    const char e = neu[neu.size() - 1 - einer];
                    const char z = neu[neu.size() - 2 - einer];
                    EXPECT_TRUE(e == '0' || z == '0' || e != z) << vorbild << " → " << neu;
                }
                gesehen.insert(neu);
            }
            // Random, not one number over and over.
            EXPECT_GT(gesehen.size(), ziffern == "7" ? 5U : 1U) << vorbild;
        }
    }
}

TEST(Fehlerblattzahlen, TheSheetHasTheWrongNumbersThenNewOnesAllDifferent)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(std::uint32_t{1});
    const std::vector<lesoplan::Fehlerzahl> falsch = {{"47", "Zahlendreher", 3}, {"1005", "Null fehlt", 1}};
    const std::vector<std::string> zahlen = lesoplan::fehlerblattZahlen(falsch, 20, zufall);
    ASSERT_EQ(zahlen.size(), 20U);
    EXPECT_EQ(zahlen[0], "47");
    EXPECT_EQ(zahlen[1], "1005");
    EXPECT_EQ(std::set<std::string>(zahlen.begin(), zahlen.end()).size(), zahlen.size());
    std::size_t zweistellig = 0;
    for (const std::string& zahl : zahlen) {
        EXPECT_TRUE(zahl.size() == 2 || (zahl.size() == 4 && zahl.substr(1, 2) == "00")) << zahl;
        zweistellig += zahl.size() == 2 ? 1 : 0;
    }
    // Both kinds get new numbers in turn.
    EXPECT_GE(zweistellig, 9U);
    EXPECT_LE(zweistellig, 11U);
    // Half the sheet at most is old numbers; a build with few numbers gives
    // a shorter sheet rather than none or one that repeats itself.
    const std::vector<std::string> kurz = lesoplan::fehlerblattZahlen({{"5", "Ziffer falsch", 1}}, 20, zufall);
    EXPECT_EQ(kurz.size(), 9U);
    EXPECT_EQ(kurz.front(), "5");
}
