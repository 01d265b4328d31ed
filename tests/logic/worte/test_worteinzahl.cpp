// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "KurzText.h"
#include "Meldungen.h"
#include "Spielworte.h"
#include "WorteInZahl.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"

using lesoplan::Formenherkunft;
using lesoplan::Grammatikart;
using lesoplan::KurzText;
using lesoplan::Lesefehlerart;
using lesoplan::Merkmal;
using lesoplan::WorteInZahl;
using lesoplan::Zahlwortlesung;

namespace {

std::string mitNullen(std::string anfang, std::size_t nullen)
{
    anfang.append(nullen, '0');
    return anfang;
}

std::string ersetzen(std::string text, const std::string& alt, const std::string& neu)
{
    for (std::size_t fund = text.find(alt); fund != std::string::npos; fund = text.find(alt, fund + neu.size())) {
        text.replace(fund, alt.size(), neu);
    }
    return text;
}

// ASCII only, so «ü», «ö» and «ß» stay as they are.
std::string gross(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; });
    return text;
}

std::string spur(const std::string& ziffern, const std::string& worte)
{
    std::string text = ziffern;
    text += " «";
    text += worte;
    text += "»";
    return text;
}

std::set<Merkmal> merkmaleVon(const Zahlwortlesung& lesung)
{
    std::set<Merkmal> menge;
    for (std::size_t m = 0; m < lesoplan::Merkmalzahl; ++m) {
        if (lesung.merkmale[m]) {
            menge.insert(static_cast<Merkmal>(m));
        }
    }
    return menge;
}

const char* name(Formenherkunft herkunft)
{
    switch (herkunft) {
    case Formenherkunft::Beide:
        return "Beide";
    case Formenherkunft::Lesoplan:
        return "Lesoplan";
    case Formenherkunft::Duden:
        return "Duden";
    case Formenherkunft::Gemischt:
        return "Gemischt";
    }
    return "?";
}

// Random digits of 1 to 60, the first not 0, with as many zeros as other
// digits so that whole groups of zeros come up often.
std::string zufallsziffern(std::mt19937_64& zufall)
{
    std::uniform_int_distribution<std::size_t> laenge(1, 60);
    std::uniform_int_distribution<int> ziffer(1, 9);
    std::bernoulli_distribution null(0.5);
    std::string ziffern(1, static_cast<char>('0' + ziffer(zufall)));
    for (std::size_t n = laenge(zufall); ziffern.size() < n;) {
        ziffern.push_back(null(zufall) ? '0' : static_cast<char>('0' + ziffer(zufall)));
    }
    return ziffern;
}

} // namespace

namespace lesoplan {
void PrintTo(const Textstelle& stelle, std::ostream* os)
{
    *os << "Zeichen " << stelle.zeichen << ", Bytes " << stelle.byte << " bis " << stelle.byte + stelle.bytes;
}
} // namespace lesoplan

// -- What reads, and which writer's spelling it follows.

struct Lesefall {
    std::string text;
    std::string ziffern;
    Formenherkunft herkunft;
};

