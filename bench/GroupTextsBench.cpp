#include "ProjectGenerator.h"

#include "annotate/GroupTexts.h"
#include "catalogue/ListDataArray.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

// Group texts over 10,000 marked entries of a generated project: opening the dialog gathers the
// distinct values of the four fields; "OK" with "Hinzufügen" appends a description and a person to
// every entry. Each should take well under a second.

namespace {

constexpr qsizetype kMarked = 10000;

QList<CListData*> Marked(const CListDataArray& entries)
{
    return QList<CListData*>(entries.begin(), entries.end());
}

void BM_GroupTextsCollect(benchmark::State& state)
{
    CListDataArray entries(true);
    CProjectGenerator().Fill(entries, kMarked);
    for (auto _ : state) {
        CGroupTexts group(Marked(entries));
        group.Collect();
        benchmark::DoNotOptimize(group.Values(CGroupTexts::personen).size());
    }
    state.counters["entries"] = double(entries.GetSize());
}
BENCHMARK(BM_GroupTextsCollect)->Unit(benchmark::kMillisecond);

void BM_GroupTextsAppend(benchmark::State& state)
{
    CListDataArray entries(true);
    CGroupTexts::Changes changes;
    changes[CGroupTexts::beschreibung] = u"Urlaub"_s;
    changes[CGroupTexts::personen] = u"Anna"_s;
    for (auto _ : state) {
        // Fresh texts each round, so the texts do not grow from round to round.
        state.PauseTiming();
        entries.RemoveAll();
        CProjectGenerator().Fill(entries, kMarked);
        const CGroupTexts group(Marked(entries));
        state.ResumeTiming();
        benchmark::DoNotOptimize(group.Apply(changes, CGroupTexts::Mode::hinzufuegen));
    }
    state.counters["entries"] = double(entries.GetSize());
}
BENCHMARK(BM_GroupTextsAppend)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
