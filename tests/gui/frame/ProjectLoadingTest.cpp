// Opening a project reads it beside the window: the window keeps answering and shows how far the
// reading got, its parts stay disabled until the entries are there, and "Abbrechen" keeps the project
// that was open before, with its lock.
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"

#include "core/catalogue/ProjectDocument.h"
#include "core/catalogue/ProjectLoader.h"
#include "core/catalogue/ProjectLock.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ProgressDialog.h"
#include "gui/kit/ProgressLine.h"
#include "gui/kit/ribbon/RibbonBar.h"

#include <atomic>
#include <gtest/gtest.h>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Checks how the frame opens, cancels and saves projects while a long reading or writing is under
// way. The fixture opens a first project, then gives the loader a reader that stops at 42 % until
// the semaphore m_Go gets a permit or the cancel flag is set. A test hands OpenWhileDoing a
// callback that runs inside the still waiting OpenProject and has to end the reading: by releasing
// m_Go, pressing cancel or closing the window. Checks after the call then compare path, rows, lock
// and enabled state. One test drives ProjectLoader on its own, and the last watches the progress
// window of a big save.
class ProjectLoadingTest : public ::testing::Test, public FrameFixture
{
public:
    // The order matters: the first project is opened with the loader's own reader, and only then
    // the waiting one is installed. The other way round OpenProject(m_First) would wait for a
    // permit that nobody releases.
    void SetUp() override
    {
        m_First = WriteProject(u"erstes.pkat"_s, {{u"a.mp4"_s, 1000}, {u"b.mp4"_s, 2000}});
        m_Second = WriteProject(u"zweites.pkat"_s, {{u"c.mp4"_s, 1000}, {u"d.mp4"_s, 2000}, {u"e.mp4"_s, 3}});
        ASSERT_TRUE(Commands().OpenProject(m_First));
        m_Frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Frame.get()));
        // The reading reports 42 % and waits until the test lets it go on or it is cancelled.
        Commands().Loader().SetReader([this](const QString& path, const std::atomic_bool* cancel,
                                             const std::function<void(int)>& percent) {
            percent(42);
            // Waits at most 5 ms for a permit and then looks at the cancel flag, so that a
            // cancelled reading ends without m_Go being released.
            while (!m_Go.tryAcquire(1, 5)) {
                // The real Load still gets the flag that is already set, so the result of a
                // cancelled reading comes from the loader and not from the test.
                if (cancel->load())
                    return ProjectLoader::Load(path, cancel, percent);
            }
            return ProjectLoader::Load(path, cancel, percent);
        });
    }

    DocumentCommands& Commands() { return m_Frame->GetDocumentCommands(); }
    CatalogueView& View() { return m_Frame->View(); }
    ProjectDocument& Doc() { return m_Frame->Document(); }

    // Runs `during` from the event loop while OpenProject(path) waits for the reading.
    bool OpenWhileDoing(const QString& path, const std::function<void()>& during)
    {
        // The timer is queued before OpenProject starts and fires once an event loop runs, here
        // the one OpenProject keeps going while it waits. The callback must let the reading end,
        // otherwise OpenProject does not return.
        QTimer::singleShot(0, m_Frame.get(), during);
        return Commands().OpenProject(path);
    }

    // Permits for a reader that still waits when a test stopped early. A reading takes one, so 100
    // are plenty. m_Go is destroyed before the frame, because members go before base classes.
    void TearDown() override { m_Go.release(100); }

    QString m_First;
    QString m_Second;
    QSemaphore m_Go;
};

} // namespace

