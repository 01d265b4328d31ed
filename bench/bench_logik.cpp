// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KurzText.h"
#include "ZahlInWorte.h"
#include "Zeilenliste.h"
#include "Zufallsgenerator.h"
#include "ZufallsZahl.h"

using lesoplan::KurzText;

namespace {

std::vector<KurzText> aufgaben(std::size_t anzahl)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(1);
    bool flag = false;
    std::vector<KurzText> liste;
    while (liste.size() < anzahl) {
        KurzText zahl = lesoplan::ZufallsZahl(zufall, lesoplan::KeineEreignisse, flag);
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
    bool flag = false;
    std::size_t i = 0;
    for (auto _ : state) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahlen[i++ % zahlen.size()], zeilen, flag);
        benchmark::DoNotOptimize(zeilen.zeilen().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZahlInWorteZwoelfstellig);

void ZahlInWorteFest(benchmark::State& state, const std::string& text)
{
    const KurzText zahl{text};
    lesoplan::GesammelteZeilen zeilen;
    bool flag = false;
    for (auto _ : state) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahl, zeilen, flag);
        benchmark::DoNotOptimize(zeilen.zeilen().data());
    }
    state.SetItemsProcessed(state.iterations());
}
// The longest line that twelve digits give, and sixty digits in three lines.
BENCHMARK_CAPTURE(ZahlInWorteFest, SiebenmalZwoelf, std::string("777 777 777 777"));
BENCHMARK_CAPTURE(ZahlInWorteFest, Sechzigstellig, std::string(60, '7'));

void ZufallsZahlZiehen(benchmark::State& state)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(2);
    bool flag = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lesoplan::ZufallsZahl(zufall, lesoplan::KeineEreignisse, flag));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZufallsZahlZiehen);

} // namespace

BENCHMARK_MAIN();
