/*
 * Drives a whole main window through keys, clicks, drops and commands, and checks what the list,
 * status bar, dock panes, settings and project file show afterwards. The fixture opens a
 * five-entry project, shows the window when a test needs real focus or mouse input, and reads
 * states back after Settle, because titles, counters and enabled commands are compared once
 * pending events have run. Message boxes are answered by a BoxAnswerer that must exist before the
 * action that raises them, and it also records their texts. Tests about restarting close the frame
 * and build a second one on the same profile.
 */
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"

#include "core/catalogue/PaneMessage.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/DockPane.h"
#include "gui/kit/MessageBoxUserMessages.h"
#include "gui/kit/VisualStyles.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/ListModel.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QAction>
#include <QHeaderView>
#include <QMimeData>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Limits the size of files this process writes, as a full disk would; writes past it fail.
class FileSizeLimit
{
public:
    // Lowers just the soft limit; the hard limit stays as it was, so the destructor may raise the
    // soft one again without special rights.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write return an error, which the code under test can then handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Old);
        rlimit limit = m_Old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts the old limit back at the end of the scope, so files written afterwards are not cut
    // short.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_Old); }

private:
    rlimit m_Old{};
};

class MainFrameTest : public ::testing::Test, public FrameFixture
{
protected:
    // Reads m_Frame at each call, so after MakeFrame a test reaches the new window and not one it
    // remembered.
    MainFrame& Frame() { return *m_Frame; }
    CatalogueView& View() { return m_Frame->View(); }

    // Makes the window active before giving the list the focus, since key presses and focus checks
    // need an active window. A failed wait leaves this helper alone: the calling test runs on,
    // with the focus not set.
    void ShowFrame()
    {
        Frame().show();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        View().setFocus();
    }

    // Opens a project of five entries a.mp4 ... e.mp4 with durations in a mixed order.
    void OpenFive(bool existing = true)
    {
        // The entries are given as c, a, e, b, d, which is neither name nor duration order, so a
        // sort that did nothing would show. The duration -1 makes a.mp4 an entry without media
        // properties. With existing false the entries count as missing files.
        const QString path = WriteProject(u"fuenf.pkat"_s,
                                          {{u"c.mp4"_s, 3000},
                                           {u"a.mp4"_s, -1},
                                           {u"e.mp4"_s, 1000},
                                           {u"b.mp4"_s, 5000},
                                           {u"d.mp4"_s, 2000}},
                                          existing);
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(path));
    }

    // Returns the column's display texts from the top row down, so the result shows the current
    // order and leaves out hidden rows.
    QStringList Column(int column)
    {
        QStringList texts;
        for (int row = 0; row < View().model()->rowCount(); ++row)
            texts.append(View().model()->index(row, column).data().toString());
        return texts;
    }

    void Settle()
    {
        // Events run first so that the command update after them sees their results. The other way
        // round, enabled states could describe the time before the last input.
        QCoreApplication::processEvents();
        Frame().Commands().UpdateCommandUI();
    }

    void Press(QKeyCombination key)
    {
        // The key goes to the list itself, so shortcuts are tried from where a user working in the
        // list would press them.
        QTest::keyClick(&View(), key.key(), key.keyboardModifiers());
        Settle();
    }

    bool Enabled(int id) { return Frame().Commands().Action(id)->isEnabled(); }
};

} // namespace

TEST_F(MainFrameTest, OpensAProjectSortedByFileName)
{
    OpenFive();
    EXPECT_EQ(Column(0), (QStringList{u"a.mp4"_s, u"b.mp4"_s, u"c.mp4"_s, u"d.mp4"_s, u"e.mp4"_s}));
    EXPECT_EQ(View().model()->headerData(3, Qt::Horizontal).toString(), u"Spieldauer"_s);
    // Title and status texts are compared after pending events and the command update have run.
    Settle();
    EXPECT_EQ(Frame().windowTitle(), u"fuenf.pkat - Lumikat"_s);
    EXPECT_EQ(Frame().Status().Rows(), u"5"_s);
    EXPECT_EQ(Frame().Status().Marked(), u"0"_s);
    EXPECT_EQ(Frame().Status().Missing(), u"0"_s);
}

