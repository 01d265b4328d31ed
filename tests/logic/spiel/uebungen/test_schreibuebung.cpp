// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// «Zahlwörter schreiben»: which typed words count as right for a task in
// digits, what a wrong answer is told, and how the game plays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Ansicht.h"
#include "Einstellungen.h"
#include "Kinderhinweise.h"
#include "KurzText.h"
#include "Meldungen.h"
#include "rueckmeldung/Tafelrueckmeldung.h"
#include "Schreibbewertung.h"
#include "Skriptzufall.h"
#include "Spiel.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Zufallsgenerator.h"

using lesoplan::Bild;
using lesoplan::Phase;
using lesoplan::Spiel;
using lesoplan::Uebung;
using lesoplan::Wortschreibung;

namespace {

constexpr Wortschreibung Lesoplan = Wortschreibung::Lesoplan;
constexpr Wortschreibung Duden = Wortschreibung::Duden;
constexpr Wortschreibung Schweiz = Wortschreibung::Schweiz;

struct Regel {
    const char* name;
    const char* zahl;
    Wortschreibung schreibweise;
    const char* antwort;
    // Empty: the answer is right.
    const char* hinweis;
};

void PrintTo(const Regel& regel, std::ostream* aus)
{
    *aus << regel.name << ": «" << regel.antwort << "» für " << regel.zahl;
}

class Schreibregeln : public testing::TestWithParam<Regel> {};

} // namespace

