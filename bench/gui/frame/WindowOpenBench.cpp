// Opening a big project through the program's own start: the application object with its services,
// the main window and the project named on the command line, as `lumikat FILE` does. Reports the
// time from the start of the process to the window's first paint, to the "Suchen" dialog and to the
// first paint of the listed rows (the dialog answered at once with empty criteria), the time from
// pressing "Suchen" to the listed rows, the longest time the window's thread went without handling
// events, and the process's peak memory against the file's size.
//
// LUMIKAT_BENCH_PROJECT names the project (made with bench_make_project); one open per process, so
// that the peak memory is the open's own: run it with --benchmark_filter for one benchmark at a time.
// LUMIKAT_BENCH_SETTLE_MS (default 3000) is how long the window keeps being probed after the rows
// were listed, for the work that goes on behind them (the existence test). Settings and program data
// live in a temporary folder; the existence test on opening is on, as in a fresh profile.
#include "app/lumikat/LumikatApp.h"
#include "support/StallProbe.h"

#include "core/catalogue/ListSort.h"
#include "core/catalogue/ProjectDocument.h"
#include "gui/frame/MainFrame.h"
#include "gui/list/CatalogueView.h"

#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// Since the start of main.
QElapsedTimer g_SinceStart;

double MsSinceStart()
{
    return double(g_SinceStart.nsecsElapsed()) / 1e6;
}

// Whether an even spread of the rows is in the order of the file names: the rows are listed as they
// stay, not yet to be sorted.
bool RowsLookSorted(CatalogueView& view)
{
    const EntryList& rows = view.Document().DisplayedList();
    const qsizetype step = qMax<qsizetype>(1, rows.GetSize() / 200);
    for (qsizetype row = step; row < rows.GetSize(); row += step) {
        if (ListSort::Compare(*rows[row - step], *rows[row], 0, &view.Document()) > 0)
            return false;
    }
    return true;
}

// Notes the first paint of the window and the first paint of the list with its rows sorted.
class PaintWatch : public QObject
{
public:
    PaintWatch(MainFrame& frame) : m_Frame(frame)
    {
        m_Frame.installEventFilter(this);
        m_Frame.View().viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (m_FirstPaintMs < 0)
            m_FirstPaintMs = MsSinceStart();
        if (watched == m_Frame.View().viewport() && m_RowsMs < 0 && m_Frame.View().RowCount() > 0 &&
            RowsLookSorted(m_Frame.View()))
            m_RowsMs = MsSinceStart();
        return false;
    }

    MainFrame& m_Frame;
    double m_FirstPaintMs = -1;
    double m_RowsMs = -1;
};

// Presses "Suchen" in the search dialog as soon as it shows.
class DialogAnswer
{
public:
    DialogAnswer()
    {
        m_Poll.setInterval(1);
        QObject::connect(&m_Poll, &QTimer::timeout, &m_Poll, [this] { Poll(); });
        m_Poll.start();
    }

    double m_ShownMs = -1;
    double m_PressedMs = -1;

private:
    void Poll()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || dialog->windowTitle() != u"Suchen"_s)
            return;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() != u"Suchen"_s)
                continue;
            m_Poll.stop();
            m_ShownMs = MsSinceStart();
            // Pressed from the event loop, as a click would come.
            QTimer::singleShot(0, button, [this, button = QPointer<QAbstractButton>(button)] {
                m_PressedMs = MsSinceStart();
                if (button)
                    button->click();
            });
            return;
        }
    }

    QTimer m_Poll;
};

double PeakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0;
}

void BM_OpenStartProject(benchmark::State& state)
{
    const QString path = qEnvironmentVariable("LUMIKAT_BENCH_PROJECT");
    if (!QFileInfo(path).isFile()) {
        state.SkipWithError("LUMIKAT_BENCH_PROJECT names no project file");
        return;
    }
    const int settleMs = qEnvironmentVariableIsSet("LUMIKAT_BENCH_SETTLE_MS")
                             ? qEnvironmentVariableIntValue("LUMIKAT_BENCH_SETTLE_MS")
                             : 3000;
    // A column to sort by once the rows are listed ("3" is "Spieldauer"), as a user clicks its header.
    const int sortColumn = qEnvironmentVariableIsSet("LUMIKAT_BENCH_SORT_COLUMN")
                               ? qEnvironmentVariableIntValue("LUMIKAT_BENCH_SORT_COLUMN")
                               : -1;
    for (auto _ : state) {
        StallProbe probe;
        DialogAnswer answer;
        LumikatApp app;
        PaintWatch watch(app.Frame());
        probe.Start();
        app.Start({u"lumikat"_s, path});
        // Runs until the rows were painted, then a little longer for the work behind them; then,
        // where asked, sorts by one more column with a probe of its own.
        StallProbe sortProbe;
        double sortStartMs = -1;
        double sortedMs = -1;
        QObject::connect(&app.Frame().View(), &CatalogueView::Sorted, &app.Frame(), [&] {
            if (sortStartMs >= 0 && sortedMs < 0)
                sortedMs = MsSinceStart() - sortStartMs;
        });
        QTimer done;
        done.setInterval(5);
        QObject::connect(&done, &QTimer::timeout, &done, [&] {
            if (watch.m_RowsMs < 0 || MsSinceStart() < watch.m_RowsMs + settleMs)
                return;
            if (sortColumn >= 0 && sortStartMs < 0) {
                probe.Stop();
                sortProbe.Start();
                sortStartMs = MsSinceStart();
                app.Frame().View().Sort(sortColumn, true);
                return;
            }
            if (sortColumn >= 0 && sortedMs < 0)
                return;
            // The window goes without asking about unsaved changes.
            app.Frame().Document().SetModifiedFlag(false);
            QCoreApplication::quit();
        });
        done.start();
        QApplication::exec();
        probe.Stop();
        sortProbe.Stop();
        if (sortColumn >= 0) {
            state.counters["sort_ms"] = sortedMs;
            state.counters["sort_longest_stall_ms"] = sortProbe.LongestMs();
        }
        state.counters["first_paint_ms"] = watch.m_FirstPaintMs;
        state.counters["search_dialog_ms"] = answer.m_ShownMs;
        state.counters["rows_ms"] = watch.m_RowsMs;
        state.counters["suchen_to_rows_ms"] = watch.m_RowsMs - answer.m_PressedMs;
        state.counters["longest_stall_ms"] = probe.LongestMs();
        state.counters["rows"] = double(app.Frame().View().RowCount());
        const double file = double(QFileInfo(path).size());
        state.counters["peak_mib"] = PeakBytes() / 1048576.0;
        state.counters["file_mib"] = file / 1048576.0;
        state.counters["peak_per_file"] = PeakBytes() / file;
    }
}
BENCHMARK(BM_OpenStartProject)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    g_SinceStart.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings and data in a folder of their own, a fresh profile each run.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(u"Tannwerk"_s);
    QApplication::setApplicationName(u"Lumikat"_s);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
