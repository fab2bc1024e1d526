// Copying, cutting and pasting rows, emptying the clipboard, and what is dropped onto the list: whole
// entries of another program window and the files and folders of a file manager.
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"
#include "support/TestJpeg.h"

#include "core/catalogue/EntryTransfer.h"
#include "core/catalogue/ProjectDocument.h"
#include "gui/frame/ClipboardCommands.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/DockPane.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/EntryDrag.h"
#include "gui/list/ListModel.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// The names of the formats are shared by the tests: kOwnFormat carries whole entries, while the
// other two carry only paths, as a file manager offers them.
const QString kOwnFormat = EntryTransfer::MimeType();
const QString kUriList = u"text/uri-list"_s;
const QString kGnomeFiles = u"x-special/gnome-copied-files"_s;

// The clipboard is one per process and outlives a test, so it is emptied before and after each
// one; a payload left behind would enable paste or clear in the next test and upset its checks on
// commands.
class Clipboard : public ::testing::Test, public FrameFixture
{
protected:
    Clipboard() { QApplication::clipboard()->clear(); }
    ~Clipboard() override { QApplication::clipboard()->clear(); }

    MainFrame& Frame() { return *m_Frame; }
    CatalogueView& View() { return m_Frame->View(); }
    // Dereferences without a check, so the row must exist. This is why tests assert RowCount()
    // before they look at appended rows. The reference is to the list's own entry, not to a copy.
    CatalogueEntry& Row(qsizetype row) { return *View().Model().EntryAt(row); }

    // Needed by tests that check focus or send mouse and drop events, since a widget gets keyboard
    // focus only in an active window. A failed ASSERT here leaves only this helper; the test body
    // still goes on.
    void ShowFrame()
    {
        Frame().show();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        View().setFocus();
    }

    // a.mp4 ... e.mp4, their files existing.
    void OpenFive()
    {
        // Rows 0 to 4 in this order, so pasted or dropped rows start at row 5. The 1000 of a.mp4
        // comes back as its m_Duration in the paste test; c.mp4 differs by its -1, and that test
        // compares whether original and copy have media at all.
        const QString path = WriteProject(u"fuenf.pkat"_s, {{u"a.mp4"_s, 1000},
                                                            {u"b.mp4"_s, 2000},
                                                            {u"c.mp4"_s, -1},
                                                            {u"d.mp4"_s, 4000},
                                                            {u"e.mp4"_s, 5000}});
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(path));
    }

    // Pending events go first, so that a change of clipboard or marks has been delivered before
    // the commands work out their enabled state. The other way round, Enabled() could report the
    // state from before the change.
    void Settle()
    {
        QCoreApplication::processEvents();
        Frame().Commands().UpdateCommandUI();
    }

    // Reads the state as the last UpdateCommandUI() left it, so call Settle() or Mark() after a
    // change before asking.
    bool Enabled(int id) { return Frame().Commands().Action(id)->isEnabled(); }

    // Replaces the marks instead of adding to them: whatever was marked is cleared first, so an
    // empty list leaves nothing marked. Ends in Settle(), which makes Enabled() usable at once.
    void Mark(const QList<qsizetype>& rows)
    {
        View().Operations().Mark(ListOperations::markNone);
        for (qsizetype row : rows)
            View().SetMarked(row, true);
        Settle();
    }

    // Waits until the refresh that follows added paths has run (and any box it raised was answered).
    void WaitForQuiet()
    {
        // One wait is not enough: the events processed in between may start work that raises
        // another box, and the second wait lets that one be answered as well.
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    }

    // An entry as another window would send it: texts, media properties, scenes, thumbnail and a date
    // that a refresh would replace by the file's.
    std::unique_ptr<CatalogueEntry> ForeignEntry(const QString& name)
    {
        // Creates an empty file; the temporary QFile closes it at the end of the statement. The
        // file has to exist with a date of its own, otherwise a refresh would have nothing to
        // replace m_Datum with and the drop test could not notice it.
        QFile(Path(name)).open(QIODevice::WriteOnly);
        auto entry = std::make_unique<CatalogueEntry>();
        // The directory keeps its trailing slash, so directory and file name joined give the full
        // path.
        entry->m_Verzeichnis = m_Dir.path() + u'/';
        entry->m_Dateiname = name;
        entry->m_Typ = CatalogueEntry::TypeOfFileName(name);
        entry->m_Beschreibung = u"Hochzeit – Tanz"_s;
        entry->m_Personen = u"Jürgen"_s;
        // An OLE date counts days from 30.12.1899 with the time as a fraction: 36526 is the day,
        // .5 is noon. The value is exact in binary, so the drop test may compare it with ==.
        entry->m_Datum = OleDate{36526.5, OleDate::valid}; // 1.1.2000, 12:00
        entry->m_Media.Edit().m_Duration = 123456;
        entry->m_Media.Edit().m_VideoCodec = u"AVC"_s;
        entry->m_Szenen.append(Scene{1000, 2000, u"Anschnitt der Torte"_s});
        entry->m_Thumbnail = TestJpeg(Qt::darkCyan);
        return entry;
    }
};

} // namespace

