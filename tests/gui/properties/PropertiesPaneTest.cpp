// The pane "Eigenschaften": it follows the announced entry, reads entries without properties on its
// own thread, does nothing while hidden, shows a DVD title the player sends, and reads its rows out
// to assistive technology.
#include "support/FrameFixture.h"
#include "support/MemoryCap.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/media/MediaInfoFileReader.h"
#include "gui/kit/CommandIds.h"
#include "gui/properties/PropertiesPane.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// The path ends in a slash because callers append to it directly, as the DVD cases below do with
// "dvd/VIDEO_TS/".
QString MediaFolder()
{
    return QStringLiteral(LUMIKAT_TEST_DATA) + u"/media/"_s;
}

// Fills in folder and file name and nothing else, so m_Media stays empty and the pane has to read
// the file itself. Tests of the stored path fill m_Media through Edit() before announcing. The
// caller owns the entry; the pane gets the bare pointer.
std::unique_ptr<CatalogueEntry> EntryOf(const QString& fileName)
{
    auto entry = std::make_unique<CatalogueEntry>();
    entry->m_Verzeichnis = MediaFolder();
    entry->m_Dateiname = fileName;
    return entry;
}

class PropertiesPaneTest : public ::testing::Test
{
protected:
    // The pane ignores announcements while hidden, so it has to be on screen before a test body
    // starts. If the assertion here fails, GoogleTest skips the body.
    void SetUp() override
    {
        m_Pane.resize(400, 600);
        m_Pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Pane));
    }

    // A null entry stands for "no single entry to show". The second member stays null here;
    // ShowsTheDvdTitleThePlayerSends uses it to hand over media properties.
    void Announce(CatalogueEntry* entry)
    {
        PaneMessageArgs args{entry, nullptr};
        m_Pane.OnPaneMessage(PaneMessage::ListeToDlg, args);
    }

    // qWaitFor keeps the event loop running, so a result from the reading thread can be delivered
    // meanwhile. It returns at once when no read is running, so it does not prove that one took
    // place: the values checked afterwards do.
    void WaitForRead()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_Pane.IsReading(); }));
    }

    // Looks a row up by its number. Among those used here, 1 is the file size, 5 and 6 are the
    // video and audio counts, 9 is the duration, 10 the file name, 20 the width and 21 the height.
    QString Value(int id) const { return m_Pane.Rows().Value(id); }

    // The texts of the grid's cells as assistive technology reads them: name and value of each row.
    QList<std::pair<QString, QString>> AccessibleRows() const
    {
        QList<std::pair<QString, QString>> rows;
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(m_Pane.Grid());
        QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
        if (!table)
            return rows;
        // A cell without an interface gives an empty text instead of a crash. If the grid offers
        // no table at all, the list returned above is empty, which the calling test rejects first.
        for (int row = 0; row < table->rowCount(); ++row) {
            QAccessibleInterface* name = table->cellAt(row, 0);
            QAccessibleInterface* value = table->cellAt(row, 1);
            rows.append({name ? name->text(QAccessible::Name) : QString(),
                         value ? value->text(QAccessible::Name) : QString()});
        }
        return rows;
    }

    // The pane takes ownership of the reader. The title given here is also the accessible name
    // that RowsReadOutNameAndValue expects of the grid.
    PropertiesPane m_Pane{CommandIds::kPaneProperties, u"Eigenschaften"_s, nullptr,
                          std::make_unique<MediaInfoFileReader>()};
};

// What the pane reads for itself goes into its rows and must not be written back: m_Media still
// has to be empty after the read.
TEST_F(PropertiesPaneTest, ReadsAnEntryWithoutPropertiesAndLeavesTheEntryAsItWas)
{
    auto entry = EntryOf(u"h264-aac.mp4"_s);
    Announce(entry.get());
    WaitForRead();
    EXPECT_EQ(Value(5), u"1"_s);
    EXPECT_EQ(Value(20), u"160 Pixel"_s);
    EXPECT_EQ(Value(10), u"h264-aac.mp4"_s);
    EXPECT_FALSE(entry->m_Media);
}

