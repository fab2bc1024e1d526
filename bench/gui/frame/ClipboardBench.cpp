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

} // namespace