TEST_P(Schreibregeln, JudgeTheWordsAndSayWhatIsWrong)
{
    const Regel& regel = GetParam();
    const lesoplan::Urteil urteil =
        lesoplan::zahlwortBewerten(regel.antwort, lesoplan::KurzText(regel.zahl), regel.schreibweise);
    EXPECT_EQ(lesoplan::urteilstext(urteil), regel.hinweis);
    EXPECT_EQ(urteil.richtig, std::string_view(regel.hinweis).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Richtig, Schreibregeln, testing::Values(
    Regel{"TheGamesWords", "12 000 305", Lesoplan, "zwölf Millionen dreihundertfünf", ""},
    Regel{"ExtraBlanksAnywhere", "12 000 305", Lesoplan, "  zwölf   Millionen \t dreihundertfünf ", ""},
    Regel{"ACapitalFirstLetter", "12 000 305", Lesoplan, "Zwölf Millionen dreihundertfünf", ""},
    Regel{"TheGamesBlankAfterTausend", "1 001", Lesoplan, "eintausend eins", ""},
    Regel{"TheDudensOneWordInTheGamesSpelling", "1 001", Lesoplan, "eintausendeins", ""},
    Regel{"TheGamesEinsBeforeTausend", "101 000", Lesoplan, "einhunderteinstausend", ""},
    Regel{"TheDudensEinBeforeTausendInTheGamesSpelling", "101 000", Lesoplan, "einhunderteintausend", ""},
    Regel{"TheDudensEineBeforeMillionen", "101 000 000", Lesoplan, "einhunderteine Millionen", ""},
    Regel{"BothFormsInOneAnswerInTheGamesSpelling", "1 101 001", Lesoplan,
          "eine Million einhunderteintausend eins", ""},
    Regel{"TheDudensWordsInTheDudensSpelling", "101 001", Duden, "Einhunderteintausendeins", ""},
    Regel{"AMillionInBoth", "1 000 000", Duden, "eine  Million", ""},
    // Correct German in every spelling, as the Duden allows it.
    Regel{"HundertWithoutEin", "100", Lesoplan, "hundert", ""},
    Regel{"HundertWithoutEinInTheDudensSpelling", "100", Duden, "Hundert", ""},
    Regel{"EinhundertInTheDudensSpelling", "100", Duden, "einhundert", ""},
    Regel{"TausendWithoutEin", "1 000", Duden, "tausend", ""},
    Regel{"TausendWithoutEinAndMore", "1 234", Duden, "tausendzweihundertvierunddreißig", ""},
    Regel{"HundertundvierWithoutEin", "104", Duden, "hundertundvier", ""},
    Regel{"AnUndAfterHundert", "101", Lesoplan, "einhundertundeins", ""},
    Regel{"AnUndAfterSiebenhundert", "704", Lesoplan, "siebenhundertundvier", ""},
    Regel{"HundertundeinsInTheDudensSpelling", "101", Duden, "hundertundeins", ""},
    Regel{"TausendundeinsInTheDudensSpelling", "1 001", Duden, "tausendundeins", ""},
    Regel{"TheSwissSs", "30", Schweiz, "dreissig", ""},
    Regel{"TheSwissSsInALongerNumber", "2 034", Schweiz, "zweitausendvierunddreissig", ""},
    Regel{"TheSzInTheSwissSpelling", "30", Schweiz, "dreißig", ""},
    Regel{"TheDudensFormsInTheSwissSpelling", "101 001", Schweiz, "einhunderteintausendeins", ""}),
    [](const testing::TestParamInfo<Regel>& fall) { return std::string(fall.param.name); });

INSTANTIATE_TEST_SUITE_P(Schreibweise, Schreibregeln, testing::Values(
    Regel{"ALowerCaseMillion", "12 000 305", Lesoplan, "zwölf millionen dreihundertfünf",
          "Million schreibt man groß (Zeichen 7)."},
    Regel{"ALowerCaseMilliarde", "2 000 000 000", Duden, "zwei milliarden",
          "Milliarde schreibt man groß (Zeichen 6)."},
    Regel{"ALowerCaseBillion", "1 000 000 000 000", Lesoplan, "eine billion",
          "Billion schreibt man groß (Zeichen 6)."},
    Regel{"APowerWordWithoutItsBlank", "12 000 305", Lesoplan, "zwölfMillionen dreihundertfünf",
          "Vor und nach Million steht ein Leerzeichen (Zeichen 6)."},
    Regel{"TheGamesBlankAfterTausendInTheDudensSpelling", "1 001", Duden, "eintausend eins",
          "Zahlen unter einer Million schreibt man zusammen (Zeichen 11)."},
    Regel{"TheGamesEinsBeforeTausendInTheDudensSpelling", "101 000", Duden, "einhunderteinstausend",
          "Vor «tausend» schreibt man «ein», vor «Million» und den größeren «eine», nicht «eins» (Zeichen 11)."},
    Regel{"TheGamesEinsBeforeMillionenInTheDudensSpelling", "101 000 000", Duden, "einhunderteins Millionen",
          "Vor «tausend» schreibt man «ein», vor «Million» und den größeren «eine», nicht «eins» (Zeichen 11)."},
    Regel{"TheGamesHexillionInTheDudensSpelling", "1 000 000 000 000 000 000 000 000 000 000 000 000", Duden,
          "eine Hexillion", "Nach der Quintilliarde kommt die Sextillion, nicht die Hexillion (Zeichen 6)."},
    Regel{"ABlankInsideBelowAThousand", "200", Lesoplan, "zwei hundert",
          "Zahlen unter tausend schreibt man zusammen (Zeichen 5)."},
    Regel{"ABlankInsideInTheDudensSpelling", "200", Duden, "zwei hundert",
          "Zahlen unter einer Million schreibt man zusammen (Zeichen 5)."},
    Regel{"ACapitalInside", "12 000 305", Lesoplan, "zwölf Millionen Dreihundertfünf",
          "Groß schreibt man nur Million und die größeren Zahlwörter (Zeichen 17)."},
    Regel{"SsForSz", "30", Lesoplan, "dreissig", "Dreißig schreibt man mit ß (Zeichen 1)."},
    Regel{"SsForSzInTheDudensSpelling", "30", Duden, "dreissig", "Dreißig schreibt man mit ß (Zeichen 1)."},
    Regel{"TheGamesBlankAfterTausendInTheSwissSpelling", "1 001", Schweiz, "eintausend eins",
          "Zahlen unter einer Million schreibt man zusammen (Zeichen 11)."},
    Regel{"ASingularAfterTwo", "2 000 000", Lesoplan, "zwei Million",
          "Es heißt «Millionen», nicht «Million» (Zeichen 6)."}),
    [](const testing::TestParamInfo<Regel>& fall) { return std::string(fall.param.name); });

INSTANTIATE_TEST_SUITE_P(AndereZahl, Schreibregeln, testing::Values(
    Regel{"SwappedNeighbours", "40 705", Lesoplan, "vierzigtausendsiebenhundertfünfzig",
          "Das ist 40 750. Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher."},
    Regel{"SwappedNeighboursAtTheFront", "12 000 305", Lesoplan, "einundzwanzig Millionen dreihundertfünf",
          "Das ist 21 000 305. Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher."},
    Regel{"AMissingZero", "40 705", Lesoplan, "viertausend siebenhundertfünf", "Das ist 4 705. Es fehlt eine Null."},
    Regel{"AnExtraZero", "40 705", Lesoplan, "vierhunderttausend siebenhundertfünf",
          "Das ist 400 705. Eine Null ist zu viel."},
    Regel{"AWrongPlace", "12 000 305", Lesoplan, "zwölf Millionen dreihundertfünftausend",
          "Das ist 12 305 000. Die Ziffern stimmen, aber nicht jede steht an ihrer Stelle."},
    Regel{"TwoZerosMissing", "12 000 305", Lesoplan, "zwölftausend dreihundertfünf",
          "Das ist 12 305. Die Ziffern stimmen, aber nicht jede steht an ihrer Stelle."},
    Regel{"AnotherDigit", "12 000 305", Lesoplan, "dreizehn Millionen dreihundertfünf", "Das ist 13 000 305."},
    Regel{"ADigitLeftOut", "4 705", Lesoplan, "vierhundertfünf", "Das ist 405."},
    Regel{"ADigitLikeItsNeighbour", "12", Lesoplan, "zweiundzwanzig", "Das ist 22."},
    Regel{"SwappedButNotNeighbours", "305", Lesoplan, "fünfhundertdrei", "Das ist 503."},
    Regel{"AGrammarSlipOfAnotherNumber", "2 000 000", Lesoplan, "drei Million", "Das ist 3 000 000."}),
    [](const testing::TestParamInfo<Regel>& fall) { return std::string(fall.param.name); });

INSTANTIATE_TEST_SUITE_P(KeinZahlwort, Schreibregeln, testing::Values(
    Regel{"AnUnknownPiece", "30", Lesoplan, "dreizig",
          "Das ist kein Zahlwort: «dreizig» ist ab «zig» unbekannt (Zeichen 5)."},
    Regel{"AMisspeltWord", "40 705", Lesoplan, "vierzigtausend siebenhundertfümf",
          "Das ist kein Zahlwort: «siebenhundertfümf» ist ab «fümf» unbekannt (Zeichen 29)."},
    Regel{"AMisplacedPiece", "16", Lesoplan, "sechszehn",
          "Das ist kein Zahlwort: in «sechszehn» kann «zehn» nicht nach «sechs» stehen (Zeichen 6)."},
    Regel{"PowerWordsOutOfOrder", "1 001 000", Lesoplan, "tausend Millionen",
          "Das ist kein Zahlwort: «Millionen» kann nicht nach «tausend» stehen, die größere Stufe kommt zuerst "
          "(Zeichen 9)."},
    Regel{"OnlyBlanks", "12", Lesoplan, " ", "Das ist kein Zahlwort: der Text enthält kein Wort."},
    Regel{"TheDigitsThemselves", "12 000 305", Lesoplan, "12 000 305",
          "Schreib die Zahl in Worten, nicht in Ziffern."}),
    [](const testing::TestParamInfo<Regel>& fall) { return std::string(fall.param.name); });
// clang-format on

namespace {

// Where a teacher wants the spelling's own forms alone.
class StrengeRegeln : public testing::TestWithParam<Regel> {};

} // namespace

TEST_P(StrengeRegeln, OnlyTheSpellingsOwnFormsCount)
{
    const Regel& regel = GetParam();
    const lesoplan::Urteil urteil = lesoplan::zahlwortBewerten(regel.antwort, lesoplan::KurzText(regel.zahl),
                                                               regel.schreibweise, lesoplan::Varianten::Streng);
    EXPECT_EQ(lesoplan::urteilstext(urteil), regel.hinweis);
    EXPECT_EQ(urteil.richtig, std::string_view(regel.hinweis).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Streng, StrengeRegeln, testing::Values(
    Regel{"HundertWithoutEin", "100", Lesoplan, "hundert",
          "Hier schreibt man «einhundert» und «eintausend» (Zeichen 1)."},
    Regel{"AnUndAfterHundert", "101", Lesoplan, "einhundertundeins",
          "Nach «hundert» und «tausend» steht kein «und» (Zeichen 11)."},
    Regel{"TausendWithoutEinInTheDudensSpelling", "1 000", Duden, "tausend",
          "Hier schreibt man «einhundert» und «eintausend» (Zeichen 1)."},
    Regel{"TheDudensOneWordInTheGamesSpelling", "1 001", Lesoplan, "eintausendeins",
          "Hier steht nach «tausend» ein Leerzeichen (Zeichen 11)."},
    Regel{"TheDudensEinBeforeTausendInTheGamesSpelling", "101 000", Lesoplan, "einhunderteintausend",
          "Hier schreibt man vor «tausend» und «Million» «eins» (Zeichen 11)."},
    Regel{"TheGamesOwnForms", "101 001", Lesoplan, "einhunderteinstausend eins", ""},
    Regel{"TheDudensOwnForms", "101 001", Duden, "Einhunderteintausendeins", ""},
    Regel{"TheSzInTheSwissSpelling", "30", Schweiz, "dreißig",
          "In der Schweiz schreibt man «dreissig» mit «ss» (Zeichen 5)."},
    Regel{"TheSwissOwnForms", "1 030", Schweiz, "eintausenddreissig", ""},
    Regel{"SsInTheDudensSpelling", "30", Duden, "dreissig", "Dreißig schreibt man mit ß (Zeichen 1)."}),
    [](const testing::TestParamInfo<Regel>& fall) { return std::string(fall.param.name); });
// clang-format on

namespace {

struct Kinderfall {
    const char* name;
    const char* zahl;
    Wortschreibung schreibweise;
    lesoplan::Varianten varianten;
    const char* antwort;
    const char* hinweis;
    // The part the field selects, as typed; empty where nothing is.
    const char* markiert;
};

void PrintTo(const Kinderfall& fall, std::ostream* aus)
{
    *aus << fall.name << ": «" << fall.antwort << "» für " << fall.zahl;
}

// Characters, as the field counts them.
std::size_t zeichenzahl(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

class Kinderhinweise : public testing::TestWithParam<Kinderfall> {};

constexpr lesoplan::Varianten Alle = lesoplan::Varianten::Alle;
constexpr lesoplan::Varianten Streng = lesoplan::Varianten::Streng;

} // namespace

// What a pupil reads says how to write it right, names no counted
// character, and the field selects the part it is about.
TEST_P(Kinderhinweise, SayHowToWriteItAndMarkWhere)
{
    const Kinderfall& fall = GetParam();
    const lesoplan::Urteil urteil =
        lesoplan::zahlwortBewerten(fall.antwort, lesoplan::KurzText(fall.zahl), fall.schreibweise, fall.varianten);
    const lesoplan::Kinderhinweis hinweis = lesoplan::kinderhinweisGeben(fall.antwort, urteil);
    EXPECT_EQ(hinweis.text, fall.hinweis);
    EXPECT_EQ(hinweis.text.find("Zeichen"), std::string::npos);
    EXPECT_EQ(hinweis.markiert, fall.markiert);
    const std::string_view antwort(fall.antwort);
    if (std::string_view(fall.markiert).empty()) {
        EXPECT_TRUE(!hinweis.markierung || hinweis.markierung->laenge == 0);
        return;
    }
    ASSERT_TRUE(hinweis.markierung.has_value());
    // The part stands where the field selects, wherever else it stands too.
    bool dort = false;
    for (std::size_t byte = antwort.find(fall.markiert); byte != std::string_view::npos;
         byte = antwort.find(fall.markiert, byte + 1)) {
        dort = dort || hinweis.markierung->zeichen == zeichenzahl(antwort.substr(0, byte));
    }
    EXPECT_TRUE(dort) << hinweis.markierung->zeichen;
    EXPECT_EQ(hinweis.markierung->laenge, zeichenzahl(fall.markiert));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Verschrieben, Kinderhinweise, testing::Values(
    Kinderfall{"Dreizig", "30", Lesoplan, Alle, "dreizig", "Dreißig schreibst du mit ß: «dreißig».", "dreizig"},
    Kinderfall{"DreizigWithACapital", "30", Duden, Alle, "Dreizig", "Dreißig schreibst du mit ß: «dreißig».",
               "Dreizig"},
    Kinderfall{"DreizigInTheSwissSpelling", "30", Schweiz, Alle, "dreizig",
               "Dreissig schreibst du mit ss: «dreissig».", "dreizig"},
    Kinderfall{"DreisigInsideANumber", "32", Lesoplan, Alle, "zweiunddreisig",
               "Dreißig schreibst du mit ß: «dreißig».", "dreisig"},
    Kinderfall{"Sechszig", "60", Lesoplan, Alle, "sechszig",
               "Sechzig schreibst du ohne s nach «sech»: «sechzig».", "sechszig"},
    Kinderfall{"SechszigAfterUnd", "67", Lesoplan, Alle, "siebenundsechszig",
               "Sechzig schreibst du ohne s nach «sech»: «sechzig».", "sechszig"},
    Kinderfall{"Siebenzig", "70", Lesoplan, Alle, "siebenzig", "Siebzig schreibst du ohne «en»: «siebzig».",
               "siebenzig"},
    Kinderfall{"Sechszehn", "16", Lesoplan, Alle, "sechszehn",
               "Sechzehn schreibst du ohne s nach «sech»: «sechzehn».", "sechszehn"},
    Kinderfall{"SiebenzehnBeforeTausend", "17 000", Lesoplan, Alle, "siebenzehntausend",
               "Siebzehn schreibst du ohne «en»: «siebzehn».", "siebenzehn"},
    Kinderfall{"TheFirstOfTwo", "1 760", Lesoplan, Alle, "tausendsiebenhundertsechszig",
               "Sechzig schreibst du ohne s nach «sech»: «sechzig».", "sechszig"}),
    [](const testing::TestParamInfo<Kinderfall>& fall) { return std::string(fall.param.name); });

INSTANTIATE_TEST_SUITE_P(EinerUndZehner, Kinderhinweise, testing::Values(
    Kinderfall{"UndMissing", "94", Lesoplan, Alle, "vierneunzig",
               "Zwischen «vier» und «neunzig» fehlt «und».", "vierneunzig"},
    Kinderfall{"UndMissingAfterEins", "21", Lesoplan, Alle, "einszwanzig",
               "Zwischen «eins» und «zwanzig» fehlt «und».", "einszwanzig"},
    Kinderfall{"UndMissingAfterHundreds", "394", Duden, Alle, "dreihundertvierneunzig",
               "Zwischen «vier» und «neunzig» fehlt «und».", "vierneunzig"},
    Kinderfall{"UndMissingBeforeAnUmlaut", "55", Duden, Alle, "fünffünfzig",
               "Zwischen «fünf» und «fünfzig» fehlt «und».", "fünffünfzig"},
    Kinderfall{"TensFirst", "24", Lesoplan, Alle, "zwanzigvier",
               "Die Einer kommen zuerst: «vier», dann «und», dann die Zehner.", "zwanzigvier"},
    Kinderfall{"TensFirstWithUnd", "24", Lesoplan, Alle, "zwanzigundvier",
               "Die Einer kommen zuerst: «vier», dann «und», dann die Zehner.", "zwanzigundvier"},
    Kinderfall{"TensFirstWithEins", "91", Lesoplan, Alle, "neunzigeins",
               "Die Einer kommen zuerst: «ein», dann «und», dann die Zehner.", "neunzigeins"},
    Kinderfall{"TensFirstAfterTausend", "2 031", Duden, Alle, "zweitausenddreißigeins",
               "Die Einer kommen zuerst: «ein», dann «und», dann die Zehner.", "dreißigeins"},
    Kinderfall{"TensFirstDreissig", "34", Duden, Alle, "dreißigvier",
               "Die Einer kommen zuerst: «vier», dann «und», dann die Zehner.", "dreißigvier"},
    Kinderfall{"EinsBeforeUnd", "21", Lesoplan, Alle, "einsundzwanzig",
               "Vor «und» schreibst du «ein», nicht «eins».", "eins"},
    Kinderfall{"EinsBeforeUndWithACapital", "21", Lesoplan, Alle, "Einsundzwanzig",
               "Vor «und» schreibst du «ein», nicht «eins».", "Eins"},
    // The piece alone: the whole word would be the whole number.
    Kinderfall{"EinsBeforeUndInALongerNumber", "3 421", Duden, Alle, "dreitausendvierhunderteinsundzwanzig",
               "Vor «und» schreibst du «ein», nicht «eins».", "eins"}),
    [](const testing::TestParamInfo<Kinderfall>& fall) { return std::string(fall.param.name); });

// A number word with one letter wrong, left out or too many: the hint
// says which word it is and how it is written, not the whole number, and
// the field selects the piece.
INSTANTIATE_TEST_SUITE_P(EinBuchstabe, Kinderhinweise, testing::Values(
    Kinderfall{"AtTheStartOfTheWord", "45", Duden, Alle, "fümfundvierzig", "Fünf schreibst du mit n: «fünf».",
               "fümf"},
    Kinderfall{"WithACapital", "45", Duden, Alle, "Fümfundvierzig", "Fünf schreibst du mit n: «fünf».", "Fümf"},
    Kinderfall{"TheLongestWordThatFits", "57", Duden, Alle, "siebenundfümfzig",
               "Fünfzig schreibst du mit n: «fünfzig».", "fümfzig"},
    Kinderfall{"AnUmlautForAnother", "12", Duden, Alle, "zwelf", "Zwölf schreibst du mit ö: «zwölf».", "zwelf"},
    Kinderfall{"ALetterLeftOut", "80", Duden, Alle, "achzig", "Achtzig schreibst du mit t: «achtzig».", "achzig"},
    Kinderfall{"ALetterLeftOutInside", "19", Duden, Alle, "neunzen", "Zehn schreibst du mit h: «zehn».", "zen"},
    Kinderfall{"ALetterTooMany", "20", Duden, Alle, "zwanzieg", "Zwanzig schreibst du ohne e: «zwanzig».",
               "zwanzieg"},
    Kinderfall{"OneOfTwoLettersLeftOut", "1 000 000", Duden, Alle, "eine Milion",
               "Million schreibst du mit zwei l: «Million».", "Milion"},
    Kinderfall{"APowerWordWithItsCapital", "2 000 000 000", Duden, Alle, "zwei milliarten",
               "Milliarden schreibst du mit d: «Milliarden».", "milliarten"},
    Kinderfall{"WithAnotherSlipFurtherOn", "45", Duden, Alle, "fümfundvirzig", "Fünf schreibst du mit n: «fünf».",
               "fümf"},
    Kinderfall{"TheSwissWord", "30", Schweiz, Alle, "dreissik", "Dreissig schreibst du mit g: «dreissig».",
               "dreissik"},
    Kinderfall{"AfterAPowerWordWithoutItsBlank", "2 000 004", Duden, Alle, "zwei Millionenvir",
               "Vier schreibst du mit e: «vier».", "vir"},
    // Put right as «neun» or «Million», the words would be a slip of grammar.
    Kinderfall{"NotAWordThatMakesASlipOfGrammar", "2 000 000", Duden, Alle, "zwei Millionnen",
               "In «Millionnen» stimmt etwas nicht. Schau dir «nen» genau an.", "nen"},
    Kinderfall{"NotASingularAfterTwo", "2 000 000", Duden, Alle, "zwei Milion",
               "Das Wort «milion» gibt es bei den Zahlen nicht. Schau es dir genau an.", "Milion"}),
    [](const testing::TestParamInfo<Kinderfall>& fall) { return std::string(fall.param.name); });

// Words for another number: what they say, and the slip in words. German
// says the units first, so the child hears which word to begin with.
INSTANTIATE_TEST_SUITE_P(AndereZahl, Kinderhinweise, testing::Values(
    Kinderfall{"UnitsAndTensSwapped", "75", Duden, Alle, "siebenundfünfzig",
               "Das ist 57. Bei 75 sagst du zuerst die Fünf, dann siebzig.", ""},
    Kinderfall{"ATeenSwapped", "17", Duden, Alle, "einundsiebzig",
               "Das ist 71. Bei 17 sagst du zuerst die Sieben, dann zehn.", ""},
    Kinderfall{"SwappedInTheThousands", "34 030", Duden, Alle, "dreiundvierzigtausenddreißig",
               "Das ist 43 030. Bei 34 sagst du zuerst die Vier, dann dreißig.", ""},
    Kinderfall{"SwappedInTheSwissSpelling", "34", Schweiz, Alle, "dreiundvierzig",
               "Das ist 43. Bei 34 sagst du zuerst die Vier, dann dreissig.", ""},
    Kinderfall{"SwappedInTheGamesSpelling", "4 075", Lesoplan, Alle, "viertausend siebenundfünfzig",
               "Das ist 4 057. Bei 75 sagst du zuerst die Fünf, dann siebzig.", ""},
    Kinderfall{"SwappedButNotUnitsAndTens", "305", Duden, Alle, "dreihundertfünfzig",
               "Das ist 350. Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher.", ""},
    Kinderfall{"ZwoelfHasNeitherDigitFirst", "12", Duden, Alle, "einundzwanzig",
               "Das ist 21. Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher.", ""},
    Kinderfall{"AZeroLeftOut", "40 705", Duden, Alle, "viertausendsiebenhundertfünf",
               "Das ist 4 705. Es fehlt eine Null.", ""}),
    [](const testing::TestParamInfo<Kinderfall>& fall) { return std::string(fall.param.name); });

INSTANTIATE_TEST_SUITE_P(Sonst, Kinderhinweise, testing::Values(
    Kinderfall{"Right", "100", Lesoplan, Alle, "hundert", "", ""},
    Kinderfall{"ASingularAfterTwo", "2 000 000", Lesoplan, Alle, "zwei Million",
               "Es heißt «Millionen», nicht «Million».", "Million"},
    Kinderfall{"ALowerCaseMillion", "12 000 305", Lesoplan, Alle, "zwölf millionen dreihundertfünf",
               "Million schreibt man groß.", "m"},
    Kinderfall{"AnUnknownWord", "5", Lesoplan, Alle, "fümf", "Fünf schreibst du mit n: «fünf».", "fümf"},
    Kinderfall{"AnUnknownPieceAfterAnUmlaut", "40 705", Lesoplan, Alle, "vierzigtausend siebenhundertfümf",
               "Fünf schreibst du mit n: «fünf».", "fümf"},
    Kinderfall{"AWordThatIsNoNumberWord", "4", Lesoplan, Alle, "fir",
               "Das Wort «fir» gibt es bei den Zahlen nicht. Schau es dir genau an.", "fir"},
    Kinderfall{"AnUnknownPieceFarFromAnyWord", "90", Lesoplan, Alle, "neunzich",
               "In «neunzich» stimmt etwas nicht. Schau dir «zich» genau an.", "zich"},
    Kinderfall{"AWordMissingAtTheEnd", "200", Lesoplan, Alle, "zweihundertund",
               "Nach «und» fehlt noch ein Zahlwort.", ""},
    Kinderfall{"PowerWordsOutOfOrder", "1 001 000", Lesoplan, Alle, "tausend Millionen",
               "Das Größere kommt zuerst: «Millionen» gehört vor «tausend».", "Millionen"},
    Kinderfall{"OnlyBlanks", "12", Lesoplan, Alle, " ", "Schreib die Zahl in Worten in das Feld.", ""},
    Kinderfall{"TheDigitsThemselves", "12", Lesoplan, Alle, "12", "Schreib die Zahl in Worten, nicht in Ziffern.", ""},
    Kinderfall{"AnotherNumber", "40 705", Lesoplan, Alle, "vierzigtausendsiebenhundertfünfzig",
               "Das ist 40 750. Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher.", ""},
    Kinderfall{"StrictlyEinhundert", "100", Lesoplan, Streng, "hundert",
               "Schreib hier «einhundert», nicht nur «hundert».", "hundert"},
    Kinderfall{"StrictlyEintausend", "1 005", Duden, Streng, "tausendfünf",
               "Schreib hier «eintausend», nicht nur «tausend».", "tausend"},
    Kinderfall{"StrictlyNoUnd", "101", Duden, Streng, "einhundertundeins",
               "Schreib hier kein «und» nach «hundert» und «tausend».", "und"},
    Kinderfall{"StrictlySwiss", "30", Schweiz, Streng, "dreißig", "Schreib hier «ss» statt «ß»: «dreissig».", "ß"}),
    [](const testing::TestParamInfo<Kinderfall>& fall) { return std::string(fall.param.name); });
// clang-format on

namespace {

// Draws that give 12000305, then 40705 (as in the reading game's tests).
const std::vector<int> ZweiAufgaben = {3, 3, 4, 0, 0, 1, 4, 2, 6, 4, 1, 2, 2, 3, 1, 6, 3, 4};
const std::string Worte12000305 = "zwölf Millionen dreihundertfünf";

Spiel schreibspiel(Wortschreibung schreibweise = Lesoplan)
{
    lesoplan::Einstellungen einstellungen;
    einstellungen.uebung = Uebung::Schreiben;
    einstellungen.schreibweise = schreibweise;
    Spiel spiel;
    spiel.einstellen(einstellungen);
    spiel.zufallsquelleSetzen(Skriptzufall(ZweiAufgaben));
    spiel.starten();
    return spiel;
}

void antworten(Spiel& spiel, const std::string& text)
{
    spiel.antwortGeaendert(text);
    spiel.antworten(text);
}

} // namespace

// A whole task: the box shows the digits, a wrong answer's hint stays in it
// while the pupil mends his words, «Ergebnis zeigen» adds the right ones.
TEST(Schreibuebung, PlaysATaskWithItsHintsFacesAndScores)
{
    Spiel spiel = schreibspiel();
    EXPECT_EQ(spiel.aufgabenZeilen(), std::vector<std::string>{"12 000 305"});
    EXPECT_EQ(spiel.worte(), std::vector<std::string>{Worte12000305});
    EXPECT_EQ(spiel.bild(), Bild::Frage);

    // The digits themselves are no answer here.
    antworten(spiel, "12000305");
    EXPECT_EQ(spiel.phase(), Phase::Falsch);
    EXPECT_EQ(spiel.bild(), Bild::Trauer);

    antworten(spiel, "zwölf millionen dreihundertfünf");
    const std::string klein = "Million schreibt man groß.";
    EXPECT_EQ(spiel.aufgabenZeilen(), (std::vector<std::string>{"12 000 305", "", klein}));
    EXPECT_EQ(spiel.falschText(), "falsch : 2");
    EXPECT_EQ(spiel.ergebnisText(), "");
    EXPECT_TRUE(spiel.loesungSichtbar());
    EXPECT_TRUE(spiel.okMoeglich());
    EXPECT_TRUE(spiel.naechsteMoeglich());

    spiel.antwortGeaendert("zwölf Millionen");
    EXPECT_EQ(spiel.hinweis(), klein);
    spiel.loesungZeigen();
    EXPECT_EQ(spiel.phase(), Phase::LoesungGezeigt);
    EXPECT_EQ(spiel.ergebnisText(), "Die Lösung steht oben.");
    EXPECT_EQ(spiel.aufgabenZeilen(),
              (std::vector<std::string>{"12 000 305", "", klein, Worte12000305 + "  wäre richtig"}));

    antworten(spiel, "Zwölf  Millionen dreihundertfünf");
    EXPECT_EQ(spiel.phase(), Phase::Richtig);
    EXPECT_EQ(spiel.bild(), Bild::Lachen);
    EXPECT_EQ(spiel.richtigText(), "richtig : 1");
    EXPECT_EQ(spiel.falschText(), "falsch : 2");
    EXPECT_EQ(spiel.hinweis(), "");
    EXPECT_EQ(spiel.aufgabenZeilen(), (std::vector<std::string>{"12 000 305", "", Worte12000305 + "  wäre richtig"}));
    EXPECT_FALSE(spiel.okMoeglich());

    spiel.neueAufgabe();
    EXPECT_EQ(spiel.aufgabenZeilen(), std::vector<std::string>{"40 705"});
    EXPECT_EQ(spiel.bild(), Bild::Frage);
    EXPECT_EQ(spiel.hinweis(), "");
    antworten(spiel, "vierzigtausendsiebenhundertfünfzig");
    EXPECT_EQ(spiel.aufgabenZeilen(),
              (std::vector<std::string>{
                  "40 705", "", "Das ist 40 750. Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher."}));
}

// One slip, one sentence: the task box says it in words, and the table
// below, which shows it by its places, only names its kind.
TEST(Schreibuebung, TellsASlipOnceAndTheTableNamesItsKind)
{
    Spiel spiel = schreibspiel();
    spiel.neueAufgabe(); // 40 705
    struct Fall {
        const char* antwort;
        const char* hinweis;
        const char* tafel;
    };
    for (const Fall& fall : {
             Fall{"vierzigtausendsiebenhundertfünfzig",
                  "Das ist 40 750. Zwei Ziffern nebeneinander sind vertauscht: ein Zahlendreher.", "Zahlendreher."},
             Fall{"viertausend siebenhundertfünf", "Das ist 4 705. Es fehlt eine Null.", "Null fehlt."},
             Fall{"vierzigtausend siebenhundertsechs", "Das ist 40 706.", "Ziffer falsch."},
         }) {
        antworten(spiel, fall.antwort);
        EXPECT_EQ(spiel.hinweis(), fall.hinweis);
        const auto tafel = lesoplan::ansichtVon(spiel).rueckmeldung.teil<lesoplan::Tafelansicht>();
        ASSERT_TRUE(tafel.has_value()) << fall.antwort;
        EXPECT_EQ(tafel->satz, fall.tafel);
    }
    // Words that read as no number have no table, only their hint.
    antworten(spiel, "vierzigtausend siebenhundertfümf");
    EXPECT_EQ(spiel.hinweis(), "Fünf schreibst du mit n: «fünf».");
    EXPECT_FALSE(lesoplan::ansichtVon(spiel).rueckmeldung.teil<lesoplan::Tafelansicht>().has_value());
}

// Whatever the reader notes, the writers' own words for a task are right.
TEST(Schreibuebung, EveryTasksWordsAreRightInTheirSpelling)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(1722U);
    for (const Wortschreibung schreibweise : {Lesoplan, Duden, Schweiz}) {
        lesoplan::Einstellungen einstellungen;
        einstellungen.uebung = Uebung::Schreiben;
        einstellungen.schreibweise = schreibweise;
        einstellungen.stellen = lesoplan::Stellenbereich{1, 18};
        Spiel spiel;
        spiel.einstellen(einstellungen);
        spiel.zufallsquelleSetzen([&zufall](int g) { return zufall(g); });
        for (int i = 0; i < 3000; ++i) {
            spiel.neueAufgabe();
            std::string worte;
            for (const std::string& zeile : spiel.worte()) {
                worte += zeile;
            }
            ASSERT_TRUE(spiel.antworten(worte)) << worte << ": " << spiel.hinweis();
            ASSERT_TRUE(spiel.antworten(" " + worte + "  ")) << worte;
            // The Swiss words have no «ß».
            ASSERT_EQ(schreibweise == Schweiz && worte.find("ß") != std::string::npos, false) << worte;
        }
    }
}

// The spelling a teacher chose decides what is shown and what is right.
TEST(Schreibuebung, TheDudensSpellingShowsAndWantsItsOwnForms)
{
    Spiel spiel = schreibspiel(Duden);
    spiel.neueAufgabe(); // 40 705
    EXPECT_FALSE(spiel.antworten("vierzigtausend siebenhundertfünf"));
    EXPECT_EQ(spiel.hinweis(), "Zahlen unter einer Million schreibt man zusammen.");
    spiel.loesungZeigen();
    EXPECT_EQ(spiel.aufgabenZeilen().back(), "vierzigtausendsiebenhundertfünf  wäre richtig");
    EXPECT_TRUE(spiel.antworten("vierzigtausendsiebenhundertfünf"));
}

// The other exercises keep their box and their digits as answers.
TEST(Schreibuebung, TheReadingGameIsNotTouched)
{
    for (const Uebung uebung : {Uebung::Lesen, Uebung::Hoeren}) {
        Spiel spiel = schreibspiel();
        spiel.uebungSetzen(uebung);
        EXPECT_TRUE(spiel.antworten("12.000.305"));
        EXPECT_FALSE(spiel.antworten(Worte12000305));
        EXPECT_EQ(spiel.hinweis(), "");
        spiel.loesungZeigen();
        EXPECT_EQ(spiel.ergebnisText(), "12 000 305  wäre richtig");
    }
}

namespace {

std::size_t zeichen(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::size_t laengeDerWorte(const Spiel& spiel)
{
    std::string worte;
    for (const std::string& zeile : spiel.worte()) {
        worte += zeile;
    }
    return zeichen(worte);
}

} // namespace

// The field must take the words of every task, and no more than the longest
// needs with some blanks to spare.
TEST(Schreibuebung, TheAnswerFieldTakesTheWordsOfTheLongestTask)
{
    struct Fall {
        std::optional<lesoplan::Stellenbereich> stellen;
        const char* laengste;
    };
    const std::vector<Fall> faelle = {
        {std::nullopt,
         "siebenhundertsiebenundsiebzig Milliarden siebenhundertsiebenundsiebzig Millionen "
         "siebenhundertsiebenundsiebzigtausend siebenhundertsiebenundsiebzig"},
        {lesoplan::Stellenbereich{1, 3}, "siebenhundertsiebenundsiebzig"},
        {lesoplan::Stellenbereich{18, 18},
         "siebenhundertsiebenundsiebzig Billiarden siebenhundertsiebenundsiebzig Billionen "
         "siebenhundertsiebenundsiebzig Milliarden siebenhundertsiebenundsiebzig Millionen "
         "siebenhundertsiebenundsiebzigtausend siebenhundertsiebenundsiebzig"},
    };
    for (const Fall& fall : faelle) {
        for (const Wortschreibung schreibweise : {Lesoplan, Duden}) {
            lesoplan::Einstellungen einstellungen;
            einstellungen.uebung = Uebung::Schreiben;
            einstellungen.stellen = fall.stellen;
            einstellungen.schreibweise = schreibweise;
            Spiel spiel;
            spiel.einstellen(einstellungen);
            const std::size_t grenze = spiel.antwortgrenze();
            EXPECT_EQ(grenze, zeichen(fall.laengste) + 20) << fall.laengste;

            lesoplan::Zufallsgenerator zufall;
            zufall.saeen(20261222U);
            spiel.zufallsquelleSetzen([&zufall](int g) { return zufall(g); });
            for (int i = 0; i < 2000; ++i) {
                spiel.neueAufgabe();
                ASSERT_LE(laengeDerWorte(spiel), grenze) << spiel.zahl().alsUtf8();
            }
        }
    }
}