TEST(WorteInZahl, ReadsTheFormsOfBothWritersAndTheUsualVariants)
{
    const std::vector<Lesefall> faelle = {
        // The game's own words, trailing blanks included.
        {"null", "0", Formenherkunft::Beide},
        {"eins", "1", Formenherkunft::Beide},
        {"sechzehn", "16", Formenherkunft::Beide},
        {"siebzehn", "17", Formenherkunft::Beide},
        {"einundzwanzig", "21", Formenherkunft::Beide},
        {"dreißig", "30", Formenherkunft::Beide},
        {"einhunderteins", "101", Formenherkunft::Beide},
        {"einhunderteinundzwanzig", "121", Formenherkunft::Beide},
        {"siebenhundertsiebenundsiebzig", "777", Formenherkunft::Beide},
        {"eintausend ", "1000", Formenherkunft::Beide},
        {"eintausend eins", "1001", Formenherkunft::Lesoplan},
        {"zweitausend dreihundert", "2300", Formenherkunft::Lesoplan},
        {"einhunderteinstausend ", "101000", Formenherkunft::Lesoplan},
        {"eine Million ", "1000000", Formenherkunft::Beide},
        {"eine Million eintausend ", "1001000", Formenherkunft::Beide},
        {"zwölf Millionen dreihundertfünf", "12000305", Formenherkunft::Beide},
        {"einhunderteins Millionen ", "101000000", Formenherkunft::Lesoplan},
        {"neunhundertneunundneunzig Milliarden neunhundertneunundneunzig Millionen "
         "neunhundertneunundneunzigtausend neunhundertneunundneunzig",
         "999999999999", Formenherkunft::Lesoplan},
        {"eine Hexillion ", mitNullen("1", 36), Formenherkunft::Lesoplan},
        {"zwei Hexilliarden ", mitNullen("2", 39), Formenherkunft::Lesoplan},
        {"eine Nonilliarde ", mitNullen("1", 57), Formenherkunft::Beide},
        // Standard German as the Duden writes it.
        {"eintausendeins", "1001", Formenherkunft::Duden},
        {"zweitausenddreihundert", "2300", Formenherkunft::Duden},
        {"einhunderteintausend", "101000", Formenherkunft::Duden},
        {"einhunderteine Millionen", "101000000", Formenherkunft::Duden},
        {"eine Sextillion", mitNullen("1", 36), Formenherkunft::Duden},
        {"drei Sextilliarden", mitNullen("3", 39), Formenherkunft::Duden},
        {"zwei Millionen dreihunderttausendvierzig", "2300040", Formenherkunft::Duden},
        // Variants of either.
        {"hundert", "100", Formenherkunft::Beide},
        {"tausend", "1000", Formenherkunft::Beide},
        {"tausendeins", "1001", Formenherkunft::Duden},
        {"zweitausendhundert", "2100", Formenherkunft::Duden},
        {"eine Million tausend", "1001000", Formenherkunft::Beide},
        {"hundertundeins", "101", Formenherkunft::Beide},
        {"einhundertundzwanzig", "120", Formenherkunft::Beide},
        {"tausendundeins", "1001", Formenherkunft::Duden},
        {"Dreißig", "30", Formenherkunft::Beide},
        {"ZWÖLF MILLIONEN", "12000000", Formenherkunft::Beide},
        {"zwölf millionen", "12000000", Formenherkunft::Beide},
        {"dreissig", "30", Formenherkunft::Beide},
        {"DREISSIG", "30", Formenherkunft::Beide},
        {"DREIẞIG", "30", Formenherkunft::Beide},
        {"  zwölf\t\tMillionen   dreihundert fünf ", "12000305", Formenherkunft::Beide},
        {"zwölf\u00a0Millionen\r", "12000000", Formenherkunft::Beide},
        {"zwei hundert drei und zwanzig", "223", Formenherkunft::Beide},
        {"zwölfmillionen", "12000000", Formenherkunft::Beide},
        {"eine Milliarde neun", "1000000009", Formenherkunft::Beide},
        // Where only the shorter of two words lets the word go on.
        {"einemilliardeneun", "1000000009", Formenherkunft::Beide},
        // Both writers' forms in one text.
        {"einhunderteins Millionen einhunderteintausend", "101101000", Formenherkunft::Gemischt},
        // Sixty digits.
        {"neunhundertneunundneunzig Nonilliarden neunhundertneunundneunzig Nonillionen", mitNullen("999999", 54),
         Formenherkunft::Beide},
    };
    for (const Lesefall& fall : faelle) {
        SCOPED_TRACE("«" + fall.text + "»");
        const Zahlwortlesung lesung = WorteInZahl(fall.text);
        ASSERT_TRUE(lesung.gelesen()) << lesoplan::begruendung(*lesung.fehler);
        EXPECT_EQ(lesung.ziffern, fall.ziffern);
        EXPECT_TRUE(lesung.hinweise.empty()) << lesoplan::hinweistext(lesung.hinweise.front());
        EXPECT_STREQ(name(lesung.formenherkunft()), name(fall.herkunft));
    }
}

// -- The variants the reader notes, exactly these and no others.

struct Merkmalfall {
    std::string text;
    std::set<Merkmal> merkmale;
    std::size_t erstesZeichen; // of the first merkmal in the order of their enumeration
};

