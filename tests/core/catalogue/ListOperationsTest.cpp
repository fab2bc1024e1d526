// Marking, showing only marked rows, removing, refreshing and the announcements they make.
#include "support/DocFixture.h"
#include "support/ProjectFixtures.h"

#include "core/catalogue/MediaReader.h"
#include "core/platform/TextForms.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The parentheses of the call let a list in braces pass through the EXPECT macros, which would
// otherwise split it at its commas. Rows({}) gives an empty list.
QList<qsizetype> Rows(std::initializer_list<qsizetype> rows)
{
    return QList<qsizetype>(rows);
}

} // namespace

// Each mode has to send both announcements after changing the marks, since their text depends on
// the rows that are marked then.
TEST(ListOperations, MarkModes)
{
    struct Case
    {
        ListOperations::MarkMode mode;
        std::initializer_list<qsizetype> before;
        QList<qsizetype> after;
        QStringList announced;
    };
    // The text after the colon is a file name only when exactly one row ends up marked, otherwise
    // "-". Inverting {0, 2} of three rows leaves row 1 and announces "1.mp4"; three marked rows
    // and none at all both announce "-".
    const Case cases[] = {
        {ListOperations::markAll,
         {1},
         Rows({0, 1, 2}),
         {u"LUMIKAT_LISTE_TO_DLG:-"_s, u"LUMIKAT_LISTE_MARK:-"_s}},
        {ListOperations::markNone,
         {0, 2},
         Rows({}),
         {u"LUMIKAT_LISTE_TO_DLG:-"_s, u"LUMIKAT_LISTE_MARK:-"_s}},
        {ListOperations::markInvert,
         {},
         Rows({0, 1, 2}),
         {u"LUMIKAT_LISTE_TO_DLG:-"_s, u"LUMIKAT_LISTE_MARK:-"_s}},
        {ListOperations::markInvert,
         {0, 2},
         Rows({1}),
         {u"LUMIKAT_LISTE_TO_DLG:1.mp4"_s, u"LUMIKAT_LISTE_MARK:1.mp4"_s}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps marks and logged announcements of one case out of the
        // next.
        DocFixture f;
        f.AddNamedEntries(3);
        f.MarkRows(c.before);
        f.m_Ops.Mark(c.mode);
        EXPECT_EQ(f.m_View.MarkedRows(), c.after) << c.mode;
        EXPECT_EQ(f.m_Panes.m_Log, c.announced) << c.mode;
    }
}

// A plain click replaces the marks, Ctrl toggles the clicked row alone, and Shift replaces the
// marks by one unbroken range.
TEST(ListOperations, ClickSelect)
{
    struct Case
    {
        std::initializer_list<qsizetype> before;
        qsizetype row;
        bool shift, ctrl;
        QList<qsizetype> after;
    };
    // For Shift the range depends on the marks there were before. With {2, 6} and row 4 it runs
    // from the first mark, 2, to 4, and the mark on 6 is lost. With {3, 5} and row 1 it runs from
    // 1 to the last mark, 5, and so takes in row 4. With no marks there is nothing to extend from,
    // and just the clicked row is marked.
    const Case cases[] = {
        {{2}, 5, false, false, Rows({5})},
        {{2, 4}, 3, false, true, Rows({2, 3, 4})},
        {{2, 3}, 3, false, true, Rows({2})},
        {{2, 6}, 4, true, false, Rows({2, 3, 4})},       // below the first marked row: first..row
        {{3, 5}, 1, true, false, Rows({1, 2, 3, 4, 5})}, // above it: row..last
        {{}, 4, true, false, Rows({4})},
        {{1}, 3, true, true, Rows({1, 2, 3})}, // Shift wins over Ctrl
    };
    for (const Case& c : cases) {
        DocFixture f;
        f.AddNamedEntries(8);
        f.MarkRows(c.before);
        f.m_Ops.ClickSelect(c.row, c.shift, c.ctrl);
        EXPECT_EQ(f.m_View.MarkedRows(), c.after) << c.row << c.shift << c.ctrl;
    }
}

TEST(ListOperations, ShowOnlyMarkedThenShowAll)
{
    DocFixture f;
    f.AddNamedEntries(7);
    f.MarkRows({2, 5});
    EXPECT_FALSE(f.m_Ops.HasHiddenEntries());

    // Narrowing takes the unmarked entries out of the displayed list and remembers them, which is
    // what HasHiddenEntries reports. The master list is not shortened, as its size at the end of
    // the test shows.
    f.m_Ops.ShowOnlyMarked();
    EXPECT_EQ(f.DisplayedNames(), QStringList({u"2"_s, u"5"_s}));
    EXPECT_EQ(f.m_View.RowCount(), 2);
    EXPECT_TRUE(f.m_Ops.HasHiddenEntries());
    EXPECT_EQ(f.m_Panes.m_Log, QStringList({u"LUMIKAT_RESET_DLG:-"_s, u"LUMIKAT_LISTE_CHANGE:-"_s}));

    f.m_Ops.ShowAll();
    // The hidden entries are appended behind the rows still shown, in the order they had, so the
    // original order 0 to 6 does not come back.
    EXPECT_EQ(f.DisplayedNames(), QStringList({u"2"_s, u"5"_s, u"0"_s, u"1"_s, u"3"_s, u"4"_s, u"6"_s}));
    EXPECT_FALSE(f.m_Ops.HasHiddenEntries());

    // A second narrowing starts afresh: only what it hides comes back with show all, the rows hidden
    // before stay out like rows a search left out.
    f.m_Ops.Mark(ListOperations::markNone);
    // Rows are counted in the current display, so 0 and 1 are now the entries "2" and "5".
    f.MarkRows({0, 1});
    f.m_Ops.ShowOnlyMarked();
    // The marks survive the narrowing: taking the mark from row 0 leaves row 1, the entry "5", as
    // the only one for the second narrowing. That hides just "2", and "2" is all that the last
    // show all brings back.
    f.m_View.SetMarked(0, false);
    f.m_Ops.ShowOnlyMarked();
    EXPECT_EQ(f.DisplayedNames(), QStringList({u"5"_s}));
    f.m_Ops.ShowAll();
    EXPECT_EQ(f.DisplayedNames(), QStringList({u"5"_s, u"2"_s}));
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 7);
}

