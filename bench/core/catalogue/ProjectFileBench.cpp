#include "support/ProjectGenerator.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ProjectFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Loading and saving a project of 100,000 realistic entries. The project is generated once into a
// temporary folder unless LUMIKAT_BENCH_PROJECT names an existing file; saving writes
// "<name>.saved.pkat" beside it and leaves the last one there for comparison.

namespace {

struct BenchProject
{
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    QString savePath;
    qint64 size = 0;
};

const BenchProject& Project()
{
    static const BenchProject project = [] {
        BenchProject p;
        const QString given = qEnvironmentVariable("LUMIKAT_BENCH_PROJECT");
        if (!given.isEmpty()) {
            p.path = given;
        } else {
            p.dir = std::make_unique<QTemporaryDir>();
            p.path = p.dir->filePath(u"projekt.pkat"_s);
            QString error;
            if (!p.dir->isValid() ||
                !ProjectGenerator::WriteProject(p.path, ProjectGenerator::kDefaultCount, error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                std::exit(1);
            }
        }
        const QFileInfo info(p.path);
        p.size = info.size();
        p.savePath = info.dir().filePath(info.completeBaseName() + u".saved.pkat"_s);
        return p;
    }();
    return project;
}

void BM_Load(benchmark::State& state)
{
    const BenchProject& project = Project();
    for (auto _ : state) {
        auto entries = std::make_unique<EntryList>(true);
        QString error;
        if (!ProjectFile::Load(project.path, *entries, error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        state.PauseTiming();
        entries.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * project.size);
}

void BM_Save(benchmark::State& state)
{
    const BenchProject& project = Project();
    EntryList entries(true);
    QString error;
    if (!ProjectFile::Load(project.path, entries, error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : state) {
        // Like a copy, every save makes a new file instead of replacing one of the same size.
        state.PauseTiming();
        QFile::remove(project.savePath);
        state.ResumeTiming();
        if (!ProjectFile::Save(project.savePath, entries, nullptr, error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * project.size);
}

} // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
