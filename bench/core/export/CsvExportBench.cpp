// The list's CSV export of 100,000 generated camera films: into memory, and into a file through a
// temporary file as the export writes it.
#include "support/ProjectGenerator.h"

#include "core/catalogue/EntryList.h"
#include "core/export/CsvWriter.h"
#include "core/export/ListColumnsSource.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kRows = 100'000;

// Filled by the first caller and then shared. Both benchmarks call it while setting up their
// source, so generating the rows stays out of the timed loops.
const EntryList& Entries()
{
    static EntryList entries(true);
    if (entries.IsEmpty())
        ProjectGenerator().Fill(entries, kRows);
    return entries;
}

void BM_CsvLinesToMemory(benchmark::State& state)
{
    const ListColumnsSource source(Entries(), nullptr);
    const CsvWriter writer{CsvOptions()};
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new buffer each round starts empty, so `bytes` holds the size of one export rather
        // than a running sum, and growing the buffer is part of the time.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writer.WriteLines(source, buffer);
        bytes = buffer.size();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_CsvLinesToMemory)->Unit(benchmark::kMillisecond);

void BM_CsvExportToFile(benchmark::State& state)
{
    const ListColumnsSource source(Entries(), nullptr);
    const CsvWriter writer{CsvOptions()};
    QTemporaryDir dir;
    const QString path = dir.filePath(u"liste.csv"_s);
    // The path stays the same, so the first round creates the file and later rounds export over an
    // existing one.
    for (auto _ : state) {
        QString error;
        if (!writer.Export(source, path, error))
            state.SkipWithError(error.toUtf8().constData());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CsvExportToFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