TEST_F(MainFrameTest, HeaderClicksSortAscendingThenDescendingAndKeepMarks)
{
    OpenFive();
    ShowFrame();
    // The mark is set at row 1 but belongs to b.mp4: the checks below follow it to row 4 when
    // ascending by duration (5000 is the longest) and to row 0 when descending.
    View().SetMarked(1, true); // b.mp4, 5000 ms
    QHeaderView* header = View().horizontalHeader();
    const auto clickHeader = [&](int column) {
        // Clicks 5 pixels inside the section's left edge at half height. The position comes from
        // the viewport, so it stays right if the header is scrolled.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    clickHeader(3);
    // No media properties counts as a duration of 0: first when ascending.
    EXPECT_EQ(Column(0), (QStringList{u"a.mp4"_s, u"e.mp4"_s, u"d.mp4"_s, u"c.mp4"_s, u"b.mp4"_s}));
    EXPECT_TRUE(View().IsMarked(4));
    EXPECT_EQ(View().MarkedCount(), 1);
    clickHeader(3);
    EXPECT_EQ(Column(0), (QStringList{u"b.mp4"_s, u"c.mp4"_s, u"d.mp4"_s, u"e.mp4"_s, u"a.mp4"_s}));
    EXPECT_TRUE(View().IsMarked(0));
    // A third click on the same column turns back to ascending, so a.mp4 with its duration of 0
    // leads again.
    clickHeader(3);
    EXPECT_EQ(Column(0).constFirst(), u"a.mp4"_s);
    // Another column starts ascending, whatever direction the previous one had.
    clickHeader(0);
    EXPECT_EQ(Column(0), (QStringList{u"a.mp4"_s, u"b.mp4"_s, u"c.mp4"_s, u"d.mp4"_s, u"e.mp4"_s}));
}

TEST_F(MainFrameTest, ListKeysMarkInvertShowOnlyMarkedAndRemove)
{
    OpenFive();
    ShowFrame();
    Press(Qt::ControlModifier | Qt::Key_M);
    EXPECT_EQ(View().MarkedCount(), 5);
    // With all five rows marked there is nothing left to mark, so the command goes grey.
    EXPECT_FALSE(Enabled(kMarkAll));

    View().Operations().Mark(ListOperations::markNone);
    View().SetMarked(1, true);
    View().SetMarked(3, true);
    // Inverting swaps marked and unmarked rows: 1 and 3 become 0, 2 and 4, that is a, c and e.
    Press(Qt::ControlModifier | Qt::Key_T);
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{0, 2, 4}));

    Press(Qt::ControlModifier | Qt::Key_S);
    EXPECT_EQ(Column(0), (QStringList{u"a.mp4"_s, u"c.mp4"_s, u"e.mp4"_s}));
    EXPECT_TRUE(Enabled(kShowAll));
    Frame().Commands().Execute(kShowAll);
    // The hidden entries come back after the shown ones, in the order they were added.
    EXPECT_EQ(Column(0), (QStringList{u"a.mp4"_s, u"c.mp4"_s, u"e.mp4"_s, u"b.mp4"_s, u"d.mp4"_s}));

    View().Operations().Mark(ListOperations::markNone);
    // In the order a, c, e, b, d, rows 0 and 3 are a.mp4 and b.mp4, so c, e and d must remain, in
    // that order.
    View().SetMarked(0, true);
    View().SetMarked(3, true);
    {
        // Removing asks first, so the answerer has to be there before the key is pressed.
        BoxAnswerer answerer(u"OK"_s);
        Press(QKeyCombination(Qt::Key_Delete));
        // Keeps the event loop running until the rows drop from 5 to 3, so the test does not rely
        // on the removal being done when Press returns.
        ASSERT_TRUE(QTest::qWaitFor([&] { return View().RowCount() == 3; }));
        EXPECT_TRUE(answerer.Texts().value(0).contains(u"(Anzahl = 2)"_s));
    }
    EXPECT_EQ(Column(0), (QStringList{u"c.mp4"_s, u"e.mp4"_s, u"d.mp4"_s}));
    // The document's own list must shrink too; a row that was merely hidden would still be counted
    // here.
    EXPECT_EQ(Frame().Document().MasterList().GetSize(), 3);
    EXPECT_TRUE(Frame().Document().IsModified());
    EXPECT_TRUE(Frame().windowTitle().contains(u" (*)"_s));
}

