// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Cp1252.h"
#include "KurzText.h"
#include "Sprechtext.h"
#include "Vortrag.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"

using lesoplan::KurzText;
using lesoplan::Sprechweise;
using lesoplan::Wortschreibung;

namespace {

std::string gesagt(const std::string& ziffern, Sprechweise weise = Sprechweise::Ueblich,
                   Wortschreibung schreibweise = Wortschreibung::Duden)
{
    return lesoplan::sprechtext(KurzText{ziffern}, schreibweise, weise);
}

struct Sprechfall {
    std::string ziffern;
    std::string text;
};

TEST(Sprechtext, TeiltWoDieStimmeSichVerliest)
{
    const std::vector<Sprechfall> faelle = {
        {"1", "eins"},
        {"7", "sieben"},
        {"11", "elf"},
        {"13", "dreizehn"},
        {"16", "sechzehn"},
        {"17", "siebzehn"},
        {"20", "zwanzig"},
        {"21", "ein-und-zwanzig"},
        {"37", "sieben-und-dreißig"},
        {"99", "neun-und-neunzig"},
        {"100", "ein-hundert"},
        {"101", "ein-hundert-eins"},
        {"800", "acht-hundert"},
        {"1 001", "ein-tausend, eins"},
        {"1 000", "ein-tausend"},
        {"21 000", "ein-und-zwanzig-tausend"},
        {"101 000", "ein-hundert-ein-tausend"},
        {"12 305", "zwölf-tausend, drei-hundert-fünf"},
        {"12 000 305", "zwölf Millionen, drei-hundert-fünf"},
        {"1 000 000", "eine Million"},
        {"101 000 000", "ein-hundert-eine Millionen"},
        {"1 000 000 001", "eine Mill-jarde, eins"},
        {"2 000 000 000", "zwei Mill-jarden"},
        {"345 678 901 234",
         "drei-hundert-fünf-und-vierzig Mill-jarden, sechs-hundert-acht-und-siebzig Millionen, "
         "neun-hundert-ein-tausend, zwei-hundert-vier-und-dreißig"},
        {"000 042", "zwei-und-vierzig"},
        {"0", "null"},
        {"", "ungültige Zahl"},
    };
    for (const Sprechfall& fall : faelle) {
        EXPECT_EQ(gesagt(fall.ziffern), fall.text) << fall.ziffern;
    }
}

// In the game's own spelling a count that ends in one keeps «eins» before
// «tausend» and the power words, as the box shows it.
TEST(Sprechtext, DieEigeneSchreibweiseSagtEinsWieSieEsZeigt)
{
    const std::vector<Sprechfall> faelle = {
        {"101 000", "ein-hundert-eins-tausend"},
        {"201 000", "zwei-hundert-eins-tausend"},
        {"101 000 000", "ein-hundert-eins Millionen"},
        {"501 000 000 000", "fünf-hundert-eins Mill-jarden"},
        {"1 000", "ein-tausend"},
        {"1 001 000", "eine Million, ein-tausend"},
        {"21 000", "ein-und-zwanzig-tausend"},
        {"1 000 000", "eine Million"},
        {"101", "ein-hundert-eins"},
    };
    for (const Sprechfall& fall : faelle) {
        EXPECT_EQ(gesagt(fall.ziffern, Sprechweise::Ueblich, Wortschreibung::Lesoplan), fall.text) << fall.ziffern;
    }
    EXPECT_EQ(gesagt("101 000", Sprechweise::Zehneins, Wortschreibung::Lesoplan), "ein-hundert-eins-tausend");
}

namespace {

// The words of a text for the ear, or of a line shown, as one string
// without the marks that only tell the voice how to say them.
std::string ohneFugen(std::string text)
{
    for (const auto& [geschrieben, gesprochen] : {std::pair<std::string, std::string>{"ll-jard", "lliard"}}) {
        for (std::size_t stelle = text.find(geschrieben); stelle != std::string::npos;
             stelle = text.find(geschrieben, stelle + gesprochen.size())) {
            text.replace(stelle, geschrieben.size(), gesprochen);
        }
    }
    std::erase_if(text, [](char zeichen) { return zeichen == '-' || zeichen == ',' || zeichen == ' '; });
    return text;
}

} // namespace

// What the voice says is, word for word, what the box shows, in either
// spelling, for numbers of every length up to 18 digits.
TEST(Sprechtext, GesagtWirdDasGezeigte)
{
    std::uint64_t zustand = 12345;
    for (int i = 0; i < 3000; ++i) {
        zustand = zustand * 6364136223846793005ULL + 1442695040888963407ULL;
        const std::size_t stellen = 1 + (zustand >> 33) % 18;
        std::string ziffern;
        std::uint64_t ziehung = zustand;
        for (std::size_t s = 0; s < stellen; ++s) {
            ziehung = ziehung * 6364136223846793005ULL + 1442695040888963407ULL;
            // Many zeros and ones, where the spellings differ.
            const std::uint64_t wurf = (ziehung >> 33) % 14;
            ziffern += static_cast<char>('0' + (wurf < 4 ? 0 : wurf < 8 ? 1 : wurf - 6));
        }
        if (ziffern.front() == '0') {
            ziffern.front() = '1';
        }
        const KurzText zahl{ziffern};
        lesoplan::GesammelteZeilen zeilen;
        lesoplan::ZahlInWorte(zahl, zeilen);
        std::string eigene;
        for (const KurzText& zeile : zeilen.zeilen()) {
            eigene += zeile.alsUtf8();
        }
        EXPECT_EQ(ohneFugen(gesagt(ziffern, Sprechweise::Ueblich, Wortschreibung::Lesoplan)), ohneFugen(eigene))
            << ziffern;
        EXPECT_EQ(ohneFugen(gesagt(ziffern, Sprechweise::Ueblich, Wortschreibung::Duden)),
                  ohneFugen(lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(zahl))))
            << ziffern;
    }
}

