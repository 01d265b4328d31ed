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
        KurzText zahl = lesoplan::ZufallsZahl(zufall, [] {}, flag);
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

void ZahlInWorteSiebenmalZwoelf(benchmark::State& state)
{
    const KurzText zahl{"777 777 777 777"};
    lesoplan::GesammelteZeilen zeilen;
    bool flag = false;
    for (auto _ : state) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahl, zeilen, flag);
        benchmark::DoNotOptimize(zeilen.zeilen().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZahlInWorteSiebenmalZwoelf);

void ZahlInWorteSechzigstellig(benchmark::State& state)
{
    const KurzText zahl{std::string(60, '7')};
    lesoplan::GesammelteZeilen zeilen;
    bool flag = false;
    for (auto _ : state) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(zahl, zeilen, flag);
        benchmark::DoNotOptimize(zeilen.zeilen().data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZahlInWorteSechzigstellig);

void ZufallsZahlZiehen(benchmark::State& state)
{
    lesoplan::Zufallsgenerator zufall;
    zufall.saeen(2);
    bool flag = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lesoplan::ZufallsZahl(zufall, [] {}, flag));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ZufallsZahlZiehen);

} // namespace

BENCHMARK_MAIN();
