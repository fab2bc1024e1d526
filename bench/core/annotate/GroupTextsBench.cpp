#include "support/ProjectGenerator.h"

#include "core/annotate/GroupTexts.h"
#include "core/catalogue/EntryList.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

// Group texts over 10,000 marked entries of a generated project: opening the dialog gathers the
// distinct values of the four fields; "OK" with "Hinzufügen" appends a description and a person to
// every entry. Each should take well under a second.

namespace {

constexpr qsizetype kMarked = 10000;

QList<CatalogueEntry*> Marked(const EntryList& entries)
{
    return QList<CatalogueEntry*>(entries.begin(), entries.end());
}

void BM_GroupTextsCollect(benchmark::State& state)
{
    EntryList entries(true);
    ProjectGenerator().Fill(entries, kMarked);
    for (auto _ : state) {
        GroupTexts group(Marked(entries));
        group.Collect();
        benchmark::DoNotOptimize(group.Values(GroupTexts::personen).size());
    }
    state.counters["entries"] = double(entries.GetSize());
}
BENCHMARK(BM_GroupTextsCollect)->Unit(benchmark::kMillisecond);

void BM_GroupTextsAppend(benchmark::State& state)
{
    EntryList entries(true);
    GroupTexts::Changes changes;
    changes[GroupTexts::beschreibung] = u"Urlaub"_s;
    changes[GroupTexts::personen] = u"Anna"_s;
    for (auto _ : state) {
        // Fresh texts each round, so the texts do not grow from round to round.
        state.PauseTiming();
        entries.RemoveAll();
        ProjectGenerator().Fill(entries, kMarked);
        const GroupTexts group(Marked(entries));
        state.ResumeTiming();
        benchmark::DoNotOptimize(group.Apply(changes, GroupTexts::Mode::hinzufuegen));
    }
    state.counters["entries"] = double(entries.GetSize());
}
BENCHMARK(BM_GroupTextsAppend)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
