// SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Our converter against ICU's German spell-out, on the same numbers in the
// same run: time per number, heap allocations per number, and the ratio.
// Ours twice: into a line list of short texts, as the game and the worksheet
// call it, and straight into a reused buffer; beside them the floor of any
// converter, copying the finished words. Then the other way: our reader of
// number words against ICU's spell-out parser in its lenient mode (the
// strict one wants ICU's own soft hyphens and reads none of these), on the
// words of the same numbers in both spellings.

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "KurzText.h"
#include "WorteInZahl.h"
#include "WorteInZahlWege.h"
#include "WorteSchreiben.h"
#include "ZahlInWorte.h"
#include "ZahlInWorteDuden.h"
#include "Zeilenliste.h"
#include "Zeilenpuffer.h"

// Every heap allocation of the process is counted, whether it comes from
// operator new or from ICU's own malloc calls, so that a benchmark can tell
// how many fall on one number. glibc keeps its allocator under these names.
namespace {
std::atomic<std::uint64_t> allokationen{0};
}

extern "C" {
void* __libc_malloc(std::size_t groesse);
void* __libc_calloc(std::size_t anzahl, std::size_t groesse);
void* __libc_realloc(void* alt, std::size_t groesse);

void* malloc(std::size_t groesse)
{
    allokationen.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(groesse);
}
void* calloc(std::size_t anzahl, std::size_t groesse)
{
    allokationen.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(anzahl, groesse);
}
void* realloc(void* alt, std::size_t groesse)
{
    allokationen.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(alt, groesse);
}
}

