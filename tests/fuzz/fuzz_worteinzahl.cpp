// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// WorteInZahl on any bytes: whatever reads as digits is a number the game's
// writer spells in words that read as the same digits; case and extra blanks
// change nothing; every place it reports lies within the text.

#include <algorithm>
#include <string>

#include "KurzText.h"
#include "Meldungen.h"
#include "Pruefen.h"
#include "Spielworte.h"
#include "WorteInZahl.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"

namespace {

bool gueltigeZiffern(const std::string& ziffern)
{
    return !ziffern.empty() && ziffern.size() <= 60 && (ziffern == "0" || ziffern.front() != '0') &&
           std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool imText(const lesoplan::Textstelle& stelle, std::string_view text)
{
    return stelle.byte + stelle.bytes <= text.size() && stelle.zeichen <= stelle.byte;
}

// Shown to a person: valid UTF-8 without control characters.
bool zeigbar(const std::string& text)
{
    return fuzz::gueltigesUtf8(text) && std::none_of(text.begin(), text.end(), [](char c) {
               const auto b = static_cast<unsigned char>(c);
               return b < 0x20 || b == 0x7F;
           });
}

bool gleicherFehler(const lesoplan::Lesefehler& a, const lesoplan::Lesefehler& b)
{
    return a.art == b.art && a.stelle == b.stelle && a.stueck == b.stueck && a.wort == b.wort && a.vorher == b.vorher;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text = fuzz::alsText(daten, groesse);
    const lesoplan::Zahlwortlesung lesung = lesoplan::WorteInZahl(text);

    std::string gross(text);
    std::transform(gross.begin(), gross.end(), gross.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; });
    const lesoplan::Zahlwortlesung inGross = lesoplan::WorteInZahl(gross);
    PRUEFEN(inGross.ziffern == lesung.ziffern);
    PRUEFEN(inGross.hinweise.size() == lesung.hinweise.size());

    std::string breit;
    for (const char c : text) {
        breit += c == ' ' ? std::string("  ") : std::string(1, c);
    }
    PRUEFEN(lesoplan::WorteInZahl(breit).ziffern == lesung.ziffern);

    if (!lesung.gelesen()) {
        PRUEFEN(lesung.ziffern.empty() && lesung.hinweise.empty());
        PRUEFEN(inGross.fehler && gleicherFehler(*inGross.fehler, *lesung.fehler));
        PRUEFEN(imText(lesung.fehler->stelle, text));
        PRUEFEN(zeigbar(lesoplan::begruendung(*lesung.fehler)));
        return 0;
    }

    PRUEFEN(gueltigeZiffern(lesung.ziffern));
    for (const lesoplan::Grammatikhinweis& hinweis : lesung.hinweise) {
        PRUEFEN(imText(hinweis.stelle, text));
        PRUEFEN(zeigbar(lesoplan::hinweistext(hinweis)));
    }
    for (const auto& stelle : lesung.merkmale) {
        PRUEFEN(!stelle || imText(*stelle, text));
    }

    const lesoplan::Zahlwortlesung zurueck = lesoplan::WorteInZahl(spielworte(lesung.ziffern));
    PRUEFEN(zurueck.gelesen() && zurueck.ziffern == lesung.ziffern && zurueck.hinweise.empty());
    PRUEFEN(zurueck.formenherkunft() == lesoplan::Formenherkunft::Beide ||
            zurueck.formenherkunft() == lesoplan::Formenherkunft::Lesoplan);
    return 0;
}
