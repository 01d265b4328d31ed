// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "Pfadtext.h"
#include "Protokolldatei.h"
#include "Protokollfuehrung.h"
#include "Protokollname.h"
#include "Protokollort.h"
#include "Protokollzeile.h"
#include "Schreibbewertung.h"
#include "Systemhilfen.h"

namespace fs = std::filesystem;
using namespace lesoplan;

namespace lesoplan {
// A line as the record has it, for the messages of failed checks.
void PrintTo(const Protokolleintrag& eintrag, std::ostream* aus)
{
    *aus << protokollzeile(eintrag);
}
} // namespace lesoplan

namespace {

std::string inhalt(const fs::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    std::stringstream text;
    text << datei.rdbuf();
    return text.str();
}

Protokolleintrag beispiel(std::string antwort)
{
    Protokolleintrag eintrag;
    eintrag.zeit = "2026-03-02T08:15:30+01:00";
    eintrag.name = "Jürgen";
    eintrag.uebung = "lesen";
    eintrag.schreibweise = "Lesoplan";
    eintrag.aufgabe = "12 345";
    eintrag.antwort = std::move(antwort);
    eintrag.richtig = false;
    eintrag.fehlerart = "andere Zahl";
    eintrag.versuch = 2;
    eintrag.loesungGezeigt = true;
    eintrag.zehntelsekunden = 35;
    return eintrag;
}

// A folder of the test's own, removed with all it holds.
class Ordner : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "protokoll-XXXXXX").string();
        ASSERT_TRUE(ordnerAusMuster(muster));
        wurzel = muster;
        klasse = wurzel / "klasse";
        ersatz = wurzel / "daten" / "lesoplan" / "Protokolle";
        fs::create_directory(klasse);
    }
    // The class's folder goes away under an open record, as a server's
    // share may. Windows removes a file that is open only once it is
    // closed (before Windows 10's POSIX semantics, and in wine), and its
    // folder with it: there the case cannot be made.
    void klasseEntfernen()
    {
#ifdef _WIN32
        std::error_code fehler;
        fs::remove_all(klasse, fehler);
        if (fehler) {
            GTEST_SKIP() << "Windows: a folder with an open file in it cannot be removed here: " << fehler.message();
        }
#else
        fs::remove_all(klasse);
#endif
    }
    void TearDown() override
    {
        fs::permissions(wurzel, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(wurzel);
    }
    [[nodiscard]] std::vector<fs::path> dateien(const fs::path& ordner) const
    {
        std::vector<fs::path> liste;
        if (fs::exists(ordner)) {
            for (const auto& eintrag : fs::directory_iterator(ordner)) {
                liste.push_back(eintrag.path());
            }
        }
        std::sort(liste.begin(), liste.end());
        return liste;
    }
    fs::path wurzel;
    fs::path klasse;
    fs::path ersatz;
};

std::string kopfMitBom()
{
    return std::string(ProtokollBom) + std::string(protokollkopf());
}

} // namespace

