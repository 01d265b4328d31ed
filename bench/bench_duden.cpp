// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standard spelling beside the game's: the same numbers, one line into a
// string that keeps its storage.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Aufgabenquelle.h"
#include "KurzText.h"
#include "ZahlInWorteDuden.h"
#include "Zufallsgenerator.h"

using lesoplan::KurzText;

namespace {

std::vector<KurzText> aufgabenMitStellen(int stellen)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(1);
    lesoplan::Aufgabenquelle quelle(lesoplan::Stellenbereich{stellen, stellen});
    std::vector<KurzText> liste;
    liste.reserve(1024);
    for (int i = 0; i < 1024; ++i) {
        liste.push_back(quelle.ziffernZiehen(zufall));
    }
    return liste;
}

void ZahlInWorteDuden(benchmark::State& state)
{
    const std::vector<KurzText> zahlen = aufgabenMitStellen(static_cast<int>(state.range(0)));
    std::string zeile;
    std::size_t i = 0;
    for (auto _ : state) {
        lesoplan::ZahlInWorteDuden(zahlen[i++ % zahlen.size()], zeile);
        benchmark::DoNotOptimize(zeile.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZahlInWorteDuden)->Arg(12)->Arg(18);

void ZahlInWorteDudenSechzigstellig(benchmark::State& state)
{
    const KurzText zahl{std::string(60, '7')};
    std::string zeile;
    for (auto _ : state) {
        lesoplan::ZahlInWorteDuden(zahl, zeile);
        benchmark::DoNotOptimize(zeile.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZahlInWorteDudenSechzigstellig);

} // namespace