TEST(WorteInZahl, NotesEachVariantWithItsFirstPlace)
{
    using M = Merkmal;
    const std::vector<Merkmalfall> faelle = {
        {"eintausend eins", {M::LeerzeichenNachTausend}, 10},
        {"eintausendeins", {M::ZusammenNachTausend}, 10},
        {"zwei hundert drei und zwanzig", {M::LeerzeichenImZahlwort}, 4},
        {"einhunderteinstausend", {M::EinsVorStufenwort}, 10},
        {"einhunderteins Millionen", {M::EinsVorStufenwort}, 10},
        {"einhunderteintausend", {M::EinVorStufenwort}, 10},
        {"einhunderteine Millionen", {M::EinVorStufenwort}, 10},
        {"eine Hexillion", {M::Hexillion}, 5},
        {"eine Sextilliarde", {M::Sextillion}, 5},
        {"zwei Millionen hundert", {M::OhneEin}, 15},
        {"tausend", {M::OhneEin}, 0},
        {"hundertundeins", {M::OhneEin, M::UndEingeschoben}, 0},
        {"eintausendundeins", {M::UndEingeschoben, M::ZusammenNachTausend}, 10},
        {"dreissig", {M::SsStattSz}, 0},
        {"zwölf millionen", {M::StufenwortKlein}, 6},
        {"zwölf Millionen dreiHundert", {M::Grossbuchstabe}, 20},
        {"Zwölf MILLIONEN", {M::Grossbuchstabe}, 7},
        {"zwei Tausend", {M::Grossbuchstabe, M::LeerzeichenImZahlwort}, 5},
        {"zwei hundert", {M::LeerzeichenImZahlwort}, 4},
        {"zweitausend drei hundert", {M::LeerzeichenNachTausend, M::LeerzeichenImZahlwort}, 11},
        {"zwei hundert Millionen", {M::LeerzeichenImZahlwort}, 4},
        {"zwölfMillionen drei", {M::StufenwortAngehaengt}, 5},
        {"zwölf Millionendrei", {M::StufenwortAngehaengt}, 15},
        // Nothing to note: the first letter of a text, and the blanks around
        // power words from «Million» up, which both writers put.
        {"Zwölf Millionen   dreihundertfünf ", {}, 0},
        {"Eine Million", {}, 0},
    };
    for (const Merkmalfall& fall : faelle) {
        SCOPED_TRACE("«" + fall.text + "»");
        const Zahlwortlesung lesung = WorteInZahl(fall.text);
        ASSERT_TRUE(lesung.gelesen()) << lesoplan::begruendung(*lesung.fehler);
        EXPECT_EQ(merkmaleVon(lesung), fall.merkmale);
        if (!fall.merkmale.empty()) {
            const auto& stelle = lesung.stelle(*fall.merkmale.begin());
            ASSERT_TRUE(stelle.has_value());
            EXPECT_EQ(stelle->zeichen, fall.erstesZeichen);
        }
    }
}

// -- What does not read, and why.

struct Fehlerfall {
    std::string text;
    Lesefehlerart art;
    std::size_t zeichen; // counted from 0
    std::string stueck;
    std::string vorher;
    std::string begruendung;
};