// # clipboard

TEST_F(Clipboard, CopyPutsEntriesAndPathsOnTheClipboard)
{
    OpenFive();
    Mark({1, 3});
    Frame().Commands().Execute(kCopy);
    // The clipboard owns this object; the pointer is good only until the contents change.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    std::vector<std::unique_ptr<CatalogueEntry>> entries;
    ASSERT_TRUE(EntryTransfer::Decode(data->data(kOwnFormat), entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->m_Dateiname, u"b.mp4"_s);
    EXPECT_EQ(entries[1]->m_Dateiname, u"d.mp4"_s);
    // The same two rows must also travel as plain paths, in list order, so that programs that do
    // not know the own format can take the files.
    EXPECT_EQ(EntryTransfer::PathsOfUriList(data->data(kUriList)),
              (QStringList{Path(u"b.mp4"_s), Path(u"d.mp4"_s)}));
    // In this format the first line is the verb, copy or cut, and the URLs follow one per line.
    EXPECT_TRUE(data->data(kGnomeFiles).startsWith("copy\nfile://"));
}

TEST_F(Clipboard, CopyingTwoRowsAndPastingThemGivesTwoIdenticalSelectedRows)
{
    OpenFive();
    ShowFrame();
    Mark({0, 2});
    Frame().Commands().Execute(kCopy);
    Settle();
    ASSERT_TRUE(Enabled(kPaste));
    // Cleared so that IsModified() below can only come from the paste.
    Frame().Document().SetModifiedFlag(false);
    Frame().Commands().Execute(kPaste);
    Settle();
    // Five rows and two copies. Asserted, because Row(5) and Row(6) below would otherwise reach
    // past the end.
    ASSERT_EQ(View().RowCount(), 7);
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{5, 6}));
    for (const auto& [original, copy] : {std::pair{0, 5}, std::pair{2, 6}}) {
        SCOPED_TRACE(copy);
        // Different addresses show that each pasted row is an entry of its own; editing the copy
        // must not change the original.
        EXPECT_NE(&Row(original), &Row(copy));
        EXPECT_EQ(Row(copy).m_Dateiname, Row(original).m_Dateiname);
        EXPECT_EQ(Row(copy).m_Verzeichnis, Row(original).m_Verzeichnis);
        EXPECT_EQ(bool(Row(copy).m_Media), bool(Row(original).m_Media));
    }
    EXPECT_EQ(Row(5).m_Media->m_Duration, 1000);
    // The document's master list has to grow along with the view, not just the rows on screen.
    EXPECT_EQ(Frame().Document().MasterList().GetSize(), 7);
    EXPECT_TRUE(Frame().Document().IsModified());
    EXPECT_TRUE(View().hasFocus());
}

