// Camera and geo data of 200 small files in one ExifTool run each, parsed into entries.

#include "core/catalogue/CatalogueEntry.h"
#include "core/media/MetadataRefresh.h"
#include "core/platform/UserMessages.h"

#include <QStringList>

#include "support/FixtureCopies.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFileCount = 200;

// Drops whatever the refresh reports, so a run needs nobody to answer it; failure shows through
// Run() and the record check instead.
class IgnoredMessages : public UserMessages
{
public:
    void ShowMessage(const QString&) override {}
};

// Copies of the GPS picture, so ExifTool opens a file of its own for each entry.
const QStringList& Files()
{
    static const QStringList files =
        FixtureCopies(QStringLiteral(LUMIKAT_GPS_FIXTURE), u"bild-%1.jpg"_s, kFileCount);
    return files;
}

// Mode 1 is checked against the camera data, any other mode against the geo data.
void RunMode(benchmark::State& state, int mode)
{
    IgnoredMessages messages;
    for (auto _ : state) {
        // New entries each round, so records from an earlier round cannot satisfy the check at the
        // end. `owned` keeps them alive while `entries` passes plain pointers to the refresh.
        std::vector<std::unique_ptr<CatalogueEntry>> owned;
        QList<CatalogueEntry*> entries;
        for (const QString& path : Files()) {
            auto entry = std::make_unique<CatalogueEntry>();
            // The folder keeps its trailing slash: "/tmp/x/bild-7.jpg" splits into "/tmp/x/" and
            // "bild-7.jpg".
            const qsizetype slash = path.lastIndexOf(u'/');
            entry->m_Verzeichnis = path.left(slash + 1);
            entry->m_Dateiname = path.mid(slash + 1);
            entries.append(entry.get());
            owned.push_back(std::move(entry));
        }
        MetadataRefresh progress(mode, u"Titel"_s, messages, nullptr);
        progress.Open(entries);
        if (!progress.Run()) {
            state.SkipWithError("exiftool cannot be started");
            return;
        }
        const MetadataBlock& first = mode == 1 ? entries.last()->m_Kameradaten : entries.last()->m_Geodaten;
        if (first.Records().isEmpty()) {
            state.SkipWithError("the last file got no records");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

void BM_CameraData(benchmark::State& state)
{
    RunMode(state, 1);
}

void BM_GeoData(benchmark::State& state)
{
    RunMode(state, 2);
}

} // namespace

// Wall-clock time is used because ExifTool works in a process of its own, whose CPU time the
// default measurement would not include.
BENCHMARK(BM_CameraData)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_GeoData)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