TEST_F(ProjectLoadingTest, TheWindowShowsTheShareReadAndWaitsDisabled)
{
    // Set at the end of the callback: if that never ran, its expectations would be skipped without
    // a failure.
    bool checked = false;
    const bool opened = OpenWhileDoing(m_Second, [&] {
        ProgressLine& line = Commands().LoadProgress();
        EXPECT_TRUE(QTest::qWaitFor([&] { return line.Text() == u"Projekt wird geladen … 42 %"_s; }));
        EXPECT_TRUE(line.isVisible());
        EXPECT_TRUE(line.CancelButton()->isVisible());
        EXPECT_TRUE(line.CancelButton()->isEnabled());
        EXPECT_FALSE(View().isEnabled());
        EXPECT_FALSE(m_Frame->Ribbon().isEnabled());
        EXPECT_TRUE(Commands().IsLoading());
        // The project before is still the window's while the new one is read.
        EXPECT_TRUE(Doc().GetPathName().endsWith(u"erstes.pkat"_s));
        EXPECT_EQ(View().RowCount(), 2);
        // Commands that would leave the project do nothing meanwhile.
        EXPECT_FALSE(Commands().OpenProject(m_First));
        Commands().NewProject();
        EXPECT_EQ(Doc().MasterList().GetSize(), 2);
        checked = true;
        m_Go.release();
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Doc().GetPathName().endsWith(u"zweites.pkat"_s));
    EXPECT_EQ(View().RowCount(), 3);
    EXPECT_TRUE(View().isEnabled());
    EXPECT_TRUE(m_Frame->Ribbon().isEnabled());
    EXPECT_FALSE(Commands().LoadProgress().isVisible());
    EXPECT_FALSE(Commands().IsLoading());
    EXPECT_TRUE(Doc().HoldsLockOf(m_Second));
    EXPECT_FALSE(QFile::exists(m_First + u".lock"_s)) << "the project before let go of its lock";
}

TEST_F(ProjectLoadingTest, NoCommandRunsByItsKeyWhileAProjectIsRead)
{
    // Shortcuts of the window fire only while it is active; without this, a count of zero would
    // prove nothing.
    m_Frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_Frame.get()));
    QSignalSpy executed(&m_Frame->Commands(), &CommandTable::Executed);
    const bool opened = OpenWhileDoing(m_Second, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Commands().LoadProgress().isVisible(); }));
        // Keys of the window: adding a folder, undo, print, save; and the commands' own way in.
        for (const QKeyCombination key : {Qt::CTRL | Qt::SHIFT | Qt::Key_O, Qt::CTRL | Qt::Key_Z,
                                          Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_S})
            QTest::keyClick(m_Frame.get(), key.key(), key.keyboardModifiers());
        m_Frame->Commands().Execute(CommandIds::kMarkAll);
        EXPECT_FALSE(m_Frame->Commands().Action(CommandIds::kAddFolder)->isEnabled());
        EXPECT_EQ(executed.count(), 0);
        m_Go.release();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(m_Frame->Commands().Action(CommandIds::kAddFolder)->isEnabled());
    // The counterpart to the zero above: the same command counts once now, so the spy does hear
    // Executed.
    m_Frame->Commands().Execute(CommandIds::kMarkAll);
    EXPECT_EQ(executed.count(), 1) << "once the project is in, the commands run again";
}

TEST_F(ProjectLoadingTest, CancellingKeepsTheProjectOpenBefore)
{
    struct Case
    {
        const char* name;
        bool sameProject;
    };
    // The second round opens the file that is already open and whose lock the window already
    // holds; cancelling must not cost it that lock.
    for (const Case& c : {Case{"another project", false}, Case{"the same project again", true}}) {
        const QString path = c.sameProject ? m_First : m_Second;
        // Only in memory, neither flagged as modified nor saved. If a cancelled opening had read
        // the first project again, this text would be gone.
        Doc().MasterList().GetAt(0)->m_Beschreibung = u"ungespeichert"_s;
        const bool opened = OpenWhileDoing(path, [&] {
            QPushButton* cancel = Commands().LoadProgress().CancelButton();
            // Without the button nothing would cancel, so the failing branch releases m_Go to let
            // OpenProject return.
            if (!QTest::qWaitFor([&] { return cancel->isVisible(); })) {
                ADD_FAILURE() << "no Abbrechen to press";
                m_Go.release();
                return;
            }
            // No permit is given here: the reading can only end through the cancel flag.
            QTest::mouseClick(cancel, Qt::LeftButton);
            EXPECT_FALSE(cancel->isEnabled()) << "pressed once";
        });
        EXPECT_FALSE(opened) << c.name;
        EXPECT_TRUE(Doc().GetPathName().endsWith(u"erstes.pkat"_s)) << c.name;
        ASSERT_EQ(View().RowCount(), 2) << c.name;
        EXPECT_EQ(Doc().MasterList().GetAt(0)->m_Beschreibung, u"ungespeichert"_s) << c.name;
        EXPECT_TRUE(View().isEnabled()) << c.name;
        EXPECT_FALSE(Commands().LoadProgress().isVisible()) << c.name;
        EXPECT_TRUE(Doc().HoldsLockOf(m_First)) << c.name;
        // The lock of the project not opened is let go.
        ProjectLock other(m_Second);
        EXPECT_EQ(other.Lock(0), ProjectLock::Result::Taken) << c.name;
    }
}

TEST_F(ProjectLoadingTest, ABrokenFileIsReportedAndLeavesAnEmptyProject)
{
    QFile broken(Path(u"kaputt.pkat"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("keine Projektdatei, aber lang genug für eine Zahl");
    broken.close();
    // Puts the real reader back, as nobody would release the waiting one here.
    Commands().Loader().SetReader(&ProjectLoader::Load);
    BoxAnswerer answerer(u"OK"_s);
    EXPECT_FALSE(Commands().OpenProject(broken.fileName()));
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_TRUE(answerer.Texts().constFirst().contains(u"kaputt.pkat"_s));
    // Unlike cancelling, a failed reading does not keep the first project: no rows and no path are
    // left.
    EXPECT_EQ(View().RowCount(), 0);
    EXPECT_TRUE(Doc().GetPathName().isEmpty());
    EXPECT_FALSE(QFile::exists(broken.fileName() + u".lock"_s));
}

TEST_F(ProjectLoadingTest, ClosingTheWindowWhileReadingStopsTheReadingAndCloses)
{
    const bool opened = OpenWhileDoing(m_Second, [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Commands().LoadProgress().isVisible(); }));
        // m_Go is not released, so OpenProject returns only if closing cancels the reading.
        m_Frame->close();
    });
    EXPECT_FALSE(opened);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_Frame->isVisible(); }));
    EXPECT_TRUE(Doc().GetPathName().endsWith(u"erstes.pkat"_s));
}