// Entries without stored properties of each kind the pane meets, with and without the library.
TEST(PropertiesPaneRead, TemporaryReadOfEntriesWithoutProperties)
{
    // One row value expected for one entry. An empty m_Value means the row has to stay blank, and
    // m_Library chooses between a reader that finds its library and one that does not.
    struct Case
    {
        const char* m_What;
        QString m_Folder;
        QString m_File;
        bool m_Library;
        int m_Id;
        QString m_Value;
    };
    // A file the library cannot interpret still shows its size, 21 Byte, while row 101 stays
    // blank. Without the library the video count in row 5 is blank too, not "0". The DVD entries
    // have a folder and no file name; row 10 then names the IFO file the pane chose.
    const Case cases[] = {
        {"video file", MediaFolder(), u"h264-aac.mp4"_s, true, 21, u"120 Pixel"_s},
        {"file with umlauts", MediaFolder(), u"Überraschung äöü.mp4"_s, true, 10, u"Überraschung äöü.mp4"_s},
        {"DVD folder", MediaFolder() + u"dvd/VIDEO_TS/"_s, {}, true, 10, u"VTS_02_0.IFO"_s}, // its longest
                                                                                             // title set,
        {"DVD folder", MediaFolder() + u"dvd/VIDEO_TS/"_s, {}, true, 21, u"288 Pixel"_s},
        {"DVD folder", MediaFolder() + u"dvd/VIDEO_TS/"_s, {}, true, 7, u"DVD Video"_s},
        {"file the library does not know", MediaFolder(), u"kein-video.mp4"_s, true, 1, u"21 Byte"_s},
        {"file the library does not know", MediaFolder(), u"kein-video.mp4"_s, true, 101, {}},
        {"no library", MediaFolder(), u"h264-aac.mp4"_s, false, 21, {}},
        {"no library", MediaFolder(), u"h264-aac.mp4"_s, false, 5, {}},
    };
    for (const Case& c : cases) {
        // The second path does not exist, so that reader reports itself as not loaded. The
        // assertion below confirms this premise for both kinds before the pane takes the reader
        // over.
        auto reader = c.m_Library ? std::make_unique<MediaInfoFileReader>()
                                  : std::make_unique<MediaInfoFileReader>(u"/nicht/da/libmediainfo.so.0"_s);
        ASSERT_EQ(reader->IsLoaded(), c.m_Library) << c.m_What;
        PropertiesPane pane(CommandIds::kPaneProperties, u"Eigenschaften"_s, nullptr, std::move(reader));
        pane.show();
        auto entry = std::make_unique<CatalogueEntry>();
        entry->m_Verzeichnis = c.m_Folder;
        entry->m_Dateiname = c.m_File;
        PaneMessageArgs args{entry.get(), nullptr};
        pane.OnPaneMessage(PaneMessage::ListeToDlg, args);
        ASSERT_TRUE(QTest::qWaitFor([&pane] { return !pane.IsReading(); })) << c.m_What;
        // Compared as std::string so that a failure prints readable text, umlauts included.
        EXPECT_EQ(pane.Rows().Value(c.m_Id).toStdString(), c.m_Value.toStdString()) << c.m_What;
    }
}