TEST(Protokollzeile, FelderSindGeschuetztUndZitiert)
{
    struct Fall {
        std::string antwort;
        std::string geschrieben;
    };
    const std::vector<Fall> faelle = {
        {"12345", "12345"},
        {"12;345", "\"12;345\""},
        {"zwölf \"tausend\"", "\"zwölf \"\"tausend\"\"\""},
        {"zwei\nhundert", "\"zwei\nhundert\""},
        {"=1+1", "'=1+1"},
        {"+49", "'+49"},
        {"-5", "'-5"},
        {"@SUMME(A1)", "'@SUMME(A1)"},
        {"\t7", "'\t7"},
        {"\r7", "\"'\r7\""},
        {"'=x", "''=x"},
        {R"(=HYPERLINK("x";"y"))", R"f("'=HYPERLINK(""x"";""y"")")f"},
        {"", ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(protokollfeld(fall.antwort), fall.geschrieben) << fall.antwort;
        const std::string zeile = protokollzeile(beispiel(fall.antwort));
        const GelesenesProtokoll gelesen = protokollLesen(kopfMitBom() + zeile);
        ASSERT_EQ(gelesen.eintraege.size(), 1U) << zeile;
        EXPECT_EQ(gelesen.eintraege.front(), beispiel(fall.antwort)) << zeile;
    }
}

TEST(Protokollzeile, GanzeZeileMitDezimalkomma)
{
    EXPECT_EQ(protokollzeile(beispiel("12354")),
              "2026-03-02T08:15:30+01:00;Jürgen;lesen;Lesoplan;12 345;12354;falsch;andere Zahl;2;ja;3,5;nein\r\n");
    Protokolleintrag richtig = beispiel("12345");
    richtig.richtig = true;
    richtig.fehlerart.clear();
    richtig.versuch = 1;
    richtig.loesungGezeigt = false;
    richtig.zehntelsekunden = 1203;
    EXPECT_EQ(protokollzeile(richtig),
              "2026-03-02T08:15:30+01:00;Jürgen;lesen;Lesoplan;12 345;12345;richtig;;1;nein;120,3;nein\r\n");
    richtig.wiederholung = true;
    EXPECT_EQ(protokollzeile(richtig),
              "2026-03-02T08:15:30+01:00;Jürgen;lesen;Lesoplan;12 345;12345;richtig;;1;nein;120,3;ja\r\n");
    EXPECT_EQ(protokollkopf(),
              "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung "
              "gezeigt;Sekunden;Wiederholung\r\n");
}

TEST(Protokollzeile, ZeitMitVersatz)
{
    const char* alt = std::getenv("TZ");
    const std::string gemerkt = alt != nullptr ? alt : "";
#ifdef _WIN32
    // Windows' C library knows no zone names, only its own form.
    umgebungSetzen("TZ", "CET-1CEST");
#else
    umgebungSetzen("TZ", "Europe/Berlin");
#endif
    zeitzoneNeuLesen();
    EXPECT_EQ(protokollzeit(1772435730), "2026-03-02T08:15:30+01:00");
    // Wine's C library keeps the summer time rules of the zone it first
    // met, before TZ was set here; Windows' own reads them anew.
    if (unterWine()) {
        std::cout << "wine: summer time under TZ not checked\n";
    } else {
        EXPECT_EQ(protokollzeit(1783000000), "2026-07-02T15:46:40+02:00");
    }
#ifdef _WIN32
    umgebungSetzen("TZ", "UTC0");
#else
    umgebungSetzen("TZ", "UTC");
#endif
    zeitzoneNeuLesen();
    EXPECT_EQ(protokollzeit(0), "1970-01-01T00:00:00+00:00");
    if (alt != nullptr) {
        umgebungSetzen("TZ", gemerkt.c_str());
    } else {
        umgebungLoeschen("TZ");
    }
    zeitzoneNeuLesen();
}

TEST(Protokollzeile, LeserUeberspringtAbgerisseneUndSchadhafteZeilen)
{
    const std::string gut = protokollzeile(beispiel("1"));
    const std::string zitiert = protokollzeile(beispiel("a;\nb"));
    struct Fall {
        std::string name;
        std::string text;
        std::size_t eintraege;
        std::size_t schadhaft;
        bool protokoll;
    };
    const std::vector<Fall> faelle = {
        {"nur Kopf", kopfMitBom(), 0, 0, true},
        {"ohne BOM, mit LF",
         "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung "
         "gezeigt;Sekunden\n" +
             gut,
         1, 0, true},
        {"letzte Zeile abgerissen", kopfMitBom() + gut + gut.substr(0, 20), 1, 0, true},
        {"abgerissen in Anführung", kopfMitBom() + gut + zitiert.substr(0, zitiert.find('\n') + 2), 1, 0, true},
        {"Zeilenumbruch im Feld", kopfMitBom() + zitiert + gut, 2, 0, true},
        {"schadhafte Zeile mitten drin", kopfMitBom() + gut + "Unsinn;ohne;Felder\r\n" + gut, 2, 1, true},
        {"falsches Ergebnis", kopfMitBom() + "a;b;lesen;Duden;12;12;vielleicht;;1;nein;1,0\r\n" + gut, 1, 1, true},
        {"leer", "", 0, 0, false},
        {"fremde Tabelle", "Name;Note\r\nAnna;1\r\n", 0, 0, false},
    };
    for (const Fall& fall : faelle) {
        const GelesenesProtokoll gelesen = protokollLesen(fall.text);
        EXPECT_EQ(gelesen.eintraege.size(), fall.eintraege) << fall.name;
        EXPECT_EQ(gelesen.schadhafteZeilen, fall.schadhaft) << fall.name;
        EXPECT_EQ(gelesen.fehler.empty(), fall.protokoll) << fall.name;
    }
}

namespace {

// The cells of a record as a spreadsheet holds them, one row per line,
// the header first.
std::vector<std::vector<std::string>> zellenVon(const std::vector<Protokolleintrag>& eintraege)
{
    std::vector<std::vector<std::string>> zeilen = {{"Zeit", "Name", "Übung", "Schreibweise", "Aufgabe", "Antwort",
                                                     "Ergebnis", "Fehlerart", "Versuch", "Lösung gezeigt", "Sekunden",
                                                     "Wiederholung"}};
    for (const Protokolleintrag& e : eintraege) {
        zeilen.push_back({e.zeit, e.name, e.uebung, e.schreibweise, e.aufgabe, e.antwort,
                          e.richtig ? "richtig" : "falsch", e.fehlerart, std::to_string(e.versuch),
                          e.loesungGezeigt ? "ja" : "nein",
                          std::to_string(e.zehntelsekunden / 10) + "," + std::to_string(e.zehntelsekunden % 10),
                          e.wiederholung ? "ja" : "nein"});
    }
    return zeilen;
}

// The cells written out again as a spreadsheet may: `trenner` between
// them, quoted where needed or always, each row ended by `ende`.
std::string tabellentext(const std::vector<std::vector<std::string>>& zeilen, char trenner, bool alleZitiert,
                         const std::string& ende)
{
    std::string text;
    for (const auto& zeile : zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const std::string& feld = zeile[i];
            text += i == 0 ? "" : std::string(1, trenner);
            if (alleZitiert || feld.find_first_of(std::string("\"\r\n") + trenner) != std::string::npos) {
                text += '"';
                for (const char c : feld) {
                    text += c == '"' ? "\"\"" : std::string(1, c);
                }
                text += '"';
            } else {
                text += feld;
            }
        }
        text += ende;
    }
    return text;
}

// UTF-8 in Windows-1252, for the letters the tests use.
std::string alsWindows1252(const std::string& utf8)
{
    const std::vector<std::pair<std::string, char>> buchstaben = {
        {"Ä", '\xC4'}, {"Ö", '\xD6'}, {"Ü", '\xDC'}, {"ä", '\xE4'}, {"ö", '\xF6'},
        {"ü", '\xFC'}, {"ß", '\xDF'}, {"€", '\x80'}, {"„", '\x84'}, {"“", '\x93'}};
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        bool ersetzt = false;
        for (const auto& [von, zu] : buchstaben) {
            if (utf8.compare(i, von.size(), von) == 0) {
                text += zu;
                i += von.size();
                ersetzt = true;
                break;
            }
        }
        if (!ersetzt) {
            text += utf8[i++];
        }
    }
    return text;
}

std::vector<Protokolleintrag> gemischteAntworten()
{
    std::vector<Protokolleintrag> eintraege;
    for (int i = 0; i < 7; ++i) {
        Protokolleintrag e = beispiel(i % 3 == 0 ? "vierundfünfzig" : "4 201");
        e.name = i % 2 == 0 ? "Jörg Weiß" : "Änne „Öl“ Müller";
        e.aufgabe = i % 2 == 0 ? "4 201" : "45";
        e.richtig = i % 3 != 0;
        e.fehlerart = e.richtig ? "" : "Ziffern statt Wörter";
        e.versuch = 1 + i % 2;
        e.loesungGezeigt = i == 4;
        e.zehntelsekunden = 10 * i + i % 10;
        e.wiederholung = i == 5;
        eintraege.push_back(e);
    }
    return eintraege;
}

} // namespace

