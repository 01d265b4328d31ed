// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every exercise owes the game, whichever it is: found by its own
// value and by its name in the settings, a task box that shows something,
// texts for a screen reader, a way on without a voice. A new exercise runs
// through these as it is added to the list.

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Einstellungen.h"
#include "KurzText.h"
#include "uebungen/Uebungen.h"
#include "Urteil.h"
#include "Vorlesetext.h"

using lesoplan::Aufgabenstand;
using lesoplan::Uebungsform;

namespace {

std::string name(const testing::TestParamInfo<const Uebungsform*>& info)
{
    // A test's name takes letters and digits only.
    std::string ergebnis;
    for (const char zeichen : info.param->name()) {
        const bool buchstabe = (zeichen >= 'a' && zeichen <= 'z') || (zeichen >= 'A' && zeichen <= 'Z');
        ergebnis += buchstabe || (zeichen >= '0' && zeichen <= '9') ? zeichen : '_';
    }
    return ergebnis;
}

class JedeUebung : public testing::TestWithParam<const Uebungsform*> {};

Aufgabenstand aufgabe12000305(bool loesungGezeigt)
{
    return {lesoplan::KurzText("12 000 305"), {"zwölf Millionen ", "dreihundertfünf"}, {}, loesungGezeigt};
}

} // namespace

TEST_P(JedeUebung, IsFoundByItsValueAndByItsNameInTheSettings)
{
    const Uebungsform& form = *GetParam();
    EXPECT_EQ(&lesoplan::uebungsform(form.art()), &form);
    const lesoplan::Auswertung gelesen =
        lesoplan::einstellungenAuswerten("[Aufgaben]\nUebung=" + std::string(form.name()) + "\n", "ABLAGE.INI");
    EXPECT_EQ(gelesen.meldung, "");
    EXPECT_EQ(gelesen.einstellungen.uebung, form.art());
}

// The settings fold what they read to lower case with the umlauts spelt
// out, and the option is the name itself: a name of other letters could
// never be chosen.
TEST_P(JedeUebung, IsNamedInLettersThatCanBeTypedAndIsOfferedForABadValue)
{
    const std::string_view name = GetParam()->name();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos) << name;
    const lesoplan::Auswertung gelesen = lesoplan::einstellungenAuswerten("[Aufgaben]\nUebung=malen\n", "ABLAGE.INI");
    EXPECT_NE(gelesen.meldung.find("„" + std::string(name) + "“"), std::string::npos) << gelesen.meldung;
    EXPECT_EQ(gelesen.einstellungen.uebung, lesoplan::Einstellungen{}.uebung);
}

TEST_P(JedeUebung, GoesOnWithoutAVoiceInOneThatNeedsNone)
{
    const Uebungsform& ersatz = lesoplan::uebungsform(GetParam()->ohneStimme());
    EXPECT_FALSE(ersatz.sprichtAufgaben());
    EXPECT_EQ(ersatz.ohneStimme(), ersatz.art());
}

TEST_P(JedeUebung, ShowsAndSaysSomethingAtEveryStep)
{
    const Uebungsform& form = *GetParam();
    for (const bool gezeigt : {false, true}) {
        EXPECT_FALSE(form.aufgabenZeilen(aufgabe12000305(gezeigt)).empty()) << gezeigt;
    }
    EXPECT_FALSE(form.anweisung().empty());
    EXPECT_FALSE(form.zweiteAnweisung().empty());
    EXPECT_FALSE(form.aufgabeBeschreibung().empty());
    EXPECT_FALSE(form.antwortfeldName().empty());
    EXPECT_FALSE(form.loesungText(aufgabe12000305(true)).empty());
    EXPECT_FALSE(form.loesungAnsage(aufgabe12000305(true)).empty());
    EXPECT_FALSE(form.antwortfeldBeschreibung().empty());
    // One text, whatever the lines: a screen reader would read the line
    // its cursor is on, and no line break is left in it.
    for (const bool gezeigt : {false, true}) {
        const std::string vorgelesen = form.aufgabeVorlesen(aufgabe12000305(gezeigt));
        EXPECT_FALSE(vorgelesen.empty()) << gezeigt;
        EXPECT_EQ(vorgelesen.find('\n'), std::string::npos) << vorgelesen;
    }
    // The field holds at least what the classic game's does.
    EXPECT_GE(form.antwortgrenze(lesoplan::Einstellungen{}), 60U);
}

