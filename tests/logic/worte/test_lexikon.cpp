// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lexicon against the programs that take their words from it: each
// spelling's power words, as its writer writes them, read back as the right
// number and as that spelling's forms.

#include <gtest/gtest.h>

#include <string>

#include "Cp1252.h"

#include "Lexikon.h"
#include "WorteInZahl.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"

using lesoplan::Formenherkunft;
using lesoplan::Wortschreibung;

namespace {

// The words the spelling's writer gives for the digits, in UTF-8.
std::string geschrieben(Wortschreibung schreibweise, const std::string& ziffern)
{
    const lesoplan::KurzText text{ziffern};
    if (schreibweise == Wortschreibung::Duden) {
        return lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(text));
    }
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(text, zeilen);
    std::string worte;
    for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
        worte += zeile.alsUtf8();
    }
    return worte;
}

} // namespace

TEST(Lexikon, EverySpellingsPowerWordsAreWrittenAndReadBackAsTheirSpellings)
{
    for (const Wortschreibung schreibweise : {Wortschreibung::Lesoplan, Wortschreibung::Duden}) {
        const Formenherkunft eigene =
            schreibweise == Wortschreibung::Duden ? Formenherkunft::Duden : Formenherkunft::Lesoplan;
        for (std::size_t d = 2; d < lesoplan::Stufenzahl; ++d) {
            const lesoplan::Stufenwort& wort = lesoplan::stufenwoerter(schreibweise)[d];
            for (const char* zaehler : {"1", "2"}) {
                const std::string ziffern = zaehler + std::string(3 * d, '0');
                SCOPED_TRACE(ziffern);
                const std::string worte = geschrieben(schreibweise, ziffern);
                const std::string stufenwort = (ziffern[0] == '1' ? wort.einzahl : wort.mehrzahl).alsUtf8();
                EXPECT_NE(worte.find(stufenwort), std::string::npos) << worte;
                const lesoplan::Zahlwortlesung lesung = lesoplan::WorteInZahl(worte);
                ASSERT_TRUE(lesung.gelesen()) << worte;
                EXPECT_EQ(lesung.ziffern, ziffern);
                // A power word that the spellings name alike tells nothing of
                // whose words these are; one they name otherwise does.
                if (lesoplan::stufenwortStrittig(d)) {
                    EXPECT_EQ(lesung.formenherkunft(), eigene) << worte;
                } else {
                    EXPECT_NE(lesung.formenherkunft(), Formenherkunft::Gemischt) << worte;
                }
            }
        }
    }
}

TEST(Lexikon, NoFormBelongsToBothSpellings)
{
    for (std::size_t i = 0; i < lesoplan::Merkmalzahl; ++i) {
        const auto merkmal = static_cast<lesoplan::Merkmal>(i);
        EXPECT_FALSE(lesoplan::istEigeneForm(Wortschreibung::Lesoplan, merkmal) &&
                     lesoplan::istEigeneForm(Wortschreibung::Duden, merkmal))
            << i;
    }
}
