// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A record as a real spreadsheet reads it: LibreOffice Calc, headless, with
// German settings, opens the file as it is and writes its cells out again;
// every cell is as the game wrote it, umlauts, separators, quotes and line
// breaks included, and no answer is run as a formula. A record that a
// teacher opened in Calc and saved again as CSV gives the overview of the
// original.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "Klassenauswertung.h"
#include "Protokollbau.h"
#include "Protokollsammlung.h"
#include "Protokollzeile.h"
#include "Zwischenordner.h"

namespace fs = std::filesystem;

namespace {

std::string lesen(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// The rows of a tab-separated text with fields quoted as RFC 4180 says.
std::vector<std::vector<std::string>> zellen(const std::string& text)
{
    std::vector<std::vector<std::string>> zeilen(1, std::vector<std::string>(1));
    bool zitiert = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& feld = zeilen.back().back();
        if (zitiert) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                feld.push_back('"');
                ++i;
            } else if (c == '"') {
                zitiert = false;
            } else {
                feld.push_back(c);
            }
        } else if (c == '"' && feld.empty()) {
            zitiert = true;
        } else if (c == '\t') {
            zeilen.back().emplace_back();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            zeilen.emplace_back(1);
        } else {
            feld.push_back(c);
        }
    }
    if (zeilen.back().size() == 1 && zeilen.back().front().empty()) {
        zeilen.pop_back();
    }
    return zeilen;
}

// Calc opens `datei` in `ordner` with German settings and writes it into
// the folder `aus` with the filter's `optionen`, under the name `ziel`'s
// suffix. Gives the shell's status.
int mitCalc(const fs::path& ordner, const std::string& datei, const std::string& ziel, const std::string& optionen,
            const std::string& aus)
{
    // A profile of its own, so that nothing is left in the user's home.
    const std::string befehl = "cd '" + ordner.string() + "' && LC_ALL=de_DE.UTF-8 HOME='" + ordner.string() + "' '" +
                               LESOPLAN_SOFFICE + "' -env:UserInstallation=file://" + (ordner / "profil").string() +
                               " --headless --norestore --infilter=CSV:59,34,76,1,,1031 --convert-to '" + ziel + ":" +
                               optionen + "' --outdir '" + (ordner / aus).string() + "' " + datei + " >/dev/null 2>&1";
    return std::system(befehl.c_str());
}

} // namespace

TEST(Tabelle, CalcReadsTheRecordWithItsUmlautsAndColumnsAndRunsNoFormula)
{
    const Zwischenordner zwischenordner("tabelle");
    const fs::path& ordner = zwischenordner.pfad();
    ASSERT_FALSE(ordner.empty());
    const std::vector<std::string> antworten = {"zwölf;tausend",          "\"dreißig\"", "zwei\nZeilen",    "=1+1",
                                                R"(=HYPERLINK("x";"y"))", "-5",          "Äpfel Öl Übung ß"};
    std::vector<lesoplan::Protokolleintrag> eintraege;
    for (const std::string& antwort : antworten) {
        lesoplan::Protokolleintrag e;
        e.zeit = "2026-03-02T08:15:30+01:00";
        e.name = "Jörg Weiß";
        e.uebung = "schreiben";
        e.schreibweise = "Duden";
        e.aufgabe = "12 030";
        e.antwort = antwort;
        e.fehlerart = "Rechtschreibung";
        e.versuch = 2;
        e.loesungGezeigt = true;
        e.zehntelsekunden = 35;
        eintraege.push_back(e);
    }
    std::ofstream(ordner / "Protokoll.csv", std::ios::binary) << alsDatei(eintraege);

    // A profile of its own, so that nothing is left in the user's home;
    // «;», «"», UTF-8 in, tabs and UTF-8 out, German settings.
    const std::string befehl =
        "cd '" + ordner.string() + "' && LC_ALL=de_DE.UTF-8 HOME='" + ordner.string() + "' '" + LESOPLAN_SOFFICE +
        "' -env:UserInstallation=file://" + (ordner / "profil").string() +
        " --headless --norestore --infilter=CSV:59,34,76,1,,1031 --convert-to 'txt:Text - txt - csv "
        "(StarCalc):9,34,76,1,,1031' --outdir '" +
        (ordner / "aus").string() + "' Protokoll.csv >/dev/null 2>&1";
    const int status = std::system(befehl.c_str());
    const std::string gelesen = lesen(ordner / "aus" / "Protokoll.txt");
    ASSERT_EQ(status, 0);
    const auto tabelle = zellen(gelesen);
    ASSERT_EQ(tabelle.size(), antworten.size() + 1) << gelesen;
    EXPECT_EQ(tabelle[0],
              (std::vector<std::string>{"Zeit", "Name", "Übung", "Schreibweise", "Aufgabe", "Antwort", "Ergebnis",
                                        "Fehlerart", "Versuch", "Lösung gezeigt", "Sekunden", "Wiederholung"}));
    for (std::size_t i = 0; i < antworten.size(); ++i) {
        const std::vector<std::string>& zeile = tabelle[i + 1];
        ASSERT_EQ(zeile.size(), 12U) << gelesen;
        EXPECT_EQ(zeile[1], "Jörg Weiß");
        EXPECT_EQ(zeile[4], "12 030");
        // German settings read «falsch» as the truth value, shown FALSCH.
        EXPECT_EQ(zeile[6], "FALSCH");
        EXPECT_EQ(zeile[9], "ja");
        EXPECT_EQ(zeile[10], "3,5");
        EXPECT_EQ(zeile[11], "nein");
        // What looks like a formula stays text, with or without the
        // apostrophe that keeps a spreadsheet from running it.
        std::string antwort = zeile[5];
        if (antwort.starts_with('\'') && !antworten[i].starts_with('\'')) {
            antwort.erase(0, 1);
        }
        EXPECT_EQ(antwort, antworten[i]) << gelesen;
    }
}