// What Calc or Excel write when a teacher opened a record and saved it
// again reads back with every answer as the game wrote it; the reading
// says what it undid.
TEST(Protokollzeile, WasEineTabellenkalkulationDarausMachtLiestSichGleich)
{
    const std::vector<Protokolleintrag> original = gemischteAntworten();
    const auto zellen = zellenVon(original);
    auto wahrheitswerte = zellen;
    auto ohneGruppen = zellen;
    for (std::size_t i = 1; i < zellen.size(); ++i) {
        wahrheitswerte[i][6] = zellen[i][6] == "richtig" ? "WAHR" : (i % 2 == 0 ? "FALSCH" : "falsch");
        std::erase(ohneGruppen[i][4], ' ');
        if (i == 1) {
            ohneGruppen[i][4] =
                "4\xC2\xA0"
                "201";
        }
        if (i == 4) {
            wahrheitswerte[i][6] = "FALSE";
        }
    }
    struct Fall {
        std::string name;
        std::string text;
        std::vector<std::string> angepasst;
    };
    const std::vector<Fall> faelle = {
        {"wie geschrieben", tabellentext(zellen, ';', false, "\r\n"), {}},
        {"alles zitiert, LF", tabellentext(zellen, ';', true, "\n"), {}},
        {"WAHR und FALSCH",
         tabellentext(wahrheitswerte, ';', false, "\n"),
         {"WAHR und FALSCH als richtig und falsch gelesen"}},
        {"Komma", tabellentext(zellen, ',', false, "\r\n"), {"mit «,» getrennt"}},
        {"Tabulator", tabellentext(zellen, '\t', false, "\r\n"), {"mit Tabulatoren getrennt"}},
        {"nur CR", tabellentext(zellen, ';', false, "\r"), {"Zeilenenden nur CR"}},
        {"Aufgaben ohne Zwischenraum",
         tabellentext(ohneGruppen, ';', false, "\r\n"),
         {"Aufgaben in Dreiergruppen gelesen"}},
        {"Windows-1252", alsWindows1252(tabellentext(zellen, ';', false, "\r\n")), {"aus Windows-1252 gelesen"}},
        {"Excel: Windows-1252, WAHR, zitiert, CR",
         alsWindows1252(tabellentext(wahrheitswerte, ',', true, "\r")),
         {"aus Windows-1252 gelesen", "mit «,» getrennt", "Zeilenenden nur CR",
          "WAHR und FALSCH als richtig und falsch gelesen"}},
    };
    for (const Fall& fall : faelle) {
        for (const std::string& bom : {std::string(), std::string(ProtokollBom)}) {
            const GelesenesProtokoll gelesen = protokollLesen(bom + fall.text);
            EXPECT_EQ(gelesen.fehler, "") << fall.name;
            EXPECT_EQ(gelesen.eintraege, original) << fall.name;
            EXPECT_EQ(gelesen.schadhafteZeilen, 0U) << fall.name;
            EXPECT_FALSE(gelesen.abgerissen) << fall.name;
            EXPECT_EQ(gelesen.angepasst, fall.angepasst) << fall.name;
        }
    }
    // Neither UTF-8 nor Windows-1252 (0x81 is free there): no record.
    const GelesenesProtokoll fremd =
        protokollLesen(alsWindows1252(tabellentext(zellen, ';', false, "\r\n")) + "\x81\r\n");
    EXPECT_NE(fremd.fehler, "");
    EXPECT_TRUE(fremd.eintraege.empty());
    // UTF-8 with one damaged byte stays UTF-8: the names are as written.
    const GelesenesProtokoll beschaedigt = protokollLesen(tabellentext(zellen, ';', false, "\r\n") + "\xF6\r\n");
    EXPECT_EQ(beschaedigt.eintraege, original);
    EXPECT_EQ(beschaedigt.schadhafteZeilen, 1U);
    EXPECT_TRUE(beschaedigt.angepasst.empty());
}

