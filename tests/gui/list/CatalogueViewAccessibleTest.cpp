/*
 * Tests what the catalogue list tells assistive technology, using a real main frame with an opened
 * project. Marks are changed by clicks, keys or calls on the table's accessible interface, and the
 * tests then compare the interface's answers with the view, the status bar and the text pane.
 * Settle() stands between an action and most checks, because events and the display of commands
 * catch up only then. For the event tests the sender is replaced by one that records.
 */
#include "support/FrameFixture.h"

#include "core/catalogue/ListColumns.h"
#include "gui/annotate/TextGeneralPage.h"
#include "gui/annotate/TextPane.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/CatalogueViewAccessible.h"
#include "gui/list/ListModel.h"
#include "gui/list/MarkSelectionEvents.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// What one accessibility event said: its kind, the child it names and, for a cell, its row and
// whether that row was selected when the event was sent.
struct SentEvent
{
    QAccessible::Event type;
    // Index of the child within the table, or -1 if the event is about the table as a whole.
    int child;
    // Stays -1 when the event names no table cell.
    int row;
    bool selected;
    // Lets whole lists of events be compared with EXPECT_EQ.
    bool operator==(const SentEvent&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SentEvent. Without it a failed comparison would print raw bytes.
void PrintTo(const SentEvent& event, std::ostream* out)
{
    *out << "{type " << int(event.type) << ", child " << event.child << ", row " << event.row << ", selected "
         << event.selected << '}';
}

class CatalogueViewAccessibleTest : public ::testing::Test, public FrameFixture
{
protected:
    void SetUp() override
    {
        // Sorted by file name the rows are a.mp4 ... e.mp4.
        const QString path = WriteProject(u"fuenf.pkat"_s, {{u"c.mp4"_s, 3000},
                                                            {u"a.mp4"_s, -1},
                                                            {u"e.mp4"_s, 1000},
                                                            {u"b.mp4"_s, 5000},
                                                            {u"d.mp4"_s, 2000}});
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(path));
        Frame().show();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        // Key clicks and the focused state of cells depend on the list having the focus.
        View().setFocus();
        // Qt's accessibility cache owns the interface, so the fixture keeps a plain pointer and
        // does not delete it. The cast gives null if Qt supplies its general table interface
        // instead of the list's own.
        m_Table = dynamic_cast<CatalogueViewAccessible*>(QAccessible::queryAccessibleInterface(&View()));
        ASSERT_NE(m_Table, nullptr);
    }

    MainFrame& Frame() { return *m_Frame; }
    CatalogueView& View() { return m_Frame->View(); }
    CatalogueViewAccessible& Table() { return *m_Table; }
    QLineEdit* Beschreibung()
    {
        // The cast is unchecked: it relies on the pane registered under kPaneText being a
        // TextPane.
        return static_cast<TextPane*>(Frame().Pane(kPaneText))->Allgemein()->Beschreibung();
    }

    // The order matters: posted work runs first, so that the update of the commands and the status
    // bar sees its result.
    void Settle()
    {
        QCoreApplication::processEvents();
        Frame().Commands().UpdateCommandUI();
    }

    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view. The row has to be scrolled into sight for the click to reach it.
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, modifiers,
                          View().visualRect(View().model()->index(row, 0)).center());
        Settle();
    }

    // Collects the selected rows from the states of the cells alone, so that tests can hold them
    // against selectedRows(), which answers the same question another way.
    QList<int> SelectedByState()
    {
        QList<int> rows;
        for (int row = 0; row < Table().rowCount(); ++row) {
            bool all = true;
            bool any = false;
            for (int column = 0; column < Table().columnCount(); ++column) {
                QAccessibleInterface* cell = Table().cellAt(row, column);
                const bool selected = cell->state().selected;
                EXPECT_EQ(cell->tableCellInterface()->isSelected(), selected);
                all = all && selected;
                any = any || selected;
            }
            // The two differ exactly when some cells of the row are selected and others are not. A
            // table without columns would fail as well, since nothing changes the starting values.
            EXPECT_EQ(all, any) << "every cell of row " << row << " says the same";
            if (all)
                rows.append(row);
        }
        return rows;
    }

    // Records what the marks tell assistive technology from now on.
    QList<SentEvent>& RecordEvents(MarkSelectionEvents& events)
    {
        // The state is read inside the callback, because it must be the one at the moment of
        // sending; later marks would change it. The reference returned is to m_Sent, so a test can
        // clear it between steps and go on recording.
        events.m_Send = [this](QAccessibleEvent& event) {
            QAccessibleInterface* told = event.accessibleInterface();
            QAccessibleTableCellInterface* cell = told ? told->tableCellInterface() : nullptr;
            m_Sent.append(
                {event.type(), event.child(), cell ? cell->rowIndex() : -1, told && told->state().selected});
        };
        return m_Sent;
    }

    CatalogueViewAccessible* m_Table = nullptr;
    QList<SentEvent> m_Sent;
};

} // namespace

