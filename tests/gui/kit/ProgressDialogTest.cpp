// The generic progress dialog over real refresh steps, and the message boxes of the core.
#include "gui/kit/ProgressDialog.h"
#include "core/media/MediaInfoLibrary.h"
#include "core/media/MediaInfoReader.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "support/BoxAnswerer.h"
#include "support/DocFixture.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// LUMIKAT_TEST_DATA has to expand to a string literal, since QStringLiteral builds its QString at
// compile time.
QString MediaFixture(const QString& name)
{
    return QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s + name;
}

// A widget without an interface yields a text that matches no expected name, so the comparison
// fails with a readable message instead of a null pointer being followed.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : u"<keine Schnittstelle>"_s;
}

// Lets the event loop run for a while, so that anything a dialog left queued gets its turn.
void SpinEventLoop()
{
    // The timer ends this local loop after 50 ms; zero timers and queued calls that are already
    // waiting are handled before that.
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

// The controls of a progress dialog by their object names.
struct ProgressControls
{
    // findChild gives null for a name that is not there, so Complete() has to be checked before
    // pointers of an untested dialog are used. The dialog owns the widgets, and this struct must
    // not be used after it is gone.
    explicit ProgressControls(QDialog& dialog)
        : m_Line1(dialog.findChild<QLabel*>(u"line1"_s)), m_Line2(dialog.findChild<QLabel*>(u"line2"_s)),
          m_Bar(dialog.findChild<QProgressBar*>(u"progress"_s)),
          m_Percent(dialog.findChild<QLabel*>(u"percent"_s)),
          m_Cancel(dialog.findChild<QPushButton*>(u"cancel"_s))
    {}
    bool Complete() const { return m_Line1 && m_Line2 && m_Bar && m_Percent && m_Cancel; }

    QLabel* m_Line1;
    QLabel* m_Line2;
    QProgressBar* m_Bar;
    QLabel* m_Percent;
    QPushButton* m_Cancel;
};

// Real video files "0.mp4" ... in a temporary folder, each with its own modification time, as the
// entries of a document; no row is marked. The steps are the real refresh steps with the real
// media-information library.
struct RefreshFixture : DocFixture
{
    // The checks are EXPECT and not ASSERT because ASSERT returns from the function, which does
    // not compile in a constructor.
    explicit RefreshFixture(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QString path = m_Dir.filePath(u"%1.mp4"_s.arg(i));
            EXPECT_TRUE(QFile::copy(MediaFixture(u"h264-aac.mp4"_s), path));
            // setFileTime works only on an open file, and the time is set before the entry is
            // added to the document.
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadWrite));
            EXPECT_TRUE(file.setFileTime(Modified(i), QFileDevice::FileModificationTime));
            m_Ops.AddFileEntry(path);
        }
        // Marks and the modified flag are cleared last, so the marks a test sets and the flag it
        // reads afterwards come from the test and the refresh, not from this set-up.
        for (int i = 0; i < count; ++i)
            m_View.SetMarked(i, false);
        m_Doc.SetModifiedFlag(false);
    }

    static QDateTime Modified(int row)
    {
        // Differs per row in both date and time, so a date written to the wrong row is noticed:
        // row 0 gives 1 March 2020 08:15:30, row 2 gives 3 March 08:17:32, as 2 × 61 s are added.
        return QDateTime(QDate(2020, 3, 1), QTime(8, 15, 30)).addDays(row).addSecs(row * 61);
    }
    CatalogueEntry& Entry(int row) { return *m_Doc.DisplayedList()[row]; }
    QString Path(int row) { return Entry(row).GetFullPath(&m_Doc); }
    // Whether the refresh with media and date bits reached the row.
    bool Refreshed(int row)
    {
        CatalogueEntry& entry = Entry(row);
        // m_Media stands for the media bit and the exact modification time for the date bit, so a
        // step that did half its work does not count.
        return entry.m_Media && entry.m_Datum.ToDateTime() == Modified(row);
    }
    bool Untouched(int row)
    {
        CatalogueEntry& entry = Entry(row);
        // Rows start without media and date and with m_Exists at 1; a refresh that found the file
        // missing would show in m_Exists alone.
        return !entry.m_Media && entry.m_Datum == OleDate{} && entry.m_Exists == 1;
    }

    ProgressRecord Prepare()
    {
        // The refresh is prepared without a current entry, and the local is not looked at
        // afterwards.
        CatalogueEntry* current = nullptr;
        return m_Ops.PrepareRefresh(current);
    }
    ProgressDialog::Step Steps(std::function<void()> afterStep = {})
    {
        // The returned step captures the fixture by pointer, so the fixture has to outlive the
        // dialog that runs it; the hook is copied into the step.
        return [this, afterStep](ProgressRecord& record) {
            const bool more =
                m_Ops.RefreshStep(ListOperations::mediaBit | ListOperations::dateBit, record, &m_Reader);
            // Counted before the hook runs, so a hook that tests m_Steps == 4 acts within the
            // fourth step. The step's answer was stored before, and a cancel from the hook does
            // not change it.
            ++m_Steps;
            if (afterStep)
                afterStep();
            return more;
        };
    }

    QTemporaryDir m_Dir;
    MediaInfoLibrary m_Library;
    // Has to stay below m_Library: members are initialised in the order of their declaration, and
    // the reader is built on the library.
    MediaInfoReader m_Reader{m_Library};
    int m_Steps = 0;
};

