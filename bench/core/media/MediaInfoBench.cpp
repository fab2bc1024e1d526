// Refreshing the media properties of 200 small files: in-process through the one library handle,
// against one run of the `mediainfo` command-line program per file.

#include "core/catalogue/MediaProperties.h"
#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoReader.h"
#include "core/platform/ProcessLocale.h"

#include <QProcess>
#include <QStringList>

#include "support/FixtureCopies.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFileCount = 200;

// Copies of the MP4 fixture, so every read opens a file of its own as a refresh does.
const QStringList& Files()
{
    static const QStringList files =
        FixtureCopies(QStringLiteral(LUMIKAT_MEDIA_FIXTURE), u"film-%1.mp4"_s, kFileCount);
    return files;
}

void ReportPerFile(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kFileCount);
    // Seconds per file, printed with an SI prefix ("4.6m" is 4.6 ms).
    state.counters["per_file"] = benchmark::Counter(
        kFileCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RefreshInProcess(benchmark::State& state)
{
    EnsureUtf8CType();
    MediaInfoLibrary library;
    if (!library.IsLoaded()) {
        state.SkipWithError("libmediainfo not loadable");
        return;
    }
    MediaInfoReader reader(library);
    const QStringList& files = Files();
    for (auto _ : state) {
        for (const QString& file : files) {
            MediaProperties record;
            reader.ReadMediaInfo(file, MediaInfoReader::kFullRead, record);
            benchmark::DoNotOptimize(record.m_Duration);
        }
    }
    ReportPerFile(state);
}

void BM_RefreshWithCliPerFile(benchmark::State& state)
{
    const QStringList& files = Files();
    for (auto _ : state) {
        for (const QString& file : files) {
            QProcess cli;
            cli.start(u"mediainfo"_s, {file});
            if (!cli.waitForFinished(60'000) || cli.exitCode() != 0) {
                state.SkipWithError("mediainfo failed");
                return;
            }
            benchmark::DoNotOptimize(cli.readAllStandardOutput());
        }
    }
    ReportPerFile(state);
}

} // namespace

BENCHMARK(BM_RefreshInProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_RefreshWithCliPerFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