TEST(WorteInZahl, SaysWhyAndWhereATextIsNoNumberWord)
{
    using A = Lesefehlerart;
    const std::vector<Fehlerfall> faelle = {
        {"", A::Leer, 0, "", "", "der Text enthält kein Wort"},
        {" \t ", A::Leer, 0, "", "", "der Text enthält kein Wort"},
        {"Dreizig", A::Unbekannt, 4, "zig", "drei", "«dreizig» ist ab «zig» unbekannt (Zeichen 5)"},
        {"zwölfzig", A::Unbekannt, 5, "zig", "zwölf", "«zwölfzig» ist ab «zig» unbekannt (Zeichen 6)"},
        {"hallo", A::Unbekannt, 0, "hallo", "", "«hallo» ist unbekannt (Zeichen 1)"},
        {"zwölf Millionen, drei", A::Unbekannt, 15, ",", "Millionen", "«Millionen,» ist ab «,» unbekannt (Zeichen 16)"},
        {"zwölfMillionen, drei", A::Unbekannt, 14, ",", "Millionen",
         "«zwölfmillionen,» ist ab «,» unbekannt (Zeichen 15)"},
        {"12 Millionen", A::Unbekannt, 0, "12", "", "«12» ist unbekannt (Zeichen 1)"},
        {"zwanzigdrei", A::Fehlplatziert, 7, "drei", "zwanzig",
         "in «zwanzigdrei» kann «drei» nicht nach «zwanzig» stehen (Zeichen 8)"},
        {"sechszehn", A::Fehlplatziert, 5, "zehn", "sechs",
         "in «sechszehn» kann «zehn» nicht nach «sechs» stehen (Zeichen 6)"},
        {"zwanzig dreißig", A::Fehlplatziert, 8, "dreißig", "zwanzig",
         "«dreißig» kann nicht nach «zwanzig» stehen (Zeichen 9)"},
        {"dreihundertvierhundert", A::Fehlplatziert, 15, "hundert", "vier",
         "in «dreihundertvierhundert» kann «hundert» nicht nach «vier» stehen (Zeichen 16)"},
        {"und zwanzig", A::Fehlplatziert, 0, "und", "", "«und» kann nicht am Anfang stehen (Zeichen 1)"},
        {"null eins", A::Fehlplatziert, 5, "eins", "null", "«eins» kann nicht nach «null» stehen (Zeichen 6)"},
        {"zwei null", A::Fehlplatziert, 5, "null", "zwei", "«null» kann nicht nach «zwei» stehen (Zeichen 6)"},
        {"einundzwölf", A::Fehlplatziert, 6, "zwölf", "und",
         "in «einundzwölf» kann «zwölf» nicht nach «und» stehen (Zeichen 7)"},
        {"eine Million und eins", A::Fehlplatziert, 13, "und", "Million",
         "«und» kann nicht nach «Million» stehen (Zeichen 14)"},
        {"hundertundhundert", A::Fehlplatziert, 10, "hundert", "und",
         "in «hundertundhundert» kann «hundert» nicht nach «und» stehen (Zeichen 11)"},
        {"zweihundertund", A::Unvollstaendig, 14, "", "und", "nach «und» fehlt ein Zahlwort (Zeichen 15)"},
        {"dreiund", A::Unvollstaendig, 7, "", "und", "nach «und» fehlt ein Zahlwort (Zeichen 8)"},
        {"tausendund", A::Unvollstaendig, 10, "", "und", "nach «und» fehlt ein Zahlwort (Zeichen 11)"},
        {"Millionen", A::ZahlFehlt, 0, "Millionen", "", "vor «Millionen» fehlt die Zahl (Zeichen 1)"},
        {"zwei Milliarden millionen", A::ZahlFehlt, 16, "Millionen", "Milliarden",
         "vor «Millionen» fehlt die Zahl (Zeichen 17)"},
        {"tausend Millionen tausend", A::StufeReihenfolge, 8, "Millionen", "tausend",
         "«Millionen» kann nicht nach «tausend» stehen, die größere Stufe kommt zuerst (Zeichen 9)"},
        {"zwei Millionen drei Milliarden", A::StufeReihenfolge, 20, "Milliarden", "Millionen",
         "«Milliarden» kann nicht nach «Millionen» stehen, die größere Stufe kommt zuerst (Zeichen 21)"},
        {"zweitausend dreitausend", A::StufeDoppelt, 16, "tausend", "drei", "«tausend» steht zweimal (Zeichen 17)"},
        {"zwei Millionen drei Millionen", A::StufeDoppelt, 20, "Millionen", "drei",
         "«Millionen» steht zweimal (Zeichen 21)"},
        {"zweitausend tausend", A::StufeDoppelt, 12, "tausend", "tausend", "«tausend» steht zweimal (Zeichen 13)"},
        // The game's messages are no number words.
        {"ungültige Zahl", A::Unbekannt, 0, "ungültige", "", "«ungültige» ist unbekannt (Zeichen 1)"},
        {"zu große Zahl", A::Unbekannt, 0, "zu", "", "«zu» ist unbekannt (Zeichen 1)"},
        // Characters that are not letters of the code page.
        {"fünf\xff", A::Unbekannt, 4, "\uFFFD", "fünf", "«fünf\uFFFD» ist ab «\uFFFD» unbekannt (Zeichen 5)"},
        {"zwei 😀", A::Unbekannt, 5, "😀", "zwei", "«😀» ist unbekannt (Zeichen 6)"},
        // A sequence that breaks off before a capital is no capital itself.
        {"zwei f\xf1Lion", A::Unbekannt, 5, "f\uFFFDlion", "zwei", "«f\uFFFDlion» ist unbekannt (Zeichen 6)"},
        {"zwei \x1b[0m", A::Unbekannt, 5, "\uFFFD[0m", "zwei", "«\uFFFD[0m» ist unbekannt (Zeichen 6)"},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE("«" + fall.text + "»");
        const Zahlwortlesung lesung = WorteInZahl(fall.text);
        ASSERT_FALSE(lesung.gelesen()) << lesung.ziffern;
        EXPECT_EQ(lesung.ziffern, "");
        EXPECT_EQ(lesung.fehler->art, fall.art);
        EXPECT_EQ(lesung.fehler->stelle.zeichen, fall.zeichen);
        EXPECT_EQ(lesung.fehler->stueck, fall.stueck);
        EXPECT_EQ(lesung.fehler->vorher, fall.vorher);
        EXPECT_EQ(lesoplan::begruendung(*lesung.fehler), fall.begruendung);
    }
}