TEST_F(Clipboard, CutAsksTheRemoveDialog)
{
    struct Case
    {
        const char* answer;
        qsizetype rowsAfter;
    };
    for (const Case& c : {Case{"Abbrechen", 5}, Case{"OK", 3}}) {
        SCOPED_TRACE(c.answer);
        // Opened afresh in each pass, so both start from five rows: cancelling leaves 5,
        // confirming leaves 5 - 2 = 3.
        OpenFive();
        Mark({1, 2});
        // Has to exist before the command runs: the dialog is answered while Execute() is still in
        // progress, and the count is checked right after it.
        BoxAnswerer answerer(QString::fromUtf8(c.answer));
        Frame().Commands().Execute(kCut);
        ASSERT_EQ(answerer.m_Seen.size(), 1);
        EXPECT_TRUE(answerer.Texts().constFirst().contains(u"(Anzahl = 2)"_s))
            << answerer.Texts().constFirst().toStdString();
        EXPECT_EQ(View().RowCount(), c.rowsAfter);
        // On the clipboard all the same.
        std::vector<std::unique_ptr<CatalogueEntry>> entries;
        ASSERT_TRUE(EntryTransfer::Decode(QApplication::clipboard()->mimeData()->data(kOwnFormat), entries));
        EXPECT_EQ(entries.size(), 2u);
    }
}

TEST_F(Clipboard, PastingAFileManagersFolderWalksIt)
{
    OpenFive();
    ShowFrame();
    const QString folder = Path(u"Urlaub am Meer"_s);
    // Creates both levels at once. The blanks and the umlaut in the names also test that paths
    // survive the percent-encoding of URLs.
    ASSERT_TRUE(QDir().mkpath(folder + u"/Tag 2"_s));
    for (const QString& name : {u"Strand.mp4"_s, u"Tag 2/Dünen.mp4"_s, u"Notizen.txt"_s})
        QFile(folder + u'/' + name).open(QIODevice::WriteOnly);
    // As a file manager copies a folder.
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(folder)});
    data->setData(kGnomeFiles, "copy\n" + QUrl::fromLocalFile(folder).toEncoded());
    // The clipboard takes ownership, which is why data is created with new and never deleted here.
    QApplication::clipboard()->setMimeData(data);
    Settle();
    ASSERT_TRUE(Enabled(kPaste));
    Frame().Commands().Execute(kPaste);
    // 5 + 2: both videos are found, the one in the subfolder included, while Notizen.txt is left
    // out.
    ASSERT_EQ(View().RowCount(), 7);
    QStringList added{Row(5).m_Dateiname, Row(6).m_Dateiname};
    // Sorted because the order in which the folder is walked is not part of what is tested.
    added.sort();
    EXPECT_EQ(added, (QStringList{u"Dünen.mp4"_s, u"Strand.mp4"_s}));
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{5, 6}));
    // Appended rows leave the list unsorted: no arrow, and a click on "Dateiname" sorts from A.
    EXPECT_EQ(View().SortColumn(), -1);
    EXPECT_EQ(View().horizontalHeader()->sortIndicatorSection(), -1);
    // Emits the header's signal directly in place of a mouse click on column 0.
    Q_EMIT View().horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(View().SortColumn(), 0);
    EXPECT_TRUE(View().SortAscending());
    // The file of a type not ticked is counted where the user looks.
    EXPECT_EQ(Frame().statusBar()->currentMessage(),
              u"1 Datei übersprungen – Dateityp nicht ausgewählt: TXT (1)"_s);
    // The new rows are refreshed: their dates come from their files.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Row(5).m_Datum.m_status == OleDate::valid; }));
    WaitForQuiet();
}

