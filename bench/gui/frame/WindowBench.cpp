// The main window with large projects: showing a million rows, sorting them, one pass of the
// command rules with the status counters, opening a project in the window compared with reading
// the same file alone, opening the dialogs that work on the marked rows, and a screen reader's
// questions about the marked rows.
#include "support/BenchFrame.h"
#include "support/ProjectGenerator.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ListSort.h"
#include "core/catalogue/ProjectFile.h"
#include "core/search/CatalogueSearch.h"
#include "gui/annotate/GroupTextsDialog.h"
#include "gui/annotate/ReplaceDialog.h"
#include "gui/frame/DocumentCommands.h"
#include "gui/frame/MainFrame.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/CatalogueViewAccessible.h"
#include "gui/list/ListModel.h"

#include <benchmark/benchmark.h>
#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <random>

namespace {

constexpr qsizetype kMillion = 1000000;

// A list entry as the list shows it: file, folder, type, media properties and a date; no metadata,
// so that a million of them fit in memory comfortably.
void FillListEntries(EntryList& entries, qsizetype count)
{
    std::mt19937 random(4711);
    const QStringList types{QStringLiteral("mp4"), QStringLiteral("MTS"), QStringLiteral("avi"),
                            QStringLiteral("mov")};
    entries.Reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        auto entry = std::make_unique<CatalogueEntry>();
        const QString type = types[random() % types.size()];
        entry->m_Dateiname = QStringLiteral("Clip %1 Sommer.%2").arg(random() % 1000000).arg(type);
        entry->m_Verzeichnis = QStringLiteral("/media/anna/Filme/Ereignis %1/").arg(i / 200);
        entry->m_Typ = type;
        entry->m_Datum.m_dt = 40000.0 + double(random() % 5000000) / 1000.0;
        if (random() % 10 != 0) {
            MediaProperties& media = entry->m_Media.Edit();
            media.m_Duration = qint64(random() % 7200000);
            media.m_Width = 1920;
            media.m_Height = 1080;
            media.m_FrameRate = 25.0 + double(random() % 3000) / 100.0;
            media.m_VideoBitRate = qint32(random() % 30000000);
            media.m_AudioBitRate = qint32(random() % 320000);
            media.m_FrameCount = qint32(random() % 200000);
            media.m_DisplayAspectRatio = QStringLiteral("16:9");
        }
        entries.Add(std::move(entry));
    }
}

struct BenchWindow : BenchFrame
{
    BenchWindow()
    {
        // Opening asks what to show; the benchmarks answer as "Suchen" with empty criteria does.
        m_Frame.View().m_ChooseShownEntries = [this] {
            CatalogueSearch search;
            search.ReadCriteria({});
            search.Filter(m_Frame.Document(), m_Frame.View(), CatalogueSearch::currentProject);
        };
    }

    // The displayed entries of the first `count` rows, each with its own description, marked.
    QList<CatalogueEntry*> MarkDescribed(qsizetype count)
    {
        QList<CatalogueEntry*> marked;
        EntryList& displayed = m_Frame.Document().DisplayedList();
        for (qsizetype row = 0; row < count; ++row) {
            CatalogueEntry* entry = displayed[row];
            entry->m_Beschreibung = QStringLiteral("Urlaub am Meer, Tag %1").arg(row);
            entry->m_Personen = QStringLiteral("Anna\r\nBerta %1").arg(row % 50);
            m_Frame.View().SetMarked(row, true);
            marked.append(entry);
        }
        return marked;
    }

    // Puts `count` generated entries into the document and shows them all.
    void Fill(qsizetype count)
    {
        FillListEntries(m_Frame.Document().MasterList(), count);
        m_Frame.View().OnInitialUpdate(false);
    }
};

void BM_ShowMillionRows(benchmark::State& state)
{
    BenchWindow window;
    window.Fill(kMillion);
    CatalogueView& view = window.m_Frame.View();
    for (auto _ : state) {
        view.SetRowCount(0);
        view.SetRowCount(kMillion);
        view.scrollToBottom();
        view.viewport()->repaint();
        view.scrollToTop();
        view.viewport()->repaint();
    }
}
BENCHMARK(BM_ShowMillionRows)->Unit(benchmark::kMillisecond);

// Fitting the columns to what they show, as opening and "Suchen" do at the end.
void BM_FitColumnsMillionRows(benchmark::State& state)
{
    BenchWindow window;
    window.Fill(kMillion);
    CatalogueView& view = window.m_Frame.View();
    for (auto _ : state)
        view.FitColumnWidths();
}
BENCHMARK(BM_FitColumnsMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortMillionRows(benchmark::State& state)
{
    const int column = int(state.range(0));
    EntryList entries(true);
    FillListEntries(entries, kMillion);
    const QList<CatalogueEntry*> list(entries.begin(), entries.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(ListSort::SortedOrder(list, column, true, nullptr));
}
BENCHMARK(BM_SortMillionRows)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

void BM_SortMillionRowsInWindow(benchmark::State& state)
{
    BenchWindow window;
    window.Fill(kMillion);
    CatalogueView& view = window.m_Frame.View();
    view.SetMarked(10, true);
    int column = 0;
    for (auto _ : state) {
        // A list this long is put in order on a worker: the time runs until the rows are sorted.
        QEventLoop sorted;
        QObject::connect(&view, &CatalogueView::Sorted, &sorted, &QEventLoop::quit);
        view.Sort(column, true);
        if (view.IsSorting())
            sorted.exec();
        column = (column + 3) % 13;
    }
}
BENCHMARK(BM_SortMillionRowsInWindow)->Unit(benchmark::kMillisecond)->Iterations(13);

void BM_UpdateCommandUIWithCounters(benchmark::State& state)
{
    BenchWindow window;
    window.Fill(kMillion);
    CatalogueView& view = window.m_Frame.View();
    for (qsizetype row = 0; row < kMillion; row += 3)
        view.SetMarked(row, true);
    window.m_Frame.Commands().UpdateCommandUI();
    for (auto _ : state)
        window.m_Frame.Commands().UpdateCommandUI();
}
BENCHMARK(BM_UpdateCommandUIWithCounters)->Unit(benchmark::kMicrosecond);

// The file both open benchmarks read: 100,000 generated entries (LUMIKAT_BENCH_ENTRIES overrides).
const QString& ProjectPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("gross.pkat"));
        const qsizetype count = qEnvironmentVariableIntValue("LUMIKAT_BENCH_ENTRIES") > 0
                                    ? qEnvironmentVariableIntValue("LUMIKAT_BENCH_ENTRIES")
                                    : ProjectGenerator::kDefaultCount;
        QString error;
        if (!ProjectGenerator::WriteProject(file, count, error))
            qFatal("%s", qPrintable(error));
        return file;
    }();
    return path;
}

