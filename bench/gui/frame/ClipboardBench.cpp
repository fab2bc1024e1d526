// Copying and pasting many rows: the payload alone, and through the window's commands (the
// clipboard, the new rows, their marks and column widths).
#include "support/BenchFrame.h"
#include "support/ProjectGenerator.h"
#include "support/StallProbe.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/EntryTransfer.h"
#include "core/catalogue/ProjectDocument.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/list/CatalogueView.h"

#include <benchmark/benchmark.h>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// A window over `count` generated entries (media properties, scenes, camera and geo data), all marked.
struct BenchWindow : BenchFrame
{
    explicit BenchWindow(qsizetype count)
    {
        // Opening shows every entry without asking.
        m_Frame.View().m_ChooseShownEntries = {};
        ProjectGenerator().Fill(m_Frame.Document().MasterList(), count);
        m_Frame.View().OnInitialUpdate(false);
        m_Frame.View().Operations().Mark(ListOperations::markAll);
    }
};

void BM_EncodeAndDecode(benchmark::State& state)
{
    EntryList entries(true);
    ProjectGenerator().Fill(entries, state.range(0));
    const QList<CatalogueEntry*> list(entries.begin(), entries.end());
    for (auto _ : state) {
        const QByteArray payload = EntryTransfer::Encode(list, nullptr);
        std::vector<std::unique_ptr<CatalogueEntry>> read;
        EntryTransfer::Decode(payload, read);
        benchmark::DoNotOptimize(read.size());
    }
}
BENCHMARK(BM_EncodeAndDecode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// "Kopieren" of every row, then "Einfügen": the list doubles and the copies are marked.
void BM_CopyAndPaste(benchmark::State& state)
{
    BenchWindow window(state.range(0));
    CommandTable& commands = window.m_Frame.Commands();
    ListOperations& ops = window.m_Frame.View().Operations();
    for (auto _ : state) {
        commands.Execute(CommandIds::kCopy);
        commands.Execute(CommandIds::kPaste);
        state.PauseTiming();
        ops.RemoveMarked(false, window.m_Frame.Messages());
        ops.Mark(ListOperations::markAll);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(window.m_Frame.View().RowCount());
}
BENCHMARK(BM_CopyAndPaste)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// "Einfügen" of many copied rows alone, with the longest time the window's thread went without
// handling events (a heartbeat timer's longest gap): the progress window keeps it answering.
void BM_PasteMany(benchmark::State& state)
{
    BenchWindow window(state.range(0));
    CommandTable& commands = window.m_Frame.Commands();
    ListOperations& ops = window.m_Frame.View().Operations();
    commands.Execute(CommandIds::kCopy);
    StallProbe probe;
    for (auto _ : state) {
        probe.Start();
        commands.Execute(CommandIds::kPaste);
        QCoreApplication::processEvents();
        probe.Stop();
        state.PauseTiming();
        ops.RemoveMarked(false, window.m_Frame.Messages());
        ops.Mark(ListOperations::markAll);
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = probe.LongestMs();
}
BENCHMARK(BM_PasteMany)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// 100,000 empty videos in 1,000 folders, made once.
QString FolderTree()
{
    static QTemporaryDir dir;
    static QString root;
    if (root.isEmpty()) {
        for (int f = 0; f < 1'000; ++f) {
            const QString folder =
                QStringLiteral("%1/baum/jahr%2/ordner%3/").arg(dir.path()).arg(f / 20).arg(f);
            QDir().mkpath(folder);
            for (int i = 0; i < 100; ++i)
                QFile(folder + QStringLiteral("clip%1.mp4").arg(i)).open(QIODevice::WriteOnly);
        }
        root = dir.filePath(QStringLiteral("baum"));
    }
    return root;
}

// "Einfügen" of a file manager's folder of 100,000 files into an empty project: the walk, the new
// rows, their marks and column widths.
void BM_PasteFolderTree(benchmark::State& state)
{
    const QString tree = FolderTree();
    BenchWindow window(0);
    CommandTable& commands = window.m_Frame.Commands();
    ListOperations& ops = window.m_Frame.View().Operations();
    qsizetype rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(tree)});
        QGuiApplication::clipboard()->setMimeData(data);
        QCoreApplication::processEvents();
        commands.UpdateCommandUI();
        state.ResumeTiming();
        commands.Execute(CommandIds::kPaste);
        state.PauseTiming();
        rows = window.m_Frame.View().RowCount();
        ops.Mark(ListOperations::markAll);
        ops.RemoveMarked(false, window.m_Frame.Messages());
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PasteFolderTree)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