TEST_F(MainFrameTest, RemovingCanBeCancelled)
{
    OpenFive();
    ShowFrame();
    View().SetMarked(2, true);
    BoxAnswerer answerer(u"Abbrechen"_s);
    Press(QKeyCombination(Qt::Key_Delete));
    // Waits until the question has really been asked. Without this the unchanged row count below
    // would also hold if the key had done nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Texts().size() == 1; }));
    EXPECT_EQ(View().RowCount(), 5);
    EXPECT_FALSE(Frame().Document().IsModified());
}

TEST_F(MainFrameTest, EnableRulesFollowTheMarkedRows)
{
    // One state of the list: how many rows are marked, and whether the project is empty. An empty
    // project cannot have marked rows.
    struct Case
    {
        int m_Marked;
        bool m_Empty;
    };
    const QList<int> needMarked{kRefresh,   kGroupTexts,     kCopy,           kCut,
                                kReplace,   kMakeThumbnails, kGeoData,        kCameraData,
                                kGpxOutput, kMarkNone,       kShowOnlyMarked, kRemoveMarked};
    const QList<int> needRows{kExistenceTest, kListMenu, kExport, kExportCsv, kMarkInvert, kCopyCell};
    // The four cases are the borders of the rules: no rows, rows without a mark, exactly one mark,
    // and more than one. Two marks are needed to tell "at least one" from "exactly one".
    for (const Case& c : {Case{0, true}, Case{0, false}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(testing::Message() << "marked " << c.m_Marked << (c.m_Empty ? ", empty" : ""));
        if (c.m_Empty)
            Frame().GetDocumentCommands().NewProject();
        else
            OpenFive();
        for (int row = 0; row < c.m_Marked; ++row)
            View().SetMarked(row, true);
        Settle();
        for (int id : needMarked)
            EXPECT_EQ(Enabled(id), c.m_Marked > 0) << id;
        for (int id : needRows)
            EXPECT_EQ(Enabled(id), !c.m_Empty) << id;
        // Needs exactly one marked row: off at 0, on at 1 and off again at 2.
        EXPECT_EQ(Enabled(kShowGeoData), c.m_Marked == 1);
        EXPECT_EQ(Enabled(kSearch), !c.m_Empty);
        // At most two of the five rows are marked here, so marking all still has something to do
        // whenever there are rows.
        EXPECT_EQ(Enabled(kMarkAll), !c.m_Empty);
        // No case hides rows, so there is nothing to bring back.
        EXPECT_FALSE(Enabled(kShowAll));
    }
}

TEST_F(MainFrameTest, BroadcastReachesPanesThenTheListInOrder)
{
    OpenFive();
    QStringList order;
    QObject listener; // goes before `order`, taking its connections with it
    // The order of connecting does not decide the result, since each pane has its own signal; the
    // recorded order is the one in which Broadcast reaches them. A pane that was not created is
    // skipped, so five ids give four numbers.
    for (int id : {kPaneProperties, kPaneVlcPlayer, kPanePlayer, kPaneText, kPaneThumbnails}) {
        if (DockPane* pane = Frame().Pane(id))
            QObject::connect(pane, &DockPane::PaneMessageReceived, &listener,
                             [&order, id](PaneMessage) { order.append(QString::number(id)); });
    }
    QObject::connect(&View(), &CatalogueView::PaneMessageReceived, &listener,
                     [&order](PaneMessage) { order.append(u"Liste"_s); });
    // Row 2 of the list sorted by name is c.mp4, whose path the status bar must show after the
    // broadcast.
    CatalogueEntry* entry = View().Model().EntryAt(2);
    Frame().Document().Broadcast(PaneMessage::ListeToDlg, entry);
    EXPECT_EQ(order, (QStringList{u"351"_s, u"310"_s, u"353"_s, u"354"_s, u"Liste"_s}));
    EXPECT_EQ(Frame().Pane(kPaneText)->CurrentEntry(), entry);
    EXPECT_EQ(Frame().Status().Path(), Path(u"c.mp4"_s));
    // A reset carries no entry and must clear the one the pane holds, or the pane would go on
    // pointing at it.
    Frame().Document().Broadcast(PaneMessage::ResetDlg);
    EXPECT_EQ(Frame().Pane(kPaneText)->CurrentEntry(), nullptr);
}

TEST_F(MainFrameTest, ClicksAnnounceTheSingleMarkedEntry)
{
    OpenFive();
    ShowFrame();
    const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers) {
        // Mouse input of a scrolling view arrives at its viewport, and visualRect gives the row's
        // place in those coordinates.
        QTest::mouseClick(View().viewport(), Qt::LeftButton, modifiers,
                          View().visualRect(View().model()->index(row, 0)).center());
        Settle();
    };
    clickRow(1, {});
    EXPECT_EQ(Frame().Status().Path(), Path(u"b.mp4"_s));
    EXPECT_EQ(Frame().Status().Marked(), u"1"_s);
    // Ctrl adds row 3 to row 1. With two rows marked there is no single entry to announce, so the
    // path becomes empty.
    clickRow(3, Qt::ControlModifier);
    EXPECT_EQ(Frame().Status().Path(), QString());
    EXPECT_EQ(Frame().Status().Marked(), u"2"_s);
    // Shift marks the range from the row clicked last, 3, to row 4 and drops the earlier mark on
    // row 1.
    clickRow(4, Qt::ShiftModifier);
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{3, 4}));
}

