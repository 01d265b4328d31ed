// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What lesoplan-worte makes for a teacher from the records and for a
// class: the overview, a sheet from a pupil's mistakes, a class set. The
// PDFs are read back with pdftotext as a reader sees them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Befehl.h"
#include "Protokollbau.h"
#include "Protokollzeile.h"

namespace {

class Lehrerblaetter : public WorteBefehl {
protected:
    void SetUp() override
    {
        WorteBefehl::SetUp();
        klasse = verzeichnis() / "Klasse 3a";
        std::filesystem::create_directory(klasse);
    }
    void protokoll(const std::string& datei, const std::vector<lesoplan::Protokolleintrag>& eintraege) const
    {
        std::ofstream(klasse / datei, std::ios::binary) << alsDatei(eintraege);
    }
    // Anna swaps tens and units, Ben drops zeros.
    void zweiSchueler() const
    {
        protokoll("Anna_1.csv", {antwort("Anna", "47", "Zahlendreher"), antwort("Anna", "47", "Zahlendreher", 2),
                                 antwort("Anna", "47", "", 3), antwort("Anna", "1 005", "Null fehlt")});
        protokoll("Anna_2.csv", {antwort("Anna", "47", "Zahlendreher"), antwort("Anna", "36", "")});
        protokoll("Ben_1.csv", {antwort("Ben", "2 050", "Null fehlt"), antwort("Ben", "2 050", "Null fehlt", 2),
                                antwort("Ben", "12", "")});
    }
    Lauf mitPdf(const std::string& argumente) { return starten(argumente + " --ausgabe '" + pdf().string() + "'"); }
    [[nodiscard]] std::filesystem::path pdf() const { return verzeichnis() / "aus.pdf"; }
    [[nodiscard]] std::string q(const std::filesystem::path& pfad) const { return "'" + pfad.string() + "'"; }

    std::filesystem::path klasse;
};

std::vector<std::string> zahlenIn(const std::string& text)
{
    static const std::regex Zahl(R"((^|\s)(\d{1,3}( \d{3})*)(\s|$))");
    std::vector<std::string> zahlen;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), Zahl); it != std::sregex_iterator(); ++it) {
        zahlen.push_back((*it)[2]);
    }
    return zahlen;
}

} // namespace

TEST_F(Lehrerblaetter, TheOverviewShowsTheClassAndEachPupilAndNamesWhatItPassedOver)
{
    zweiSchueler();
    std::ofstream(klasse / "Notizen.txt") << "Elternabend am Dienstag\n";
    const Lauf lauf = mitPdf("--auswertung " + q(klasse));
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "lesoplan-worte: Warnung: «" + (klasse / "Notizen.txt").string() +
                               "» übergangen: keine Protokolldatei von Lesoplan.\n");
    const std::string text = pdfText(pdf());
    for (const std::string erwartet :
         {"Übersicht der Protokolle", "Fehlerarten der Klasse", "am meisten: Anna (3)", "am meisten: Ben (2), Anna (1)",
          "2 Sitzungen, 4 Aufgaben, 6 Antworten, beim ersten Versuch richtig: 25,0 %",
          "Fehler: Zahlendreher (3), Null fehlt (1)", "Oft falsch: 47 (3×), 1 005 (1×)",
          "1 Sitzung, 2 Aufgaben, 3 Antworten, beim ersten Versuch richtig: 50,0 %"}) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }
}

TEST_F(Lehrerblaetter, TheOverviewAsATableHasOneRowPerPupil)
{
    zweiSchueler();
    const Lauf lauf = starten("--auswertung " + q(klasse) + " --ausgabe " + q(verzeichnis() / "Übersicht.CSV"));
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string tabelle = lesen(verzeichnis() / "Übersicht.CSV");
    EXPECT_TRUE(tabelle.starts_with("\xEF\xBB\xBFName;Sitzungen;Aufgaben;")) << tabelle;
    EXPECT_NE(tabelle.find("\r\nAnna;2;4;6;25,0;3;1;"), std::string::npos) << tabelle;
    EXPECT_NE(tabelle.find("\r\nBen;1;2;3;50,0;0;2;"), std::string::npos) << tabelle;
}