TEST_F(PropertiesPaneTest, ShowsStoredPropertiesAndMetadataOfAnEntry)
{
    auto entry = EntryOf(u"h264-aac.mp4"_s);
    // Any stored property makes m_Media count as present, so the pane takes it as it is. The width
    // of 720 differs on purpose from the 160 in the file: showing 720 proves that the file was not
    // read.
    entry->m_Media.Edit().m_VideoCount = 1;
    entry->m_Media.Edit().m_Width = 720;
    entry->m_Kameradaten.SetRecords({MetadataRecord{u"Camera"_s, {u"Make"_s}, {u"Sony"_s}}});
    entry->m_Geodaten.SetRecords({MetadataRecord{{}, {u"Breite"_s}, {u"48.1 N"_s}}});
    Announce(entry.get());
    EXPECT_FALSE(m_Pane.IsReading());
    EXPECT_EQ(Value(20), u"720 Pixel"_s);
    const auto& groups = m_Pane.Rows().Groups();
    // One record gives one row under its group. The field "Make" lies a level deeper, as a child
    // of the "Camera" row, which is why the indexes below go through index(0, 0, kamera).
    ASSERT_EQ(groups[PropertyRows::kKameradaten].m_Rows.size(), 1);
    ASSERT_EQ(groups[PropertyRows::kGeodaten].m_Rows.size(), 1);
    // Every group is open, also the ones built anew.
    QTreeView* grid = m_Pane.Grid();
    // This index is used again after later announcements, so the group rows have to keep their
    // place in the model while the rows below them are replaced.
    const QModelIndex kamera = grid->model()->index(PropertyRows::kKameradaten, 0);
    EXPECT_TRUE(grid->isExpanded(kamera));
    EXPECT_TRUE(grid->isExpanded(grid->model()->index(0, 0, kamera)));
    // A group the user closed opens again with the next refresh.
    const QModelIndex video = grid->model()->index(PropertyRows::kVideo, 0);
    // The same entry is announced a second time, so the pane may not skip an announcement because
    // its entry is unchanged.
    grid->collapse(video);
    Announce(entry.get());
    EXPECT_TRUE(grid->isExpanded(video));
    // A camera row describes itself by its name.
    grid->setCurrentIndex(grid->model()->index(0, 1, grid->model()->index(0, 0, kamera)));
    EXPECT_TRUE(m_Pane.DescriptionArea()->text().contains(u"Beschreibung von Make"_s));

    // Two marked rows: the list announces no entry, and everything is emptied.
    Announce(nullptr);
    // No waiting is needed: a null entry empties the rows within the call. The group itself
    // remains, with no children, and the model has to agree with Rows() on that.
    EXPECT_TRUE(Value(20).isEmpty());
    EXPECT_TRUE(m_Pane.Rows().Groups()[PropertyRows::kKameradaten].m_Rows.isEmpty());
    EXPECT_EQ(grid->model()->rowCount(kamera), 0);
}

TEST_F(PropertiesPaneTest, AValueThatLooksLikeMarkupIsShownAsText)
{
    // Set by exiftool -Make=... on a photo; as rich text its tool tip would read /dev/zero for ever.
    const QString hostile = u"<img src=\"/dev/zero\">"_s;
    auto entry = EntryOf(u"h264-aac.mp4"_s);
    entry->m_Media.Edit().m_VideoCount = 1;
    entry->m_Kameradaten.SetRecords({MetadataRecord{u"Camera"_s, {u"Make"_s}, {hostile}}});
    Announce(entry.get());
    QTreeView* grid = m_Pane.Grid();
    const QModelIndex kamera = grid->model()->index(PropertyRows::kKameradaten, 0);
    const QModelIndex value = grid->model()->index(0, 1, grid->model()->index(0, 0, kamera));
    // The cell holds the value unchanged; escaping belongs to the tool tip. There "<img" becomes
    // "&lt;img", which a rich text display draws as characters instead of loading a picture.
    EXPECT_EQ(value.data().toString(), hostile);
    const QString tip = value.data(Qt::ToolTipRole).toString();
    EXPECT_FALSE(tip.contains(u"<img"_s)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(hostile.toHtmlEscaped()));

    // Hovered as the user does: shown as rich text, the tool tip would read /dev/zero until memory
    // ran out, which the cap turns into a failure.
    MemoryCap cap(rlim_t(2) << 30);
    // visualRect() gives an empty rectangle for a row below a closed parent, so the tree is opened
    // before the cell's position is taken.
    grid->expandAll();
    const QRect cell = grid->visualRect(value);
    ASSERT_TRUE(cell.isValid());
    // Item views answer tool tip events on their viewport, so the event goes there, with the
    // position in viewport and in screen coordinates. sendEvent() handles it before returning, so
    // the tool tip can be checked right away.
    QHelpEvent hover(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid->viewport(), &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(hostile.toHtmlEscaped()));
    // The tool tip belongs to the whole application and would otherwise outlast this test.
    QToolTip::hideText();
}