// Marks rows through the view and reads them back through the table interface by count, by list,
// by single row and by cell state, which must all agree. Ctrl+M then marks all five rows and
// Ctrl+D none.
TEST_F(CatalogueViewAccessibleTest, ClicksAndListKeysMarkTheTablesSelectedRowsAndCells)
{
    ClickRow(1);
    ClickRow(3, Qt::ControlModifier);
    EXPECT_EQ(Table().selectedRowCount(), 2);
    EXPECT_EQ(Table().selectedRows(), (QList<int>{1, 3}));
    EXPECT_EQ(SelectedByState(), (QList<int>{1, 3}));
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(Table().isRowSelected(row), row == 1 || row == 3) << row;
    // -1 and 5 lie just outside the five rows and must give false, not an access beyond the list.
    EXPECT_FALSE(Table().isRowSelected(-1));
    EXPECT_FALSE(Table().isRowSelected(5));
    EXPECT_EQ(Table().selectedCellCount(), 2 * ListColumns::kCount);
    const QList<QAccessibleInterface*> cells = Table().selectedCells();
    ASSERT_EQ(cells.size(), 2 * ListColumns::kCount);
    // Cells come row by row and, within a row, column by column: the first belongs to row 1, the
    // last is the final column of row 3.
    EXPECT_EQ(cells.first()->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cells.last()->tableCellInterface()->rowIndex(), 3);
    EXPECT_EQ(cells.last()->tableCellInterface()->columnIndex(), ListColumns::kCount - 1);
    // Rows, not columns, are selected.
    EXPECT_EQ(Table().selectedColumnCount(), 0);
    EXPECT_FALSE(Table().selectColumn(0));

    QTest::keyClick(&View(), Qt::Key_M, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Table().selectedRowCount(), 5);
    EXPECT_EQ(SelectedByState(), (QList<int>{0, 1, 2, 3, 4}));
    QTest::keyClick(&View(), Qt::Key_D, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Table().selectedRowCount(), 0);
    EXPECT_TRUE(Table().selectedRows().isEmpty());
    EXPECT_TRUE(SelectedByState().isEmpty());
}

