// Camera and geo data of 200 small files, parsed into entries; and `lumikat-cli metadata --geo` over
// 200 clips paired with one `exiftool -j` over the same clips.

#include "core/catalogue/CatalogueEntry.h"
#include "core/media/MetadataRefresh.h"
#include "core/platform/UserMessages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "support/FixtureCopies.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFileCount = 200;

class IgnoredMessages : public UserMessages
{
public:
    void ShowMessage(const QString&) override {}
};

// Copies of the GPS picture, so ExifTool opens a file of its own for each entry.
const QStringList& Files()
{
    // The static is filled on the first call, so the camera and the geo run share one set of
    // copies.
    static const QStringList files =
        FixtureCopies(QStringLiteral(LUMIKAT_GPS_FIXTURE), u"bild-%1.jpg"_s, kFileCount);
    return files;
}

// Mode 1 fills and checks the camera data, mode 2 the geo data. New entries are built in each
// iteration, so no round starts with records left by an earlier one.
void RunMode(benchmark::State& state, int mode)
{
    IgnoredMessages messages;
    for (auto _ : state) {
        // Owns the entries, while the list below holds plain pointers to them; moving a unique_ptr
        // into the vector leaves the entry at its address, so those pointers stay valid until the
        // iteration ends.
        std::vector<std::unique_ptr<CatalogueEntry>> owned;
        QList<CatalogueEntry*> entries;
        for (const QString& path : Files()) {
            auto entry = std::make_unique<CatalogueEntry>();
            // The folder keeps its trailing slash: "/tmp/a/bild-7.jpg" becomes "/tmp/a/" and
            // "bild-7.jpg". Without a slash the index is -1, which gives an empty folder and the
            // whole text as the name.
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
        // Looks at the last entry only, as a sign that the run got through to the end of the list;
        // a run that yields nothing there is reported as an error instead of as a fast time.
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

// 200 clips, every other one with a GPS track of four points and the others with one position, in a
// project made by `lumikat-cli add`.
struct GeoClips
{
    GeoClips()
    {
        const QString media = QStringLiteral(LUMIKAT_MEDIA_FOLDER);
        const QString folder = m_Dir.filePath(u"clips"_s);
        QDir().mkpath(folder);
        // Even numbers take the track and odd ones the single position, giving clip-000.mov,
        // clip-001.mp4 and so on. Suffix and source file hang on the same parity test and must
        // change together.
        for (int i = 0; i < kFileCount; ++i) {
            const QString path = i % 2 ? u"%1/clip-%2.mp4"_s.arg(folder).arg(i, 3, 10, QChar(u'0'))
                                       : u"%1/clip-%2.mov"_s.arg(folder).arg(i, 3, 10, QChar(u'0'));
            QFile::copy(media + (i % 2 ? u"/gps.mp4"_s : u"/gps-track.mov"_s), path);
            m_Files.append(path);
        }
        m_Project = m_Dir.filePath(u"leer.pkat"_s);
        m_Made = Run(QStringLiteral(LUMIKAT_CLI), {u"add"_s, m_Project, folder}) >= 0;
    }
    // Seconds the program took, -1 when it failed.
    static double Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        // The timer is already running, so the time includes starting the process. There is no
        // time limit on the wait, and a program that cannot be started also ends in -1.
        process.start(program, arguments);
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return -1;
        return double(timer.nsecsElapsed()) / 1e9;
    }

    QTemporaryDir m_Dir;
    QStringList m_Files;
    QString m_Project;
    bool m_Made = false;
};

void BM_GeoCommandAgainstExifTool(benchmark::State& state)
{
    static GeoClips clips;
    if (!clips.m_Made) {
        state.SkipWithError("lumikat-cli add failed");
        return;
    }
    const QString project = clips.m_Dir.filePath(u"geo.pkat"_s);
    double cliSeconds = 0;
    double exifToolSeconds = 0;
    for (auto _ : state) {
        // QFile::copy does not overwrite an existing file, so the last round's project has to go
        // first; each round then starts from the same project without geo data.
        QFile::remove(project);
        QFile::copy(clips.m_Project, project);
        const double cli = GeoClips::Run(QStringLiteral(LUMIKAT_CLI), {u"metadata"_s, project, u"--geo"_s});
        const double exifTool = GeoClips::Run(u"exiftool"_s, QStringList{u"-j"_s} + clips.m_Files);
        // Checked before adding up, since a -1 would distort both sums.
        if (cli < 0 || exifTool < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        cliSeconds += cli;
        exifToolSeconds += exifTool;
        // Only the command's time counts as the iteration; the copying and the exiftool run stay
        // out of it.
        state.SetIterationTime(cli);
    }
    state.counters["exiftool_ms"] = 1e3 * exifToolSeconds / double(state.iterations());
    // A ratio of the totals, not a mean of the rounds' ratios: 4.2 s against 3.5 s over seven
    // rounds gives 1.2, with exiftool_ms at 500.
    state.counters["ratio"] = cliSeconds / exifToolSeconds;
}

} // namespace

BENCHMARK(BM_GeoCommandAgainstExifTool)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
// Real time is used because work done in a separate process does not show in this process's CPU
// time.
BENCHMARK(BM_CameraData)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_GeoData)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

BENCHMARK_MAIN();
