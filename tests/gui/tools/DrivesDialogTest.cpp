// The dialog "Laufwerksinformationen" over a fake mount table, and the main window's drive commands:
// 816 shows the dialog, 817 reads the drive list anew and shows the folders re-based onto it.
#include "support/FrameFixture.h"

#include "core/platform/DriveTable.h"
#include "core/platform/FakeMountTable.h"
#include "gui/frame/ViewCommands.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/ListModel.h"
#include "gui/tools/DrivesDialog.h"
#include "support/BoxAnswerer.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Feeds made-up mount records to the drives dialog and to the main window's drive commands, then
// reads back what the user would see. The same three records serve most tests: a system mount that
// must not be listed, a stick on a real temporary folder, and a network share. Expected rows come
// from DriveTable, so the dialog is checked for passing them on unchanged. The command tests put
// their data into the frame through the fixture: a factory for the mount table, or the list of
// drives, each set before the command runs.
MountRecordList Records(const QString& stickPath)
{
    return {
        {u"/proc"_s, u"proc"_s, u"proc"_s, {}, {}, 0},
        MountedDevice(stickPath, u"vfat"_s, u"ABCD-1234"_s, u"STICK"_s),
        {u"/mnt/filme"_s, u"server:/export/filme"_s, u"nfs4"_s, {}, {}, 0},
    };
}

// Every cell of the row must hold an item, as the text is read from it directly. Columns are in
// logical order, so moving a header section does not change the result.
QStringList RowTexts(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.append(table.item(row, column)->text());
    return texts;
}

} // namespace

TEST(DrivesDialog, TableOfTheMountedVolumes)
{
    QTemporaryDir stick;
    const FakeMountTable mounts(Records(stick.path()));
    DrivesDialog dialog(mounts);
    EXPECT_EQ(dialog.windowTitle(), u"Laufwerksinformationen"_s);
    EXPECT_TRUE(dialog.Text()->text().isEmpty());
    const QTableWidget& table = *dialog.Table();
    ASSERT_EQ(table.columnCount(), DriveTable::kColumnCount);
    // Three records give two rows, as /proc is left out.
    ASSERT_EQ(table.rowCount(), 2);
    for (int column = 0; column < table.columnCount(); ++column)
        EXPECT_EQ(table.horizontalHeaderItem(column)->text(), DriveTable::Headers().at(column));

    // The rows are the core's, in mount order, with the sizes in German.
    const DriveTable rows;
    // Record 0 is /proc, so table row 0 belongs to record 1 and row 1 to record 2.
    EXPECT_EQ(RowTexts(table, 0), rows.Row(Records(stick.path())[1]));
    EXPECT_EQ(RowTexts(table, 1), rows.Row(Records(stick.path())[2]));
    // The serial ABCD-1234 is read as one hexadecimal number: 0xABCD1234 is 2882343476.
    EXPECT_EQ(table.item(0, DriveTable::kSeriennummer)->text(), u"2882343476"_s);
    // The size depends on the disk that holds the temporary folder, so only the German decimal
    // comma is checked.
    EXPECT_TRUE(table.item(0, DriveTable::kGesamt)->text().contains(u','));

    for (int column = 0; column < table.columnCount(); ++column) {
        SCOPED_TRACE(column);
        // The mask drops vertical flags, which would otherwise spoil the comparison.
        const Qt::Alignment horizontal =
            Qt::Alignment(table.item(0, column)->textAlignment()) & Qt::AlignHorizontal_Mask;
        EXPECT_EQ(horizontal, DriveTable::IsRightAligned(column) ? Qt::AlignRight : Qt::AlignLeft);
    }
    const struct
    {
        int column;
        int width;
    } widths[] = {{DriveTable::kTyp, 90},
                  {DriveTable::kBus, 250},
                  {DriveTable::kName, 90},
                  {DriveTable::kGesamt, 90},
                  {DriveTable::kFrei, 90}};
    // At least their widths, and never narrower than their headers.
    for (const auto& w : widths)
        EXPECT_EQ(table.columnWidth(w.column),
                  qMax(w.width, table.horizontalHeader()->sectionSizeHint(w.column)))
            << w.column;
    for (int column = 1; column < table.columnCount(); ++column)
        EXPECT_GE(table.columnWidth(column), table.horizontalHeader()->sectionSizeHint(column)) << column;
    EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(table.showGrid());
    EXPECT_TRUE(table.horizontalHeader()->sectionsMovable());
}