// Removing takes the entry out of both lists and, if asked to, deletes its file. An entry goes
// unless its file should have been deleted and could not be.
TEST(ListOperations, RemoveMarkedKeepsOrderAndDeletesOnlyMarkedFiles)
{
    QTemporaryDir dir;
    DocFixture f;
    for (int i = 0; i < 10; ++i) {
        const QString path = dir.filePath(u"%1.mp4"_s.arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        f.m_Ops.AddFileEntry(path);
    }
    // AddFileEntry leaves new entries marked, so the marks have to be cleared before the rows for
    // this test are chosen.
    f.m_Ops.Mark(ListOperations::markNone);
    // Row 7's file is already gone; row 8's "file" is a folder with a file in it, which cannot be
    // deleted as a file, not even by root.
    QFile::remove(dir.filePath(u"7.mp4"_s));
    QFile::remove(dir.filePath(u"8.mp4"_s));
    QDir(dir.path()).mkpath(u"8.mp4/inhalt"_s);
    f.MarkRows({1, 4, 7, 8});
    // Adding and marking may have made announcements too; clearing the log here leaves only those
    // of RemoveMarked.
    f.m_Panes.m_Log.clear();

    RecordingMessages messages;
    f.m_Ops.RemoveMarked(true, messages);

    EXPECT_EQ(f.DisplayedNames(), QStringList({u"0"_s, u"2"_s, u"3"_s, u"5"_s, u"6"_s, u"8"_s, u"9"_s}));
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 7);
    // Rows close up behind removed ones, so the mark has to move along with its entry: "8" was row
    // 8 and, with 1, 4 and 7 gone, is now row 5.
    EXPECT_EQ(f.m_View.MarkedRows(), Rows({5})) << "the entry whose file stays is still marked";
    EXPECT_TRUE(f.m_Doc.IsModified());
    EXPECT_FALSE(QFile::exists(dir.filePath(u"1.mp4"_s)));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"4.mp4"_s)));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"0.mp4"_s)));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"9.mp4"_s)));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"8.mp4/inhalt"_s))) << "folders are never deleted";
    // One message for four marked rows: the missing file of row 7 counts as already deleted and is
    // not reported. The size is asserted because the next line reads the first message.
    ASSERT_EQ(messages.m_Messages.size(), 1);
    EXPECT_TRUE(messages.m_Messages[0].contains(u"8.mp4"_s));
    // The dialog's content is taken over before anything is removed and the change of the list is
    // announced last. In between, the selection names 8.mp4, since it is the single row still
    // marked.
    EXPECT_EQ(f.m_Panes.m_Log, QStringList({u"LUMIKAT_DLG_TO_LISTE:-"_s, u"LUMIKAT_RESET_DLG:-"_s,
                                            u"LUMIKAT_LISTE_TO_DLG:8.mp4"_s, u"LUMIKAT_LISTE_MARK:8.mp4"_s,
                                            u"LUMIKAT_LISTE_CHANGE:-"_s}));
}

