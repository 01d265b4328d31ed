// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A record as a real spreadsheet reads it: LibreOffice Calc, headless, with
// German settings, opens the file as it is and writes its cells out again;
// every cell is as the game wrote it, umlauts, separators, quotes and line
// breaks included, and no answer is run as a formula.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "Protokollbau.h"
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