// A damaged line costs that line: a stray quote does not hide the lines
// after it, and a torn last line is told.
TEST(Protokollzeile, EinStreunendesAnfuehrungszeichenKostetNurSeineZeile)
{
    std::vector<Protokolleintrag> eintraege;
    eintraege.reserve(53);
    for (int i = 0; i < 53; ++i) {
        eintraege.push_back(beispiel(std::to_string(i)));
    }
    std::string text = kopfMitBom();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        std::string zeile = protokollzeile(eintraege[i]);
        if (i == 3) {
            // «"» before the answer, never closed.
            zeile.insert(zeile.find(";3;") + 1, "\"");
        }
        if (i == 20) {
            // An opening quote that a later quoted answer closes.
            zeile.insert(zeile.find(";20;") + 1, "\"");
        }
        if (i == 30) {
            eintraege[i].antwort = "drei;ßig";
            zeile = protokollzeile(eintraege[i]);
        }
        text += zeile;
    }
    std::vector<Protokolleintrag> erwartet = eintraege;
    erwartet.erase(erwartet.begin() + 20);
    erwartet.erase(erwartet.begin() + 3);
    const GelesenesProtokoll gelesen = protokollLesen(text);
    EXPECT_EQ(gelesen.eintraege, erwartet);
    EXPECT_EQ(gelesen.schadhafteZeilen, 2U);
    EXPECT_FALSE(gelesen.abgerissen);

    const GelesenesProtokoll abgerissen = protokollLesen(text + protokollzeile(beispiel("x")).substr(0, 30));
    EXPECT_EQ(abgerissen.eintraege.size(), erwartet.size());
    EXPECT_EQ(abgerissen.schadhafteZeilen, 2U);
    EXPECT_TRUE(abgerissen.abgerissen);
    // A last line whole but for its line end is an answer.
    const std::string ohneEnde = protokollzeile(beispiel("y"));
    const GelesenesProtokoll ganz = protokollLesen(text + ohneEnde.substr(0, ohneEnde.size() - 2));
    EXPECT_EQ(ganz.eintraege.size(), erwartet.size() + 1);
    EXPECT_FALSE(ganz.abgerissen);
}

