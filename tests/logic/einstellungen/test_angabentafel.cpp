// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of settings and options: the help and the messages it makes
// are those the programs always gave, lesoplan-worte's command line is read
// by it as before, and the manuals name what it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Angabentafel.h"
#include "Einstellungen.h"
#include "uebungen/Uebungen.h"

namespace {

using lesoplan::Programm;

std::string dateiLesen(const std::string& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    EXPECT_TRUE(datei.good()) << pfad;
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::string quelle(const std::string& pfad)
{
    return dateiLesen(std::string(LESOPLAN_QUELLEN) + "/" + pfad);
}

std::string klein(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// Every option of a program, the exercises' each by its name.
std::vector<std::string> optionsnamen(Programm programm)
{
    std::vector<std::string> namen;
    for (const lesoplan::Tafeloption& option : lesoplan::optionenVon(programm)) {
        if (option.eintrag->art == lesoplan::Wertart::Uebung) {
            for (const lesoplan::Uebungsform* form : lesoplan::alleUebungen()) {
                if (!form->optionHilfe().empty()) {
                    namen.push_back("--" + std::string(form->name()));
                }
            }
        } else if (option.option->name.starts_with("--") && option.option->name.size() > 2) {
            namen.emplace_back(option.option->name);
        }
    }
    return namen;
}

std::vector<const lesoplan::Angabeneintrag*> einstellungen()
{
    std::vector<const lesoplan::Angabeneintrag*> alle;
    for (const lesoplan::Angabeneintrag& eintrag : lesoplan::angabentafel()) {
        if (!eintrag.abschnitt.empty()) {
            alle.push_back(&eintrag);
        }
    }
    return alle;
}

// The help of both programs, byte for byte as they gave it before the
// table made it.
TEST(Angabentafel, makesBothHelpTextsAsTheyWere)
{
    EXPECT_EQ(lesoplan::hilfetext(Programm::Spiel), quelle("tests/logic/einstellungen/hilfe_lesoplan.txt"));
    EXPECT_EQ(lesoplan::hilfetext(Programm::Worte), quelle("tests/logic/einstellungen/hilfe_lesoplan-worte.txt"));
}

// What a bad value of each key is told, as the handbook quotes it (the list
// of all keys test_einstellungen.cpp checks).
TEST(Angabentafel, tellsWhatEachKeyAllows)
{
    struct Fall {
        std::string zeile;
        std::string erlaubt;
    };
    const std::vector<Fall> faelle = {
        {"[Aufgaben]\nStellen=0", "erlaubt sind 1 bis 18 Stellen, zum Beispiel „Stellen=3-6“"},
        {"[Aufgaben]\nStellen=6-3",
         "erlaubt sind 1 bis 18 Stellen, die kleinere Zahl zuerst, zum Beispiel „Stellen=3-6“"},
        {"[Aufgaben]\nZahlenraum=1",
         "erlaubt ist eine Zahl von 2 bis 1000000000000000000, zum Beispiel „Zahlenraum=1000“"},
        {"[Aufgaben]\nNullen=keine", "erlaubt sind „wenige“, „einige“ und „viele“, zum Beispiel „Nullen=einige“"},
        {"[Aufgaben]\nSchreibweise=x",
         "erlaubt sind „Lesoplan“, „Duden“ und „Schweiz“, zum Beispiel „Schreibweise=Duden“"},
        {"[Aufgaben]\nVarianten=x", "erlaubt sind „alle“ und „streng“, zum Beispiel „Varianten=streng“"},
        {"[Aufgaben]\nKontrast=x", "erlaubt sind „normal“ und „hoch“, zum Beispiel „Kontrast=hoch“"},
        {"[Aufgaben]\nSprechweise=x", "erlaubt sind „ueblich“ und „zehneins“, zum Beispiel „Sprechweise=zehneins“"},
        {"[Aufgaben]\nSprechtempo=x",
         "erlaubt sind „langsam“, „normal“ und „schnell“, zum Beispiel „Sprechtempo=langsam“"},
        {"[Aufgaben]\nDiktat=x", "erlaubt sind „einmal“ und „zweimal“, zum Beispiel „Diktat=zweimal“"},
        {"[Aufgaben]\nSchrift=x", "erlaubt sind „normal“ und „gross“, zum Beispiel „Schrift=gross“"},
        {"[Aufgaben]\nWiederholen=x", "erlaubt sind „ja“ und „nein“, zum Beispiel „Wiederholen=ja“"},
        {"[Aufgaben]\nRückmeldung=x",
         "erlaubt sind „Stellenwerttafel“ und „keine“, zum Beispiel „Rueckmeldung=Stellenwerttafel“"},
        {"[Aufgaben]\nGröße=x", "erlaubt sind 100 bis 300 Prozent, zum Beispiel „Groesse=200“"},
        {"[Protokoll]\nOrdner=relativ",
         "erlaubt ist ein Ordner, der mit „/“ oder „~“ beginnt, zum Beispiel „Ordner=~/Protokolle“"},
        {"[Protokoll]\nName=x", "erlaubt sind „anmeldename“ und „fragen“, zum Beispiel „Name=fragen“"},
        {"[Protokoll]\nFarbe=rot",
         "erlaubt sind in [Protokoll] die Angaben Ordner und Name, zum Beispiel „Ordner=~/Protokolle“"},
        {"[Aufgaben]\nZahlenraum=100\nStellen=3",
         "Stellen und Zahlenraum schließen einander aus, bitte nur eines von beiden angeben"},
    };
    for (const Fall& fall : faelle) {
        const std::string meldung = lesoplan::einstellungenAuswerten(fall.zeile, "A").meldung;
        const std::string zeile = fall.zeile.substr(fall.zeile.rfind('\n') + 1);
        const std::string nummer = std::to_string(std::count(fall.zeile.begin(), fall.zeile.end(), '\n') + 1);
        std::string erwartet = "A, Zeile " + nummer;
        erwartet += ": „" + zeile;
        erwartet += "“ – " + fall.erlaubt;
        EXPECT_EQ(meldung, erwartet) << fall.zeile;
    }
}

// lesoplan-worte's command line: what it refuses, and with which words,
// in the order the arguments come.
TEST(Angabentafel, readsTheToolsCommandLineAsBefore)
{
    struct Fall {
        std::vector<std::string_view> argumente;
        std::string fehler;
    };
    const std::vector<Fall> faelle = {
        {{"--foo"}, "unbekannte Option «--foo»"},
        {{"-"}, "unbekannte Option «-»"},
        {{"--zahl=1"}, "unbekannte Option «--zahl=1»"},
        {{"--help=1"}, "unbekannte Option «--help=1»"},
        {{"--zahl", "--zahl"}, "--zahl ist doppelt angegeben"},
        {{"--stellen"}, "--stellen braucht einen Wert"},
        {{"--stellen", "3", "--stellen"}, "--stellen braucht einen Wert"},
        {{"--stellen", "3", "--stellen=4"}, "--stellen ist doppelt angegeben"},
        {{"--stellen", "x"},
         "ungültige Stellenzahl für --stellen: «x» (erwartet VON-BIS mit 1 ≤ VON ≤ BIS ≤ 18, etwa 1-3, oder eine "
         "Zahl)"},
        {{"--zahlenraum=1"},
         "ungültiger Zahlenraum für --zahlenraum: «1» (erwartet eine Zahl von 2 bis 1000000000000000000, etwa 100)"},
        {{"--nullen", "Wenige"}, "ungültige Angabe für --nullen: «Wenige» (erwartet wenige, einige oder viele)"},
        {{"--aufgaben", "-1"}, "ungültige Anzahl für --aufgaben: «-1» (erwartet eine ganze Zahl ab 0)"},
        {{"--aufgaben", "18446744073709551616"},
         "zu große Zahl für --aufgaben: «18446744073709551616» (höchstens 18446744073709551615)"},
        {{"--arbeitsblatt", "0"}, "ungültige Anzahl für --arbeitsblatt: «0» (erwartet 1 bis 40)"},
        {{"--arbeitsblatt=41"}, "ungültige Anzahl für --arbeitsblatt: «41» (erwartet 1 bis 40)"},
        {{"--arbeitsblatt="}, "ungültige Anzahl für --arbeitsblatt: «» (erwartet 1 bis 40)"},
        {{"--arbeitsblatt", "99999999999999999999"},
         "zu große Anzahl für --arbeitsblatt: «99999999999999999999» (höchstens 40)"},
        {{"--arbeitsblatt", "--arbeitsblatt"}, "--arbeitsblatt ist doppelt angegeben"},
        {{"--lineatur", "01"}, "ungültige Lineatur für --lineatur: «01» (erwartet 1, 2, 3 oder 4)"},
        {{"--lineatur", "99999999999999999999"},
         "ungültige Lineatur für --lineatur: «99999999999999999999» (erwartet 1, 2, 3 oder 4)"},
        {{"--klassensatz", "101"}, "ungültige Anzahl für --klassensatz: «101» (erwartet 1 bis 100)"},
        {{"--klassensatz", "x"}, "ungültige Anzahl für --klassensatz: «x» (erwartet 1 bis 100)"},
        {{"--klassensatz", "99999999999999999999"},
         "zu große Zahl für --klassensatz: «99999999999999999999» (höchstens 18446744073709551615)"},
        {{"--seed", "4294967296"}, "zu große Zahl für --seed: «4294967296» (höchstens 4294967295)"},
        {{"--seed", "+1"}, "ungültiger Startwert für --seed: «+1» (erwartet 0 bis 4294967295)"},
        {{"--seed", "x\t"}, "ungültiger Startwert für --seed: «x » (erwartet 0 bis 4294967295)"},
        {{"--name", "a", "--name=b"}, "--name ist doppelt angegeben"},
        {{"--stellen", "x", "--foo"},
         "ungültige Stellenzahl für --stellen: «x» (erwartet VON-BIS mit 1 ≤ VON ≤ BIS ≤ 18, etwa 1-3, oder eine "
         "Zahl)"},
        {{"--foo", "--stellen", "x"}, "unbekannte Option «--foo»"},
        {{"--help", "--foo"}, "unbekannte Option «--foo»"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(lesoplan::befehlsangabenLesen(fall.argumente).fehler, fall.fehler) << fall.argumente.front();
    }

    const lesoplan::Befehlsangaben angaben =
        lesoplan::befehlsangabenLesen({"--arbeitsblatt", "7", "8", "--", "--duden", "--namen=--x", "-h"});
    EXPECT_EQ(angaben.fehler, "");
    ASSERT_NE(angaben.wert("--arbeitsblatt"), nullptr);
    EXPECT_EQ(angaben.wert("--arbeitsblatt")->zahl, 7U);
    EXPECT_EQ(angaben.texte, (std::vector<std::string_view>{"8", "--duden", "--namen=--x", "-h"}));
    EXPECT_FALSE(angaben.hilfe);
    // Without a count a sheet has its 20 tasks; a count is only taken when
    // it is digits alone.
    const lesoplan::Befehlsangaben ohneZahl = lesoplan::befehlsangabenLesen({"--arbeitsblatt", "-h", "3x"});
    ASSERT_NE(ohneZahl.wert("--arbeitsblatt"), nullptr);
    EXPECT_EQ(ohneZahl.wert("--arbeitsblatt")->zahl, 20U);
    EXPECT_TRUE(ohneZahl.hilfe);
    EXPECT_EQ(ohneZahl.texte, (std::vector<std::string_view>{"3x"}));
}

// Which options go together, and which rule speaks first.
TEST(Angabentafel, saysWhichOptionsGoTogether)
{
    struct Fall {
        std::vector<std::string_view> argumente;
        std::string fehler;
    };
    const std::vector<Fall> faelle = {
        {{"--auswertung", "o", "--ausgabe", "a.csv"}, ""},
        {{"--auswertung", "o", "--seed", "1"}, "--auswertung gilt nur zusammen mit --ausgabe"},
        {{"--auswertung", "o", "x"}, "--auswertung gilt nur zusammen mit --ausgabe"},
        {{"--aus-protokoll", "p", "--klassensatz", "2"}, "--klassensatz gilt nur zusammen mit --arbeitsblatt"},
        {{"--aus-protokoll", "p"}, "--aus-protokoll gilt nur zusammen mit --arbeitsblatt"},
        {{"--arbeitsblatt", "--klassensatz", "2", "--aus-protokoll", "p"},
         "--klassensatz und --aus-protokoll schließen einander aus"},
        {{"--arbeitsblatt", "--namen", "n"}, "--namen gilt nur zusammen mit --klassensatz"},
        {{"--arbeitsblatt", "--name", "n"}, "--name gilt nur zusammen mit --aus-protokoll"},
        {{"--arbeitsblatt", "--aus-protokoll", "p", "--nullen", "viele", "--zahlenraum", "9"},
         "--zahlenraum gilt nicht für --aus-protokoll, dessen Zahlen gebaut sind wie die falschen"},
        {{"--lineatur", "2", "--seed", "1"}, "--seed gilt nur zusammen mit --aufgaben oder --arbeitsblatt"},
        {{"--lineatur", "2", "--aufgaben", "1"}, "--lineatur gilt nur zusammen mit --arbeitsblatt"},
        {{"--ausgabe", "a", "--aufgaben", "1"}, "--ausgabe gilt nur zusammen mit --arbeitsblatt oder --auswertung"},
        {{"--arbeitsblatt", "--aufgaben", "1"}, "--aufgaben und --arbeitsblatt schließen einander aus"},
        {{"--arbeitsblatt", "--zahl"}, "--zahl und --arbeitsblatt schließen einander aus"},
        {{"--worte", "--diktat"}, "--diktat und --worte schließen einander aus"},
        {{"--worte"}, "--worte gilt nur zusammen mit --arbeitsblatt"},
        {{"--arbeitsblatt", "--zeilenweise"}, "--zeilenweise gilt nicht für --arbeitsblatt"},
        {{"--aufgaben", "1", "x"}, "--aufgaben nimmt keine Texte"},
        {{"--nullen", "viele", "--zahlenraum", "9"},
         "--zahlenraum gilt nur zusammen mit --aufgaben oder --arbeitsblatt"},
        {{"--aufgaben", "1", "--zahlenraum", "9", "--stellen", "3"},
         "--stellen und --zahlenraum schließen einander aus"},
        {{"--duden", "--zahl"}, "--duden gilt nicht für --zahl, das Ziffern ausgibt"},
        {{"--duden", "--aufgaben", "1"}, "--duden gilt nicht für --aufgaben, das Ziffern ausgibt"},
        {{"--duden", "--zeilenweise", "x"}, ""},
    };
    for (const Fall& fall : faelle) {
        const lesoplan::Befehlsangaben angaben = lesoplan::befehlsangabenLesen(fall.argumente);
        ASSERT_EQ(angaben.fehler, "") << fall.argumente.front();
        EXPECT_EQ(lesoplan::optionsregelnPruefen(lesoplan::gegebeneOptionen(angaben)), fall.fehler)
            << fall.argumente.front() << " " << fall.argumente.back();
    }
}

// Each setting and option is in the handbook, the manual pages and the
// example file, as the table names it.
TEST(Angabentafel, theManualsNameEverySettingAndOption)
{
    const std::string handbuch = klein(quelle("docs/handbuch.html"));
    const std::string spielseite = quelle("window/start/lesoplan.1");
    const std::string worteseite = quelle("cli/lesoplan-worte.1");
    const std::string beispiel = klein(quelle("data/ABLAGE.INI"));
    const auto alsRoff = [](const std::string& option) {
        std::string roff;
        for (const char c : option) {
            roff += c == '-' ? "\\-" : std::string(1, c);
        }
        return roff;
    };
    // «.TP» and the option in bold, as each option's paragraph begins.
    const auto absatzFuer = [&alsRoff](const std::string& seite, const std::string& option) {
        for (const std::string_view fett : {".TP\n.B ", ".TP\n.BI ", ".TP\n.BR "}) {
            for (const std::string_view danach : {" ", "\n"}) {
                if (seite.find(std::string(fett) + alsRoff(option) + std::string(danach)) != std::string::npos) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const lesoplan::Angabeneintrag* eintrag : einstellungen()) {
        const std::string schluessel = std::string(eintrag->schluessel) + "=";
        EXPECT_NE(handbuch.find("<code>" + klein(schluessel)), std::string::npos) << "handbuch.html: " << schluessel;
        EXPECT_NE(spielseite.find(schluessel), std::string::npos) << "lesoplan.1: " << schluessel;
        EXPECT_NE(beispiel.find(klein(schluessel)), std::string::npos) << "ABLAGE.INI: " << schluessel;
        EXPECT_NE(spielseite.find("[" + std::string(eintrag->abschnitt) + "]"), std::string::npos)
            << "lesoplan.1: " << eintrag->abschnitt;
    }
    for (const auto& [programm, seite, name] : {std::tuple{Programm::Spiel, &spielseite, "lesoplan.1"},
                                                std::tuple{Programm::Worte, &worteseite, "lesoplan-worte.1"}}) {
        for (const std::string& option : optionsnamen(programm)) {
            EXPECT_NE(handbuch.find("<code>" + option), std::string::npos) << "handbuch.html: " << option;
            EXPECT_TRUE(absatzFuer(*seite, option)) << name << ": " << option;
        }
    }
}

// The table itself: each example and default is a word of its setting,
// each option with a value says what a bad one is, and no two options of a
// program share a name or a place in the help.
TEST(Angabentafel, holdsEachEntryWhole)
{
    for (const lesoplan::Angabeneintrag& eintrag : lesoplan::angabentafel()) {
        const auto istWort = [&eintrag](std::string_view wort) {
            return std::any_of(eintrag.woerter.begin(), eintrag.woerter.end(),
                               [wort](const lesoplan::Wahlwort& w) { return !w.wort.empty() && w.wort == wort; });
        };
        if (eintrag.art == lesoplan::Wertart::Wahl && !eintrag.abschnitt.empty()) {
            EXPECT_TRUE(istWort(eintrag.beispiel)) << eintrag.schluessel;
            EXPECT_TRUE(istWort(eintrag.voreinstellung)) << eintrag.schluessel;
            EXPECT_TRUE(eintrag.voreinstellungLesen.empty() || istWort(eintrag.voreinstellungLesen))
                << eintrag.schluessel;
        }
        EXPECT_TRUE(eintrag.abschnitt.empty() || eintrag.setzen != nullptr) << eintrag.schluessel;
        for (const lesoplan::Option& option : eintrag.spiel) {
            EXPECT_TRUE(option.waehlt.empty() || istWort(option.waehlt)) << option.name;
        }
    }
    for (const Programm programm : {Programm::Spiel, Programm::Worte}) {
        std::set<std::string_view> namen;
        std::set<int> raenge;
        for (const lesoplan::Tafeloption& option : lesoplan::optionenVon(programm)) {
            EXPECT_TRUE(namen.insert(option.option->name).second) << option.option->name;
            EXPECT_TRUE(raenge.insert(option.option->rang).second) << option.option->name;
            const bool mitWert = !option.option->platzhalter.empty();
            const bool frei = option.option->art == lesoplan::Wertart::Text;
            EXPECT_EQ(mitWert && !frei, !option.option->fehler.empty()) << option.option->name;
            EXPECT_FALSE(option.option->hilfe.empty() && option.eintrag->art != lesoplan::Wertart::Uebung)
                << option.option->name;
        }
    }
}

// The defaults the table names are those the game plays with.
TEST(Angabentafel, namesTheDefaultsTheGamePlays)
{
    const lesoplan::Einstellungen lesen;
    lesoplan::Einstellungen hoeren;
    hoeren.uebung = lesoplan::Uebung::Hoeren;
    for (const lesoplan::Angabeneintrag* eintrag : einstellungen()) {
        if (eintrag->schluessel == "Wiederholen") {
            EXPECT_EQ(lesoplan::wiederholtFehler(hoeren), eintrag->voreinstellung == "ja");
            EXPECT_EQ(lesoplan::wiederholtFehler(lesen), eintrag->voreinstellungLesen == "ja");
        } else if (eintrag->schluessel == "Rueckmeldung") {
            EXPECT_EQ(lesoplan::zeigtStellenwerttafel(hoeren), eintrag->voreinstellung == "Stellenwerttafel");
            EXPECT_EQ(lesoplan::zeigtStellenwerttafel(lesen), eintrag->voreinstellungLesen == "Stellenwerttafel");
        } else if (eintrag->art == lesoplan::Wertart::Wahl && eintrag->voreinstellungLesen.empty() &&
                   eintrag->schluessel != "Nullen") {
            // The word of the default sets what no line sets.
            lesoplan::Einstellungen gesetzt;
            const lesoplan::Angabenlesung lesung = lesoplan::dateiwertLesen(*eintrag, eintrag->voreinstellung);
            ASSERT_TRUE(lesung.wert) << eintrag->schluessel;
            eintrag->setzen(gesetzt, &*lesung.wert);
            EXPECT_EQ(gesetzt, lesen) << eintrag->schluessel;
        }
    }
}

} // namespace