// The stored video count and camera record are valid, but the file they describe does not exist.
// The pane then shows neither, and it starts no read.
TEST_F(PropertiesPaneTest, MissingFileShowsNothingAtAll)
{
    auto entry = EntryOf(u"gibt-es-nicht.mp4"_s);
    entry->m_Media.Edit().m_VideoCount = 1;
    entry->m_Kameradaten.SetRecords({MetadataRecord{u"Camera"_s, {u"Make"_s}, {u"Sony"_s}}});
    Announce(entry.get());
    EXPECT_FALSE(m_Pane.IsReading());
    EXPECT_TRUE(Value(5).isEmpty());
    EXPECT_TRUE(m_Pane.Rows().Groups()[PropertyRows::kKameradaten].m_Rows.isEmpty());
}

TEST_F(PropertiesPaneTest, DoesNothingWhileHiddenAndCatchesUpWhenShown)
{
    auto entry = EntryOf(u"audio-only.mp3"_s);
    m_Pane.hide();
    Announce(entry.get());
    // An announcement to a hidden pane starts no read and fills no row. The pane still has to
    // remember the entry, because show() below is the only prompt it gets to catch up.
    EXPECT_FALSE(m_Pane.IsReading());
    EXPECT_TRUE(Value(6).isEmpty());

    m_Pane.show();
    WaitForRead();
    // A file read without video shows "0", unlike the blank row of an entry not yet read.
    EXPECT_EQ(Value(5), u"0"_s);
    EXPECT_EQ(Value(6), u"1"_s);

    // A reset while hidden is seen when the pane comes back.
    m_Pane.hide();
    PaneMessageArgs reset;
    m_Pane.OnPaneMessage(PaneMessage::ResetDlg, reset);
    // The old value stays while the pane is hidden. After show() the test polls for the blank row,
    // so the clearing may happen a little later.
    EXPECT_EQ(Value(6), u"1"_s);
    m_Pane.show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Value(6).isEmpty(); }));
}

TEST_F(PropertiesPaneTest, ANewerAnnouncementWinsOverAReadStillRunning)
{
    auto unread = EntryOf(u"h264-aac.mp4"_s);
    auto stored = EntryOf(u"audio-only.mp3"_s);
    // The stored count of 3 differs from the single audio track in the file, so a "3" in row 6 can
    // come only from this entry's stored properties.
    stored->m_Media.Edit().m_AudioCount = 3;
    Announce(unread.get());
    Announce(stored.get());
    // Give the first read every chance to finish and deliver.
    QTest::qWait(200);
    // A late result of the first read would put "160 Pixel" into row 20. The test waits a fixed
    // time because there is no event to wait for when a result is dropped.
    EXPECT_EQ(Value(6), u"3"_s);
    EXPECT_TRUE(Value(20).isEmpty());
}

TEST_F(PropertiesPaneTest, ShowsTheDvdTitleThePlayerSends)
{
    auto entry = EntryOf(u"h264-aac.mp4"_s);
    entry->m_Media.Edit().m_VideoCount = 1;
    entry->m_Kameradaten.SetRecords({MetadataRecord{u"Camera"_s, {u"Make"_s}, {u"Sony"_s}}});
    Announce(entry.get());

    // The title differs from the entry's own properties, which have no height. Its media rows
    // replace those of the entry, while the camera row and the current entry stay.
    MediaProperties title;
    title.m_VideoCount = 1;
    title.m_Width = 720;
    title.m_Height = 576;
    title.m_DurationString = u"01:30:00.000"_s;
    PaneMessageArgs args{entry.get(), &title};
    m_Pane.OnPaneMessage(PaneMessage::PropertyGriddata, args);
    EXPECT_EQ(Value(21), u"576 Pixel"_s);
    EXPECT_EQ(Value(9), u"01:30:00.000"_s);
    EXPECT_EQ(m_Pane.Rows().Groups()[PropertyRows::kKameradaten].m_Rows.size(), 1);
    EXPECT_EQ(m_Pane.CurrentEntry(), entry.get());

    // Hidden, the pane leaves the title alone.
    m_Pane.hide();
    // args points to title, so the second message carries the new height of 480 without being
    // rebuilt. Row 21 still reads 576 because the hidden pane ignores it.
    title.m_Height = 480;
    m_Pane.OnPaneMessage(PaneMessage::PropertyGriddata, args);
    EXPECT_EQ(Value(21), u"576 Pixel"_s);
}