TEST(WorteInZahl, PlacesCountBytesOfUtf8AndCharacters)
{
    const Zahlwortlesung lesung = WorteInZahl("fünf Millionen zwölfzig");
    ASSERT_FALSE(lesung.gelesen());
    EXPECT_EQ(lesung.fehler->stelle, (lesoplan::Textstelle{22, 3, 20}));
    EXPECT_EQ(lesung.fehler->wort, "zwölfzig");
    const Zahlwortlesung umlautAmEnde = WorteInZahl("fünf Millionen zwü");
    ASSERT_FALSE(umlautAmEnde.gelesen());
    EXPECT_EQ(umlautAmEnde.fehler->stelle, (lesoplan::Textstelle{16, 4, 15}));

    const Zahlwortlesung hinweis = WorteInZahl("fünfhundertzwölf Million");
    ASSERT_EQ(hinweis.hinweise.size(), 1U);
    EXPECT_EQ(hinweis.hinweise[0].stelle, (lesoplan::Textstelle{19, 7, 17}));
    const Zahlwortlesung merkmal = WorteInZahl("Fünf Millionen DREIßIG");
    ASSERT_TRUE(merkmal.stelle(Merkmal::Grossbuchstabe).has_value());
    EXPECT_EQ(*merkmal.stelle(Merkmal::Grossbuchstabe), (lesoplan::Textstelle{16, 1, 15}));
}

// -- Text as word processors, web pages and other keyboards write it.

namespace {

// What a reading found, for comparing two readings.
std::string befund(const Zahlwortlesung& lesung)
{
    std::string text = lesung.ziffern + (lesung.fehler ? " fehler" : "");
    for (std::size_t m = 0; m < lesoplan::Merkmalzahl; ++m) {
        text += lesung.merkmale[m] ? " m" + std::to_string(m) : "";
    }
    for (const lesoplan::Grammatikhinweis& hinweis : lesung.hinweise) {
        text += " h" + std::to_string(static_cast<int>(hinweis.art)) + "=" + hinweis.richtig;
    }
    return text + " s" + std::to_string(static_cast<int>(lesung.formenherkunft()));
}

} // namespace