// "Ordner hinzufügen …" and "Dateien hinzufügen …" add what the file dialogs give as a drop does,
// start where the user chose last time, and add nothing twice.
TEST_F(Clipboard, AddCommandsTakeWhatTheFileDialogsGive)
{
    ShowFrame();
    auto* commands = Frame().findChild<ClipboardCommands*>();
    ASSERT_TRUE(commands);
    const QString folder = Path(u"Urlaub"_s);
    ASSERT_TRUE(QDir().mkpath(folder + u"/Tag 2"_s));
    for (const QString& name : {u"Strand.mp4"_s, u"Tag 2/Dünen.mp4"_s, u"Einzeln.mp4"_s})
        QFile(folder + u'/' + name).open(QIODevice::WriteOnly);
    QStringList startedIn;
    // Replaces the folder dialog, and m_AskFiles below the one for files. Both record the folder
    // they are told to start in. They capture locals by reference, so they may be called only
    // while this test runs.
    commands->m_AskFolder = [&](const QString& start) {
        startedIn.append(start);
        return folder + u"/Tag 2"_s;
    };
    commands->m_AskFiles = [&](const QString& start) {
        startedIn.append(start);
        return QStringList{folder + u"/Strand.mp4"_s, folder + u"/Einzeln.mp4"_s};
    };
    // The folder adds Dünen.mp4 from "Tag 2", then the files add Strand.mp4 and Einzeln.mp4: three
    // rows from an empty list.
    for (const int id : {kAddFolder, kAddFiles}) {
        ASSERT_TRUE(Enabled(id));
        Frame().Commands().Execute(id);
        WaitForQuiet();
    }
    EXPECT_EQ(View().RowCount(), 3);
    // With nothing remembered the first dialog starts in the home folder, the second in the folder
    // just chosen. After files were chosen it is their parent folder that is remembered, which the
    // profile check below confirms.
    EXPECT_EQ(startedIn, (QStringList{QDir::homePath(), folder + u"/Tag 2"_s}));
    EXPECT_EQ(m_Profile.GetString(u"Ini", u"LetzterOrdner", QString()), folder);

    // Chosen again: already there, nothing added.
    Frame().Commands().Execute(kAddFiles);
    WaitForQuiet();
    EXPECT_EQ(View().RowCount(), 3);
    EXPECT_EQ(startedIn.last(), folder);
    EXPECT_TRUE(Frame().statusBar()->currentMessage().startsWith(u"2 Dateien waren schon im Projekt"_s))
        << Frame().statusBar()->currentMessage().toStdString();

    // Both are on the application menu and on "Startseite", with their keys.
    EXPECT_EQ(Frame().Commands().Action(kAddFiles)->shortcut(), QKeySequence(u"Ctrl+Shift+D"_s));
    EXPECT_EQ(Frame().Commands().Action(kAddFolder)->shortcut(), QKeySequence(u"Ctrl+Shift+O"_s));
    EXPECT_EQ(Frame().Commands().Action(kAddFolder)->text().remove(u'&'), u"Ordner hinzufügen …"_s);
}

TEST_F(Clipboard, BrokenEntriesOnTheClipboardGiveAClearMessage)
{
    OpenFive();
    Mark({0, 1});
    Frame().Commands().Execute(kCopy);
    // A copy of the bytes, so it stays valid when the clipboard contents are replaced below.
    const QByteArray payload = QApplication::clipboard()->mimeData()->data(kOwnFormat);
    auto* broken = new QMimeData;
    // Without its last three bytes the second of the two entries is incomplete, while the first
    // can still be read.
    broken->setData(kOwnFormat, payload.chopped(3));
    QApplication::clipboard()->setMimeData(broken);
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(kPaste);
    // Waited for, since the message need not have appeared by the time Execute() returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.m_Seen.size() == 1; }));
    const QString text = answerer.Texts().constFirst();
    EXPECT_TRUE(text.startsWith(u"Die eingefügten Daten sind beschädigt oder stammen nicht von Lumikat."_s))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"Der Eintrag davor wurde eingefügt."_s)) << text.toStdString();
    // The entry read before the break stays.
    EXPECT_EQ(View().RowCount(), 6);
    EXPECT_EQ(Row(5).m_Dateiname, u"a.mp4"_s);
}

TEST_F(Clipboard, EmptyClearsTheClipboard)
{
    // Plain text cannot be pasted into the list, yet it is enough to enable emptying the
    // clipboard.
    QApplication::clipboard()->setText(u"irgendein Text"_s);
    Settle();
    EXPECT_TRUE(Enabled(kClearClipboard));
    Frame().Commands().Execute(kClearClipboard);
    Settle();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // An emptied clipboard may hand back no object or one without formats; both count as empty.
    EXPECT_TRUE(!data || data->formats().isEmpty());
    EXPECT_FALSE(Enabled(kClearClipboard));
}

