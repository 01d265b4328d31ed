// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Aufgabenquelle.h"
#include "KurzText.h"
#include "Sitzung.h"
#include "WorteInZahl.h"
#include "WorteSchreiben.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Zeilenpuffer.h"
#include "Zufallsgenerator.h"

using lesoplan::KurzText;

namespace {

std::vector<KurzText> aufgaben(std::size_t anzahl)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(1);
    lesoplan::Aufgabenquelle quelle;
    std::vector<KurzText> liste;
    while (liste.size() < anzahl) {
        KurzText zahl = quelle.ziffernZiehen(zufall);
        if (zahl.laenge() == 12) {
            liste.push_back(zahl);
        }
    }
    return liste;
}

void ZahlInWorteZwoelfstellig(benchmark::State& state)
{
    const std::vector<KurzText> zahlen = aufgaben(1024);
    lesoplan::GesammelteZeilen zeilen;
    std::size_t i = 0;
    for (auto _ : state) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahlen[i++ % 1024], zeilen);
        benchmark::DoNotOptimize(zeilen.zeilen().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZahlInWorteZwoelfstellig);

void ZahlInWorteFest(benchmark::State& state, const std::string& text)
{
    const KurzText zahl{text};
    lesoplan::GesammelteZeilen zeilen;
    for (auto _ : state) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahl, zeilen);
        benchmark::DoNotOptimize(zeilen.zeilen().data());
    }
    state.SetItemsProcessed(state.iterations());
}
// The longest line that twelve digits give, and sixty digits in three lines.
BENCHMARK_CAPTURE(ZahlInWorteFest, SiebenmalZwoelf, std::string("777 777 777 777"));
BENCHMARK_CAPTURE(ZahlInWorteFest, Sechzigstellig, std::string(60, '7'));

// The same through the sink, into a reused buffer: the game's tasks carry
// blanks between their groups, so their digits are gathered one by one.
void WorteSchreibenZwoelfstellig(benchmark::State& state)
{
    const std::vector<KurzText> zahlen = aufgaben(1024);
    lesoplan::Zeilenpuffer puffer;
    std::size_t i = 0;
    for (auto _ : state) {
        puffer.leeren();
        lesoplan::WorteSchreiben(zahlen[i++ % 1024], puffer);
        benchmark::DoNotOptimize(puffer.text().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorteSchreibenZwoelfstellig);

void WorteSchreibenFest(benchmark::State& state, const std::string& text)
{
    const KurzText zahl{text};
    lesoplan::Zeilenpuffer puffer;
    for (auto _ : state) {
        puffer.leeren();
        lesoplan::WorteSchreiben(zahl, puffer);
        benchmark::DoNotOptimize(puffer.text().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(WorteSchreibenFest, SiebenmalZwoelf, std::string("777 777 777 777"));
BENCHMARK_CAPTURE(WorteSchreibenFest, Sechzigstellig, std::string(60, '7'));

// The words of each number, the game's lines joined as they come.
std::vector<std::string> worteVon(const std::vector<KurzText>& zahlen)
{
    std::vector<std::string> liste;
    lesoplan::GesammelteZeilen zeilen;
    for (const KurzText& zahl : zahlen) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahl, zeilen);
        std::string worte;
        for (const KurzText& zeile : zeilen.zeilen()) {
            worte += zeile.alsUtf8();
        }
        liste.push_back(worte);
    }
    return liste;
}

void WorteInZahlLesen(benchmark::State& state, const std::vector<std::string>& worte)
{
    std::size_t i = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string& text = worte[i++ % worte.size()];
        benchmark::DoNotOptimize(lesoplan::WorteInZahl(text));
        bytes += text.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
// The game's tasks, and the longest words there are: sixty sevens.
BENCHMARK_CAPTURE(WorteInZahlLesen, Zwoelfstellig, worteVon(aufgaben(1024)));
BENCHMARK_CAPTURE(WorteInZahlLesen, Sechzigstellig, worteVon({KurzText(std::string(60, '7'))}));

void ZufallsZahlZiehen(benchmark::State& state)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(2);
    lesoplan::Aufgabenquelle quelle;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quelle.ziffernZiehen(zufall));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZufallsZahlZiehen);

// «nächste Zahl» in the session at the most digits a teacher may set, words
// and view state included: the drawing runs to its end without letting the
// window's events through, so this is how long the window does not answer.
void SitzungNaechsteZahlAchtzehnstellig(benchmark::State& state)
{
    lesoplan::Befehlsoptionen optionen;
    optionen.stellen = lesoplan::Stellenbereich{lesoplan::MeisteStellen, lesoplan::MeisteStellen};
    lesoplan::Sitzung sitzung;
    static_cast<void>(sitzung.einstellen({}, optionen));
    static_cast<void>(sitzung.starten());
    for (auto _ : state) {
        benchmark::DoNotOptimize(sitzung.naechsteZahl());
        benchmark::DoNotOptimize(sitzung.ansicht());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SitzungNaechsteZahlAchtzehnstellig);

} // namespace

BENCHMARK_MAIN();
