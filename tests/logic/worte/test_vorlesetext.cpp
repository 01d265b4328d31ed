// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given to say: no mark read out as a word, and
// every number heard as the number it is, checked against espeak-ng, the
// voice behind Orca, as Orca hands it the words.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "KurzText.h"
#include "Vorlesetext.h"
#include "Ziffern.h"
#include "Ziffernfolge.h"

namespace {

struct Fall {
    const char* name;
    const char* text;
    const char* vorgelesen;
};

void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

// How Orca 43 hands a text to speech-dispatcher: a mark after every word,
// where a run of words that are all digits counts as one.
std::string wieOrcaMarkiert(const std::string& text)
{
    const auto ganzZiffern = [](const std::string& wort) {
        return !wort.empty() && wort.find_first_not_of("0123456789") == std::string::npos;
    };
    std::string ssml = "<speak>";
    std::size_t anfang = 0;
    int marke = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find(' ', anfang);
        ende = ende == std::string::npos ? text.size() : ende;
        const std::string wort = text.substr(anfang, ende - anfang);
        ssml += wort;
        std::size_t weiter = ende + 1;
        const std::size_t naechstesEnde = std::min(text.find(' ', weiter), text.size());
        const bool bleibtZusammen =
            weiter < text.size() && ganzZiffern(wort) && ganzZiffern(text.substr(weiter, naechstesEnde - weiter));
        if (!bleibtZusammen) {
            ssml += "<mark name=\"" + std::to_string(marke++) + "\"/>";
        }
        if (ende < text.size()) {
            ssml += ' ';
        }
        anfang = weiter;
    }
    return ssml + "</speak>";
}

// espeak-ng's German phonemes, without stress, pauses and blanks; empty
// where espeak-ng cannot be run. Without a sound server of its own it
// would leave one's folder behind.
std::string phoneme(const std::string& ssml)
{
    const std::string befehl = "PULSE_RUNTIME_PATH=/dev/null espeak-ng -v de -q -x -m '" + ssml + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> aus(popen(befehl.c_str(), "r"), pclose);
    std::string ergebnis;
    if (!aus) {
        return ergebnis;
    }
    std::array<char, 256> puffer{};
    while (std::fgets(puffer.data(), puffer.size(), aus.get()) != nullptr) {
        for (const char zeichen : std::string(puffer.data())) {
            if (std::string_view(" \n'_!|:,;=").find(zeichen) == std::string_view::npos) {
                ergebnis += zeichen;
            }
        }
    }
    return ergebnis;
}

bool espeakDa()
{
    return std::system("command -v espeak-ng >/dev/null 2>&1") == 0;
}

} // namespace

class Vorlesen : public testing::TestWithParam<Fall> {};

TEST_P(Vorlesen, leavesNoMarkThatIsReadAsAWord)
{
    EXPECT_EQ(lesoplan::vorlesetext(GetParam().text), GetParam().vorgelesen);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, Vorlesen,
    testing::Values(Fall{"colon", "richtig: 0, falsch: 1.", "richtig, 0 , falsch, 1 ,"},
                    Fall{"semicolon", "Die Zahl wird vorgesprochen; F5 spricht sie",
                         "Die Zahl wird vorgesprochen, F5 spricht sie"},
                    Fall{"parentheses", "Spricht die Zahl noch einmal (F5)", "Spricht die Zahl noch einmal, F5 ,"},
                    Fall{"guillemetsAndStopAfterANumber",
                         "in «siebendrei» kann «drei» nicht nach «sieben» stehen (Zeichen 7). richtig",
                         "in siebendrei kann drei nicht nach sieben stehen, Zeichen 7 , richtig"},
                    // «7.» would be «siebte»; Orca puts a full stop after the last word
                    // where there is no mark.
                    Fall{"stopAfterTheLastNumber", "Das ist 7.", "Das ist 7 ,"},
                    Fall{"stopAfterAGroup", "12 000 305.  Wäre richtig.", "12 000 305 , Wäre richtig."},
                    Fall{"stopAfterAWordStays", "Falsch. Das ist 7.", "Falsch. Das ist 7 ,"},
                    Fall{"stopInsideANumberStays", "12.000.305 ist gut.", "12.000.305 ist gut."},
                    Fall{"linesBecomeOne", "eine Milliarde\nachthundertvier Millionen\n",
                         "eine Milliarde achthundertvier Millionen"},
                    Fall{"noCommaTwice", "Gut (so): weiter", "Gut, so, weiter"},
                    Fall{"slashEqualsSignAndDash", "lesoplan/ABLAGE: Stellen=x \u2013 erlaubt",
                         "lesoplan ABLAGE, Stellen, x, erlaubt"},
                    Fall{"nothing", "", ""}),
    [](const testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.name); });