// Selecting through the table marks rows as Ctrl+clicks do: the status bar counts them, and the
// text pane shows the entry while it is the only one marked.
TEST_F(CatalogueViewAccessibleTest, SelectingRowsThroughTheTableMarksThemAsClicksDo)
{
    // Nothing is marked after opening, so the text pane has no entry to edit.
    ASSERT_FALSE(Beschreibung()->isEnabled());
    EXPECT_TRUE(Table().selectRow(2));
    Settle();
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{2}));
    EXPECT_EQ(Frame().Status().Marked(), u"1"_s);
    EXPECT_EQ(Frame().Status().Path(), Path(u"c.mp4"_s));
    EXPECT_TRUE(Beschreibung()->isEnabled());

    EXPECT_TRUE(Table().selectRow(4));
    Settle();
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{2, 4}));
    EXPECT_EQ(Frame().Status().Marked(), u"2"_s);
    // With two rows marked there is no single entry whose path could be shown.
    EXPECT_EQ(Frame().Status().Path(), QString());
    EXPECT_FALSE(Beschreibung()->isEnabled());
    // Selecting is not a toggle: the call succeeds again and the count stays at 2.
    EXPECT_TRUE(Table().selectRow(4)) << "a selected row stays selected";
    EXPECT_EQ(View().MarkedCount(), 2);

    // As after a Ctrl+click that unmarks a row, the row left marked is not announced.
    EXPECT_TRUE(Table().unselectRow(2));
    Settle();
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{4}));
    EXPECT_EQ(Frame().Status().Marked(), u"1"_s);
    EXPECT_EQ(Frame().Status().Path(), QString());
    EXPECT_FALSE(Beschreibung()->isEnabled());
    EXPECT_TRUE(Table().unselectRow(2)) << "an unselected row stays unselected";
    EXPECT_EQ(View().MarkedCount(), 1);

    // Both calls refuse a row outside the list by returning false.
    for (int row : {-1, 5}) {
        EXPECT_FALSE(Table().selectRow(row)) << row;
        EXPECT_FALSE(Table().unselectRow(row)) << row;
    }

    ASSERT_TRUE(Table().actionNames().contains(CatalogueViewAccessible::SelectAllAction()));
    Table().doAction(CatalogueViewAccessible::SelectAllAction());
    Settle();
    EXPECT_EQ(Frame().Status().Marked(), u"5"_s);
    EXPECT_FALSE(Beschreibung()->isEnabled());
    Table().doAction(CatalogueViewAccessible::ClearSelectionAction());
    Settle();
    EXPECT_EQ(View().MarkedCount(), 0);
    EXPECT_EQ(Frame().Status().Marked(), u"0"_s);
    EXPECT_EQ(Table().localizedActionName(CatalogueViewAccessible::ClearSelectionAction()),
              u"Die Markierung von allen Zeilen entfernen"_s);
    // Compared in lower case and in the platform's own notation, so that only the keys matter.
    // value(0) gives an empty string if there is no binding, which fails the comparison without
    // reading past the end.
    EXPECT_EQ(Table().keyBindingsForAction(CatalogueViewAccessible::SelectAllAction()).value(0).toLower(),
              QKeySequence(Qt::CTRL | Qt::Key_M).toString(QKeySequence::NativeText).toLower());

    // A cell's own actions: a press marks only its row, a toggle adds or removes it.
    QAccessibleActionInterface* cell = Table().cellAt(1, 2)->actionInterface();
    ASSERT_NE(cell, nullptr);
    cell->doAction(QAccessibleActionInterface::pressAction());
    Settle();
    EXPECT_EQ(Frame().Status().Path(), Path(u"b.mp4"_s));
    EXPECT_TRUE(Beschreibung()->isEnabled());
    // The toggle is sent to column 0 here and to column 5 below. Both act on the whole of row 3:
    // the first adds it, the second removes it.
    Table().cellAt(3, 0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    Settle();
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{1, 3}));
    EXPECT_FALSE(Beschreibung()->isEnabled());
    Table().cellAt(3, 5)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    Settle();
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{1}));
    EXPECT_EQ(Frame().Status().Marked(), u"1"_s);
}

// A marked row is heard by its state alone; a missing file is said in the first cell's description.
TEST_F(CatalogueViewAccessibleTest, FirstCellDescribesAMissingFileButNotTheMark)
{
    // The entry stays in the list without its file, and only the existence test run next makes the
    // list notice.
    ASSERT_TRUE(QFile::remove(Path(u"b.mp4"_s)));
    Frame().Commands().Execute(kExistenceTest);
    Settle();
    ClickRow(1);
    ClickRow(2, Qt::ControlModifier);
    struct Case
    {
        int row;
        int column;
        QString description;
    };
    // Row 1 is missing and marked, row 2 only marked, rows 0 and 3 neither, so a description
    // caused by the mark would show up in row 2. Column 1 of row 1 shows that only the first cell
    // carries the text.
    const Case cases[] = {
        {0, 0, {}}, {1, 0, u"Datei fehlt"_s}, {1, 1, {}}, {2, 0, {}}, {3, 0, {}},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* cell = Table().cellAt(c.row, c.column);
        EXPECT_EQ(cell->text(QAccessible::Description), c.description) << c.row << ' ' << c.column;
        EXPECT_EQ(cell->state().selected, c.row == 1 || c.row == 2) << c.row;
    }
}

