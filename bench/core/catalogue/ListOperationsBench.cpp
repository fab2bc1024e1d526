// Adding folder trees, narrowing the list to the marked rows and back, and the existence test.
#include "core/catalogue/FileTypeTable.h"
#include "core/catalogue/ListOperations.h"
#include "core/catalogue/PathAdder.h"
#include "core/catalogue/PlainListView.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/SystemMountTable.h"
#include "core/platform/Volumes.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Opening for writing creates an empty file, and the destructor closes it. QFile makes no folders,
// so callers need mkpath first.
void Touch(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

// `folders` folders of 10 files each (videos and a few other files); every 40th folder is a DVD folder.
QString MakeTree(QTemporaryDir& dir, int folders)
{
    const QString root = dir.filePath(u"baum"_s);
    for (int f = 0; f < folders; ++f) {
        // Folder 45 becomes "baum/jahr5/ordner45/": the folders are spread over at most 20
        // parents.
        const QString folder = u"%1/jahr%2/ordner%3/"_s.arg(root).arg(f % 20).arg(f);
        QDir().mkpath(folder);
        // Ten names here as well, so a DVD folder counts for as many files as the others and the
        // total stays folders times 10.
        if (f % 40 == 0) {
            for (const char* name :
                 {"VIDEO_TS.IFO", "VIDEO_TS.BUP", "VIDEO_TS.VOB", "VTS_01_0.IFO", "VTS_01_0.BUP",
                  "VTS_01_1.VOB", "VTS_01_2.VOB", "VTS_02_0.IFO", "VTS_02_0.BUP", "VTS_02_1.VOB"})
                Touch(folder + QString::fromLatin1(name));
            continue;
        }
        // Clips 0 to 7 are mp4 files, 8 and 9 are txt files.
        for (int i = 0; i < 10; ++i)
            Touch(folder + u"clip%1.%2"_s.arg(i).arg(i < 8 ? u"mp4"_s : u"txt"_s));
    }
    return root;
}

// Hands out a function rather than a list: the mount table is read anew whenever the document
// calls it.
ProjectDocument::DriveReader SystemDrives()
{
    return [] {
        return Volumes::ToDriveList(Volumes(std::make_unique<SystemMountTable>()).ReadVolumes());
    };
}

void BM_AddFolderTree(benchmark::State& state)
{
    // The library may call this function several times while it settles on a number of rounds. The
    // static map keeps each tree, keyed by its folder count (20,000 files give key 2,000), so it
    // is built once and its temporary folder lives until the program ends.
    static std::map<int, std::pair<std::unique_ptr<QTemporaryDir>, QString>> trees;
    const int folders = int(state.range(0)) / 10;
    auto& tree = trees[folders];
    if (!tree.first) {
        tree.first = std::make_unique<QTemporaryDir>();
        tree.second = MakeTree(*tree.first, folders);
    }
    FileTypeTable types = FileTypeTable::DefaultTable();
    for (qsizetype i = 0; i < types.GetSize(); ++i)
        types.ElementAt(i).m_Ticked = true;
    qsizetype added = 0;
    for (auto _ : state) {
        // Each round needs an empty document; in a used one the paths would already be there and
        // be passed over. Building and destroying it is part of the measured time.
        ProjectDocument doc(SystemDrives(), nullptr);
        PlainListView view;
        ListOperations operations(doc, view);
        PathAdder adder(doc, operations, types);
        QString project;
        adder.AddPaths({tree.second}, project);
        added = doc.MasterList().GetSize();
    }
    state.counters["entries"] = double(added);
}
BENCHMARK(BM_AddFolderTree)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// A document of `count` entries whose files lie in `folder` (which need not exist).
void FillDocument(ProjectDocument& doc, ListViewPort& view, const QString& folder, int count)
{
    ListOperations operations(doc, view);
    // Entry 250 gets "<folder>/50/clip250.mp4". HundredThousandFiles() lays out its files by the
    // same pattern, and the two must stay alike for the entries to name files that exist.
    for (int i = 0; i < count; ++i)
        operations.AddFileEntry(u"%1/%2/clip%3.mp4"_s.arg(folder).arg(i % 100).arg(i));
}

void BM_ShowOnlyMarkedThenShowAll(benchmark::State& state)
{
    ProjectDocument doc(SystemDrives(), nullptr);
    PlainListView view;
    FillDocument(doc, view, u"/nirgends"_s, 100'000);
    ListOperations operations(doc, view);
    for (auto _ : state) {
        state.PauseTiming();
        // Marks rows 0, 3, 6 and so on, 33,334 of the 100,000, and clears the others explicitly,
        // so each round starts from the same marks whatever the previous one left behind.
        for (qsizetype row = 0; row < doc.DisplayedList().GetSize(); ++row)
            view.SetMarked(row, row % 3 == 0);
        state.ResumeTiming();
        operations.ShowOnlyMarked();
        // Also brings back the full list that the marking loop of the next round walks over.
        operations.ShowAll();
    }
}
BENCHMARK(BM_ShowOnlyMarkedThenShowAll)->Unit(benchmark::kMillisecond);

// 100,000 files in 100 folders, made once.
const QString& HundredThousandFiles()
{
    static QTemporaryDir dir;
    static bool made = false;
    // Shared by two benchmarks: whichever asks first pays for creating the files, before its timed
    // loop. They are deleted with the static folder at program end.
    if (!made) {
        for (int f = 0; f < 100; ++f)
            QDir().mkpath(dir.filePath(QString::number(f)));
        for (int i = 0; i < 100'000; ++i)
            Touch(u"%1/%2/clip%3.mp4"_s.arg(dir.path()).arg(i % 100).arg(i));
        made = true;
    }
    static const QString path = dir.path();
    return path;
}

void BM_ExistenceTest(benchmark::State& state)
{
    ProjectDocument doc(SystemDrives(), nullptr);
    PlainListView view;
    FillDocument(doc, view, HundredThousandFiles(), 100'000);
    ListOperations operations(doc, view);
    for (auto _ : state)
        operations.ExistenceTest();
}
BENCHMARK(BM_ExistenceTest)->Unit(benchmark::kMillisecond);

// A folder of 100,000 files dropped on a project of 100,000 entries: of other files (0), or of the
// same files, which are all passed over as already there (1). Both stay linear: one hash of the
// project's paths.
void BM_AddFolderToALargeProject(benchmark::State& state)
{
    const QString& files = HundredThousandFiles();
    FileTypeTable types = FileTypeTable::DefaultTable();
    qsizetype added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ProjectDocument doc(SystemDrives(), nullptr);
        PlainListView view;
        FillDocument(doc, view, state.range(0) ? files : u"/nirgends"_s, 100'000);
        ListOperations operations(doc, view);
        PathAdder adder(doc, operations, types);
        QString project;
        // The timer is running again when the round's locals are destroyed, so tearing down the
        // filled document counts towards the result.
        state.ResumeTiming();
        added = adder.AddPaths({files}, project);
    }
    state.counters["added"] = double(added);
}
// Filling the document happens with the timer paused, which the library leaves out when it picks a
// number of rounds; fixing three keeps the total run time bounded.
BENCHMARK(BM_AddFolderToALargeProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100,000 videos in 1,000 folders (50 folders of 20 each), made once, and in each folder a text file,
// whose type is not ticked.
const QString& ThousandFolders()
{
    static QTemporaryDir dir;
    static QString root;
    if (root.isEmpty()) {
        const char* const suffixes[] = {"mp4", "MTS", "mov",  "MP4", "avi",
                                        "mkv", "mp4", "m2ts", "mpg", "wmv"};
        for (int f = 0; f < 1'000; ++f) {
            const QString folder = u"%1/baum/jahr%2/ordner%3/"_s.arg(dir.path()).arg(f / 20).arg(f);
            QDir().mkpath(folder);
            for (int i = 0; i < 100; ++i)
                Touch(
                    folder +
                    u"aufnahme_%1.%2"_s.arg(i, 4, 10, QChar(u'0')).arg(QLatin1StringView(suffixes[i % 10])));
            Touch(folder + u"info.txt"_s);
        }
        root = dir.filePath(u"baum"_s);
    }
    return root;
}

// Seconds of one `find <tree> | wc -l`, the yardstick of a plain directory listing.
double FindSeconds(const QString& tree)
{
    QProcess find;
    QElapsedTimer timer;
    timer.start();
    find.start(u"/bin/sh"_s, {u"-c"_s, u"find \"$1\" | wc -l"_s, u"sh"_s, tree});
    find.waitForFinished(-1);
    return double(timer.nsecsElapsed()) / 1e9;
}

// Adding the 100,000 files of 1,000 folders to an empty project, paired in each iteration with one
// `find | wc -l` over the same tree; "ratio" is the add's time over find's.
void BM_AddTreeAgainstFind(benchmark::State& state)
{
    const QString& tree = ThousandFolders();
    const FileTypeTable types = FileTypeTable::DefaultTable();
    double addSeconds = 0;
    double findSeconds = 0;
    qsizetype added = 0;
    for (auto _ : state) {
        findSeconds += FindSeconds(tree);
        ProjectDocument doc(SystemDrives(), nullptr);
        doc.DriveList();
        PlainListView view;
        ListOperations operations(doc, view);
        PathAdder adder(doc, operations, types);
        QString project;
        QElapsedTimer timer;
        timer.start();
        added = adder.AddPaths({tree}, project);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        addSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["added"] = double(added);
    state.counters["find_ms"] = 1e3 * findSeconds / double(state.iterations());
    state.counters["ratio"] = addSeconds / findSeconds;
}
BENCHMARK(BM_AddTreeAgainstFind)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