void BM_LoadProjectAlone(benchmark::State& state)
{
    for (auto _ : state) {
        EntryList entries(true);
        QString error;
        ProjectFile::Load(ProjectPath(), entries, error);
        benchmark::DoNotOptimize(entries.GetSize());
        state.counters["rows"] = double(entries.GetSize());
    }
}
BENCHMARK(BM_LoadProjectAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenProjectInWindow(benchmark::State& state)
{
    BenchWindow window;
    for (auto _ : state) {
        window.m_Frame.GetDocumentCommands().OpenProject(ProjectPath(), false);
        window.m_Frame.View().viewport()->repaint();
    }
    state.counters["rows"] = double(window.m_Frame.View().RowCount());
}
BENCHMARK(BM_OpenProjectInWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening offers every distinct description of the marked rows in both text boxes.
void BM_OpenReplaceDialog(benchmark::State& state)
{
    BenchWindow window;
    window.Fill(state.range(0));
    const QList<CatalogueEntry*> marked = window.MarkDescribed(state.range(0));
    for (auto _ : state) {
        ReplaceDialog dialog(window.m_Frame.Document(), marked, window.m_Strings, &window.m_Frame);
        benchmark::DoNotOptimize(dialog.Changed());
    }
}
BENCHMARK(BM_OpenReplaceDialog)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening collects the values of the four text fields and the origins of the marked rows.
void BM_OpenGroupDialog(benchmark::State& state)
{
    BenchWindow window;
    window.Fill(state.range(0));
    const QList<CatalogueEntry*> marked = window.MarkDescribed(state.range(0));
    for (auto _ : state) {
        GroupTextsDialog dialog(window.m_Frame.Document(), marked, window.m_Strings, &window.m_Frame);
        benchmark::DoNotOptimize(dialog.Changed());
    }
}
BENCHMARK(BM_OpenGroupDialog)->Arg(10000)->Unit(benchmark::kMillisecond);

// A million rows, every third marked, scrolled to the middle: the rows the list shows.
struct MarkedMillion : BenchWindow
{
    MarkedMillion()
    {
        Fill(kMillion);
        for (qsizetype row = 0; row < kMillion; row += 3)
            m_Frame.View().SetMarked(row, true);
        CatalogueView& view = m_Frame.View();
        view.scrollTo(view.model()->index(int(kMillion / 2), 0), QAbstractItemView::PositionAtTop);
        m_Table = QAccessible::queryAccessibleInterface(&view)->tableInterface();
        m_First = view.rowAt(0);
        m_Last = view.rowAt(view.viewport()->height() - 1);
        if (m_Last < 0)
            m_Last = int(kMillion - 1);
    }

    QAccessibleTableInterface* m_Table;
    int m_First;
    int m_Last;
};

// What a screen reader asks when it reads the shown rows: how many rows are selected and which of
// the shown ones (the target: under 1 ms).
void BM_SelectionAnswersMillionRows(benchmark::State& state)
{
    MarkedMillion window;
    for (auto _ : state) {
        int selected = window.m_Table->selectedRowCount();
        for (int row = window.m_First; row <= window.m_Last; ++row)
            selected += window.m_Table->isRowSelected(row) ? 1 : 0;
        benchmark::DoNotOptimize(selected);
    }
    state.counters["rows"] = window.m_Last - window.m_First + 1;
}
BENCHMARK(BM_SelectionAnswersMillionRows)->Unit(benchmark::kMicrosecond);

// The same through the cells: the selected state of every shown cell.
void BM_SelectedCellStatesMillionRows(benchmark::State& state)
{
    MarkedMillion window;
    const int columns = window.m_Table->columnCount();
    for (auto _ : state) {
        int selected = 0;
        for (int row = window.m_First; row <= window.m_Last; ++row) {
            for (int column = 0; column < columns; ++column)
                selected += window.m_Table->cellAt(row, column)->state().selected ? 1 : 0;
        }
        benchmark::DoNotOptimize(selected);
    }
}
BENCHMARK(BM_SelectedCellStatesMillionRows)->Unit(benchmark::kMicrosecond);

// "Alle Zeilen markieren" and "Die Markierung von allen Zeilen entfernen" on a million rows while a
// screen reader listens (Arg 1: the list's interface exists and gathers the changes) or not.
void BM_MarkAllMillionRows(benchmark::State& state)
{
    BenchWindow window;
    window.Fill(kMillion);
    CatalogueView& view = window.m_Frame.View();
    if (state.range(0))
        QAccessible::queryAccessibleInterface(&view);
    for (auto _ : state) {
        view.Operations().Mark(ListOperations::markAll);
        view.Operations().Mark(ListOperations::markNone);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MarkAllMillionRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