// The children are counted as the table view counts them when it tells of the current cell.
TEST_F(CatalogueViewAccessibleTest, CellsAndHeadersAreChildrenInTheViewsOrder)
{
    constexpr int kColumns = ListColumns::kCount;
    EXPECT_EQ(Table().role(), QAccessible::Table);
    EXPECT_EQ(Table().text(QAccessible::Name), u"Liste"_s);
    EXPECT_EQ(Table().rowCount(), 5);
    EXPECT_EQ(Table().columnCount(), kColumns);
    // The five rows and the line of column headers make 6 lines, each with a row header before its
    // kColumns cells.
    EXPECT_EQ(Table().childCount(), 6 * (kColumns + 1));
    // Child 0 is the corner where row and column headers meet; it exists only to keep the count
    // regular.
    EXPECT_EQ(Table().child(0)->role(), QAccessible::Pane);
    EXPECT_TRUE(Table().child(0)->state().invisible);
    QAccessibleInterface* header = Table().child(1);
    EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header->text(QAccessible::Name), u"Dateiname"_s);
    EXPECT_FALSE(header->state().invisible);
    EXPECT_EQ(Table().columnDescription(1), u"Verzeichnis"_s);
    // The first line holds children 0 to kColumns, so this is the header of row 0.
    QAccessibleInterface* rowHeader = Table().child(kColumns + 1);
    EXPECT_EQ(rowHeader->role(), QAccessible::RowHeader);
    EXPECT_TRUE(rowHeader->state().invisible) << "the list shows no row headers";

    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            QAccessibleInterface* cell = Table().cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            // One line for the column headers and one place for the row header come before the
            // cell: cell (0, 0) is child kColumns + 2, cell (1, 0) is kColumns + 1 further on.
            const int index = (row + 1) * (kColumns + 1) + column + 1;
            // The pointers are compared, so both ways must lead to the same object, not merely to
            // an equal cell.
            ASSERT_EQ(Table().child(index), cell) << row << ' ' << column;
            ASSERT_EQ(Table().indexOfChild(cell), index);
            ASSERT_EQ(cell->parent(), &Table());
            ASSERT_EQ(cell->role(), QAccessible::Cell);
            ASSERT_EQ(cell->text(QAccessible::Name), View().model()->index(row, column).data().toString());
        }
    }
    QAccessibleInterface* cell = Table().cellAt(2, 1);
    EXPECT_EQ(cell->tableCellInterface()->table(), &Table());
    // Child 0 is the corner, so the header of column 1 is child 2.
    EXPECT_EQ(cell->tableCellInterface()->columnHeaderCells().value(0), Table().child(2));
    // Accessible rectangles are in screen coordinates, while visualRect() is relative to the
    // viewport.
    EXPECT_EQ(cell->rect().center(),
              View().viewport()->mapToGlobal(View().visualRect(View().model()->index(2, 1)).center()));
    const QPoint centre = cell->rect().center();
    EXPECT_EQ(Table().childAt(centre.x(), centre.y()), cell);
    const QPoint onHeader = header->rect().center();
    EXPECT_EQ(Table().childAt(onHeader.x(), onHeader.y()), header);
    EXPECT_EQ(Table().cellAt(5, 0), nullptr);
    EXPECT_EQ(Table().cellAt(0, kColumns), nullptr);

    // Rows removed: the cells of rows no longer there are gone, the others read the rows there now.
    Table().cellAt(4, 0);
    // Earlier marks are cleared first, so that exactly rows 0 and 1 remain when only marked rows
    // are shown.
    View().Operations().Mark(ListOperations::markNone);
    View().SetMarked(0, true);
    View().SetMarked(1, true);
    Frame().Commands().Execute(kShowOnlyMarked);
    Settle();
    ASSERT_EQ(Table().rowCount(), 2);
    EXPECT_EQ(Table().cellAt(4, 0), nullptr);
    EXPECT_EQ(Table().cellAt(1, 0)->text(QAccessible::Name), u"b.mp4"_s);
}

// After a click on row 0, the Down key must take both the focus and the mark to row 1 and leave
// neither behind.
TEST_F(CatalogueViewAccessibleTest, ArrowKeysMoveTheFocusedCellAndTheMarks)
{
    ClickRow(0);
    QTest::keyClick(&View(), Qt::Key_Down);
    Settle();
    QAccessibleInterface* cell = Table().cellAt(1, 0);
    EXPECT_TRUE(cell->state().focused);
    EXPECT_TRUE(cell->state().selected);
    EXPECT_FALSE(Table().cellAt(0, 0)->state().focused);
    EXPECT_FALSE(Table().cellAt(0, 0)->state().selected);
    EXPECT_EQ(Table().selectedRowCount(), 1);
}