TEST(ListOperations, RemoveMarkedByStateOfTheFile)
{
    enum FileState
    {
        present,
        missing,
        undeletable // a folder with a file in it where the file should be
    };
    struct Case
    {
        FileState state;
        bool deleteFiles;
        bool entryStays, fileStays;
        int messages;
    };
    // Only an undeletable file with deletion asked for keeps its entry and gives a message.
    // Without deletion the state of the file makes no difference: the entry goes and whatever is
    // on the disk stays.
    const Case cases[] = {
        {present, false, false, true, 0},     {present, true, false, false, 0},
        {missing, false, false, false, 0},    {missing, true, false, false, 0},
        {undeletable, false, false, true, 0}, {undeletable, true, true, true, 1},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"film.mp4"_s);
        const QString neighbour = dir.filePath(u"nachbar.mp4"_s);
        // The temporary QFile creates an empty file and closes it at the end of the statement, so
        // no open handle can get in the way of deleting it.
        ASSERT_TRUE(QFile(neighbour).open(QIODevice::WriteOnly));
        if (c.state == present) {
            ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
        } else if (c.state == undeletable) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(u"film.mp4/inhalt"_s));
        }
        DocFixture f;
        // The neighbour is added first and so is row 0, which makes the file under test row 1. It
        // must survive each case, both as an entry and on the disk.
        f.m_Ops.AddFileEntry(neighbour);
        f.m_Ops.AddFileEntry(path);
        f.m_Ops.Mark(ListOperations::markNone);
        // Adding entries marks the document as modified. Resetting the flag makes the later check
        // tell whether RemoveMarked itself changed anything; when the entry stays, the document
        // must remain unmodified.
        f.m_Doc.SetModifiedFlag(false);
        f.MarkRows({1});

        RecordingMessages messages;
        f.m_Ops.RemoveMarked(c.deleteFiles, messages);

        const auto trace = testing::Message() << "state " << c.state << ", delete " << c.deleteFiles;
        const QStringList expected =
            c.entryStays ? QStringList({u"nachbar"_s, u"film"_s}) : QStringList({u"nachbar"_s});
        EXPECT_EQ(f.DisplayedNames(), expected) << trace;
        EXPECT_EQ(f.m_Doc.MasterList().GetSize(), expected.size()) << trace;
        EXPECT_EQ(f.m_View.MarkedRows(), c.entryStays ? Rows({1}) : Rows({})) << trace;
        EXPECT_EQ(f.m_Doc.IsModified(), !c.entryStays) << trace;
        EXPECT_EQ(QFileInfo::exists(path), c.fileStays) << trace;
        EXPECT_TRUE(QFile::exists(neighbour)) << trace;
        ASSERT_EQ(messages.m_Messages.size(), c.messages) << trace;
        if (c.messages > 0) {
            EXPECT_TRUE(messages.m_Messages[0].contains(path)) << trace;
        }
    }
}

TEST(ListOperations, RemoveAfterASearchKeepsTheHiddenEntries)
{
    DocFixture f;
    f.AddNamedEntries(100);
    EntryList& displayed = f.m_Doc.DisplayedList();
    // What a search leaves: three of the hundred entries.
    displayed.Assign({displayed[10], displayed[20], displayed[30]});
    f.m_View.SetRowCount(3);
    f.MarkRows({1});
    RecordingMessages messages;
    f.m_Ops.RemoveMarked(true, messages);
    EXPECT_EQ(f.DisplayedNames(), QStringList({u"10"_s, u"30"_s}));
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 99);
    // Row 1 was the entry "20". With it gone from the master list as well, "30" moves from index
    // 30 to 29, which shows that the removal went by entry and not by the displayed row number.
    EXPECT_EQ(f.m_Doc.MasterList().IndexOf(f.m_Doc.DisplayedList()[1]), 29);
    EXPECT_TRUE(messages.m_Messages.isEmpty()) << "the entries' files do not exist";
}

TEST(ListOperations, RemoveWithoutDeletionLeavesFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.mp4"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    DocFixture f;
    f.m_Ops.AddFileEntry(path);
    RecordingMessages messages;
    // No marking is needed here, because the entry just added is still marked.
    f.m_Ops.RemoveMarked(false, messages);
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 0);
    EXPECT_TRUE(QFile::exists(path));
}