TEST(ProgressDialog, RefreshesEveryMarkedRow)
{
    RefreshFixture fixture(6);
    ASSERT_TRUE(fixture.m_Library.IsLoaded());
    // The file goes after its entry was made, so the row is still listed and the refresh itself
    // has to find out that nothing is there.
    ASSERT_TRUE(QFile::remove(fixture.Path(4)));
    fixture.MarkRows({1, 2, 4, 5});

    ProgressDialog dialog(fixture.Prepare(), fixture.Steps());
    ProgressControls controls(dialog);
    ASSERT_TRUE(controls.Complete());
    EXPECT_EQ(controls.m_Line1->text(), u"Liste wird aktualisiert …"_s) << "shown before the first step";
    EXPECT_EQ(controls.m_Percent->text(), u"0%"_s);

    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.WasCancelled());
    EXPECT_FALSE(dialog.isVisible());
    // Four marked rows take four steps: the row without a file uses one too, and the last step
    // already reports that nothing is left, so no empty fifth one follows.
    EXPECT_EQ(fixture.m_Steps, 4);
    EXPECT_EQ(dialog.Record().m_Done, 4);
    EXPECT_EQ(dialog.Record().m_Total, 4);
    EXPECT_EQ(controls.m_Line2->text(), fixture.Path(5)) << "the last row's path";
    EXPECT_EQ(controls.m_Percent->text(), u"100%"_s);
    EXPECT_EQ(controls.m_Bar->maximum(), 4);
    EXPECT_EQ(controls.m_Bar->value(), 4);

    for (int row : {1, 2, 5}) {
        EXPECT_TRUE(fixture.Refreshed(row)) << "row " << row;
        EXPECT_EQ(fixture.Entry(row).m_Media->m_Width, 160) << "row " << row;
    }
    // The missing file is recorded in the row and does not stop the run, as row 5 behind it was
    // refreshed.
    EXPECT_EQ(fixture.Entry(4).m_Exists, 0) << "the deleted file";
    EXPECT_FALSE(fixture.Entry(4).m_Media);
    for (int row : {0, 3})
        EXPECT_TRUE(fixture.Untouched(row)) << "unmarked row " << row;
    EXPECT_TRUE(fixture.m_Doc.IsModified());
}