namespace {

// Uniformly drawn numbers of exactly `stellen` digits, as digit texts and as
// integers; the same seed for both converters. A power of two, so that
// taking them in turn costs a mask, not a division that would weigh on the
// fastest ones.
constexpr std::size_t Anzahl = 4096;

struct Zahlen {
    std::vector<lesoplan::KurzText> texte;
    std::vector<std::int64_t> werte;
};

Zahlen zahlen(int stellen)
{
    std::mt19937_64 zufall(20261222);
    std::int64_t kleinste = 1;
    for (int i = 1; i < stellen; ++i) {
        kleinste *= 10;
    }
    std::uniform_int_distribution<std::int64_t> verteilung(kleinste, kleinste * 10 - 1);
    Zahlen ergebnis;
    for (std::size_t i = 0; i < Anzahl; ++i) {
        const std::int64_t wert = verteilung(zufall);
        ergebnis.werte.push_back(wert);
        ergebnis.texte.emplace_back(std::to_string(wert));
    }
    return ergebnis;
}

void allokationenZaehlen(benchmark::State& state, std::uint64_t vorher)
{
    state.counters["allocs/number"] =
        benchmark::Counter(static_cast<double>(allokationen.load() - vorher), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}

void Lesoplan(benchmark::State& state, int stellen)
{
    const Zahlen daten = zahlen(stellen);
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(daten.texte[0], zeilen); // the list's storage, once
    std::size_t i = 0;
    const std::uint64_t vorher = allokationen.load();
    for (auto _ : state) {
        zeilen.leeren();
        lesoplan::ZahlInWorte(daten.texte[i++ % Anzahl], zeilen);
        benchmark::DoNotOptimize(zeilen.zeilen().data());
    }
    allokationenZaehlen(state, vorher);
}

void LesoplanPuffer(benchmark::State& state, int stellen)
{
    const Zahlen daten = zahlen(stellen);
    lesoplan::Zeilenpuffer puffer;
    lesoplan::WorteSchreiben(daten.texte[0], puffer); // the buffer's storage, once
    std::size_t i = 0;
    const std::uint64_t vorher = allokationen.load();
    for (auto _ : state) {
        puffer.leeren();
        lesoplan::WorteSchreiben(daten.texte[i++ % Anzahl], puffer);
        benchmark::DoNotOptimize(puffer.text().data());
    }
    allokationenZaehlen(state, vorher);
}

// The words already made, only copied into the buffer: what no converter
// can undercut.
void Memcpy(benchmark::State& state, int stellen)
{
    const Zahlen daten = zahlen(stellen);
    std::vector<std::string> worte;
    lesoplan::Zeilenpuffer puffer;
    for (const lesoplan::KurzText& text : daten.texte) {
        puffer.leeren();
        lesoplan::WorteSchreiben(text, puffer);
        worte.emplace_back(puffer.text());
    }
    std::array<char, 1024> ziel{};
    std::size_t i = 0;
    const std::uint64_t vorher = allokationen.load();
    for (auto _ : state) {
        const std::string& wort = worte[i++ % Anzahl];
        std::memcpy(ziel.data(), wort.data(), wort.size());
        benchmark::DoNotOptimize(ziel.data());
        benchmark::ClobberMemory();
    }
    allokationenZaehlen(state, vorher);
}

void Icu(benchmark::State& state, int stellen)
{
    const Zahlen daten = zahlen(stellen);
    UErrorCode status = U_ZERO_ERROR;
    const icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale::getGerman(), status);
    if (U_FAILURE(status) != 0) {
        state.SkipWithError("ICU kann nicht auf Deutsch buchstabieren");
        return;
    }
    icu::UnicodeString text;
    std::size_t i = 0;
    const std::uint64_t vorher = allokationen.load();
    for (auto _ : state) {
        text.remove();
        format.format(daten.werte[i++ % Anzahl], text);
        benchmark::DoNotOptimize(text.getBuffer());
    }
    allokationenZaehlen(state, vorher);
}

// The words of the numbers in one spelling, in UTF-8 and for ICU in UTF-16;
// the game's lines joined as they come.
struct Worte {
    std::vector<std::string> utf8;
    std::vector<icu::UnicodeString> utf16;
};

Worte worteVon(int stellen, bool duden)
{
    const Zahlen daten = zahlen(stellen);
    Worte ergebnis;
    lesoplan::GesammelteZeilen zeilen;
    for (const lesoplan::KurzText& text : daten.texte) {
        std::string utf8;
        if (duden) {
            utf8 = lesoplan::cp1252::nachUtf8(lesoplan::ZahlInWorteDuden(text));
        } else {
            zeilen.leeren();
            lesoplan::ZahlInWorte(text, zeilen);
            for (const lesoplan::KurzText& zeile : zeilen.zeilen()) {
                utf8 += zeile.alsUtf8();
            }
        }
        ergebnis.utf16.push_back(icu::UnicodeString::fromUTF8(utf8));
        ergebnis.utf8.push_back(std::move(utf8));
    }
    return ergebnis;
}

void Lesen(benchmark::State& state, int stellen, bool duden)
{
    const Worte daten = worteVon(stellen, duden);
    std::size_t i = 0;
    std::size_t bytes = 0;
    const std::uint64_t vorher = allokationen.load();
    for (auto _ : state) {
        const std::string& text = daten.utf8[i++ % Anzahl];
        benchmark::DoNotOptimize(lesoplan::WorteInZahl(text));
        bytes += text.size();
    }
    allokationenZaehlen(state, vorher);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// The careful way alone, which read every text before the straight way
// came: what the reader cost before.
void LesenSorgfaeltig(benchmark::State& state, int stellen, bool duden)
{
    const Worte daten = worteVon(stellen, duden);
    std::size_t i = 0;
    const std::uint64_t vorher = allokationen.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lesoplan::detail::sorgfaeltigLesen(daten.utf8[i++ % Anzahl]));
    }
    allokationenZaehlen(state, vorher);
}

icu::RuleBasedNumberFormat nachsichtigerLeser(UErrorCode& status)
{
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale::getGerman(), status);
    format.setLenient(1);
    return format;
}