// While rows are hidden the status bar says how many of how many are shown, with "Alle wieder
// anzeigen" beside it, and the path of an entry no longer shown goes.
TEST_F(MainFrameTest, HiddenRowsAreCountedAndTheirPathGoes)
{
    OpenFive();
    // The window must be shown, because isVisible on the status bar button is false as long as its
    // window is not.
    ShowFrame();
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {},
                      View().visualRect(View().model()->index(0, 0)).center());
    Settle();
    EXPECT_EQ(Frame().Status().Path(), Path(u"a.mp4"_s));
    EXPECT_TRUE(Frame().Status().Shown().isEmpty());

    View().Operations().Mark(ListOperations::markNone);
    // Row 3 is d.mp4, so the a.mp4 clicked before is among the four rows that get hidden.
    View().SetMarked(3, true);
    Frame().Commands().Execute(kShowOnlyMarked);
    Settle();
    EXPECT_EQ(View().RowCount(), 1);
    EXPECT_EQ(Frame().Status().Shown(), u"Nur markierte Zeilen: 1 von 5 Einträgen"_s);
    EXPECT_TRUE(Frame().Status().Path().isEmpty()) << "a.mp4 is hidden";
    QToolButton* showAll = nullptr;
    for (QToolButton* button : Frame().statusBar()->findChildren<QToolButton*>()) {
        // The button is recognised by sharing the command's QAction, so text, enabled state and
        // click all go through the same command.
        if (button->defaultAction() == Frame().Commands().Action(kShowAll))
            showAll = button;
    }
    ASSERT_TRUE(showAll);
    EXPECT_TRUE(showAll->isVisible());
    EXPECT_TRUE(showAll->isEnabled());
    showAll->click();
    Settle();
    EXPECT_EQ(View().RowCount(), 5);
    EXPECT_TRUE(Frame().Status().Shown().isEmpty());
    EXPECT_FALSE(showAll->isVisible());
}

TEST_F(MainFrameTest, MissingFilesAreCountedAndRed)
{
    // With this option on, the files of an opened project are checked for existence; all five are
    // absent here.
    Frame().Options().m_TestAufExistenz = true;
    OpenFive(false);
    Settle();
    EXPECT_EQ(Frame().Status().Missing(), u"5"_s);
    // MissingRole is the model's flag for such a row and is what the test checks, not a painted
    // colour.
    EXPECT_TRUE(View().model()->index(0, 0).data(ListModel::MissingRole).toBool());
}