// A letter with a combining mark reads as the one letter (Unicode's NFC),
// every Unicode space as a blank, and what shows nothing not at all: each
// text reads exactly as its plain form.
TEST(WorteInZahl, ReadsComposedFormsEverySpaceAndIgnoresWhatShowsNothing)
{
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"fu\u0308nf", "fünf"},
        {"zwo\u0308lf", "zwölf"},
        {"Fu\u0308nf", "Fünf"},
        {"FU\u0308NF", "FÜNF"},
        {"ZWO\u0308LF MILLIONEN", "ZWÖLF MILLIONEN"},
        {"fu\u0308nfhundertdreiundfu\u0308nfzig", "fünfhundertdreiundfünfzig"},
        {"dreißig", "dreißig"},
        {"zwei\u2009Millionen", "zwei Millionen"},
        {"zwei\u00A0tausend drei", "zwei tausend drei"},
        {"eintausend\u2007eins", "eintausend eins"},
        {"zwölf\u202FMillionen", "zwölf Millionen"},
        {"zwölf\u205FMillionen", "zwölf Millionen"},
        {"zwölf\u3000Millionen", "zwölf Millionen"},
        {"zwölf\u2000Millionen\u200Adrei", "zwölf Millionen drei"},
        {"zwölf\u1680Millionen", "zwölf Millionen"},
        {"zwölf\u2028Millionen\u2029", "zwölf Millionen "},
        {"zwölf\xC2\x85Millionen", "zwölf Millionen"},
        {"drei\u00ADzehn", "dreizehn"},
        {"ein\u200Btausend", "eintausend"},
        {"zwei\u200Chundert", "zweihundert"},
        {"sieb\u200Dzehn", "siebzehn"},
        {"acht\u2060zig", "achtzig"},
        {"\uFEFFzwölf", "zwölf"},
        {"zwölf\uFEFF", "zwölf"},
        {"\u00AD\u200B", ""},
        {"\uFEFFfu\u0308nf\u2009Millionen drei\u00ADhundert\u200Bfu\u0308nf", "fünf Millionen dreihundertfünf"},
        {"zwei Million\u00AD", "zwei Million"},
        {"eins\u200BMillion", "einsMillion"},
    };
    for (const auto& [text, schlicht] : faelle) {
        EXPECT_EQ(befund(WorteInZahl(text)), befund(WorteInZahl(schlicht))) << "«" << text << "»";
    }
    EXPECT_EQ(WorteInZahl("fu\u0308nf\u2009Millionen drei\u00ADhundert\u200Bfu\u0308nf").ziffern, "5000305");
}

// A place names the character as the pupil typed it: a mark joined to its
// letter and a character left out still count, and bytes are those typed.
TEST(WorteInZahl, PlacesCountTheCharactersAsTyped)
{
    struct Fall {
        std::string text;
        lesoplan::Textstelle stelle;
        std::string begruendung;
    };
    const std::vector<Fall> fehler = {
        {"fu\u0308nfzug", {6, 3, 5}, "«fünfzug» ist ab «zug» unbekannt (Zeichen 6)"},
        {"drei\u00ADzehnx", {6, 4, 5}, "in «dreizehnx» kann «zehn» nicht nach «drei» stehen (Zeichen 6)"},
        {"zweihundertund\u200B", {17, 0, 15}, "nach «und» fehlt ein Zahlwort (Zeichen 16)"},
        {"\uFEFFzwölf zwölf", {10, 6, 7}, "«zwölf» kann nicht nach «zwölf» stehen (Zeichen 8)"},
        {"zwei\u3000null", {7, 4, 5}, "«null» kann nicht nach «zwei» stehen (Zeichen 6)"},
        {"zwo\u0308lf \u202Edrei", {8, 7, 7}, "«<U+202E>drei» ist unbekannt (Zeichen 8)"},
    };
    for (const Fall& fall : fehler) {
        const Zahlwortlesung lesung = WorteInZahl(fall.text);
        ASSERT_FALSE(lesung.gelesen()) << fall.text;
        EXPECT_EQ(lesung.fehler->stelle, fall.stelle) << fall.text;
        EXPECT_EQ(lesoplan::begruendung(*lesung.fehler), fall.begruendung) << fall.text;
    }

    const Zahlwortlesung hinweis = WorteInZahl("zwei\u2009Million");
    ASSERT_EQ(hinweis.hinweise.size(), 1U);
    EXPECT_EQ(hinweis.hinweise[0].stelle, (lesoplan::Textstelle{7, 7, 5}));
    const Zahlwortlesung gross = WorteInZahl("FU\u0308NF");
    ASSERT_TRUE(gross.stelle(Merkmal::Grossbuchstabe).has_value());
    EXPECT_EQ(*gross.stelle(Merkmal::Grossbuchstabe), (lesoplan::Textstelle{1, 3, 1}));
    const Zahlwortlesung angehaengt = WorteInZahl("zwölf\u00ADMillionen");
    ASSERT_TRUE(angehaengt.stelle(Merkmal::StufenwortAngehaengt).has_value());
    EXPECT_EQ(*angehaengt.stelle(Merkmal::StufenwortAngehaengt), (lesoplan::Textstelle{8, 0, 6}));
}