class Ziffernweise : public testing::TestWithParam<Fall> {};

TEST_P(Ziffernweise, saysEachDigitInItsGroup)
{
    EXPECT_EQ(lesoplan::ziffernfolge(lesoplan::KurzText::ausUtf8(GetParam().text)), GetParam().vorgelesen);
}

INSTANTIATE_TEST_SUITE_P(
    Zahlen, Ziffernweise,
    testing::Values(Fall{"oneDigit", "7", "sieben"},
                    Fall{"groups", "602 073 100", "sechs null zwei, null sieben drei, eins null null"},
                    Fall{"shortFirstGroup", "12 000 305", "eins zwei, null null null, drei null fünf"},
                    Fall{"anySeparator", "1.001", "eins, null null eins"}, Fall{"none", "", ""}),
    [](const testing::TestParamInfo<Fall>& fall) { return std::string(fall.param.name); });

// Each number in every text that carries one to a screen reader, read by
// espeak-ng as Orca hands it over, sounds as its groups alone do, which
// espeak-ng reads as the cardinal number they are (the bare digits it
// reads one by one from 15 on).
TEST(Vorlesen, everyNumberIsHeardAsTheNumberItIs)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows hat kein espeak-ng, die Stimme von speech-dispatcher unter Linux";
#endif
    if (!espeakDa()) {
        GTEST_SKIP() << "espeak-ng fehlt";
    }
    const std::string ziffern = "123456789012345678";
    std::vector<std::string> zahlen = {"1001", "12000305", "30000000", "9050908508", "400000000000", "100", "10"};
    for (std::size_t stellen = 1; stellen <= ziffern.size(); ++stellen) {
        zahlen.push_back(ziffern.substr(0, stellen));
    }
    for (const std::string& zahl : zahlen) {
        const std::string gegliedert = lesoplan::Gliedern(lesoplan::KurzText::ausUtf8(zahl), ' ').alsUtf8();
        const std::string erwartet = phoneme("<speak>" + gegliedert + "</speak>");
        ASSERT_FALSE(erwartet.empty()) << "espeak-ng gibt nichts aus";
        std::vector<std::string> texte = {gegliedert + "  wäre richtig", "Falsch. Das ist " + gegliedert + '.',
                                          "Das ist " + gegliedert + ". 0 richtig, 1 falsch"};
        if (zahl.size() <= 4) {
            std::string richtig = "Richtig! ";
            richtig += zahl;
            richtig += " richtig, ";
            richtig += zahl;
            richtig += " falsch";
            texte.push_back(richtig);
        }
        for (const std::string& text : texte) {
            const std::string vorgelesen = lesoplan::vorlesetext(text);
            EXPECT_NE(phoneme(wieOrcaMarkiert(vorgelesen)).find(erwartet), std::string::npos)
                << vorgelesen << ": " << phoneme(wieOrcaMarkiert(vorgelesen)) << " ohne " << erwartet;
        }
    }
}

// What the check above guards against, as it was heard.
TEST(Vorlesen, aStopAfterANumberMakesItAnotherNumber)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows hat kein espeak-ng, die Stimme von speech-dispatcher unter Linux";
#endif
    if (!espeakDa()) {
        GTEST_SKIP() << "espeak-ng fehlt";
    }
    EXPECT_EQ(phoneme(wieOrcaMarkiert("30 000 000.")).find(phoneme("<speak>30000000</speak>")), std::string::npos);
    EXPECT_EQ(phoneme(wieOrcaMarkiert("Das ist 7.")).find(phoneme("<speak>7</speak>")), std::string::npos);
}
