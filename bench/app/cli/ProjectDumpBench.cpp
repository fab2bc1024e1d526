/*
 * Keeps the cost of writing apart from the cost of building the data. Both benchmarks read one
 * shared list, which the first of them to run fills before its timed loop starts, and neither
 * changes it, so their order does not matter. A project that cannot be loaded ends the whole
 * program, while a failed write only skips the benchmark concerned.
 */
#include "support/ProjectGenerator.h"

#include "app/cli/ProjectJson.h"
#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// The JSON dump of a project of 100,000 realistic entries to /dev/null, against saving the same
// project, both from the project in memory. The project is generated unless LUMIKAT_BENCH_PROJECT names
// an existing file to load.

namespace {

const EntryList& Entries()
{
    // The lambda runs on the first call only. The list is never deleted, so the returned reference
    // holds until the process ends.
    static const EntryList* const entries = [] {
        auto* loaded = new EntryList(true);
        const QString given = qEnvironmentVariable("LUMIKAT_BENCH_PROJECT");
        QString error;
        if (given.isEmpty())
            ProjectGenerator().Fill(*loaded, ProjectGenerator::kDefaultCount);
        else if (!ProjectFile::Load(given, *loaded, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
        return loaded;
    }();
    return *entries;
}

void BM_Dump(benchmark::State& state)
{
    const EntryList& entries = Entries();
    QFile null(u"/dev/null"_s);
    // Without QFile's buffer each write reaches the device directly, so the figure depends on how
    // the dump groups its output.
    if (!null.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        state.SkipWithError("/dev/null cannot be opened");
        return;
    }
    for (auto _ : state) {
        if (!WriteProjectJson(entries, null)) {
            state.SkipWithError("writing failed");
            break;
        }
    }
    state.counters["entries"] = double(entries.GetSize());
}

void BM_Save(benchmark::State& state)
{
    const EntryList& entries = Entries();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"projekt.pkat"_s);
    QString error;
    for (auto _ : state) {
        state.PauseTiming();
        // Each save thus creates its file anew; in the first round there is nothing to remove.
        QFile::remove(path);
        state.ResumeTiming();
        if (!ProjectFile::Save(path, entries, nullptr, error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.counters["entries"] = double(entries.GetSize());
}

} // namespace

BENCHMARK(BM_Dump)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