namespace {

// Stands in for reading real media files: it reports a fixed duration and a date chosen by the
// test, and notes each path so that a test can tell which files were read at all.
class FakeMediaReader : public MediaReader
{
public:
    void ReadMediaProperties(const QString& path, MediaProperties& data) override
    {
        m_Paths.append(path);
        data.m_Duration = 4242;
        data.m_FileModifiedDate = m_ModifiedDate;
    }
    QString m_ModifiedDate;
    QStringList m_Paths;
};

} // namespace

// PrepareRefresh counts the marked rows and sets up the record, then each RefreshStep handles one
// of them and moves the record on. This lets a caller show progress or stop between two files.
TEST(ListOperations, RefreshStepsThroughTheMarkedRows)
{
    QTemporaryDir dir;
    DocFixture f;
    for (int i = 0; i < 4; ++i) {
        QFile file(dir.filePath(u"%1.mp4"_s.arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        f.m_Ops.AddFileEntry(file.fileName());
    }
    f.m_Ops.Mark(ListOperations::markNone);
    f.MarkRows({1, 2, 3});
    auto missing = f.m_Doc.DisplayedList()[2];
    // The duration 7 differs from the reader's 4242, so it shows later whether the missing file's
    // properties were overwritten.
    missing->m_Media.Edit().m_Duration = 7;
    QFile::remove(dir.filePath(u"2.mp4"_s));
    const QDateTime fileTime(QDate(2019, 5, 4), QTime(10, 30, 0));
    QFile touched(dir.filePath(u"3.mp4"_s));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    // Qt can set a file time only on an open file. This date is the one that row 3 has to fall
    // back to.
    ASSERT_TRUE(touched.setFileTime(fileTime, QFileDevice::FileModificationTime));
    touched.close();

    FakeMediaReader reader;
    reader.m_ModifiedDate = u"2021-07-14 18:22:05"_s;
    CatalogueEntry* current = nullptr;
    ProgressRecord record = f.m_Ops.PrepareRefresh(current);
    EXPECT_EQ(record.m_Total, 3);
    int steps = 0;
    const int bits = ListOperations::mediaBit | ListOperations::dateBit;
    // The result says whether marked rows remain after the one just handled. Rows 1 and 2 return
    // true, row 3 is refreshed but returns false, so the body runs twice for three rows and the
    // count below needs the + 1.
    while (f.m_Ops.RefreshStep(bits, record, &reader)) {
        ++steps;
        if (steps == 1)
            reader.m_ModifiedDate = u"keine Angabe"_s; // the last file falls back to its own date
    }
    EXPECT_EQ(steps + 1, 3);
    EXPECT_EQ(record.m_Done, 3);
    // A further call after the end is harmless to the record's user: it finds no row and returns
    // false again.
    EXPECT_FALSE(f.m_Ops.RefreshStep(bits, record, &reader)) << "nothing left after the last row";

    const EntryList& rows = f.m_Doc.DisplayedList();
    EXPECT_FALSE(rows[0]->m_Media) << "unmarked rows are not touched";
    // Row 1 was read while the reader still gave a usable date, so that date is taken rather than
    // the time of the file.
    EXPECT_EQ(FormatListDate(rows[1]->m_Datum), u"14.07.2021 18.22.05"_s);
    EXPECT_EQ(rows[2]->m_Exists, 0);
    EXPECT_EQ(rows[2]->m_Media->m_Duration, 7) << "a missing file keeps its media properties";
    EXPECT_EQ(FormatListDate(rows[3]->m_Datum), u"04.05.2019 10.30.00"_s);
    // Rows 1 and 3 were read. For row 2 the reader was not called, as the file was found missing
    // first.
    EXPECT_EQ(reader.m_Paths.size(), 2);
}

TEST(ListOperations, RefreshCanStopHalfway)
{
    DocFixture f;
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) {
        QFile file(dir.filePath(u"%1.mp4"_s.arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        f.m_Ops.AddFileEntry(file.fileName());
    }
    CatalogueEntry* current = nullptr;
    // The three entries are still marked from being added, so the refresh covers them all and the
    // first step returns true with two left.
    ProgressRecord record = f.m_Ops.PrepareRefresh(current);
    FakeMediaReader reader;
    EXPECT_TRUE(f.m_Ops.RefreshStep(ListOperations::mediaBit, record, &reader));
    // Cancelled here: the other rows stay as they were.
    EXPECT_TRUE(f.m_Doc.DisplayedList()[0]->m_Media);
    EXPECT_FALSE(f.m_Doc.DisplayedList()[1]->m_Media);
    EXPECT_FALSE(f.m_Doc.DisplayedList()[2]->m_Media);
}

TEST(ListOperations, GetSelectedItemWalksTheMarkedRows)
{
    DocFixture f;
    f.AddNamedEntries(5);
    MarkedRowCursor cursor;
    // With no row marked the cursor comes back with a null entry and an empty path, and it can be
    // used again afterwards: the next call starts from the top.
    f.m_Ops.GetSelectedItem(cursor);
    EXPECT_EQ(cursor.m_Entry, nullptr);
    EXPECT_TRUE(cursor.m_Path.isEmpty());

    f.MarkRows({1, 3});
    QStringList paths;
    // The last marked row is delivered with m_Next already 0, so the path has to be taken before
    // the condition is tested. Here the first call gives row 1 with m_Next not 0, the second gives
    // row 3 with 0.
    do {
        f.m_Ops.GetSelectedItem(cursor);
        paths.append(cursor.m_Path);
    } while (cursor.m_Next != 0);
    EXPECT_EQ(paths, QStringList({u"/nirgends/1.mp4"_s, u"/nirgends/3.mp4"_s}));
}

TEST(ListOperations, ExistenceTest)
{
    QTemporaryDir dir;
    DocFixture f;
    QFile file(dir.filePath(u"da.mp4"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    f.m_Ops.AddFileEntry(file.fileName());
    f.m_Ops.AddFileEntry(dir.filePath(u"weg.mp4"_s));
    // A DVD entry stands for a folder and not for a file, so a test for plain files alone would
    // report it as missing.
    f.m_Ops.AddDvdEntry(dir.path());
    f.m_Ops.ExistenceTest();
    EXPECT_EQ(f.m_Doc.DisplayedList()[0]->m_Exists, 1);
    EXPECT_EQ(f.m_Doc.DisplayedList()[1]->m_Exists, 0);
    EXPECT_EQ(f.m_Doc.DisplayedList()[2]->m_Exists, 1) << "a DVD entry's folder counts";
}

TEST(ProjectDocument, TitleOpenSaveAndFailedOpen)
{
    QTemporaryDir dir;
    DocFixture f;
    EXPECT_EQ(f.m_Doc.GetTitle(), u"Lumikat"_s);
    // The drives must be set before the entry is added, because AddFileEntry looks up the serial
    // for the path at that moment.
    f.m_Drives = {{dir.path() + u'/', 0x42}};
    CatalogueEntry* entry = f.m_Ops.AddFileEntry(dir.filePath(u"a.mp4"_s));
    EXPECT_EQ(entry->m_VolumeSerial, 0x42u);
    EXPECT_EQ(f.m_Doc.GetTitle(), u"Lumikat (*)"_s);

    QString error;
    const QString path = dir.filePath(u"Urlaub.pkat"_s);
    f.m_Panes.m_Log.clear();
    ASSERT_TRUE(f.m_Doc.OnSaveDocument(path, error)) << error.toStdString();
    // Saving first asks the dialog to hand over its content, so that edits still in its fields get
    // into the file. A successful save also clears the modified flag, and with it the "(*)" in the
    // title.
    EXPECT_EQ(f.m_Panes.m_Log, QStringList({u"LUMIKAT_DLG_TO_LISTE:-"_s}));
    EXPECT_EQ(f.m_Doc.GetTitle(), u"Urlaub.pkat"_s);

    ASSERT_TRUE(f.m_Doc.OnOpenDocument(path, error));
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 1);
    EXPECT_EQ(f.m_Doc.DisplayedList().GetSize(), 0) << "the search fills the displayed list";

    QFile broken(dir.filePath(u"kaputt.pkat"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray::fromHex("04000000050000000900"));
    broken.close();
    // A failed open does not return to the project loaded before: its entry is gone, the title is
    // that of a document without a file, and nothing counts as modified.
    EXPECT_FALSE(f.m_Doc.OnOpenDocument(broken.fileName(), error));
    EXPECT_EQ(f.m_Doc.MasterList().GetSize(), 0);
    EXPECT_EQ(f.m_Doc.GetTitle(), u"Lumikat"_s);
    EXPECT_FALSE(f.m_Doc.IsModified());
}