TEST_F(MainFrameTest, SettingsAreWrittenAtCloseAndReadAtStart)
{
    OpenFive();
    // The command toggles the option, and the 0 read below shows that it was on before. The
    // default of -1 in the reads tells a stored 0 from a value never written.
    Frame().Commands().Execute(kBuildPropertiesOnAdd);
    Frame().Commands().Execute(212);
    // Moving section 12 to the front pushes the others one place to the right. The profile lists
    // logical columns in visual order, hence 12 first and then 0 to 11.
    View().horizontalHeader()->moveSection(12, 0);
    Frame().close();
    EXPECT_EQ(m_Profile.GetInt(u"Ini", u"MediadatenBilden", -1), 0);
    EXPECT_EQ(m_Profile.GetInt(u"Workspace", u"ApplicationLook", -1), 212);
    EXPECT_EQ(m_Profile.GetString(u"Ini", u"ColumnOrder", QString()), u"12;0;1;2;3;4;5;6;7;8;9;10;11;"_s);
    EXPECT_EQ(m_Profile.GetString(u"Recent File List", u"File1", QString()), Path(u"fuenf.pkat"_s));
    EXPECT_FALSE(m_Profile.GetString(u"Workspace", u"State", QString()).isEmpty());

    // A second window on the same profile stands for the next start; what it shows can only come
    // from the written settings.
    MakeFrame();
    EXPECT_FALSE(Frame().Options().m_MediadatenBilden);
    EXPECT_EQ(Frame().Look(), 212);
    EXPECT_TRUE(Frame().Commands().Action(212)->isChecked());
    EXPECT_EQ(View().horizontalHeader()->logicalIndex(0), 12);
}

TEST_F(MainFrameTest, ClearStateDropsTheSavedLayoutOnce)
{
    // The command merely leaves a flag in the profile; the layout is dropped at the next start.
    Frame().Commands().Execute(kViewOriginal);
    EXPECT_EQ(m_Profile.GetInt(u"Ini", u"ClearState", 0), 1);
    Frame().close();
    // Closing still writes the layout although the flag is set. This makes sure there is something
    // for the next start to throw away.
    EXPECT_FALSE(m_Profile.GetString(u"Workspace", u"State", QString()).isEmpty());
    MakeFrame();
    // The flag goes back to 0 while the layout is dropped, so the start after that keeps its
    // layout. The default -1 proves that the 0 was really written.
    EXPECT_EQ(m_Profile.GetInt(u"Ini", u"ClearState", -1), 0);
    EXPECT_TRUE(m_Profile.GetString(u"Workspace", u"State", QString()).isEmpty());
}

TEST_F(MainFrameTest, SaveQuestionOnClose)
{
    OpenFive();
    ShowFrame();
    Frame().Document().SetModifiedFlag();
    // Cancel must stop the closing itself: close returns false and the window stays open.
    m_SaveAnswer = QMessageBox::Cancel;
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(m_SaveQuestions, 1);

    m_SaveAnswer = QMessageBox::Yes;
    const QString path = Frame().Document().GetPathName();
    // With the old file gone, a file that loads afterwards must have been written by the save on
    // closing.
    QFile::remove(path);
    EXPECT_TRUE(Frame().close());
    EntryList saved(true);
    QString error;
    EXPECT_TRUE(ProjectFile::Load(path, saved, error)) << error.toStdString();
    EXPECT_EQ(saved.GetSize(), 5);
}

