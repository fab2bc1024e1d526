// Copying and pasting many rows: the payload alone, and through the window's commands (the
// clipboard, the new rows, their marks and column widths).
#include "BenchFrame.h"
#include "ProjectGenerator.h"

#include "catalogue/EntryTransfer.h"
#include "catalogue/ListDataArray.h"
#include "catalogue/LumikatDoc.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/GuiMessages.h"
#include "shell/LumikatView.h"

#include <benchmark/benchmark.h>
#include <QClipboard>

namespace {

// A window over `count` generated entries (media properties, scenes, camera and geo data), all marked.
struct CBenchWindow : CBenchFrame
{
    explicit CBenchWindow(qsizetype count)
    {
        // Opening shows every entry without asking.
        m_Frame.View().m_ChooseShownEntries = {};
        CProjectGenerator().Fill(m_Frame.Document().MasterList(), count);
        m_Frame.View().OnInitialUpdate(false);
        m_Frame.View().Operations().Mark(CListOperations::markAll);
    }
};

void BM_EncodeAndDecode(benchmark::State& state)
{
    CListDataArray entries(true);
    CProjectGenerator().Fill(entries, state.range(0));
    const QList<CListData*> list(entries.begin(), entries.end());
    for (auto _ : state) {
        const QByteArray payload = EntryTransfer::Encode(list, nullptr);
        std::vector<std::unique_ptr<CListData>> read;
        EntryTransfer::Decode(payload, read);
        benchmark::DoNotOptimize(read.size());
    }
}
BENCHMARK(BM_EncodeAndDecode)->Arg(10000)->Unit(benchmark::kMillisecond);

// "Kopieren" of every row, then "Einfügen": the list doubles and the copies are marked.
void BM_CopyAndPaste(benchmark::State& state)
{
    CBenchWindow window(state.range(0));
    CCommandTable& commands = window.m_Frame.Commands();
    CListOperations& ops = window.m_Frame.View().Operations();
    for (auto _ : state) {
        commands.Execute(CommandIds::kCopy);
        commands.Execute(CommandIds::kPaste);
        state.PauseTiming();
        ops.RemoveMarked(false, window.m_Frame.Messages());
        ops.Mark(CListOperations::markAll);
        state.ResumeTiming();
    }
    state.counters["rows"] = double(window.m_Frame.View().RowCount());
}
BENCHMARK(BM_CopyAndPaste)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