// Records written before the column «Wiederholung» still read, as no
// repeat; a repeat reads back as one; columns a later version adds after
// it are passed over.
TEST(Protokollzeile, AlteProtokolleOhneWiederholungLesenSichWeiter)
{
    const std::string alterKopf =
        "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung gezeigt;Sekunden\r\n";
    const std::string alteZeile =
        "2026-03-02T08:15:30+01:00;Jürgen;lesen;Lesoplan;12 345;12354;falsch;andere Zahl;2;ja;3,5\r\n";
    Protokolleintrag wieder = beispiel("12345");
    wieder.wiederholung = true;
    struct Fall {
        std::string name;
        std::string text;
        std::vector<bool> wiederholungen;
        std::size_t schadhaft;
    };
    const std::vector<Fall> faelle = {
        {"alter Kopf, alte Zeilen", std::string(ProtokollBom) + alterKopf + alteZeile + alteZeile, {false, false}, 0},
        {"alter Kopf ohne BOM, mit LF",
         "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung "
         "gezeigt;Sekunden\n" +
             alteZeile,
         {false},
         0},
        {"neuer Kopf, alte und neue Zeilen", kopfMitBom() + alteZeile + protokollzeile(wieder), {false, true}, 0},
        {"spätere Spalten",
         std::string(ProtokollBom) +
             "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung "
             "gezeigt;Sekunden;Wiederholung;Später\r\n" +
             "2026-03-02T08:15:30+01:00;Jürgen;lesen;Lesoplan;12 345;12345;richtig;;1;nein;3,5;ja;x\r\n",
         {true},
         0},
        {"Unsinn statt ja oder nein",
         kopfMitBom() + protokollzeile(wieder).substr(0, protokollzeile(wieder).size() - 4) + "vielleicht\r\n" +
             protokollzeile(wieder),
         {true},
         1},
        {"alter Kopf mit Anhang ist keiner",
         "Zeit;Name;Übung;Schreibweise;Aufgabe;Antwort;Ergebnis;Fehlerart;Versuch;Lösung "
         "gezeigt;Sekundenzeiger\r\n" +
             alteZeile,
         {},
         0},
    };
    for (const Fall& fall : faelle) {
        const GelesenesProtokoll gelesen = protokollLesen(fall.text);
        std::vector<bool> wiederholungen;
        for (const Protokolleintrag& eintrag : gelesen.eintraege) {
            wiederholungen.push_back(eintrag.wiederholung);
        }
        EXPECT_EQ(wiederholungen, fall.wiederholungen) << fall.name;
        EXPECT_EQ(gelesen.schadhafteZeilen, fall.schadhaft) << fall.name;
        EXPECT_EQ(gelesen.fehler.empty(), !fall.wiederholungen.empty()) << fall.name;
    }
    // The old line reads as it always did.
    Protokolleintrag alt = beispiel("12354");
    const GelesenesProtokoll gelesen = protokollLesen(alterKopf + alteZeile);
    ASSERT_EQ(gelesen.eintraege.size(), 1U);
    EXPECT_EQ(gelesen.eintraege.front(), alt);
}

TEST(Protokollname, DateinameIstSicher)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"Anna", "Anna"},
        {"Jürgen Müller", "Jürgen_Müller"},
        {"../../etc/passwd", "etc_passwd"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {".versteckt", "versteckt"},
        {"Zeile\nUmbruch\t", "Zeile_Umbruch"},
        {"", "Schueler"},
        {"///", "Schueler"},
        {"\xFF\xFEkaputt", "kaputt"},
        {std::string(100, 'x'), std::string(LaengsterDateiname, 'x')},
        {"Ünal", "Ünal"},
    };
    for (const auto& [name, erwartet] : faelle) {
        EXPECT_EQ(dateinameSicher(name), erwartet) << name;
    }
    // Cut where a character ends, never inside one.
    std::string lang(LaengsterDateiname - 1, 'x');
    lang += "ä";
    EXPECT_EQ(dateinameSicher(lang), std::string(LaengsterDateiname - 1, 'x'));
}

TEST(Protokollfehlerart, NachUebung)
{
    struct Fall {
        Uebung uebung;
        std::string aufgabe;
        std::string antwort;
        std::string art;
    };
    const std::vector<Fall> faelle = {
        {Uebung::Lesen, "45", "45", ""},
        {Uebung::Lesen, "45", "54", "Zahlendreher"},
        {Uebung::Hoeren, "1005", "15", "Null fehlt"},
        {Uebung::Lesen, "1005", "10005", "Null zu viel"},
        {Uebung::Lesen, "12000345", "12345", "Stelle verschoben"},
        {Uebung::Lesen, "345", "348", "Ziffer falsch"},
        {Uebung::Lesen, "345", "", "andere Zahl"},
        {Uebung::Lesen, "784", "487", "Ziffern vertauscht"},
        {Uebung::Hoeren, "6007", "6700", "Null verschoben"},
        {Uebung::Lesen, "57", "705", "zwei Fehler"},
        {Uebung::Lesen, "12", "zwölf", "Buchstaben statt Ziffern"},
        {Uebung::Hoeren, "12", "12 Zwölf", ""},
        {Uebung::Schreiben, "45", "vierundfünfzig", "Zahlendreher"},
        {Uebung::Schreiben, "1 005", "tausendfünfzig", "Zahlendreher"},
        {Uebung::Schreiben, "45", "fünfundvierzig", ""},
        {Uebung::Schreiben, "45", "fünfundvirzig", "Rechtschreibung"},
        {Uebung::Schreiben, "2 000 000", "zwei Million", "Rechtschreibung"},
        {Uebung::Schreiben, "45", "45", "Ziffern statt Wörter"},
    };
    for (const Fall& fall : faelle) {
        const Urteil urteil = fall.uebung == Uebung::Schreiben
                                  ? zahlwortBewerten(fall.antwort, KurzText(fall.aufgabe), Wortschreibung::Lesoplan)
                                  : ziffernantwortBeurteilen(fall.aufgabe, fall.antwort);
        EXPECT_EQ(fehlerartFuerProtokoll(urteil), fall.art) << fall.aufgabe << " / " << fall.antwort;
    }
}