// A record saved again by a spreadsheet, and one with a damaged line: the
// figures are the original's, and the overview itself says what was read
// back and what passed over, in the PDF and in the table.
TEST_F(Lehrerblaetter, TheOverviewSaysWhatItReadBackAndPassedOver)
{
    zweiSchueler();
    const std::filesystem::path anna = klasse / "Anna_1.csv";
    std::string tabelle = lesen(anna).substr(lesoplan::ProtokollBom.size());
    for (std::size_t stelle = tabelle.find(";falsch;"); stelle != std::string::npos;
         stelle = tabelle.find(";falsch;", stelle)) {
        tabelle.replace(stelle, 8, ";FALSCH;");
    }
    std::ofstream(anna, std::ios::binary) << tabelle;
    std::string ben = lesen(klasse / "Ben_1.csv");
    ben.insert(ben.find("\r\n") + 2, "\"kaputt;\r\n");
    std::ofstream(klasse / "Ben_1.csv", std::ios::binary) << ben;

    const Lauf lauf = mitPdf("--auswertung " + q(klasse));
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Ben_1.csv»: 1 beschädigte Zeile übergangen."), std::string::npos) << lauf.fehler;
    // The lines as the page breaks them, joined again.
    const std::string text = std::regex_replace(pdfText(pdf()), std::regex(R"(\s+)"), " ");
    for (const std::string erwartet :
         {"Hinweise zu den Protokollen", "1 beschädigte Zeile übergangen", "von einer Tabellenkalkulation",
          "2 Sitzungen, 4 Aufgaben, 6 Antworten, beim ersten Versuch richtig: 25,0 %",
          "Fehler: Zahlendreher (3), Null fehlt (1)"}) {
        EXPECT_NE(text.find(erwartet), std::string::npos) << erwartet << "\n" << text;
    }

    const Lauf csv = starten("--auswertung " + q(klasse) + " --ausgabe " + q(verzeichnis() / "Übersicht.csv"));
    ASSERT_EQ(csv.status, 0) << csv.fehler;
    const std::string uebersicht = lesen(verzeichnis() / "Übersicht.csv");
    EXPECT_NE(uebersicht.find("\r\nAnna;2;4;6;25,0;3;1;"), std::string::npos) << uebersicht;
    EXPECT_NE(uebersicht.find("\r\n\r\nHinweis\r\n"), std::string::npos) << uebersicht;
    EXPECT_NE(uebersicht.find("Ben_1.csv»: 1 beschädigte Zeile übergangen\r\n"), std::string::npos) << uebersicht;
}

TEST_F(Lehrerblaetter, MistakesInTheCallOrTheFolderAreSaidWithAnHonestStatus)
{
    zweiSchueler();
    struct Fall {
        std::string argumente;
        int status;
        std::string meldung;
    };
    const std::vector<Fall> faelle = {
        {"--auswertung " + q(verzeichnis() / "fehlt"), 1, "nicht lesen: Datei oder Verzeichnis nicht gefunden"},
        {"--auswertung " + q(verzeichnis()), 1, "ist kein Protokoll mit Antworten"},
        {"--auswertung " + q(klasse) + " --seed 3", 2, "--auswertung gilt nur zusammen mit --ausgabe"},
        {"--klassensatz 3", 2, "--klassensatz gilt nur zusammen mit --arbeitsblatt"},
        {"--arbeitsblatt --klassensatz 101", 2, "ungültige Anzahl für --klassensatz"},
        {"--arbeitsblatt --namen x", 2, "--namen gilt nur zusammen mit --klassensatz"},
        {"--arbeitsblatt --aus-protokoll " + q(klasse) + " --klassensatz 2", 2, "schließen einander aus"},
        {"--arbeitsblatt --aus-protokoll " + q(klasse) + " --stellen 3", 2, "--stellen gilt nicht für --aus-protokoll"},
        {"--arbeitsblatt --aus-protokoll " + q(klasse) + " --zahlenraum 100", 2,
         "--zahlenraum gilt nicht für --aus-protokoll"},
        {"--arbeitsblatt --aus-protokoll " + q(klasse) + " --nullen wenige", 2,
         "--nullen gilt nicht für --aus-protokoll"},
        {"--auswertung " + q(klasse) + " --zahlenraum 100", 2, "--auswertung gilt nur zusammen mit --ausgabe"},
        {"--arbeitsblatt --name Anna", 2, "--name gilt nur zusammen mit --aus-protokoll"},
        {"--arbeitsblatt --aus-protokoll " + q(klasse), 2, "mehrere Schüler («Anna», «Ben»); bitte mit --name"},
        {"--arbeitsblatt --aus-protokoll " + q(klasse) + " --name Cem", 2, "kein Protokoll von «Cem»"},
        {"--arbeitsblatt --klassensatz 2 --namen " + q(verzeichnis() / "fehlt"), 1, "Kann die Namensliste"},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf = mitPdf(fall.argumente);
        EXPECT_EQ(lauf.status, fall.status) << fall.argumente << "\n" << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(fall.meldung), std::string::npos) << fall.argumente << "\n" << lauf.fehler;
        EXPECT_FALSE(std::filesystem::exists(pdf())) << fall.argumente;
    }
    protokoll("Cem.csv", {antwort("Cem", "5", "")});
    const Lauf fehlerfrei = mitPdf("--arbeitsblatt --aus-protokoll " + q(klasse / "Cem.csv"));
    EXPECT_EQ(fehlerfrei.status, 1);
    EXPECT_NE(fehlerfrei.fehler.find("«Cem» hat in"), std::string::npos) << fehlerfrei.fehler;
}