// Opened in Calc with German settings and saved again as CSV, in UTF-8 or
// in Windows-1252 with «,» as Excel does: «falsch» becomes FALSCH, «10,0»
// becomes «10», «09» becomes 9, small tasks become numbers. The overview
// of the saved file has the figures of the original, and says it was read
// back.
TEST(Tabelle, ARecordSavedAgainByCalcGivesTheSameOverview)
{
    const Zwischenordner zwischenordner("tabelle");
    const fs::path& ordner = zwischenordner.pfad();
    ASSERT_FALSE(ordner.empty());
    std::vector<lesoplan::Protokolleintrag> eintraege;
    const std::vector<std::string> aufgaben = {"4 201", "90", "12 030", "7", "1 000 005", "305"};
    for (std::size_t i = 0; i < 14; ++i) {
        const std::string& aufgabe = aufgaben[i % aufgaben.size()];
        const std::string art = i % 7 == 2 ? "Zahlendreher" : i % 7 == 4 ? "Ziffern statt Wörter" : "";
        lesoplan::Protokolleintrag e = antwort(i < 8 ? "Jörg Weiß" : "Änne Müller", aufgabe, art, i % 2 == 0 ? 1 : 2);
        e.antwort = art.empty() ? aufgabe : "09";
        e.zehntelsekunden = static_cast<std::int64_t>(i * 10);
        e.wiederholung = i == 9;
        e.loesungGezeigt = i == 5;
        eintraege.push_back(e);
    }
    std::ofstream(ordner / "Protokoll.csv", std::ios::binary) << alsDatei(eintraege);
    const lesoplan::Protokollsammlung original = lesoplan::protokolleSammeln(ordner / "Protokoll.csv");
    ASSERT_EQ(original.fehler, "");
    ASSERT_TRUE(original.warnungen.empty());
    const std::string erwartet = lesoplan::klassenbildAlsCsv(lesoplan::klasseAuswerten(original));
    ASSERT_NE(erwartet.find("Zahlendreher"), std::string::npos);

    struct Fall {
        std::string name;
        std::string optionen;
        std::string hinweis;
    };
    const std::vector<Fall> faelle = {
        {"UTF-8", "Text - txt - csv (StarCalc):59,34,76,1,,1031", "WAHR und FALSCH als richtig und falsch gelesen"},
        {"Windows-1252", "Text - txt - csv (StarCalc):44,34,1,1,,1031", "aus Windows-1252 gelesen, mit «,» getrennt"},
    };
    for (const Fall& fall : faelle) {
        ASSERT_EQ(mitCalc(ordner, "Protokoll.csv", "csv", fall.optionen, fall.name), 0) << fall.name;
        const fs::path gespeichert = ordner / fall.name / "Protokoll.csv";
        const lesoplan::Protokollsammlung sammlung = lesoplan::protokolleSammeln(gespeichert);
        ASSERT_EQ(sammlung.fehler, "") << fall.name;
        ASSERT_EQ(sammlung.warnungen.size(), 1U) << fall.name;
        EXPECT_NE(sammlung.warnungen.front().find(fall.hinweis), std::string::npos) << sammlung.warnungen.front();
        lesoplan::Klassenbild bild = lesoplan::klasseAuswerten(sammlung);
        EXPECT_EQ(bild.hinweise, sammlung.warnungen);
        bild.hinweise.clear();
        EXPECT_EQ(lesoplan::klassenbildAlsCsv(bild), erwartet) << fall.name << "\n" << lesen(gespeichert);
    }
}