TEST_F(Ordner, DateiMitKopfOhneUeberschreiben)
{
#ifndef _WIN32
    const mode_t alt = ::umask(0);
#endif
    {
        Protokolldatei erste(klasse, "Anna_2026-03-02_08-15-30", ersatz);
        Protokolldatei zweite(klasse, "Anna_2026-03-02_08-15-30", ersatz);
        ASSERT_TRUE(erste.offen()) << erste.startmeldung();
        ASSERT_TRUE(zweite.offen());
        EXPECT_EQ(erste.pfad(), klasse / "Anna_2026-03-02_08-15-30.csv");
        EXPECT_EQ(zweite.pfad(), klasse / "Anna_2026-03-02_08-15-30_2.csv");
        erste.anhaengen("eins\r\n");
        EXPECT_EQ(inhalt(erste.pfad()), kopfMitBom() + "eins\r\n");
        EXPECT_EQ(inhalt(zweite.pfad()), kopfMitBom());
#ifndef _WIN32
        // Windows has no mode bits and no umask: a new file gets what its
        // folder hands on.
        struct stat info {};
        ASSERT_EQ(::stat(erste.pfad().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0664U) << "nie für alle beschreibbar";
#endif
        EXPECT_TRUE(erste.abschliessen().empty());
    }
#ifndef _WIN32
    ::umask(077);
    {
        Protokolldatei dritte(klasse, "Anna_2026-03-02_08-15-30", ersatz);
        struct stat info {};
        ASSERT_EQ(::stat(dritte.pfad().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600U) << "die umask gilt";
    }
    ::umask(alt);
#endif
    EXPECT_FALSE(fs::exists(ersatz));
}

// The pupil's name in UTF-8 is the file's name, on Windows as well, where
// a name is UTF-16.
TEST_F(Ordner, NameMitUmlautenWirdDerDateiname)
{
    Protokolldatei datei(klasse, "Jürgen_2026-03-02_08-15-30", ersatz);
    ASSERT_TRUE(datei.offen()) << datei.startmeldung();
    EXPECT_EQ(datei.pfad().filename().string(), "Jürgen_2026-03-02_08-15-30.csv");
    EXPECT_TRUE(fs::is_regular_file(klasse / std::u8string(u8"Jürgen_2026-03-02_08-15-30.csv")));
    EXPECT_TRUE(datei.abschliessen().empty());
}

TEST_F(Ordner, FehlenderOrdnerWirdGenannt)
{
    Protokolldatei datei(wurzel / "gibt es nicht", "Anna", ersatz);
    EXPECT_FALSE(datei.offen());
    EXPECT_NE(datei.startmeldung().find("„" + (wurzel / "gibt es nicht").string() + "“"), std::string::npos)
        << datei.startmeldung();
    EXPECT_NE(datei.startmeldung().find("ohne Protokoll weiter"), std::string::npos);
    datei.anhaengen("eins\r\n");
    EXPECT_TRUE(datei.abschliessen().empty());
    EXPECT_FALSE(fs::exists(ersatz)) << "ohne Protokoll wird nichts geschrieben";
}

TEST_F(Ordner, OrdnerVerschwindetUndKommtWieder)
{
    Protokolldatei datei(klasse, "Anna", ersatz);
    ASSERT_TRUE(datei.offen());
    datei.anhaengen("eins\r\n");
    klasseEntfernen();
    if (IsSkipped()) {
        return;
    }
    datei.anhaengen("zwei\r\n");
    EXPECT_EQ(datei.ausstehend(), 2U);
    fs::create_directory(klasse);
    datei.anhaengen("drei\r\n");
    EXPECT_EQ(datei.ausstehend(), 0U);
    // The first file went with its folder: the new one holds the whole session.
    EXPECT_EQ(inhalt(klasse / "Anna.csv"), kopfMitBom() + "eins\r\nzwei\r\ndrei\r\n");
    EXPECT_TRUE(datei.abschliessen().empty());
}

TEST_F(Ordner, OrdnerBleibtWegUndDasProtokollGehtInDenErsatz)
{
    Protokolldatei datei(klasse, "Anna", ersatz);
    ASSERT_TRUE(datei.offen());
    datei.anhaengen("eins\r\n");
    klasseEntfernen();
    if (IsSkipped()) {
        return;
    }
    datei.anhaengen("zwei\r\n");
    const std::string meldung = datei.abschliessen();
    EXPECT_NE(meldung.find("„" + klasse.string() + "“"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("„" + (ersatz / "Anna.csv").string() + "“"), std::string::npos) << meldung;
    EXPECT_EQ(inhalt(ersatz / "Anna.csv"), kopfMitBom() + "eins\r\nzwei\r\n");
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(::stat(ersatz.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0U) << "der Ersatzordner gehört dem Benutzer allein";
#endif
    EXPECT_TRUE(datei.abschliessen().empty()) << "nur einmal";
}

// While the folder fails, every answer is on the disk at once in the
// replacement folder: a game killed then loses nothing. Once the folder
// has them all again, the copy goes.
TEST_F(Ordner, WaehrendDesAusfallsStehtJedeAntwortSofortImErsatz)
{
    Protokolldatei datei(klasse, "Anna", ersatz);
    ASSERT_TRUE(datei.offen());
    datei.anhaengen("eins\r\n");
    EXPECT_EQ(datei.neueMeldung(), "");
    klasseEntfernen();
    if (IsSkipped()) {
        return;
    }
    datei.anhaengen("zwei\r\n");
    // What a kill now would leave.
    EXPECT_EQ(inhalt(ersatz / "Anna.csv"), kopfMitBom() + "eins\r\nzwei\r\n");
    EXPECT_EQ(datei.ersatzpfad(), ersatz / "Anna.csv");
    const std::string meldung = datei.neueMeldung();
    EXPECT_NE(meldung.find("„" + klasse.string() + "“"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("„" + (ersatz / "Anna.csv").string() + "“"), std::string::npos) << meldung;
    datei.anhaengen("drei\r\n");
    EXPECT_EQ(inhalt(ersatz / "Anna.csv"), kopfMitBom() + "eins\r\nzwei\r\ndrei\r\n");
    EXPECT_EQ(datei.neueMeldung(), "") << "einmal gesagt";

    fs::create_directory(klasse);
    datei.anhaengen("vier\r\n");
    EXPECT_EQ(inhalt(klasse / "Anna.csv"), kopfMitBom() + "eins\r\nzwei\r\ndrei\r\nvier\r\n");
    EXPECT_EQ(dateien(ersatz), std::vector<fs::path>{}) << "keine Antwort doppelt";
    EXPECT_NE(datei.neueMeldung().find("wieder ganz"), std::string::npos);
    EXPECT_TRUE(datei.abschliessen().empty());
}

#ifndef _WIN32
// Windows has no limit of a process's file size.
// A file size limit (ulimit -f) neither ends the game nor loses a line:
// what the file cannot take more goes to the replacement folder at once.
TEST_F(Ordner, DateigrenzeBeendetDasSpielNichtUndVerliertNichts)
{
    std::vector<Protokolleintrag> eintraege;
    eintraege.reserve(15);
    for (int i = 0; i < 15; ++i) {
        eintraege.push_back(beispiel(std::to_string(i)));
    }
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // As the game starts: the signal as the system has it.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit grenze{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        Protokolldatei datei(klasse, "Anna", ersatz);
        for (const Protokolleintrag& e : eintraege) {
            datei.anhaengen(protokollzeile(e));
        }
        // Killed now, without closing: what is on the disk counts.
        ::_exit(datei.offen() && !datei.ersatzpfad().empty() ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status)) << "Signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const GelesenesProtokoll imOrdner = protokollLesen(inhalt(klasse / "Anna.csv"));
    const GelesenesProtokoll imErsatz = protokollLesen(inhalt(ersatz / "Anna.csv"));
    EXPECT_FALSE(imOrdner.abgerissen);
    EXPECT_EQ(imOrdner.schadhafteZeilen, 0U);
    EXPECT_FALSE(imOrdner.eintraege.empty());
    std::vector<Protokolleintrag> beide = imOrdner.eintraege;
    beide.insert(beide.end(), imErsatz.eintraege.begin(), imErsatz.eintraege.end());
    EXPECT_EQ(beide, eintraege);
}
#endif

TEST_F(Ordner, KeinOrdnerOderNichtBeschreibbar)
{
    const fs::path datei = wurzel / "eine Datei";
    std::ofstream(datei) << "x";
    Protokolldatei statt(datei, "Anna", ersatz);
    EXPECT_FALSE(statt.offen());
    EXPECT_NE(statt.startmeldung().find("„" + datei.string() + "“ geschrieben werden (das ist kein Ordner)"),
              std::string::npos)
        << statt.startmeldung();
    // Root may write in any folder; everybody else is refused. Windows
    // takes a folder's read-only mark for no more than a hint.
#ifndef _WIN32
    if (::geteuid() != 0) {
        fs::permissions(klasse, fs::perms::owner_read | fs::perms::owner_exec);
        Protokolldatei gesperrt(klasse, "Anna", ersatz);
        EXPECT_FALSE(gesperrt.offen());
        EXPECT_NE(gesperrt.startmeldung().find(klasse.string()), std::string::npos);
    }
#endif
}

TEST_F(Ordner, FuehrungZaehltVersucheUndZeit)
{
    auto jetzt = std::chrono::steady_clock::time_point{};
    Protokollfuehrung fuehrung(
        "Anna", std::make_unique<Protokolldatei>(klasse, "Anna", ersatz), [&] { return jetzt; },
        [] { return std::int64_t{1772435730}; });
    Einstellungen einstellungen;
    fuehrung.aufgabeGezeigt("12 345");
    jetzt += std::chrono::milliseconds(3460);
    fuehrung.beantwortet(einstellungen, "12354", ziffernBeurteilen("12345", "12354"));
    fuehrung.loesungGezeigt();
    jetzt += std::chrono::milliseconds(1000);
    fuehrung.beantwortet(einstellungen, "12 345", ziffernBeurteilen("12345", "12345"));
    fuehrung.aufgabeGezeigt("7");
    einstellungen.uebung = Uebung::Schreiben;
    einstellungen.schreibweise = Wortschreibung::Duden;
    fuehrung.beantwortet(einstellungen, "=sieben", zahlwortBewerten("=sieben", KurzText("7"), Wortschreibung::Duden));
    // The missed number comes back: its tries count afresh, as a repeat.
    fuehrung.aufgabeGezeigt("12 345", true);
    einstellungen = Einstellungen{};
    fuehrung.beantwortet(einstellungen, "12345", ziffernBeurteilen("12345", "12345"));
    fuehrung.aufgabeGezeigt("8");
    fuehrung.beantwortet(einstellungen, "8", ziffernBeurteilen("8", "8"));
    ASSERT_TRUE(fuehrung.abschliessen().empty());
    const GelesenesProtokoll gelesen = protokollLesen(inhalt(klasse / "Anna.csv"));
    ASSERT_EQ(gelesen.eintraege.size(), 5U);
    const auto& a = gelesen.eintraege;
    EXPECT_EQ(a[0].versuch, 1);
    EXPECT_EQ(a[0].zehntelsekunden, 35);
    EXPECT_EQ(a[0].fehlerart, "Zahlendreher");
    EXPECT_FALSE(a[0].loesungGezeigt);
    EXPECT_EQ(a[1].versuch, 2);
    EXPECT_TRUE(a[1].loesungGezeigt);
    EXPECT_TRUE(a[1].richtig);
    EXPECT_EQ(a[1].zehntelsekunden, 45);
    EXPECT_EQ(a[2].versuch, 1);
    EXPECT_FALSE(a[2].loesungGezeigt);
    EXPECT_EQ(a[2].uebung, "schreiben");
    EXPECT_EQ(a[2].schreibweise, "Duden");
    EXPECT_EQ(a[2].antwort, "=sieben");
    EXPECT_EQ(a[2].fehlerart, "Rechtschreibung");
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].wiederholung, i == 3) << i;
    }
    EXPECT_EQ(a[3].versuch, 1);
    EXPECT_EQ(a[3].aufgabe, "12 345");
}

TEST(Protokollort, OrdnerUndErsatz)
{
#ifdef _WIN32
    // A drive's or a server's share's full path; one without a drive is none.
    const std::optional<std::string> heim = "C:\\Users\\Jürgen";
    EXPECT_EQ(protokollordnerAufloesen("~", heim), pfadAusUtf8("C:\\Users\\Jürgen"));
    EXPECT_EQ(protokollordnerAufloesen("~/Protokolle/3a", heim), pfadAusUtf8("C:\\Users\\Jürgen\\Protokolle\\3a"));
    EXPECT_EQ(protokollordnerAufloesen("D:\\Schule\\..\\Schule\\3ä", heim), pfadAusUtf8("D:\\Schule\\3ä"));
    EXPECT_EQ(protokollordnerAufloesen("\\\\server\\klasse3b\\Protokolle", heim),
              fs::path("\\\\server\\klasse3b\\Protokolle"));
    EXPECT_EQ(protokollordnerAufloesen("/srv/schule", heim), std::nullopt);
    EXPECT_EQ(protokollordnerAufloesen("~/x", std::optional<std::string>("/home/anna")), std::nullopt);
#else
    const std::optional<std::string> heim = "/home/anna";
    EXPECT_EQ(protokollordnerAufloesen("~", heim), fs::path("/home/anna"));
    EXPECT_EQ(protokollordnerAufloesen("~/Protokolle/3a", heim), fs::path("/home/anna/Protokolle/3a"));
    EXPECT_EQ(protokollordnerAufloesen("/srv/schule/../schule/3a", heim), fs::path("/srv/schule/3a"));
#endif
    EXPECT_EQ(protokollordnerAufloesen("~bert/x", heim), std::nullopt);
    EXPECT_EQ(protokollordnerAufloesen("Protokolle", heim), std::nullopt);
    EXPECT_EQ(protokollordnerAufloesen("~/x", std::nullopt), std::nullopt);
    // Windows' own place for the replacement folder comes with its places
    // for the settings.
#ifndef _WIN32
    EXPECT_EQ(protokollersatzordner("/daten", heim), fs::path("/daten/lesoplan/Protokolle"));
    EXPECT_EQ(protokollersatzordner("relativ", heim), fs::path("/home/anna/.local/share/lesoplan/Protokolle"));
    EXPECT_EQ(protokollersatzordner(std::nullopt, heim), fs::path("/home/anna/.local/share/lesoplan/Protokolle"));
#endif
}