TEST(DrivesDialog, ScreenReadersReadTheTable)
{
    QTemporaryDir stick;
    const FakeMountTable mounts(Records(stick.path()));
    DrivesDialog dialog(mounts);
    dialog.show();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog.Table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), u"Laufwerke"_s);
    // Checked before use, since only accessible objects that act as tables have this interface.
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->rowCount(), 2);
    EXPECT_EQ(table->tableInterface()->columnDescription(DriveTable::kName), u"Volume - Name"_s);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, DriveTable::kName);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), u"STICK"_s);
    // findChild() returns the first button it meets, so this relies on the dialog having no other
    // one ahead of it.
    QPushButton* close = dialog.findChild<QPushButton*>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), u"Schließen"_s);
    EXPECT_EQ(close->accessibleName(), u"Schließen"_s);
}

TEST(DrivesDialog, WithoutVolumesTheTextSaysSo)
{
    // The only record is one the table leaves out, so the dialog has no rows although the mount
    // table is not empty.
    const FakeMountTable mounts({{u"/proc"_s, u"proc"_s, u"proc"_s, {}, {}, 0}});
    DrivesDialog dialog(mounts);
    EXPECT_EQ(dialog.Table()->rowCount(), 0);
    EXPECT_EQ(dialog.Text()->text(), u"Es wurden keine Laufwerke gefunden."_s);
}

TEST(DriveCommands, DrivesShowsTheDialogOverTheMountTable)
{
    FrameFixture fixture;
    QTemporaryDir stick;
    // The factory makes a new table when called and hands over its ownership. It refers to the
    // temporary folder, which must therefore outlive the command.
    fixture.m_Frame->GetViewCommands().m_MountTable = [&] {
        return std::unique_ptr<MountTable>(std::make_unique<FakeMountTable>(Records(stick.path())));
    };
    QStringList firstRow;
    QString title;
    BoxAnswerer answerer(u"Schließen"_s);
    // Runs while the dialog is open. Execute() returns only after it has been closed, so title and
    // row have to be copied here.
    answerer.m_BeforeClick = [&] {
        auto* dialog = qobject_cast<DrivesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        firstRow = RowTexts(*dialog->Table(), 0);
    };
    fixture.m_Frame->Commands().Execute(kDrives);
    EXPECT_EQ(title, u"Laufwerksinformationen"_s);
    // A failed ASSERT in the callback leaves only the callback, so the row may still be empty
    // here, and first() needs an element.
    ASSERT_FALSE(firstRow.isEmpty());
    EXPECT_EQ(firstRow.first(), stick.path() + u'/');
    EXPECT_EQ(firstRow.at(DriveTable::kName), u"STICK"_s);
}

TEST(DriveCommands, RefreshDrivesRebasesTheFoldersOntoTheDrivesNowPresent)
{
    FrameFixture fixture;
    // An entry of a project made on Windows, on the stick with serial ABCD-1234.
    EntryList entries(true);
    auto entry = std::make_unique<CatalogueEntry>();
    entry->m_Verzeichnis = u"E:\\Filme\\"_s;
    entry->m_Dateiname = u"urlaub.mp4"_s;
    entry->m_Typ = u"mp4"_s;
    // The same number as the serial of the drive added below; this is what links the entry to it,
    // not the letter E.
    entry->m_VolumeSerial = 0xABCD1234;
    entries.Add(std::move(entry));
    QString error;
    const QString path = fixture.Path(u"stick.pkat"_s);
    ASSERT_TRUE(ProjectFile::Save(path, entries, nullptr, error)) << error.toStdString();
    ASSERT_TRUE(fixture.m_Frame->GetDocumentCommands().OpenProject(path));

    const ListModel& model = fixture.m_Frame->View().Model();
    // Asks the model anew on each call, so it can be used before and after the refresh.
    const auto folderShown = [&] {
        return model.data(model.index(0, 1), Qt::DisplayRole).toString();
    };
    // No drive with this serial is known yet, so the folder is shown as saved.
    EXPECT_EQ(folderShown(), u"E:\\Filme\\"_s);

    // Changes only what the next reading will find; the document takes the list over when the
    // command runs.
    fixture.m_Drives = {{u"/media/anna/STICK/"_s, 0xABCD1234}};
    fixture.m_Frame->Commands().Execute(kRefreshDrives);
    ASSERT_EQ(fixture.m_Frame->Document().DriveList().size(), 1);
    EXPECT_EQ(fixture.m_Frame->Document().DriveList().first().m_RootPath, u"/media/anna/STICK/"_s);
    EXPECT_EQ(folderShown(), u"/media/anna/STICK/Filme/"_s);
}