// Each action tells once control is back in the event loop: a few rows one by one, many rows and
// moved rows only as a change within.
TEST_F(CatalogueViewAccessibleTest, MarkChangesAreToldAsSelectionEvents)
{
    QList<SentEvent>& sent = RecordEvents(Table().Events());
    // Events about a row name its first cell, so the expected child is that of column 0.
    const auto child = [&](int row) {
        return Table().ChildIndex(row, 0);
    };
    // The closing event names the table itself: no child, no row, and a table is not selected.
    const SentEvent within{QAccessible::SelectionWithin, -1, -1, false};

    ClickRow(1);
    // Selection means the row is now the only one marked; SelectionAdd below means it joined
    // others.
    EXPECT_EQ(sent, (QList<SentEvent>{{QAccessible::Selection, child(1), 1, true}, within}));
    sent.clear();
    ClickRow(3, Qt::ControlModifier);
    EXPECT_EQ(sent, (QList<SentEvent>{{QAccessible::SelectionAdd, child(3), 3, true}, within}));
    sent.clear();
    EXPECT_TRUE(Table().unselectRow(1));
    // The mark has already changed here; only the telling waits for the event loop.
    EXPECT_TRUE(sent.isEmpty()) << "told once the event loop runs";
    Settle();
    EXPECT_EQ(sent, (QList<SentEvent>{{QAccessible::SelectionRemove, child(1), 1, false}, within}));
    sent.clear();
    ClickRow(0);
    // Row 3 was still marked from before, so the plain click reports the new single row first and
    // then the one that lost its mark.
    EXPECT_EQ(sent, (QList<SentEvent>{{QAccessible::Selection, child(0), 0, true},
                                      {QAccessible::SelectionRemove, child(3), 3, false},
                                      within}));
    sent.clear();
    // The descending sort moves a.mp4 from row 0 to row 4. The same entry stays marked, so no row
    // is told as added or removed.
    View().Sort(0, false);
    Settle();
    EXPECT_EQ(sent, (QList<SentEvent>{within}));
    EXPECT_EQ(Table().selectedRows(), (QList<int>{4})) << "a.mp4 stays selected, now in the last row";
    EXPECT_EQ(Table().cellAt(4, 0)->text(QAccessible::Name), u"a.mp4"_s);
    EXPECT_TRUE(Table().cellAt(4, 0)->state().selected);
    sent.clear();
    Table().SelectAll();
    Settle();
    // Row 4 was marked already, so only the other four are reported: 4 + 1 = 5 events.
    ASSERT_EQ(sent.size(), 5) << "four rows added, then the change within";
    EXPECT_EQ(sent[0].type, QAccessible::SelectionAdd);
    EXPECT_EQ(sent.last(), within);
}

// With 100 rows changed at once, a single event about the table replaces the events for each row.
// The counts stay exact, while the list of cells stops at kListedCells.
TEST_F(CatalogueViewAccessibleTest, ManyChangedRowsAreToldOnceAndTheListsAreCapped)
{
    QList<std::pair<QString, qint64>> names;
    for (int i = 0; i < 100; ++i)
        names.append({u"film%1.mp4"_s.arg(i, 3, 10, QChar(u'0')), -1});
    ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(WriteProject(u"hundert.pkat"_s, names)));
    Settle();
    // Recording starts after Settle(), so that events from opening the project do not mix with
    // those of SelectAll().
    QList<SentEvent>& sent = RecordEvents(Table().Events());
    Table().SelectAll();
    Settle();
    EXPECT_EQ(sent, (QList<SentEvent>{{QAccessible::SelectionWithin, -1, -1, false}}));
    EXPECT_EQ(Table().selectedRowCount(), 100);
    EXPECT_EQ(Table().selectedRows().size(), 100);
    EXPECT_EQ(Table().selectedCellCount(), 100 * ListColumns::kCount);
    // selectedCellCount() above still gives the full number, so the length of this list must not
    // be used as the count.
    EXPECT_EQ(Table().selectedCells().size(), CatalogueViewAccessible::kListedCells);
}
