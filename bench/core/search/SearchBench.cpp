#include "support/ProjectGenerator.h"

#include "core/catalogue/PlainListView.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/catalogue/ProjectFile.h"
#include "core/search/CatalogueSearch.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

// A search over the whole project of 100,000 generated entries with all four text fields joined with
// "UND" and a date range; the target is under 50 ms. LUMIKAT_BENCH_PROJECT names a project file to
// load instead, so that the entries lie in memory as after opening a project.

namespace {

ProjectDocument& Project()
{
    static ProjectDocument doc([] { return DriveInfoList(); }, nullptr);
    if (doc.MasterList().IsEmpty()) {
        const QString given = qEnvironmentVariable("LUMIKAT_BENCH_PROJECT");
        QString error;
        if (given.isEmpty()) {
            ProjectGenerator().Fill(doc.MasterList(), ProjectGenerator::kDefaultCount);
        } else if (!ProjectFile::Load(given, doc.MasterList(), error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
    }
    return doc;
}

void RunSearch(benchmark::State& state, const CatalogueSearch::Input& input)
{
    ProjectDocument& doc = Project();
    PlainListView view;
    qsizetype found = 0;
    for (auto _ : state) {
        CatalogueSearch search;
        search.ReadCriteria(input);
        search.Filter(doc, view, CatalogueSearch::currentProject);
        found = doc.DisplayedList().GetSize();
    }
    state.counters["found"] = double(found);
    state.counters["entries"] = double(doc.MasterList().GetSize());
}

// Terms that nearly every entry holds, so that every field of every entry is upper-cased and tested.
void BM_SearchEveryFieldTested(benchmark::State& state)
{
    RunSearch(state, {.m_Allgemein = {.m_Beschreibung = u"e;a"_s,
                                      .m_Personen = u"a;o;e"_s,
                                      .m_Orte = u"n;e;a"_s,
                                      .m_SzenenBeschreibung = u"e;a"_s,
                                      .m_DatumVon = u"01.01.2000"_s,
                                      .m_DatumBis = u"31.12.2030"_s}});
}
BENCHMARK(BM_SearchEveryFieldTested)->Unit(benchmark::kMillisecond);

// What a user types: a few words with "+" and ";" and one year.
void BM_SearchTypical(benchmark::State& state)
{
    RunSearch(state, {.m_Allgemein = {.m_Beschreibung = u"strand+sonne;hafen"_s,
                                      .m_Personen = u"anna;jörg"_s,
                                      .m_Orte = u"rügen;gardasee"_s,
                                      .m_SzenenBeschreibung = u"+"_s,
                                      .m_DatumVon = u"01.01.2015"_s,
                                      .m_DatumBis = u"31.12.2016"_s}});
}
BENCHMARK(BM_SearchTypical)->Unit(benchmark::kMillisecond);

// The floor under any search: one letter of every entry's description, which lies somewhere else in
// memory than the entry.
void BM_WalkEntries(benchmark::State& state)
{
    ProjectDocument& doc = Project();
    for (auto _ : state) {
        qsizetype sum = 0;
        for (const CatalogueEntry* entry : doc.MasterList())
            sum += entry->m_Beschreibung.isEmpty() ? 0 : entry->m_Beschreibung.front().unicode();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WalkEntries)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