TEST_F(MainFrameTest, FailedSaveKeepsTheOldFileAndTheChanges)
{
    OpenFive();
    const QString path = Frame().Document().GetPathName();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are kept from before the change, to compare the file with after the failed save.
    const QByteArray before = file.readAll();
    file.close();
    View().SetMarked(0, true);
    // Removing an entry makes the project differ from its file, so a save that got through would
    // be noticed. The answerer is created after this, so the one box it counts belongs to the
    // failed save.
    View().Operations().RemoveMarked(false, Frame().Messages());
    BoxAnswerer answerer(u"OK"_s);
    {
        // A full disk: no file may grow beyond a few bytes while saving.
        FileSizeLimit limit(64);
        EXPECT_FALSE(Frame().GetDocumentCommands().Save());
    }
    EXPECT_EQ(answerer.Texts().size(), 1);
    EXPECT_TRUE(Frame().Document().IsModified());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old file must be intact byte for byte; a save that wrote straight over it would have
    // left a stump of at most 64 bytes.
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(MainFrameTest, BrokenProjectFromTheCommandLineLeavesAnEmptyProject)
{
    const QString path = Path(u"kaputt.pkat"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and can be read, but its content is no project, so loading fails on the
    // content and not on the path.
    file.write("keine Projektdatei");
    file.close();
    BoxAnswerer answerer(u"OK"_s);
    Frame().OpenStartProject(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.Texts().size() == 1; }));
    EXPECT_TRUE(answerer.Texts().constFirst().contains(u"kaputt.pkat"_s));
    Settle();
    EXPECT_EQ(View().RowCount(), 0);
    EXPECT_EQ(Frame().Status().Rows(), u"0"_s);
    // The title shows no file name, so the broken file was not taken as the current project.
    EXPECT_EQ(Frame().windowTitle(), u"Lumikat"_s);
}

TEST_F(MainFrameTest, DroppedFilesBecomeMarkedRows)
{
    OpenFive();
    ShowFrame();
    // Opening for writing creates the empty files, which close again as the temporaries end.
    QFile(Path(u"neu.mp4"_s)).open(QIODevice::WriteOnly);
    QFile(Path(u"neu.txt"_s)).open(QIODevice::WriteOnly);
    QMimeData data;
    // Two files are dropped but one row is expected: 5 rows become 6, because the .txt file is not
    // taken up.
    data.setUrls({QUrl::fromLocalFile(Path(u"neu.mp4"_s)), QUrl::fromLocalFile(Path(u"neu.txt"_s))});
    // A file manager's drag enters the list, then drops.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().RowCount() == 6; }));
    // The new row alone is marked, so the next command would act on what was just dropped.
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{5}));
    EXPECT_EQ(View().Model().EntryAt(5)->m_Dateiname, u"neu.mp4"_s);
    EXPECT_TRUE(Frame().Document().IsModified());
}

TEST_F(MainFrameTest, CopyCellOverNoRowSaysSo)
{
    OpenFive();
    ShowFrame();
    BoxAnswerer answerer(u"OK"_s);
    // A right click below the last row (without the menu it opens).
    const QPointF below(5, View().viewport()->height() - 3);
    QMouseEvent press(QEvent::MouseButtonPress, below, View().viewport()->mapToGlobal(below), Qt::RightButton,
                      Qt::RightButton, {});
    // CopyCell takes no position as an argument, so the press at the empty place has to come
    // first.
    QCoreApplication::sendEvent(View().viewport(), &press);
    View().CopyCell();
    EXPECT_EQ(answerer.Texts(), QStringList{u"Keine Zelle unter dem Mauszeiger zum Kopieren"_s});
}

// The first start fits the window into the screen, and the empty list says how to fill it.
TEST_F(MainFrameTest, TheFirstWindowFitsTheScreenAndTheEmptyListGivesAHint)
{
    Frame().ShowFitted();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    // The available area leaves out task bars, and frameGeometry includes the title bar and
    // borders, so the whole window has to fit and not just its contents.
    const QRect available = Frame().screen()->availableGeometry();
    EXPECT_TRUE(available.contains(Frame().frameGeometry()))
        << available.width() << "x" << available.height();
    EXPECT_EQ(View().accessibleDescription(),
              u"Dateien oder Ordner hierher ziehen – oder »Ordner hinzufügen …«"_s);
    // As soon as the list has rows, the hint must go.
    OpenFive();
    EXPECT_TRUE(View().accessibleDescription().isEmpty());
}