TEST_P(JedeUebung, JudgesAWrongAnswerWrongAndTellsWhatIsExpected)
{
    const Uebungsform& form = *GetParam();
    const lesoplan::Urteil urteil = form.beurteilen("1", lesoplan::KurzText("12 000 305"), lesoplan::Einstellungen{});
    EXPECT_FALSE(urteil.richtig);
    EXPECT_NE(urteil.art, lesoplan::Fehlerart::Keiner);
    EXPECT_EQ(urteil.erwartet, "12000305");
}

INSTANTIATE_TEST_SUITE_P(Uebungen, JedeUebung, testing::ValuesIn(lesoplan::alleUebungen()), name);

TEST(Uebungen, HaveOneNameAndOneValueEach)
{
    std::set<std::string_view> namen;
    std::set<lesoplan::Uebung> werte;
    for (const Uebungsform* form : lesoplan::alleUebungen()) {
        EXPECT_TRUE(namen.insert(form->name()).second) << form->name();
        EXPECT_TRUE(werte.insert(form->art()).second) << form->name();
    }
    // The classic game comes first: it is the one without a setting.
    EXPECT_EQ(lesoplan::alleUebungen().front()->art(), lesoplan::Einstellungen{}.uebung);
}

// The game's own come first, in the order the settings and the help have
// always named them; a new exercise comes after them.
TEST(Uebungen, TheGamesOwnComeFirstInTheirOrder)
{
    const auto& alle = lesoplan::alleUebungen();
    ASSERT_GE(alle.size(), 3U);
    EXPECT_EQ(alle[0]->art(), lesoplan::Uebung::Lesen);
    EXPECT_EQ(alle[1]->art(), lesoplan::Uebung::Hoeren);
    EXPECT_EQ(alle[2]->art(), lesoplan::Uebung::Schreiben);
    EXPECT_EQ(alle[0]->name(), "lesen");
    EXPECT_EQ(alle[1]->name(), "hoeren");
    EXPECT_EQ(alle[2]->name(), "schreiben");
    EXPECT_EQ(lesoplan::uebungsformNamens("schreiben"), alle[2]);
    EXPECT_EQ(lesoplan::uebungsformNamens("Schreiben"), nullptr);
    EXPECT_EQ(lesoplan::uebungsformNamens(""), nullptr);
}

// Only the writing exercise is answered in words, in the field that wraps.
TEST(Uebungen, OnlyTheWritingExerciseIsAnsweredInWords)
{
    EXPECT_FALSE(lesoplan::uebungsform(lesoplan::Uebung::Lesen).antwortInWorten());
    EXPECT_FALSE(lesoplan::uebungsform(lesoplan::Uebung::Hoeren).antwortInWorten());
    EXPECT_TRUE(lesoplan::uebungsform(lesoplan::Uebung::Schreiben).antwortInWorten());
}

// The task box's text as a screen reader hears it: the lines of the words
// as one; in the writing exercise the digits one by one, since the words
// are the answer, and the right words only once shown.
TEST(Uebungen, SayTheWholeTaskAsOneText)
{
    EXPECT_EQ(
        lesoplan::vorlesetext(lesoplan::uebungsform(lesoplan::Uebung::Lesen).aufgabeVorlesen(aufgabe12000305(false))),
        "zwölf Millionen dreihundertfünf");
    const Uebungsform& schreiben = lesoplan::uebungsform(lesoplan::Uebung::Schreiben);
    EXPECT_EQ(schreiben.aufgabeVorlesen(aufgabe12000305(false)), "eins zwei, null null null, drei null fünf");
    EXPECT_EQ(schreiben.aufgabeVorlesen(aufgabe12000305(true)),
              "eins zwei, null null null, drei null fünf. zwölf Millionen dreihundertfünf wäre richtig");
    const Uebungsform& hoeren = lesoplan::uebungsform(lesoplan::Uebung::Hoeren);
    EXPECT_EQ(hoeren.aufgabeVorlesen(aufgabe12000305(false)).find("zwölf"), std::string::npos);
}