// The pupil's wrong numbers come first, then new ones of the same build,
// on every kind of sheet, with its key and his name.
TEST_F(Lehrerblaetter, ASheetFromMistakesPractisesThePupilsSlips)
{
    zweiSchueler();
    for (const std::string art : {"", "--diktat", "--worte"}) {
        const Lauf lauf =
            mitPdf("--arbeitsblatt 10 " + art + " --aus-protokoll " + q(klasse) + " --name Anna --seed 4");
        ASSERT_EQ(lauf.status, 0) << art << lauf.fehler;
        const std::string text = pdfText(pdf());
        const std::size_t schluessel = text.find("Lösungen");
        ASSERT_NE(schluessel, std::string::npos) << text;
        EXPECT_NE(text.find("Anna"), std::string::npos) << text;
        EXPECT_NE(text.find(" – Anna", schluessel), std::string::npos) << text;
        std::vector<std::string> zahlen = zahlenIn(text.substr(schluessel));
        // The key numbers its tasks 1. to 10.; what is left are the tasks.
        std::erase_if(zahlen, [](const std::string& z) { return z.size() <= 2 && std::stoi(z) <= 10 && z != "47"; });
        ASSERT_GE(zahlen.size(), 10U) << text;
        EXPECT_EQ(zahlen[0], "47") << text;
        EXPECT_EQ(zahlen[1], "1 005") << text;
        std::set<std::string> verschieden;
        for (std::size_t i = 0; i < 10; ++i) {
            const std::string& z = zahlen[i];
            verschieden.insert(z);
            const bool dreher = z.size() == 2 && z[0] != z[1] && z[0] != '0' && z[1] != '0';
            const bool nullen = std::regex_match(z, std::regex("[1-9] 00[1-9]"));
            EXPECT_TRUE(dreher || nullen) << art << ": " << z;
        }
        EXPECT_EQ(verschieden.size(), 10U) << text;
    }
}

TEST_F(Lehrerblaetter, AClassSetHasItsSheetsNumberedAndNamedAndTheirKeysAtTheEnd)
{
    std::ofstream(verzeichnis() / "namen.txt") << "\xEF\xBB\xBF"
                                               << "Anna\r\n\r\n  Ben Öztürk  \r\n";
    const Lauf lauf =
        mitPdf("--arbeitsblatt 4 --worte --klassensatz 3 --namen " + q(verzeichnis() / "namen.txt") + " --seed 2");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string text = pdfText(pdf());
    std::vector<std::size_t> stellen;
    for (const std::string marke : {"Blatt 1", "Anna", "Blatt 2", "Ben Öztürk", "Blatt 3", "Lösungen – Blatt 1, Anna",
                                    "Lösungen – Blatt 2, Ben Öztürk", "Lösungen – Blatt 3"}) {
        const std::size_t stelle = text.find(marke, stellen.empty() ? 0 : stellen.back());
        ASSERT_NE(stelle, std::string::npos) << marke << "\n" << text;
        stellen.push_back(stelle);
    }
    // Each sheet its own tasks.
    std::set<std::string> blaetter;
    for (std::size_t i = 5; i < stellen.size(); ++i) {
        const std::size_t ende = i + 1 < stellen.size() ? stellen[i + 1] : text.size();
        std::string schluessel = text.substr(stellen[i], ende - stellen[i]);
        schluessel = schluessel.substr(schluessel.find('\n'));
        blaetter.insert(schluessel.substr(0, schluessel.find("Lösungen,")));
    }
    EXPECT_EQ(blaetter.size(), 3U);

    std::ofstream(verzeichnis() / "viele.txt") << "A\nB\nC\n";
    const Lauf zuViele = mitPdf("--arbeitsblatt 4 --klassensatz 2 --namen " + q(verzeichnis() / "viele.txt"));
    EXPECT_EQ(zuViele.status, 2);
    EXPECT_NE(zuViele.fehler.find("hat 3 Namen, mehr als die 2 Blätter"), std::string::npos) << zuViele.fehler;
}