TEST(ProgressDialog, CancelLeavesTheRemainingRowsUnrefreshed)
{
    struct Case
    {
        const char* name;
        std::function<void(ProgressDialog&)> cancel; // called right after the fourth step
        bool fromTimer;                              // the cancel arrives after the step returned
    };
    // Finds the button at the time of the call, so it can be made before the dialog exists.
    const auto clickCancel = [](ProgressDialog& dialog) {
        ProgressControls(dialog).m_Cancel->click();
    };
    const Case cases[] = {
        {"Abbrechen clicked in a step", clickCancel, false},
        {"Escape pressed in a step", [](ProgressDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
         false},
        {"window closed in a step", [](ProgressDialog& dialog) { dialog.close(); }, false},
        {"Abbrechen clicked from a timer",
         [clickCancel](ProgressDialog& dialog) {
             // A zero timer fires when control is back in the event loop, so the cancel comes
             // between two steps and not inside one. The dialog is its context object, which drops
             // the call if the dialog is gone first.
             QTimer::singleShot(0, &dialog, [&dialog, clickCancel] { clickCancel(dialog); });
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows 1 to 10 get marked, which leaves an unmarked row at both ends to show that the
        // refresh stays within the marks.
        RefreshFixture fixture(12);
        for (int row = 1; row <= 10; ++row)
            fixture.m_View.SetMarked(row, true);
        // The step needs the dialog whose constructor is still being given that step. It captures
        // this pointer by reference and reads it in step four, long after the assignment below.
        ProgressDialog* dialogPointer = nullptr;
        ProgressDialog dialog(fixture.Prepare(), fixture.Steps([&] {
            if (fixture.m_Steps == 4)
                c.cancel(*dialogPointer);
        }));
        dialogPointer = &dialog;

        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(dialog.WasCancelled());
        EXPECT_FALSE(dialog.isVisible());
        const qsizetype done = dialog.Record().m_Done;
        if (c.fromTimer) {
            // Further steps may run before the timer's turn comes, but with all ten done the
            // dialog would have ended as accepted, so 4 to 9 are possible.
            EXPECT_GE(done, 4);
            EXPECT_LT(done, 10);
        } else {
            EXPECT_EQ(done, 4) << "the step in work finishes, no other starts";
        }
        EXPECT_EQ(fixture.m_Steps, done);
        // Rows are worked off from the top, so the count alone tells which are done: after 4 steps
        // rows 1 to 4 are refreshed and 5 to 10 are as before.
        for (int row = 1; row <= 10; ++row) {
            if (row <= done)
                EXPECT_TRUE(fixture.Refreshed(row)) << "row " << row;
            else
                EXPECT_TRUE(fixture.Untouched(row)) << "row " << row;
        }
        EXPECT_TRUE(fixture.Untouched(0));
        EXPECT_TRUE(fixture.Untouched(11));
    }
}

TEST(ProgressDialog, AbbrechenBeforeTheFirstStepClosesAtOnce)
{
    int steps = 0;
    // This step would report more work for ever, so the dialog can end here only through the
    // cancel.
    ProgressDialog dialog(ProgressRecord{u"Eins"_s, {}, 3, 0, 0}, [&](ProgressRecord&) {
        ++steps;
        return true;
    });
    // show() returns at once where exec() would block, so the click arrives before the event loop
    // has had a chance to start a step.
    dialog.show();
    ProgressControls(dialog).m_Cancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // A first step left in the queue would run now and raise the counter.
    SpinEventLoop();
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(dialog.IsRunning());
}

TEST(ProgressDialog, ManyQuickStepsAllRun)
{
    constexpr qsizetype total = 10000;
    qsizetype calls = 0;
    ProgressDialog dialog(ProgressRecord{u"Viele Schritte"_s, {}, total, 0, 0}, [&](ProgressRecord& record) {
        ++calls;
        // The step itself moves the record on, and the dialog shows what it finds there. Call
        // 10000 sets m_Done to 10000 and returns false, which ends the run.
        ++record.m_Done;
        record.m_Line2 = QString::number(record.m_Done);
        return record.m_Done < record.m_Total;
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(calls, total);
    ProgressControls controls(dialog);
    EXPECT_EQ(controls.m_Line2->text(), u"10000"_s);
    EXPECT_EQ(controls.m_Bar->value(), total);
    EXPECT_EQ(controls.m_Percent->text(), u"100%"_s);
    EXPECT_FALSE(dialog.WasCancelled());
    EXPECT_FALSE(dialog.IsRunning());
}

TEST(ProgressDialog, NothingToDo)
{
    // An empty refresh: the first step finds no marked row.
    RefreshFixture fixture(2);
    ProgressDialog dialog(fixture.Prepare(), fixture.Steps());
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // One step is needed to learn that no row is marked; it returns false and the dialog still
    // counts as accepted, not cancelled.
    EXPECT_EQ(fixture.m_Steps, 1);
    ProgressControls controls(dialog);
    EXPECT_EQ(controls.m_Percent->text(), u"0%"_s);
    EXPECT_EQ(controls.m_Bar->value(), 0);
    EXPECT_TRUE(fixture.Untouched(0));
    EXPECT_TRUE(fixture.Untouched(1));
    EXPECT_FALSE(fixture.m_Doc.IsModified());
}

TEST(ProgressDialog, PercentText)
{
    struct Case
    {
        qsizetype done;
        qsizetype total;
        QString text;
    };
    // The percentage is cut off, not rounded: 2 of 3 is 200 / 3 = 66, and 999 of 1000 stays at 99,
    // so 100% means finished. A total of 0 gives 0% instead of a division by zero.
    const Case cases[] = {
        {0, 0, u"0%"_s},       {5, 0, u"0%"_s},
        {0, 3, u"0%"_s},       {1, 3, u"33%"_s},
        {2, 3, u"66%"_s},      {3, 3, u"100%"_s},
        {999, 1000, u"99%"_s}, {2'000'000'000, 2'100'000'000, u"95%"_s}, // done × 100 does not fit an int
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << " of " << c.total);
        EXPECT_EQ(ProgressDialog::PercentText(c.done, c.total), c.text);
        ProgressDialog dialog(ProgressRecord{u"Eins"_s, u"Zwei"_s, c.total, c.done, 0},
                              [](ProgressRecord&) { return false; });
        EXPECT_EQ(ProgressControls(dialog).m_Percent->text(), c.text) << "shown on opening";
    }
}

TEST(ProgressDialog, ControlsAndAccessibility)
{
    ProgressDialog dialog(ProgressRecord{u"Liste wird aktualisiert …"_s, u"/filme/a.mp4"_s, 4, 1, 0},
                          [](ProgressRecord&) { return false; });
    EXPECT_EQ(dialog.windowTitle(), u"Fortschrittsanzeige"_s);
    EXPECT_TRUE(dialog.isModal());
    ProgressControls controls(dialog);
    ASSERT_TRUE(controls.Complete());
    EXPECT_EQ(controls.m_Cancel->text(), u"Abbrechen"_s);
    EXPECT_TRUE(controls.m_Cancel->focusPolicy() & Qt::TabFocus) << "reachable by keyboard";

    // The bar has no text of its own and takes the first line as its name; the other controls are
    // named by what they show, such as 1 of 4 as 25%.
    const std::pair<QWidget*, QString> names[] = {
        {controls.m_Line1, u"Liste wird aktualisiert …"_s},
        {controls.m_Line2, u"/filme/a.mp4"_s},
        {controls.m_Bar, u"Liste wird aktualisiert …"_s},
        {controls.m_Percent, u"25%"_s},
        {controls.m_Cancel, u"Abbrechen"_s},
    };
    for (const auto& [widget, name] : names)
        EXPECT_EQ(AccessibleName(widget), name) << widget->objectName().toStdString();
    EXPECT_EQ(controls.m_Bar->maximum(), 4);
    EXPECT_EQ(controls.m_Bar->value(), 1);
}

TEST(MessageBoxUserMessages, ShowsAWarningBoxFromAnyThread)
{
    for (bool fromWorker : {false, true}) {
        SCOPED_TRACE(fromWorker ? "from a worker thread" : "from the user-interface thread");
        QWidget parent;
        MessageBoxUserMessages messages(&parent);
        BoxAnswerer answerer(u"OK"_s);
        // Both flags are atomic because in the worker case one thread sets closed and another
        // reads it.
        std::atomic_bool closed = false;
        std::atomic_bool returnedAfterClose = false;
        // Runs just before the box is answered, so a ShowMessage that returned without waiting
        // would still read false in show.
        answerer.m_BeforeClick = [&] {
            closed = true;
        };
        const auto show = [&] {
            messages.ShowMessage(u"Fehler bei WriteFile"_s);
            returnedAfterClose = closed.load();
        };

        if (fromWorker) {
            std::unique_ptr<QThread> worker(QThread::create(show));
            // The spy is connected before the start, so a quick finish is not missed. Its wait
            // runs the event loop of this thread, which the box needs to appear and be answered;
            // blocking in worker->wait() here would leave both threads waiting.
            QSignalSpy finished(worker.get(), &QThread::finished);
            worker->start();
            ASSERT_TRUE(finished.wait(30000));
            // finished is emitted shortly before the thread really ends, and a QThread must not be
            // destroyed while it still runs.
            worker->wait();
        } else {
            show();
        }

        ASSERT_EQ(answerer.m_Seen.size(), 1);
        const BoxAnswerer::Seen& seen = answerer.m_Seen.first();
        EXPECT_EQ(seen.title, u"Lumikat"_s);
        EXPECT_EQ(seen.text, u"Fehler bei WriteFile"_s);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.buttons, QStringList{u"OK"_s});
        EXPECT_EQ(seen.parent, &parent);
        EXPECT_TRUE(returnedAfterClose) << "ShowMessage waits until the box is closed";
    }
}

} // namespace