TEST_F(Clipboard, EnableRulesFollowTheMarksAndTheClipboard)
{
    OpenFive();
    struct Case
    {
        const char* what;
        QList<qsizetype> marked;
        QString format; // empty: the clipboard is empty
        bool copy, paste, clear;
    };
    // Copy and cut depend on marked rows alone, paste on the format alone, and clear on the
    // clipboard holding anything at all. Each row of the table changes the marks or the format to
    // keep these apart.
    const Case cases[] = {
        {"nothing", {}, {}, false, false, false},
        {"one row marked", {2}, {}, true, false, false},
        {"text only", {0, 1}, u"text/plain"_s, true, false, true},
        {"own entries", {}, kOwnFormat, false, true, true},
        {"a file manager's files", {}, kUriList, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.format.isEmpty()) {
            QApplication::clipboard()->clear();
        } else {
            auto* data = new QMimeData;
            // A single "x" is no valid payload, so the commands must be enabled by the presence of
            // the format without decoding the data.
            data->setData(c.format, "x");
            QApplication::clipboard()->setMimeData(data);
        }
        // Comes after the clipboard is set, because Mark() ends in Settle() and so brings the
        // commands up to date with both changes.
        Mark(c.marked);
        EXPECT_EQ(Enabled(kCopy), c.copy);
        EXPECT_EQ(Enabled(kCut), c.copy);
        EXPECT_EQ(Enabled(kPaste), c.paste);
        EXPECT_EQ(Enabled(kClearClipboard), c.clear);
    }
}

TEST_F(Clipboard, DroppedRowsOfAnotherWindowArriveWholeWithoutRefresh)
{
    OpenFive();
    ShowFrame();
    EntryList foreign(true);
    foreign.Add(ForeignEntry(u"Tanz.mp4"_s));
    foreign.Add(ForeignEntry(u"Torte.mp4"_s));
    // Drag events do not take ownership of their data, unlike the clipboard, so it is held here
    // and must outlive both events.
    std::unique_ptr<QMimeData> data(EntryDrag::MakeMimeData({foreign[0], foreign[1]}, nullptr, false));
    ASSERT_TRUE(data);
    // Dragged rows offer no "copied files" marker: only the clipboard does.
    EXPECT_FALSE(data->hasFormat(kGnomeFiles));
    EXPECT_TRUE(data->hasUrls());
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    // Drag events of a scroll area arrive at its viewport, not at the view itself. sendEvent()
    // delivers at once, so the answer can be read from the event on the next line.
    QCoreApplication::sendEvent(View().viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The source offers copy and move; the list must settle on copy, since a move tells the source
    // to remove its own rows.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    ASSERT_EQ(View().RowCount(), 7);
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{5, 6}));
    // Let a refresh run if one were started: the dates would then be the files'.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (qsizetype row : {5, 6}) {
        SCOPED_TRACE(row);
        const CatalogueEntry& entry = Row(row);
        EXPECT_EQ(entry.m_Datum.m_dt, 36526.5);
        EXPECT_EQ(entry.m_Beschreibung, u"Hochzeit – Tanz"_s);
        // Comparing both rows with the first foreign entry works because ForeignEntry() gives each
        // the same picture.
        EXPECT_EQ(entry.m_Thumbnail, foreign[0]->m_Thumbnail);
        ASSERT_EQ(entry.m_Szenen.size(), 1);
        EXPECT_EQ(entry.m_Szenen[0].m_Beschreibung, u"Anschnitt der Torte"_s);
        ASSERT_TRUE(entry.m_Media);
        EXPECT_EQ(entry.m_Media->m_VideoCodec, u"AVC"_s);
    }
    EXPECT_EQ(Row(6).m_Dateiname, u"Torte.mp4"_s);
    EXPECT_TRUE(Frame().Document().IsModified());
}

TEST_F(Clipboard, DataWithoutEntriesOrFilesIsNotAccepted)
{
    OpenFive();
    QMimeData data;
    data.setText(u"nur Text"_s);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    // Normally no drop follows a refused enter; it is sent anyway to check that the drop itself
    // adds nothing either.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &drop);
    EXPECT_EQ(View().RowCount(), 5);
}

TEST_F(Clipboard, DroppedProjectFileIsOpened)
{
    OpenFive();
    ShowFrame();
    const QString other = WriteProject(u"anderes.pkat"_s, {{u"x.mp4"_s, 1}, {u"y.mp4"_s, 2}});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().windowTitle() == u"anderes.pkat - Lumikat"_s; }));
    // The two rows of the other project replace the five; the project file is opened, not added as
    // a row.
    EXPECT_EQ(View().RowCount(), 2);
    WaitForQuiet();
}