// -- Slips of grammar that still read.

struct Grammatikfall {
    std::string text;
    std::string ziffern;
    Grammatikart art;
    std::size_t zeichen;
    std::string geschrieben;
    std::string richtig;
};

TEST(WorteInZahl, NotesSlipsOfGrammarAndStillReadsTheNumber)
{
    using G = Grammatikart;
    const std::vector<Grammatikfall> faelle = {
        {"zwei Million", "2000000", G::EinzahlStattMehrzahl, 5, "Million", "Millionen"},
        {"einhunderteins Milliarde", "101000000000", G::EinzahlStattMehrzahl, 15, "Milliarde", "Milliarden"},
        {"eine Millionen", "1000000", G::MehrzahlStattEinzahl, 5, "Millionen", "Million"},
        {"eine sextillionen", mitNullen("1", 36), G::MehrzahlStattEinzahl, 5, "Sextillionen", "Sextillion"},
        {"eins Million", "1000000", G::Einsform, 0, "eins", "eine"},
        {"ein Billion", "1000000000000", G::Einsform, 0, "ein", "eine"},
        {"einhundertein Millionen", "101000000", G::Einsform, 10, "ein", "eine"},
        {"einstausend", "1000", G::Einsform, 0, "eins", "ein"},
        {"einetausend", "1000", G::Einsform, 0, "eine", "ein"},
        {"hunderteinetausend", "101000", G::Einsform, 7, "eine", "ein"},
        {"hundertein", "101", G::Einsform, 7, "ein", "eins"},
        {"zweitausendeine", "2001", G::Einsform, 11, "eine", "eins"},
        {"Ein", "1", G::Einsform, 0, "ein", "eins"},
        {"einshundert", "100", G::Einsform, 0, "eins", "ein"},
        {"einsundzwanzig", "21", G::Einsform, 0, "eins", "ein"},
        {"einseptillion", mitNullen("1", 42), G::Einsform, 0, "ein", "eine"}, // not «eins» + «eptillion»
    };
    for (const Grammatikfall& fall : faelle) {
        SCOPED_TRACE("«" + fall.text + "»");
        const Zahlwortlesung lesung = WorteInZahl(fall.text);
        ASSERT_TRUE(lesung.gelesen()) << lesoplan::begruendung(*lesung.fehler);
        EXPECT_EQ(lesung.ziffern, fall.ziffern);
        ASSERT_EQ(lesung.hinweise.size(), 1U);
        const lesoplan::Grammatikhinweis& hinweis = lesung.hinweise[0];
        EXPECT_EQ(hinweis.art, fall.art);
        EXPECT_EQ(hinweis.stelle.zeichen, fall.zeichen);
        EXPECT_EQ(hinweis.geschrieben, fall.geschrieben);
        EXPECT_EQ(hinweis.richtig, fall.richtig);
    }
}

TEST(WorteInZahl, NotesEverySlipInOneText)
{
    const Zahlwortlesung lesung = WorteInZahl("ein Millionen zwei Milliarde");
    EXPECT_FALSE(lesung.gelesen()); // the order is wrong, and that is no slip
    EXPECT_TRUE(lesung.hinweise.empty());

    const Zahlwortlesung zwei = WorteInZahl("zwei Milliarde ein Millionen");
    ASSERT_TRUE(zwei.gelesen());
    EXPECT_EQ(zwei.ziffern, "2001000000");
    ASSERT_EQ(zwei.hinweise.size(), 3U);
    EXPECT_EQ(lesoplan::hinweistext(zwei.hinweise[0]), "es heißt «Milliarden», nicht «Milliarde» (Zeichen 6)");
    EXPECT_EQ(lesoplan::hinweistext(zwei.hinweise[1]), "es heißt «Million», nicht «Millionen» (Zeichen 20)");
    EXPECT_EQ(lesoplan::hinweistext(zwei.hinweise[2]), "es heißt «eine», nicht «ein» (Zeichen 16)");
}