TEST(Sprechtext, SechzigStellen)
{
    const std::string sechzig = "1" + std::string(59, '0');
    EXPECT_EQ(gesagt(sechzig), "ein-hundert Nonill-jarden");
    EXPECT_EQ(gesagt("1" + std::string(38, '0'), Sprechweise::Ueblich, Wortschreibung::Duden),
              "ein-hundert Sextillionen");
    EXPECT_EQ(gesagt("1" + std::string(38, '0'), Sprechweise::Ueblich, Wortschreibung::Lesoplan),
              "ein-hundert Hexillionen");
    EXPECT_TRUE(gesagt(std::string(60, '9')).starts_with("neun-hundert-neun-und-neunzig Nonill-jarden, neun-hundert-"));
    EXPECT_EQ(
        lesoplan::sprechgruppen(KurzText{std::string(60, '9')}, Wortschreibung::Duden, Sprechweise::Ueblich).size(),
        20U);
    EXPECT_EQ(gesagt(std::string(61, '1')), "zu große Zahl");
}

TEST(Sprechtext, ZehneinsNenntDieStellenDerReiheNach)
{
    const std::vector<Sprechfall> faelle = {
        {"1", "eins"},
        {"10", "zehn"},
        {"11", "zehn-eins"},
        {"13", "zehn-drei"},
        {"17", "zehn-sieben"},
        {"21", "zwanzig-eins"},
        {"354", "drei-hundert-fünfzig-vier"},
        {"101", "ein-hundert-eins"},
        {"21 000", "zwanzig-ein-tausend"},
        {"12 000 305", "zehn-zwei Millionen, drei-hundert-fünf"},
        {"1 000 000 001", "eine Mill-jarde, eins"},
    };
    for (const Sprechfall& fall : faelle) {
        EXPECT_EQ(gesagt(fall.ziffern, Sprechweise::Zehneins), fall.text) << fall.ziffern;
    }
}

// ---------------------------------------------------------------------------
// What espeak-ng, the voice behind speech-dispatcher, makes of the texts.