namespace {

struct Ortswort {
    double links;
    double oben;
    double rechts;
    std::string text;
};

struct Ortsseite {
    double breite = 0;
    std::vector<Ortswort> woerter;
};

// The words of each page with where they stand, in points, from
// pdftotext -bbox.
std::vector<Ortsseite> seitenMitOrt(const std::string& bbox)
{
    static const std::regex Eintrag(
        R"re(<page width="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<Ortsseite> seiten;
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), Eintrag); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched) {
            seiten.push_back({std::stod((*it)[1]), {}});
        } else if (!seiten.empty()) {
            seiten.back().woerter.push_back(
                {std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5].str()});
        }
    }
    return seiten;
}

} // namespace

// A name of 50 letters stays on its line before «Datum:» and within the
// margins of its key's title, cut short with «…»; the short keys of a
// class set share one page instead of taking one each.
TEST_F(Lehrerblaetter, AClassSetFitsLongNamesAndPutsItsKeysOnSharedPages)
{
    constexpr double PunkteJeMm = 72 / 25.4;
    const std::string lang = "Maximiliane-Theresa Wolkenstein-Rodeneck von Habsb";
    std::ofstream(verzeichnis() / "namen.txt") << "Anna\n" << lang << "\nBen\n";
    for (const std::string art : {"", "--diktat", "--worte"}) {
        const Lauf lauf = mitPdf("--arbeitsblatt 6 " + art + " --klassensatz 3 --namen " +
                                 q(verzeichnis() / "namen.txt") + " --seed 2");
        ASSERT_EQ(lauf.status, 0) << art << lauf.fehler;
        const std::vector<Ortsseite> seiten = seitenMitOrt(pdfText(pdf(), "-bbox"));
        std::size_t schluesselseiten = 0;
        bool nameGekuerzt = false;
        bool titelGekuerzt = false;
        for (const Ortsseite& seite : seiten) {
            ASSERT_FALSE(seite.woerter.empty()) << art;
            for (const Ortswort& wort : seite.woerter) {
                EXPECT_LE(wort.rechts, seite.breite - 15 * PunkteJeMm + 0.5) << art << ": " << wort.text;
            }
            if (seite.woerter.front().text == "Lösungen") {
                ++schluesselseiten;
                for (const Ortswort& wort : seite.woerter) {
                    titelGekuerzt = titelGekuerzt || wort.text.find("…") != std::string::npos;
                }
                continue;
            }
            const auto datum = std::find_if(seite.woerter.begin(), seite.woerter.end(),
                                            [](const Ortswort& wort) { return wort.text == "Datum:"; });
            ASSERT_NE(datum, seite.woerter.end()) << art;
            for (const Ortswort& wort : seite.woerter) {
                if (std::abs(wort.oben - datum->oben) < 4 && wort.links < datum->links) {
                    EXPECT_LT(wort.rechts, datum->links - PunkteJeMm) << art << ": " << wort.text;
                    nameGekuerzt = nameGekuerzt || wort.text.find("…") != std::string::npos;
                }
            }
        }
        EXPECT_EQ(schluesselseiten, 1U) << art;
        EXPECT_TRUE(nameGekuerzt) << art;
        EXPECT_TRUE(titelGekuerzt) << art;
    }
}