TEST_F(Clipboard, RowsAreDraggedOnlyBeyondTheDragZone)
{
    OpenFive();
    ShowFrame();
    // A drag first takes the text pane's pending edits into the entries.
    int drags = 0;
    // This message serves as the sign that a drag began, so counting it counts drags.
    QObject::connect(&View(), &CatalogueView::PaneMessageReceived, &View(), [&](PaneMessage message) {
        if (message == PaneMessage::DlgToListe)
            ++drags;
    });
    QWidget* viewport = View().viewport();
    const QPoint press = View().visualRect(View().model()->index(1, 0)).center();
    // buttons is the state after the event: still the left button during the move, none at the
    // release.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(viewport, &event);
    };
    struct Case
    {
        const char* what;
        int dx;
        int dragsAfter;
    };
    // 5 pixels stay inside the zone and 25 leave it; the exact limit in between is not pinned down
    // here.
    for (const Case& c : {Case{"a shaky click", 5, 0}, Case{"out of the zone", 25, 1}}) {
        SCOPED_TRACE(c.what);
        drags = 0;
        send(QEvent::MouseButtonPress, press, Qt::LeftButton);
        EXPECT_EQ(View().MarkedRows(), QList<qsizetype>{1});
        send(QEvent::MouseMove, press + QPoint(c.dx, 0), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, press + QPoint(c.dx, 0), Qt::NoButton);
        EXPECT_EQ(drags, c.dragsAfter);
        // A drag marks nothing anew.
        EXPECT_EQ(View().MarkedRows(), QList<qsizetype>{1});
    }
}

TEST_F(Clipboard, RowsDraggedFromTheListItselfAreRefusedFromItsPanesTaken)
{
    OpenFive();
    ShowFrame();
    QWidget* thumbnails = Frame().Pane(kPaneThumbnails)->widget();
    ASSERT_NE(thumbnails, nullptr);
    EXPECT_TRUE(EntryDrag::ComesFromList(View().viewport(), View()));
    EXPECT_TRUE(EntryDrag::ComesFromList(&View(), View()));
    // A drag from a pane of the same window is taken, because its source is neither the view nor
    // its viewport.
    EXPECT_FALSE(EntryDrag::ComesFromList(thumbnails, View())) << "the thumbnail pane drags copies in";
    // Qt reports a null source when the drag comes from another application.
    EXPECT_FALSE(EntryDrag::ComesFromList(nullptr, View())) << "another program";
}

// Needs no frame, hence TEST without the fixture. A missing picture gives a null pixmap of size 0
// x 0, so the size check catches that too.
TEST(EntryDrag, TheDragCursorsAreThePrograms)
{
    for (const char* picture : {":/pictures/128.png", ":/pictures/368.png"}) {
        const QPixmap cursor(QString::fromLatin1(picture));
        EXPECT_EQ(cursor.size(), QSize(32, 32)) << picture;
    }
}

// A pasted path of megabytes must not freeze the window laying out its message: every line is cut
// in the middle, and a long list ends in a count.
TEST_F(Clipboard, PathsPassedOverAreNamedInShortLines)
{
    OpenFive();
    ShowFrame();
    // One path far too long to exist plus 1,024 missing files: 1,025 paths in all to be passed
    // over.
    QList<QUrl> urls{QUrl::fromLocalFile(Path(QString(100'000, u'x')))};
    for (int i = 0; i < 1'024; ++i)
        urls.append(QUrl::fromLocalFile(Path(u"fehlt-%1.mp4"_s.arg(i))));
    QMimeData data;
    data.setUrls(urls);
    BoxAnswerer answerer(u"OK"_s);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &enter);
    // Accepted although none of the files exist; missing paths are reported only after the drop.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answerer.m_Seen.isEmpty(); }));
    const QStringList lines = answerer.m_Seen.first().text.split(u'\n');
    // Twenty paths are named and the last line counts the rest: 1,025 - 20 = 1,005, written with
    // the German thousands dot.
    ASSERT_EQ(lines.size(), 21);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 240) << line.left(80).toStdString();
    EXPECT_TRUE(lines.first().contains(u"…"_s));
    // The end of the long path and the reason must survive the cut, so that the line still says
    // what happened.
    EXPECT_TRUE(lines.first().endsWith(u"xxx“ gibt es nicht; übergangen."_s)) << lines.first().toStdString();
    EXPECT_EQ(lines.last(), u"… und 1.005 weitere."_s);
    WaitForQuiet();
}