TEST(ProjectLoader, HandsTheEntriesAndTheStampOverOnItsOwnThread)
{
    FrameFixture files;
    const QString path = files.WriteProject(u"p.pkat"_s, {{u"a.mp4"_s, 1}, {u"b.mp4"_s, 2}});
    ProjectLoader loader;
    QSignalSpy finished(&loader, &ProjectLoader::Finished);
    QSignalSpy progressed(&loader, &ProjectLoader::Progressed);
    loader.Start(path);
    ASSERT_TRUE(finished.wait(5000));
    const auto loaded = finished.constFirst().constFirst().value<LoadedProject>();
    EXPECT_TRUE(loaded.Succeeded());
    ASSERT_TRUE(loaded.m_Entries);
    EXPECT_EQ(loaded.m_Entries->GetSize(), 2);
    EXPECT_EQ(loaded.m_Entries->GetAt(1)->m_Dateiname, u"b.mp4"_s);
    EXPECT_EQ(loaded.m_Stamp, ProjectFileStamp::Of(path));
    ASSERT_FALSE(progressed.isEmpty());
    EXPECT_EQ(progressed.constLast().constFirst().toInt(), 100);

    // A missing file: a message, no entries.
    loader.Start(files.Path(u"fehlt.pkat"_s));
    ASSERT_TRUE(finished.wait(5000));
    const auto missing = finished.constLast().constFirst().value<LoadedProject>();
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_FALSE(missing.m_Cancelled);
    EXPECT_TRUE(missing.m_Error.contains(u"fehlt.pkat"_s)) << missing.m_Error.toStdString();
}

namespace {

// Notes each progress window that shows, and closes it at once when asked to.
class ProgressWindowWatch : public QObject
{
public:
    // Installed on the application, the filter sees the dialog's events without knowing the dialog
    // beforehand. It ends with the watch, as Qt drops a destroyed filter.
    explicit ProgressWindowWatch(bool cancel) : m_Cancel(cancel) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<ProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            m_Lines.append(dialog->Record().m_Line1);
            // Queued, so that the dialog is rejected from the event loop and not in the middle of
            // its own show event.
            if (m_Cancel)
                QMetaObject::invokeMethod(dialog, &ProgressDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }

    bool m_Cancel;
    QStringList m_Lines;
};

} // namespace

TEST_F(ProjectLoadingTest, SavingABigProjectShowsItsProgressAndCanBeCancelled)
{
    // Entries enough for the progress window, with pictures enough for several steps.
    EntryList& master = Doc().MasterList();
    // Counts on from the two entries of the first project: i starts at 2, the names run from
    // 2.mp4, and the list ends with kSaveAtOnce entries.
    for (qsizetype i = master.GetSize(); i < DocumentCommands::kSaveAtOnce; ++i) {
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Verzeichnis = m_Dir.path() + u'/';
        entry->m_Dateiname = u"%1.mp4"_s.arg(i);
        entry->m_Thumbnail = QByteArray(1500, 'j');
        master.Add(std::move(entry));
    }
    Doc().SetModifiedFlag();
    const QString path = Path(u"gross.pkat"_s);
    Commands().m_AskSavePath = [&](const QString&) {
        return path;
    };
    {
        ProgressWindowWatch watch(true);
        BoxAnswerer answerer(u"OK"_s);
        EXPECT_FALSE(Commands().SaveAs());
        EXPECT_EQ(watch.m_Lines, QStringList{u"Projekt wird gespeichert …"_s});
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_TRUE(answerer.Texts().constFirst().contains(u"abgebrochen"_s));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(Doc().GetPathName().endsWith(u"erstes.pkat"_s));
    }
    // The block above has ended the cancelling watch, otherwise it would reject this window as
    // well.
    ProgressWindowWatch watch(false);
    ASSERT_TRUE(Commands().SaveAs());
    EXPECT_EQ(watch.m_Lines.size(), 1);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_TRUE(Doc().HoldsLockOf(path));
    EntryList read(true);
    QString error;
    ASSERT_TRUE(ProjectFile::Load(path, read, error)) << error.toStdString();
    ASSERT_EQ(read.GetSize(), master.GetSize());
    EXPECT_EQ(read.GetAt(read.GetSize() - 1)->m_Dateiname, master.GetAt(master.GetSize() - 1)->m_Dateiname);
    // Index 5 is one of the added entries, which start at 2, so it has a picture to compare.
    EXPECT_EQ(read.GetAt(5)->m_Thumbnail, master.GetAt(5)->m_Thumbnail);
}