TEST(WorteInZahl, ReadsTheGamesShortTextInWindows1252)
{
    const Zahlwortlesung lesung = WorteInZahl(KurzText::ausUtf8("dreißigtausend fünf"));
    ASSERT_TRUE(lesung.gelesen());
    EXPECT_EQ(lesung.ziffern, "30005");
    EXPECT_FALSE(lesung.hat(Merkmal::SsStattSz));
    EXPECT_EQ(lesung.stelle(Merkmal::LeerzeichenNachTausend)->zeichen, 14U);
}

// -- Round trips through the game's writer.

TEST(WorteInZahl, ReadsBackTheGamesWordsOfRandomNumbersOfUpTo60Digits)
{
    std::mt19937_64 zufall(17);
    const std::set<Merkmal> spielformen = {Merkmal::LeerzeichenNachTausend, Merkmal::EinsVorStufenwort,
                                           Merkmal::Hexillion};
    for (int n = 0; n < 20000; ++n) {
        const std::string ziffern = zufallsziffern(zufall);
        const std::string worte = spielworte(ziffern);
        SCOPED_TRACE(spur(ziffern, worte));
        const Zahlwortlesung lesung = WorteInZahl(worte);
        ASSERT_TRUE(lesung.gelesen()) << lesoplan::begruendung(*lesung.fehler);
        ASSERT_EQ(lesung.ziffern, ziffern);
        ASSERT_TRUE(lesung.hinweise.empty());
        const std::set<Merkmal> merkmale = merkmaleVon(lesung);
        ASSERT_TRUE(std::includes(spielformen.begin(), spielformen.end(), merkmale.begin(), merkmale.end()));
        ASSERT_NE(lesung.formenherkunft(), Formenherkunft::Duden);
        ASSERT_NE(lesung.formenherkunft(), Formenherkunft::Gemischt);
    }
}

// The Duden's forms differ from the game's in three places only: no blank
// after «tausend», «ein»/«eine» for a group ending in 01, «Sextillion».
std::string dudenworte(const std::string& spielworte)
{
    std::string worte = ersetzen(spielworte, "einstausend", "eintausend");
    worte = ersetzen(worte, "tausend ", "tausend");
    for (const char* stufe : {"Million", "Milliard", "Billi", "Trilli", "Quadrilli", "Quintilli", "Hexilli", "Septilli",
                              "Oktilli", "Nonilli"}) {
        worte = ersetzen(worte, std::string("eins ") + stufe, std::string("eine ") + stufe);
    }
    return ersetzen(worte, "Hexilli", "Sextilli");
}

TEST(WorteInZahl, ReadsTheDudensFormsAndVariantsOfRandomNumbersAlike)
{
    std::mt19937_64 zufall(1717);
    for (int n = 0; n < 5000; ++n) {
        const std::string ziffern = zufallsziffern(zufall);
        const std::string spiel = spielworte(ziffern);
        const std::string duden = dudenworte(spiel);
        for (const std::string& worte : {duden, gross(spiel), ersetzen(spiel, "ß", "ss"), ersetzen(spiel, " ", " \t  "),
                                         ersetzen(duden, "ß", "ẞ")}) {
            SCOPED_TRACE(spur(ziffern, worte));
            const Zahlwortlesung lesung = WorteInZahl(worte);
            ASSERT_TRUE(lesung.gelesen()) << lesoplan::begruendung(*lesung.fehler);
            ASSERT_EQ(lesung.ziffern, ziffern);
            ASSERT_TRUE(lesung.hinweise.empty());
        }
        const Zahlwortlesung lesung = WorteInZahl(duden);
        ASSERT_NE(lesung.formenherkunft(), Formenherkunft::Lesoplan) << duden;
        ASSERT_NE(lesung.formenherkunft(), Formenherkunft::Gemischt) << duden;
    }
}

TEST(WorteInZahl, ReadsTheGamesLinesOfSixtyDigitsJoinedWithoutAnythingBetween)
{
    for (const std::string& ziffern :
         {std::string(60, '1'), std::string(60, '7'), std::string("227227227227227227227")}) {
        lesoplan::GesammelteZeilen zeilen;
        lesoplan::ZahlInWorte(KurzText(ziffern), zeilen);
        ASSERT_GE(zeilen.zeilen().size(), 2U) << ziffern;
        EXPECT_EQ(WorteInZahl(spielworte(ziffern)).ziffern, ziffern);
    }
}