// The words are handed over in memory and not in a file: the test leaves
// nothing behind.
std::vector<std::string> lautschrift(const std::vector<std::string>& zeilen)
{
#ifdef _WIN32
    static_cast<void>(zeilen);
    return {};
#else
    const int speicher = ::memfd_create("lesoplan-lautschrift", 0);
    if (speicher < 0) {
        return {};
    }
    std::string eingabe;
    for (const std::string& zeile : zeilen) {
        eingabe += zeile + '\n';
    }
    if (::write(speicher, eingabe.data(), eingabe.size()) != static_cast<ssize_t>(eingabe.size())) {
        ::close(speicher);
        return {};
    }
    // Read from standard input, espeak-ng takes each line as a text of its
    // own and writes its sounds on a line of their own; with -f it would
    // run the lines together.
    // Even with -q its sound library connects to PulseAudio, which, with no
    // runtime folder, makes one in $TMPDIR and leaves it there; a path that
    // is no folder keeps it from making any (and from saying more than that).
    const std::string befehl = "PULSE_RUNTIME_PATH=/dev/null espeak-ng -v de -x -q </proc/self/fd/" +
                               std::to_string(speicher) + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> aus(::popen(befehl.c_str(), "r"), ::pclose);
    std::vector<std::string> ergebnis;
    std::string zeile;
    std::array<char, 4096> puffer{};
    while (aus && std::fgets(puffer.data(), puffer.size(), aus.get()) != nullptr) {
        zeile += puffer.data();
        if (!zeile.empty() && zeile.back() == '\n') {
            zeile.pop_back();
            ergebnis.push_back(zeile);
            zeile.clear();
        }
    }
    aus.reset();
    ::close(speicher);
    return ergebnis;
#endif
}

// The sounds alone: without the stress marks, the pauses and the glottal
// stops at the start of a word, and with one sign for the two kinds of «r»
// the engine chooses by what follows.
std::string laute(std::string_view roh)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        const char c = roh[i];
        if (c == '_') {
            while (i + 1 < roh.size() && (roh[i + 1] == '|' || roh[i + 1] == '!' || roh[i + 1] == ':')) {
                ++i;
            }
            continue;
        }
        if (c == '\'' || c == ',' || c == ' ') {
            continue;
        }
        ergebnis += c == 'R' ? 'r' : c;
    }
    return ergebnis;
}

// The pieces a group word is made of, found in its written form, longest
// first: «dreizehn» is one piece, «drei-und-zwanzig» three.
const std::vector<std::string>& stuecke()
{
    static const std::vector<std::string> alle = {
        "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn", "zwanzig",
        "dreißig",  "vierzig",  "fünfzig",  "sechzig",  "siebzig",  "achtzig",  "neunzig",  "hundert",
        "tausend",  "sieben",   "sechs",    "zwölf",    "eins",     "zwei",     "drei",     "vier",
        "fünf",     "acht",     "neun",     "zehn",     "elf",      "ein",      "und",
    };
    return alle;
}

std::vector<std::string> zerlegen(std::string_view wort)
{
    std::vector<std::string> teile;
    while (!wort.empty()) {
        std::string passend;
        for (const std::string& stueck : stuecke()) {
            if (wort.starts_with(stueck) && stueck.size() > passend.size()) {
                passend = stueck;
            }
        }
        if (passend.empty()) {
            return {};
        }
        teile.push_back(passend);
        wort.remove_prefix(passend.size());
    }
    return teile;
}

bool espeakDa()
{
    return std::system("command -v espeak-ng >/dev/null 2>&1") == 0;
}

class Aussprache : public testing::Test {
protected:
    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP() << "Windows has no espeak-ng, the voice of speech-dispatcher on Linux";
#endif
        if (!espeakDa()) {
            // The build machines install it; only a developer's may lack it.
            if (std::getenv("CI") != nullptr) {
                FAIL() << "espeak-ng fehlt";
            }
            GTEST_SKIP() << "espeak-ng is not installed";
        }
    }
};