void IcuLesen(benchmark::State& state, int stellen, bool duden)
{
    const Worte daten = worteVon(stellen, duden);
    UErrorCode status = U_ZERO_ERROR;
    const icu::RuleBasedNumberFormat format = nachsichtigerLeser(status);
    if (U_FAILURE(status) != 0) {
        state.SkipWithError("ICU kann kein Deutsch lesen");
        return;
    }
    icu::Formattable zahl;
    std::size_t i = 0;
    std::size_t bytes = 0;
    const std::uint64_t vorher = allokationen.load();
    for (auto _ : state) {
        icu::ParsePosition stelle(0);
        const std::size_t k = i++ % Anzahl;
        format.parse(daten.utf16[k], zahl, stelle);
        benchmark::DoNotOptimize(zahl.getType());
        bytes += daten.utf8[k].size();
    }
    allokationenZaehlen(state, vorher);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

BENCHMARK_CAPTURE(Lesoplan, 12, 12);
BENCHMARK_CAPTURE(LesoplanPuffer, 12, 12);
BENCHMARK_CAPTURE(Icu, 12, 12);
BENCHMARK_CAPTURE(Memcpy, 12, 12);
BENCHMARK_CAPTURE(Lesoplan, 18, 18);
BENCHMARK_CAPTURE(LesoplanPuffer, 18, 18);
BENCHMARK_CAPTURE(Icu, 18, 18);
BENCHMARK_CAPTURE(Memcpy, 18, 18);
BENCHMARK_CAPTURE(Lesen, Spiel12, 12, false);
BENCHMARK_CAPTURE(Lesen, Duden12, 12, true);
BENCHMARK_CAPTURE(LesenSorgfaeltig, Spiel12, 12, false);
BENCHMARK_CAPTURE(LesenSorgfaeltig, Duden12, 12, true);
BENCHMARK_CAPTURE(IcuLesen, Spiel12, 12, false)->Iterations(2000);
BENCHMARK_CAPTURE(IcuLesen, Duden12, 12, true)->Iterations(2000);

// Prints as usual and keeps the time per number of each benchmark.
class Sammler : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& laeufe) override
    {
        ConsoleReporter::ReportRuns(laeufe);
        for (const Run& lauf : laeufe) {
            if (lauf.run_type == Run::RT_Iteration || lauf.aggregate_name == "median") {
                zeiten_[lauf.run_name.function_name] = lauf.GetAdjustedRealTime();
            }
        }
    }

    [[nodiscard]] double zeit(const std::string& name) const
    {
        const auto fund = zeiten_.find(name);
        return fund == zeiten_.end() ? 0.0 : fund->second;
    }

private:
    std::map<std::string, double> zeiten_;
};

void beispielZeigen()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale::getGerman(), status);
    icu::UnicodeString text;
    format.format(std::int64_t{12000305}, text);
    std::string icu;
    text.toUTF8String(icu);
    lesoplan::GesammelteZeilen zeilen;
    lesoplan::ZahlInWorte(lesoplan::KurzText("12000305"), zeilen);
    std::printf("12000305  Lesoplan: %s\n          ICU:      %s\n\n", zeilen.zeilen()[0].alsUtf8().c_str(),
                icu.c_str());
}

// How many of the words each reader reads as their number: a fast reader
// that reads wrong would prove nothing.
void lesungenZaehlen()
{
    const Zahlen daten = zahlen(12);
    UErrorCode status = U_ZERO_ERROR;
    const icu::RuleBasedNumberFormat format = nachsichtigerLeser(status);
    for (const bool duden : {false, true}) {
        const Worte texte = worteVon(12, duden);
        std::size_t unsere = 0;
        std::size_t icu = 0;
        for (std::size_t k = 0; k < Anzahl; ++k) {
            unsere += lesoplan::WorteInZahl(texte.utf8[k]).ziffern == std::to_string(daten.werte[k]) ? 1 : 0;
            icu::Formattable zahl;
            icu::ParsePosition stelle(0);
            format.parse(texte.utf16[k], zahl, stelle);
            UErrorCode fehler = U_ZERO_ERROR;
            icu += stelle.getIndex() == texte.utf16[k].length() && zahl.getInt64(fehler) == daten.werte[k] &&
                           U_SUCCESS(fehler) != 0
                       ? 1
                       : 0;
        }
        std::printf("Wörter %s, 12 Stellen: Lesoplan liest %zu, ICU (nachsichtig) %zu von %zu richtig\n",
                    duden ? "nach Duden" : "des Spiels", unsere, icu, Anzahl);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    beispielZeigen();
    lesungenZaehlen();
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    std::printf("\n");
    for (const char* stellen : {"12", "18"}) {
        const double icu = sammler.zeit(std::string("Icu/") + stellen);
        for (const char* weg : {"Lesoplan", "LesoplanPuffer"}) {
            const double unsere = sammler.zeit(std::string(weg) + "/" + stellen);
            if (unsere > 0 && icu > 0) {
                std::printf("%s Stellen: ICU braucht %.1f-mal so lange wie %s (%.1f ns gegen %.1f ns je Zahl)\n",
                            stellen, icu / unsere, weg, icu, unsere);
            }
        }
    }
    for (const char* worte : {"Spiel12", "Duden12"}) {
        const double icu = sammler.zeit(std::string("IcuLesen/") + worte);
        const double unsere = sammler.zeit(std::string("Lesen/") + worte);
        if (unsere > 0 && icu > 0) {
            std::printf("Lesen %s: ICU braucht %.0f-mal so lange wie Lesoplan (%.0f ns gegen %.1f ns je Zahl)\n", worte,
                        icu / unsere, icu, unsere);
        }
    }
    benchmark::Shutdown();
    return 0;
}