TEST_F(PropertiesPaneTest, RowsReadOutNameAndValue)
{
    auto entry = EntryOf(u"h264-aac.mp4"_s);
    Announce(entry.get());
    WaitForRead();
    const auto rows = AccessibleRows();
    ASSERT_FALSE(rows.isEmpty());
    // A group heading is read out too, with its name and an empty value.
    EXPECT_TRUE(rows.contains(std::pair(u"Zusammenfassung"_s, QString())));
    EXPECT_TRUE(rows.contains(std::pair(u"Breite"_s, u"160 Pixel"_s)));
    EXPECT_TRUE(rows.contains(std::pair(u"Dateiname"_s, u"h264-aac.mp4"_s)));
    EXPECT_EQ(m_Pane.Grid()->accessibleName(), u"Eigenschaften"_s);
}

TEST_F(PropertiesPaneTest, NameColumnKeepsItsWidthAndTheDescriptionFollowsTheCurrentRow)
{
    QTreeView* grid = m_Pane.Grid();
    EXPECT_EQ(grid->header()->sectionSize(0), PropertiesPane::kNameColumnWidth);
    // The width grows from the 400 set in SetUp() to 700. Pending layout work has to run before
    // the column is measured; the extra width must not go to the name column.
    m_Pane.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->header()->sectionSize(0), PropertiesPane::kNameColumnWidth);
    // Group headings are not cut off at the name column; rows are.
    EXPECT_TRUE(grid->isFirstColumnSpanned(PropertyRows::kGeodaten, {}));
    EXPECT_FALSE(grid->isFirstColumnSpanned(0, grid->model()->index(PropertyRows::kAllgemein, 0)));

    const QModelIndex allgemein = grid->model()->index(PropertyRows::kAllgemein, 0);
    // Row 1 of the group is "Dateigröße". Key_Down below moves on to row 2, "Dateierweiterung", so
    // mouse and keyboard selection share the same description update.
    grid->setCurrentIndex(grid->model()->index(1, 1, allgemein));
    EXPECT_TRUE(m_Pane.DescriptionArea()->text().contains(u"Dateigröße"_s));
    EXPECT_TRUE(m_Pane.DescriptionArea()->text().contains(u"Größe der Datei"_s));
    // Keys move through the rows.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_TRUE(m_Pane.DescriptionArea()->text().contains(u"Dateierweiterung"_s));
}

// In the main window: pane 351 is the properties pane and follows the list.
class PropertiesPaneInFrame : public ::testing::Test, public FrameFixture
{};

TEST_F(PropertiesPaneInFrame, FollowsTheListsAnnouncements)
{
    const QString path = WriteProject(u"eigenschaften.pkat"_s, {{u"a.mp4"_s, 61000}, {u"b.mp4"_s, 2000}});
    ASSERT_TRUE(m_Frame->GetDocumentCommands().OpenProject(path));
    m_Frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_Frame.get()));
    // qobject_cast gives null both for a missing pane and for one of another class, so the next
    // line catches either.
    auto* pane = qobject_cast<PropertiesPane*>(m_Frame->Pane(CommandIds::kPaneProperties));
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->isVisible());

    CatalogueEntry* entry = m_Frame->Document().DisplayedList()[0];
    // With a stored property the pane needs no read of its own, so its rows can be checked
    // straight after the broadcast. The message goes through the frame to test the routing as
    // well.
    entry->m_Media.Edit().m_DurationString = u"00:01:01.000"_s;
    PaneMessageArgs args{entry, nullptr};
    m_Frame->BroadcastToPanes(PaneMessage::ListeToDlg, args);
    EXPECT_EQ(pane->Rows().Value(9), u"00:01:01.000"_s);
    EXPECT_EQ(pane->Rows().Value(1), u"0 Byte"_s);
}

} // namespace