// Every group of 1 to 999, alone and before «tausend», sounds as its
// pieces said one after the other.
TEST_F(Aussprache, JedeGruppeWieIhreStuecke)
{
    std::vector<std::string> ziffern;
    for (int g = 1; g <= 999; ++g) {
        ziffern.push_back(std::to_string(g));
        ziffern.push_back(std::to_string(g) + "000");
    }
    std::vector<std::string> zeilen;
    zeilen.reserve(ziffern.size() + stuecke().size());
    for (const std::string& z : ziffern) {
        zeilen.push_back(gesagt(z));
    }
    const std::size_t ersteStueck = zeilen.size();
    zeilen.insert(zeilen.end(), stuecke().begin(), stuecke().end());
    const std::vector<std::string> gelesen = lautschrift(zeilen);
    ASSERT_EQ(gelesen.size(), zeilen.size()) << "one line of sounds for each line of words";
    std::vector<std::string> stueckLaute;
    for (std::size_t i = ersteStueck; i < gelesen.size(); ++i) {
        stueckLaute.push_back(laute(gelesen[i]));
    }
    int falsch = 0;
    for (std::size_t i = 0; i < ziffern.size() && falsch < 20; ++i) {
        const std::string geschrieben = lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(KurzText{ziffern[i]}));
        const std::vector<std::string> teile = zerlegen(geschrieben);
        ASSERT_FALSE(teile.empty()) << geschrieben;
        std::string erwartet;
        for (const std::string& teil : teile) {
            for (std::size_t k = 0; k < stuecke().size(); ++k) {
                if (stuecke()[k] == teil) {
                    erwartet += stueckLaute[k];
                }
            }
        }
        if (laute(gelesen[i]) != erwartet) {
            ++falsch;
            ADD_FAILURE() << ziffern[i] << ": „" << zeilen[i] << "“ klingt " << gelesen[i] << ", Stück für Stück "
                          << erwartet;
        }
    }
}

// The power words sound as their stem and ending said apart, and the stress
// lies on the ending, as in «Million».
// One table over both spellings and every power.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
TEST_F(Aussprache, StufenwoerterBetontWieMillion)
{
    struct Endung {
        std::string_view geschrieben;
        std::string_view laute;
    };
    constexpr std::array<Endung, 4> endungen = {{
        {"iarden", "jard@n"},
        {"iarde", "jard@"},
        {"ionen", "jo:n@n"},
        {"ion", "jo:n"},
    }};
    std::vector<std::string> zeilen;
    std::vector<std::string> namen;
    for (const Wortschreibung schreibweise : {Wortschreibung::Lesoplan, Wortschreibung::Duden}) {
        for (std::size_t stufe = 2; stufe < 20; ++stufe) {
            for (const char* zaehler : {"1", "2"}) {
                const std::string ziffern = zaehler + std::string(stufe * 3, '0');
                const std::string text = gesagt(ziffern, Sprechweise::Ueblich, schreibweise);
                const std::string geschrieben =
                    lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(KurzText{ziffern}));
                std::string wort = text.substr(text.find(' ') + 1);
                std::string stufenwort;
                if (schreibweise == Wortschreibung::Duden) {
                    stufenwort = geschrieben.substr(geschrieben.find(' ') + 1);
                } else {
                    // The game's words differ from the Duden's only at 10^36.
                    stufenwort = geschrieben.substr(geschrieben.find(' ') + 1);
                    if (stufenwort.starts_with("Sext")) {
                        stufenwort.replace(0, 4, "Hex");
                    }
                }
                const std::size_t stamm = stufenwort.find("ill") + 3;
                const std::string endung = stufenwort.substr(stamm);
                std::string endungLaute;
                for (const Endung& e : endungen) {
                    if (e.geschrieben == endung) {
                        endungLaute = e.laute;
                    }
                }
                ASSERT_FALSE(endungLaute.empty()) << stufenwort;
                namen.push_back(stufenwort);
                zeilen.push_back(wort);
                zeilen.push_back(stufenwort.substr(0, stamm));
                zeilen.push_back("[[" + endungLaute + "]]");
            }
        }
    }
    const std::vector<std::string> gelesen = lautschrift(zeilen);
    ASSERT_EQ(gelesen.size(), zeilen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const std::string& wort = gelesen[3 * i];
        const std::string& endung = gelesen[3 * i + 2];
        EXPECT_EQ(laute(wort), laute(gelesen[3 * i + 1]) + laute(endung))
            << namen[i] << ": „" << zeilen[3 * i] << "“ klingt " << wort;
        // The ending's first vowel, after its «j», carries the stress.
        const std::string betont = "j'" + laute(endung).substr(1, 1);
        EXPECT_NE(wort.find(betont), std::string::npos) << namen[i] << ": „" << zeilen[3 * i] << "“ klingt " << wort;
    }
}

} // namespace