TEST_F(MainFrameTest, PaneCommandsHideAndShowTheirPanes)
{
    ShowFrame();
    for (int id : {kPanePlayer, kPaneProperties, kPaneText, kPaneThumbnails}) {
        SCOPED_TRACE(id);
        // Brings the checked state up to date before it is read, for the first pane as after the
        // round before.
        Settle();
        EXPECT_TRUE(Frame().Commands().Action(id)->isChecked());
        Frame().Commands().Execute(id);
        Settle();
        // isHidden reports that the pane itself was hidden, independent of whether the window
        // around it is visible.
        EXPECT_TRUE(Frame().Pane(id)->isHidden());
        EXPECT_FALSE(Frame().Commands().Action(id)->isChecked());
        Frame().Commands().Execute(id);
        Settle();
        EXPECT_FALSE(Frame().Pane(id)->isHidden());
    }
    // The player pane needs the player library: its command says what is missing.
    EXPECT_EQ(Frame().Pane(kPaneVlcPlayer), nullptr);
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(kPaneVlcPlayer);
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_TRUE(answerer.Texts().constFirst().contains(u"libvlc.so.5"_s));
    EXPECT_FALSE(Frame().Commands().Action(kPaneVlcPlayer)->isChecked());
}

TEST_F(MainFrameTest, F6MovesToAControlOfEachPaneAndBackToTheOneLeft)
{
    ShowFrame();
    OpenFive();
    QTest::keyClick(&View(), Qt::Key_Down);
    // Names the place the focus is in: the list, one of the panes, or null when it is anywhere
    // else.
    const auto paneOfFocus = [this]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        if (focus == &View())
            return &View();
        for (int id : {kPaneProperties, kPanePlayer, kPaneText, kPaneThumbnails}) {
            if (DockPane* pane = Frame().Pane(id); pane && pane->isAncestorOf(focus))
                return pane;
        }
        return nullptr;
    };
    QSet<QWidget*> panes;
    for (int id : {kPaneProperties, kPanePlayer, kPaneText, kPaneThumbnails}) {
        // Just the panes visible now are expected, since F6 has no reason to stop at a hidden one.
        if (DockPane* pane = Frame().Pane(id); pane && pane->isVisible())
            panes.insert(pane);
    }
    ASSERT_GE(panes.size(), 3);
    QSet<QWidget*> reached;
    // One press more than there are panes: with four panes, four presses visit them and the fifth
    // returns to the list.
    for (qsizetype step = 0; step <= panes.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // A widget that Tab can reach also shows the focus and takes keys; landing on a bare
        // container would leave the user stuck.
        EXPECT_TRUE(focus->focusPolicy() & Qt::TabFocus)
            << focus->metaObject()->className() << " shows no focus and takes no keys";
        reached.insert(paneOfFocus());
    }
    EXPECT_EQ(paneOfFocus(), &View()) << "after the last pane the list again";
    // There were as many presses as places in this set, so equality also means that no place was
    // visited twice.
    EXPECT_EQ(reached, panes + QSet<QWidget*>{&View()});

    while (paneOfFocus() != Frame().Pane(kPaneText))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    // Tab moves on from the control where F6 entered the pane, so returning to it needs a
    // remembered control and not just the pane's first one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* left = QApplication::focusWidget();
    ASSERT_EQ(paneOfFocus(), Frame().Pane(kPaneText));
    QTest::keyClick(left, Qt::Key_F6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), left) << "back in the pane, on the control left there";
}

TEST_F(MainFrameTest, CommandsOfLaterWindowsSaySoAndLooksSwitch)
{
    BoxAnswerer answerer(u"OK"_s);
    // A command whose window does not exist yet: one of its own, so that the test outlives the
    // windows still to come.
    constexpr int kLaterWindow = 32999;
    // Adds the command without anything to carry it out, so Execute has to fall back to the
    // message.
    Frame().Commands().Add(kLaterWindow, u"Später"_s, u"Ein Fenster, das noch kommt."_s, u"Später"_s);
    Frame().Commands().Execute(kLaterWindow);
    EXPECT_EQ(answerer.Texts(), QStringList{u"Diese Funktion ist noch nicht verfügbar."_s});
    Frame().Commands().Execute(216);
    Settle();
    EXPECT_EQ(Frame().Look(), 216);
    EXPECT_TRUE(Frame().Commands().Action(216)->isChecked());
    // The looks exclude each other: choosing 216 takes the check mark from 215.
    EXPECT_FALSE(Frame().Commands().Action(215)->isChecked());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              VisualStyles::PaletteOf(216).color(QPalette::Window));
    // The palette belongs to the whole application and outlives this window, so look 215 is chosen
    // again for tests that run later in the same process.
    Frame().Commands().Execute(215);
}