namespace {

// Every text an exercise shows or says, at every step of a task.
std::vector<std::string> alleTexte(const Uebungsform& form)
{
    std::vector<std::string> texte = {form.anweisung(), form.zweiteAnweisung(), form.aufgabeBeschreibung(),
                                      form.antwortfeldName(), form.antwortfeldBeschreibung()};
    for (const bool gezeigt : {false, true}) {
        for (const bool bereit : {false, true}) {
            Aufgabenstand stand = aufgabe12000305(gezeigt);
            stand.stimmeWirdBereit = bereit;
            const std::vector<std::string> zeilen = form.aufgabenZeilen(stand);
            texte.insert(texte.end(), zeilen.begin(), zeilen.end());
            texte.push_back(form.aufgabeVorlesen(stand));
        }
    }
    texte.push_back(form.loesungText(aufgabe12000305(true)));
    texte.push_back(form.loesungAnsage(aufgabe12000305(true)));
    return texte;
}

// Where a word begins in the middle of a sentence: after a blank that does
// not follow a full stop, a «!» or a «?».
bool mittenImSatz(const std::string& text, std::size_t stelle)
{
    if (stelle == 0 || text[stelle - 1] != ' ') {
        return false;
    }
    std::size_t vorher = stelle - 1;
    while (vorher > 0 && text[vorher - 1] == ' ') {
        --vorher;
    }
    return vorher > 0 && text[vorher - 1] != '.' && text[vorher - 1] != '!' && text[vorher - 1] != '?';
}

} // namespace

// The exercises beside the classic game speak to the child as a teacher
// does: «du» and «dir» in lower case within a sentence, and «Schreib», not
// «Schreibe». The reading game keeps its classic texts as they always were.
TEST(Uebungen, TheNewExercisesSayDuInLowerCaseAndSchreib)
{
    for (const Uebungsform* form : lesoplan::alleUebungen()) {
        if (form->art() == lesoplan::Uebung::Lesen) {
            continue;
        }
        for (const std::string& text : alleTexte(*form)) {
            for (const std::string_view wort : {"Du", "Dir", "Dich", "Dein", "Deine"}) {
                for (std::size_t stelle = text.find(wort); stelle != std::string::npos;
                     stelle = text.find(wort, stelle + 1)) {
                    const std::size_t ende = stelle + wort.size();
                    const bool ganzesWort = ende == text.size() || text[ende] == ' ' || text[ende] == '.' ||
                                            text[ende] == ',' || text[ende] == '!';
                    EXPECT_FALSE(ganzesWort && mittenImSatz(text, stelle)) << form->name() << ": " << text;
                }
            }
            EXPECT_EQ(text.find("Schreibe "), std::string::npos) << form->name() << ": " << text;
        }
    }
    const Uebungsform& lesen = lesoplan::uebungsform(lesoplan::Uebung::Lesen);
    EXPECT_EQ(lesen.anweisung(), "Schreibe die obige Zahl in Ziffern. ");
    EXPECT_EQ(lesen.zweiteAnweisung(), "Zur Gliederung kannst Du beliebige Zeichen verwenden.");
}

// The sentence over the place-value table: the digits' own where digits
// are written; in the writing exercise only the kind, since the task box
// says the slip in words.
TEST(Uebungen, TheWritingExerciseNamesTheKindOverTheTable)
{
    const lesoplan::Urteil dreher = lesoplan::ziffernBeurteilen("75", "57");
    for (const Uebungsform* form : lesoplan::alleUebungen()) {
        EXPECT_EQ(form->tafelsatz(dreher), form->antwortInWorten()
                                               ? "Zahlendreher."
                                               : "Zahlendreher: Bei «fünfundsiebzig» hörst du zuerst die Fünf, "
                                                 "geschrieben wird zuerst die Sieben.")
            << form->name();
    }
}