namespace {

using lesoplan::Diktat;
using lesoplan::Satz;
using lesoplan::Sprechtempo;

// Each group is a sentence of its own, with the pause of its pace after
// it and none after the last.
TEST(Vortrag, EinmalIstGruppeFuerGruppeImGewaehltenTempo)
{
    using std::chrono::milliseconds;
    lesoplan::Einstellungen einstellungen;
    const KurzText zahl{"12 000 305"};
    const milliseconds normal = lesoplan::gruppenpause(Sprechtempo::Normal);
    EXPECT_EQ(lesoplan::vortrag(zahl, einstellungen, true),
              (std::vector<Satz>{{"zwölf Millionen", Sprechtempo::Normal, normal},
                                 {"drei-hundert-fünf", Sprechtempo::Normal, milliseconds(0)}}));
    einstellungen.sprechtempo = Sprechtempo::Schnell;
    EXPECT_EQ(
        lesoplan::vortrag(zahl, einstellungen, true),
        (std::vector<Satz>{{"zwölf Millionen", Sprechtempo::Schnell, lesoplan::gruppenpause(Sprechtempo::Schnell)},
                           {"drei-hundert-fünf", Sprechtempo::Schnell, milliseconds(0)}}));
    EXPECT_EQ(lesoplan::vortrag(KurzText{"305"}, einstellungen, true),
              (std::vector<Satz>{{"drei-hundert-fünf", Sprechtempo::Schnell, milliseconds(0)}}));
    EXPECT_TRUE(lesoplan::vortrag(KurzText{}, einstellungen, true).empty());
    // A slow pace waits longer and a fast one less; the voice's own
    // silence comes on top (what is heard: tst_ton).
    EXPECT_GE(normal, milliseconds(100));
    EXPECT_GT(lesoplan::gruppenpause(Sprechtempo::Langsam), normal + milliseconds(100));
    EXPECT_LT(lesoplan::gruppenpause(Sprechtempo::Schnell), normal);
    // No mark for the voice to read out, only the group's words.
    for (const Satz& satz : lesoplan::vortrag(KurzText{"345 678 912 021"}, einstellungen, true)) {
        EXPECT_EQ(satz.text.find_first_of(",.;:!?"), std::string::npos) << satz.text;
    }
}

TEST(Vortrag, EinDiktatSagtDieNeueAufgabeGanzUndDannGruppenweiseLangsam)
{
    using std::chrono::milliseconds;
    lesoplan::Einstellungen einstellungen;
    einstellungen.diktat = Diktat::Zweimal;
    einstellungen.sprechweise = Sprechweise::Zehneins;
    const KurzText zahl{"12 021 305"};
    const milliseconds normal = lesoplan::gruppenpause(Sprechtempo::Normal);
    const milliseconds langsam = lesoplan::gruppenpause(Sprechtempo::Langsam);
    EXPECT_EQ(lesoplan::vortrag(zahl, einstellungen, true),
              (std::vector<Satz>{{"zehn-zwei Millionen", Sprechtempo::Normal, normal},
                                 {"zwanzig-ein-tausend", Sprechtempo::Normal, normal},
                                 {"drei-hundert-fünf", Sprechtempo::Normal, langsam},
                                 {"zehn-zwei Millionen", Sprechtempo::Langsam, langsam},
                                 {"zwanzig-ein-tausend", Sprechtempo::Langsam, langsam},
                                 {"drei-hundert-fünf", Sprechtempo::Langsam, milliseconds(0)}}));
    // F5 repeats it once.
    EXPECT_EQ(lesoplan::vortrag(zahl, einstellungen, false).size(), 3U);
    // With a screen reader the number said whole is one sentence; the
    // dictation's slow groups stay apart.
    EXPECT_EQ(lesoplan::amStueck(lesoplan::vortrag(zahl, einstellungen, true)),
              (std::vector<Satz>{
                  {"zehn-zwei Millionen, zwanzig-ein-tausend, drei-hundert-fünf", Sprechtempo::Normal, langsam},
                  {"zehn-zwei Millionen", Sprechtempo::Langsam, langsam},
                  {"zwanzig-ein-tausend", Sprechtempo::Langsam, langsam},
                  {"drei-hundert-fünf", Sprechtempo::Langsam, milliseconds(0)}}));
    EXPECT_EQ(lesoplan::amStueck(lesoplan::vortrag(zahl, einstellungen, false)),
              (std::vector<Satz>{{"zehn-zwei Millionen, zwanzig-ein-tausend, drei-hundert-fünf", Sprechtempo::Normal,
                                  milliseconds(0)}}));
    EXPECT_TRUE(lesoplan::amStueck({}).empty());
}

} // namespace
