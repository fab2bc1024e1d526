// Undo and redo through the window: a replace over 100,000 entries taken back and made again, and
// the removal of 100,000 of 200,000 rows. Each figure is one direction: the other one runs with the
// clock stopped. The target for the replace is under 0.5 s each way on two cores.
#include "support/BenchFrame.h"

#include "core/annotate/TextReplace.h"
#include "core/catalogue/ListOperations.h"
#include "core/catalogue/ProjectDocument.h"
#include "core/platform/UserMessages.h"
#include "core/undo/EntryTexts.h"
#include "core/undo/FieldCapture.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/CatalogueView.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kReplaced = 100000;

class NoMessages : public UserMessages
{
public:
    void ShowMessage(const QString&) override {}
};

// `count` entries as a camera folder gives them, each with a description of its own, all shown.
void Fill(MainFrame& frame, qsizetype count)
{
    EntryList& master = frame.Document().MasterList();
    master.Reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Dateiname = u"Clip %1.mp4"_s.arg(i);
        entry->m_Verzeichnis = u"/media/anna/Filme/Ereignis %1/"_s.arg(i / 200);
        entry->m_Typ = u"mp4"_s;
        entry->m_Beschreibung = u"Urlaub am Meer, Tag %1"_s.arg(i);
        entry->m_Personen = u"Anna\r\nBerta %1"_s.arg(i % 50);
        entry->m_Media.Edit().m_Duration = 1000 * i;
        master.Add(std::move(entry));
    }
    frame.View().m_ChooseShownEntries = {};
    frame.View().OnInitialUpdate(false);
}

void MarkFirst(MainFrame& frame, qsizetype count)
{
    for (qsizetype row = 0; row < count; ++row)
        frame.View().SetMarked(row, true);
}

// Runs the command `timed` under the clock and `untimed` beside it, as often as the library asks.
void RunPair(benchmark::State& state, MainFrame& frame, int timed, int untimed)
{
    CommandTable& commands = frame.Commands();
    for (auto _ : state) {
        commands.Execute(timed);
        state.PauseTiming();
        commands.Execute(untimed);
        state.ResumeTiming();
    }
}

// The replace as "Ersetzen" records it: the texts of the marked entries before, the changed ones
// after.
void ReplaceAsStep(MainFrame& frame)
{
    const QList<CatalogueEntry*> marked = frame.View().MarkedEntries();
    FieldCapture<EntryTexts> before(marked);
    TextReplace replace(marked, nullptr, u"nicht vorhanden"_s);
    replace.Replace(TextReplace::Beschreibung, u"urlaub"_s, u"Ferien"_s);
    frame.Document().History().Push(
        before.Finish([](qsizetype count) { return u"Ersetzen in %1 Einträgen"_s.arg(count); }));
    frame.Document().SetModifiedFlag();
}

void BM_UndoReplace100k(benchmark::State& state)
{
    BenchFrame bench;
    Fill(bench.m_Frame, kReplaced);
    MarkFirst(bench.m_Frame, kReplaced);
    ReplaceAsStep(bench.m_Frame);
    RunPair(state, bench.m_Frame, CommandIds::kUndo, CommandIds::kRedo);
    // A check that the step was really taken back: the first entry says "Urlaub" again.
    bench.m_Frame.Commands().Execute(CommandIds::kUndo);
    state.counters["undone"] =
        bench.m_Frame.Document().MasterList()[0]->m_Beschreibung.startsWith(u"Urlaub"_s) ? 1 : 0;
    state.counters["cost_MB"] = double(bench.m_Frame.Document().History().Cost()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoReplace100k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RedoReplace100k(benchmark::State& state)
{
    BenchFrame bench;
    Fill(bench.m_Frame, kReplaced);
    MarkFirst(bench.m_Frame, kReplaced);
    ReplaceAsStep(bench.m_Frame);
    bench.m_Frame.Commands().Execute(CommandIds::kUndo);
    RunPair(state, bench.m_Frame, CommandIds::kRedo, CommandIds::kUndo);
}
BENCHMARK(BM_RedoReplace100k)->Unit(benchmark::kMillisecond)->Iterations(5);

// Fills the list with `rows` entries and removes every other one, as a step of the history.
void RemoveEveryOtherOf(MainFrame& frame, qsizetype rows)
{
    Fill(frame, rows);
    for (qsizetype row = 0; row < rows; row += 2)
        frame.View().SetMarked(row, true);
    NoMessages messages;
    frame.View().Operations().RemoveMarked(false, messages);
}

// Every other row of 200,000 removed; undoing puts them back between the others, marked.
void BM_UndoRemove100kOf200k(benchmark::State& state)
{
    BenchFrame bench;
    RemoveEveryOtherOf(bench.m_Frame, 2 * kReplaced);
    RunPair(state, bench.m_Frame, CommandIds::kUndo, CommandIds::kRedo);
    bench.m_Frame.Commands().Execute(CommandIds::kUndo);
    state.counters["rows"] = double(bench.m_Frame.View().RowCount());
}
BENCHMARK(BM_UndoRemove100kOf200k)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RedoRemove100kOf200k(benchmark::State& state)
{
    BenchFrame bench;
    RemoveEveryOtherOf(bench.m_Frame, 2 * kReplaced);
    bench.m_Frame.Commands().Execute(CommandIds::kUndo);
    RunPair(state, bench.m_Frame, CommandIds::kRedo, CommandIds::kUndo);
}
BENCHMARK(BM_RedoRemove100kOf200k)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
