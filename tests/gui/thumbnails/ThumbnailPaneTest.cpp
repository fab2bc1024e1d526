// The pane "Miniaturfenster" in the main window: the grid's shape, marking by clicks, scrolling to
// the rows the list marks, pictures and broken pictures, and what a screen reader finds.
#include "support/BoxAnswerer.h"
#include "support/FrameFixture.h"
#include "support/TestJpeg.h"

#include "core/catalogue/CatalogueEntry.h"
#include "core/thumbnails/ThumbnailLayout.h"
#include "gui/frame/StatusIndicators.h"
#include "gui/kit/CommandIds.h"
#include "gui/kit/CommandTable.h"
#include "gui/kit/ribbon/RibbonBar.h"
#include "gui/list/CatalogueView.h"
#include "gui/list/CatalogueViewAccessible.h"
#include "gui/list/MarkSelectionEvents.h"
#include "gui/thumbnails/ThumbnailGrid.h"
#include "gui/thumbnails/ThumbnailGridAccessible.h"
#include "gui/thumbnails/ThumbnailPane.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QImage>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using namespace CommandIds;

namespace {

// Checks the grid of thumbnails from its arithmetic up to its window. Three plain tests give a
// ThumbnailLayout sizes and compare numbers, without a window; the others run in a real main
// window with a project of ten films, film0.mp4 to film9.mp4. There a test floats the pane to a
// fixed client size, sends mouse, key, wheel or accessibility input to the grid, and reads the
// outcome from the list, which holds the marks, or from the scroll bar, the painted pixels or the
// status bar. Rows of the list and cells of the grid share their numbers, counted from 0.
TEST(ThumbnailLayout, ColumnsRowsAndScrollLimit)
{
    struct Case
    {
        QSize client;
        QSize cell;
        int scrollBar;
        int columns;
        int rows;
        qsizetype count;
        qsizetype needed;
        qsizetype limit;
    };
    // A margin of 5 pixels goes with the cells, so a column takes 80 + 5 and the first case gives
    // (300 - 5 - 17) / 85 = 3 columns. A row that is cut off counts too: of cells 22 high the
    // fourth starts at 86 and ends past 100, yet 4 rows are expected. The limit is needed - rows +
    // 1, but not below 0; ten entries in a height of 200 need 4 rows, have 4, and can still move
    // by 1. Without a column the needed rows are 0, not a division by zero.
    const Case cases[] = {
        {{300, 100}, {80, 45}, 17, 3, 2, 10, 4, 3}, // the last row of cells holds one cell
        {{300, 100}, {80, 45}, 17, 3, 2, 9, 3, 2},   {{300, 200}, {80, 45}, 17, 3, 4, 10, 4, 1},
        {{300, 500}, {80, 45}, 17, 3, 10, 10, 4, 0}, {{300, 100}, {40, 22}, 17, 6, 4, 10, 2, 0},
        {{50, 100}, {80, 45}, 17, 0, 2, 10, 0, 0}, // too narrow for one column
        {{300, 100}, {80, 45}, 17, 3, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ThumbnailLayout layout{c.cell, c.client, c.scrollBar};
        SCOPED_TRACE(testing::Message() << c.client.width() << "x" << c.client.height() << " " << c.count);
        EXPECT_EQ(layout.Columns(), c.columns);
        EXPECT_EQ(layout.Rows(), c.rows);
        EXPECT_EQ(layout.NeededRows(c.count), c.needed);
        EXPECT_EQ(layout.ScrollLimit(c.count), c.limit);
    }
}

TEST(ThumbnailLayout, CellAtExcludesMarginsAndEmptyCells)
{
    const ThumbnailLayout layout{{80, 45}, {300, 100}, 17};
    struct Case
    {
        QPoint point;
        qsizetype position;
        qsizetype expected;
    };
    // Cell 0 covers (5, 5) to (84, 49), and the next column starts at 90. The position is the row
    // of cells at the top: the point (180, 60) lies in column 2 of the second row shown, which is
    // 1 * 3 + 2 = 5 at position 0 and 2 * 3 + 2 = 8 at position 1. At position 2 the point (100,
    // 60) would be cell 10, one past the ten entries, hence -1.
    const Case cases[] = {
        {{5, 5}, 0, 0},     {{84, 49}, 0, 0}, {{85, 20}, 0, -1}, // right edge excluded
        {{4, 20}, 0, -1},   {{90, 20}, 0, 1}, {{180, 60}, 0, 5},
        {{180, 60}, 1, 8},  {{20, 60}, 2, 9}, {{100, 60}, 2, -1}, // behind the last entry
        {{260, 20}, 0, -1},                                       // a fourth column does not fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y() << " at " << c.position);
        EXPECT_EQ(layout.CellAt(c.point, c.position, 10), c.expected);
    }
}

TEST(ThumbnailLayout, PositionShowingKeepsShownCells)
{
    const ThumbnailLayout layout{{80, 45}, {300, 100}, 17}; // 3 columns, 2 rows
    struct Case
    {
        qsizetype index;
        qsizetype position;
        qsizetype expected;
    };
    // Shown at position 1: rows 3..5 and 6..8, the second one cut off at the bottom.
    const Case cases[] = {{3, 1, 1}, {8, 1, 1}, {9, 1, 3}, {2, 1, 0}, {0, 3, 0}, {29, 0, 9}, {-1, 2, 2}};
    // An index out of sight brings its row of cells to the top, even when the row lies below: 9 is
    // in row 3, so position 1 becomes 3, not 2. The last of 30 is in row 9, which is just the
    // limit, 10 - 2 + 1. Index -1 stands for no entry and leaves the position alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " at " << c.position);
        EXPECT_EQ(layout.PositionShowing(c.index, c.position, 30), c.expected);
    }
}

// Gives a test its own main window, taken from FrameFixture. When an ASSERT in SetUp fails, gtest
// leaves out the test body, so the accessors below can dereference the pane and its grid without
// checking them again.
class ThumbnailPaneTest : public ::testing::Test, public FrameFixture
{
protected:
    void SetUp() override
    {
        QList<std::pair<QString, qint64>> names;
        for (int i = 0; i < 10; ++i)
            names.append({u"film%1.mp4"_s.arg(i), 1000});
        ASSERT_TRUE(Frame().GetDocumentCommands().OpenProject(WriteProject(u"thumbs.pkat"_s, names)));
        // Shown and active before a test starts, because keyboard focus needs an active window and
        // the pane needs a layout.
        Frame().show();
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
        ASSERT_TRUE(Pane().isVisible());
    }

    // Floats the pane with a client area of `client` (scroll bar included).
    void FloatPane(QSize client)
    {
        Pane().setFloating(true);
        QWidget* host = Pane().widget();
        // The dock widget is larger than its content by title and frame, so it is resized by the
        // difference the content still lacks. The layout may follow later in the event loop, hence
        // the wait for the exact size; the column counts in the tests rest on it.
        Pane().resize(Pane().size() + client - host->size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return host->size() == client; }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Pane()));
    }

    // Computed at the current scroll position: a cell that is scrolled out gives a point outside
    // the grid, so a caller has to choose a shown one.
    QPoint CellCentre(qsizetype index) { return Grid().Layout().CellRect(index, Grid().Position()).center(); }

    void ClickCell(qsizetype index, Qt::KeyboardModifiers modifiers = {})
    {
        // The events that the click leaves in the queue are handled before the caller looks at the
        // marks.
        QTest::mouseClick(&Grid(), Qt::LeftButton, modifiers, CellCentre(index));
        QCoreApplication::processEvents();
    }

    QImage Painted()
    {
        // Paints at once instead of at the next turn of the event loop, then renders the grid into
        // an image whose pixels can be read. Tests call it again after a change, as an image taken
        // earlier does not follow.
        Grid().repaint();
        return Grid().grab().toImage();
    }

    MainFrame& Frame() { return *m_Frame; }
    CatalogueView& View() { return m_Frame->View(); }
    ThumbnailPane& Pane() { return *qobject_cast<ThumbnailPane*>(Frame().Pane(kPaneThumbnails)); }
    ThumbnailGrid& Grid() { return *Pane().Grid(); }
    // A reference into the document's displayed list, so a test can replace a thumbnail in place,
    // without any notice to the grid.
    CatalogueEntry& Entry(int row) { return *Frame().Document().DisplayedList()[row]; }
};

TEST_F(ThumbnailPaneTest, GridFollowsThePaneSizeAndTheSizeSlider)
{
    // The real width depends on the style, so the first check calculates with it. The second pins
    // the number: (300 - 5 - width) / 85 stays 3 for a bar of up to 40 pixels.
    const int scrollBar = Pane().ScrollBar()->width();
    FloatPane(QSize(300, 100));
    EXPECT_EQ(Grid().Layout().Columns(), (300 - 5 - scrollBar) / 85);
    EXPECT_EQ(Grid().Layout().Columns(), 3);
    EXPECT_EQ(Grid().Layout().Rows(), 2);
    // Ten rows in three columns need four rows of cells; two are shown, so the bar goes to 3.
    EXPECT_EQ(Grid().ScrollRange(), 4);
    EXPECT_EQ(Pane().ScrollBar()->maximum(), 3);
    EXPECT_EQ(Pane().ScrollBar()->pageStep(), 2);
    EXPECT_TRUE(Pane().ScrollBar()->isEnabled());

    // The smallest size step: six columns of 40 x 22, all ten rows shown.
    Frame().Ribbon().SetThumbnailSizePosition(0);
    // The slider is set first, since the command then applies the size it stands at.
    Frame().Commands().Execute(kThumbnailSize);
    EXPECT_EQ(Grid().Layout().m_Cell, QSize(40, 22));
    EXPECT_EQ(Grid().Layout().Columns(), 6);
    // Ten entries in six columns need two rows of cells, fewer than fit into a height of 100. The
    // scroll limit is then 0 and the bar has nothing to do.
    EXPECT_EQ(Grid().ScrollRange(), 2);
    EXPECT_FALSE(Pane().ScrollBar()->isEnabled());
}

TEST_F(ThumbnailPaneTest, HiddenPaneCatchesUpWhenShownAgain)
{
    FloatPane(QSize(300, 100));
    Pane().hide();
    // The marks are made while the pane is hidden: cells 0 to 5, six of ten, so four entries are
    // left after the removal.
    ClickCell(0);
    ClickCell(5, Qt::ShiftModifier);
    // Has to exist before the command runs, as it answers the box that the command opens.
    BoxAnswerer answerer(u"OK"_s);
    Frame().Commands().Execute(kRemoveMarked);
    ASSERT_EQ(View().RowCount(), 4);
    EXPECT_EQ(Pane().ScrollBar()->maximum(), 3); // not told while hidden
    Pane().show();
    // Four entries in three columns need 2 rows and 2 are shown, so the limit falls from 3 to 2 -
    // 2 + 1 = 1.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pane().ScrollBar()->maximum() == 1; }));
    EXPECT_EQ(Grid().ScrollRange(), 2);
}

TEST_F(ThumbnailPaneTest, ClicksMarkRowsAsTheListDoes)
{
    FloatPane(QSize(300, 400));
    struct Step
    {
        qsizetype cell;
        Qt::KeyboardModifiers modifiers;
        QList<qsizetype> marked;
    };
    // The steps build on each other. Cell 2 becomes the anchor, so Shift on 5 marks 2 to 5; Ctrl
    // toggles one cell and moves the anchor to it. After Ctrl on 0 the range to 1 is therefore {0,
    // 1}, and the marks on 2, 4 and 5 are gone.
    const Step steps[] = {
        {2, {}, {2}},
        {5, Qt::ShiftModifier, {2, 3, 4, 5}},
        {3, Qt::ControlModifier, {2, 4, 5}},
        {0, Qt::ControlModifier, {0, 2, 4, 5}},
        // Shift with Ctrl extends from the anchor as Shift does.
        {1, Qt::ShiftModifier | Qt::ControlModifier, {0, 1}},
        {7, {}, {7}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "cell " << step.cell);
        ClickCell(step.cell, step.modifiers);
        QList<qsizetype> marked = View().MarkedRows();
        // Sorted because the test compares which rows are marked, not the order in which the view
        // lists them.
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, step.marked);
    }
    // A click outside every cell changes nothing.
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(View().MarkedRows(), QList<qsizetype>{7});
}

TEST_F(ThumbnailPaneTest, KeysMoveTheMarkingFromCellToCellAndScrollToIt)
{
    FloatPane(QSize(300, 100)); // three columns, two rows of ten cells
    // Focus is awaited, as the focused state of the item at the end depends on it.
    Grid().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid().hasFocus(); }));
    struct Step
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        QList<qsizetype> marked;
        qsizetype current;
    };
    // Each step starts from the cell the one before reached. Down adds a row of three, so 1 goes
    // to 4 and 7, and stays at 7 because there is no cell 10. Shift extends from the anchor 7:
    // Left gives 6 and 7, Up from 6 gives 3 to 7. With two rows shown a page is one row, so PageUp
    // leads from 9 to 6.
    const Step steps[] = {
        {Qt::Key_Right, {}, {1}, 1}, // from the first cell, none being marked
        {Qt::Key_Down, {}, {4}, 4},
        {Qt::Key_Down, {}, {7}, 7},
        {Qt::Key_Down, {}, {7}, 7}, // no cell below in that column
        {Qt::Key_Left, Qt::ShiftModifier, {6, 7}, 6},
        {Qt::Key_Up, Qt::ShiftModifier, {3, 4, 5, 6, 7}, 3},
        {Qt::Key_End, {}, {9}, 9},
        {Qt::Key_Right, {}, {9}, 9},
        {Qt::Key_PageUp, {}, {6}, 6}, // a page is one row less than shown
        {Qt::Key_Home, {}, {0}, 0},
        {Qt::Key_Up, {}, {0}, 0},
        {Qt::Key_PageDown, {}, {3}, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << QKeySequence(step.key | step.modifiers).toString().toStdString()
                                        << " to " << step.current);
        QTest::keyClick(&Grid(), Qt::Key(step.key), step.modifiers);
        QList<qsizetype> marked = View().MarkedRows();
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, step.marked);
        EXPECT_EQ(Grid().CurrentCell(), step.current);
        const qsizetype row = step.current / 3;
        // Two rows of cells are shown, the one at the position and the next, and the row of the
        // current cell has to be one of them.
        EXPECT_TRUE(row >= Grid().Position() && row < Grid().Position() + 2)
            << "scrolled to the current cell";
    }
    // The last step ended on cell 3, so its item has to report both the focus and the mark.
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&Grid())->child(3);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->state().focused);
    EXPECT_TRUE(item->state().selected);
}

TEST_F(ThumbnailPaneTest, MarkingInTheListScrollsTheGridButOwnClicksDoNot)
{
    FloatPane(QSize(300, 100)); // three columns, two rows
    ASSERT_EQ(Grid().Position(), 0);
    // Row 9 is scrolled into view first; otherwise its rectangle could lie outside the viewport
    // and the click would miss it.
    View().scrollTo(View().model()->index(9, 0));
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {},
                      View().visualRect(View().model()->index(9, 0)).center());
    // Cell 9 is in row 3 of the grid, out of sight at position 0, so that row moves to the top.
    EXPECT_EQ(Grid().Position(), 3);
    EXPECT_TRUE(View().IsMarked(9));

    // The cut-off last row counts as shown: a click there keeps the position.
    Grid().SetPosition(0);
    ClickCell(4);
    EXPECT_TRUE(View().IsMarked(4));
    EXPECT_EQ(Grid().Position(), 0);
}

TEST_F(ThumbnailPaneTest, WheelScrollsByRowsAndAccumulatesFineSteps)
{
    FloatPane(QSize(300, 100));
    const auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(20, 20), Grid().mapToGlobal(QPointF(20, 20)), {}, QPoint(0, delta),
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Grid(), &event);
    };
    // A delta of 120 is one notch of a usual wheel and moves one row; negative deltas scroll down.
    // Two halves of -60 add up, so the first moves nothing and the second completes the row.
    wheel(-120);
    EXPECT_EQ(Grid().Position(), 1);
    wheel(-60);
    EXPECT_EQ(Grid().Position(), 1);
    wheel(-60);
    EXPECT_EQ(Grid().Position(), 2);
    wheel(-360); // clamped at the limit
    EXPECT_EQ(Grid().Position(), 3);
    // Two notches back from 3 give 1, which shows that the part of the -360 beyond the limit was
    // dropped and not saved up.
    wheel(240);
    EXPECT_EQ(Grid().Position(), 1);
}

TEST_F(ThumbnailPaneTest, PaintsPicturesPlainCellsAndRedFrames)
{
    FloatPane(QSize(300, 400));
    Entry(0).m_Thumbnail = TestJpeg(QColor(0, 200, 0));
    Entry(1).m_Thumbnail = TestJpeg(QColor(0, 200, 0), QSize(160, 90)); // stretched to the cell
    ClickCell(2);
    const QImage painted = Painted();
    // JPEG is lossy, so a decoded colour is compared with a tolerance of less than 12 in each
    // channel. Colours that the grid draws itself are compared exactly.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
               std::abs(a.blue() - b.blue()) < 12;
    };
    const QRect cell0 = Grid().Layout().CellRect(0, 0);
    const QRect cell1 = Grid().Layout().CellRect(1, 0);
    const QRect cell2 = Grid().Layout().CellRect(2, 0);
    EXPECT_TRUE(near(painted.pixelColor(cell0.center()), QColor(0, 200, 0)));
    // Two opposite corners, one pixel inside the cell, show that the picture of 160 x 90 fills the
    // whole cell.
    EXPECT_TRUE(near(painted.pixelColor(cell1.topLeft() + QPoint(1, 1)), QColor(0, 200, 0)));
    EXPECT_TRUE(near(painted.pixelColor(cell1.bottomRight() - QPoint(1, 1)), QColor(0, 200, 0)));
    EXPECT_EQ(painted.pixelColor(cell2.center()), QColor(128, 128, 255));
    // The clicked cell has a red frame 4 pixels wide: offset 3 from the corner is still red,
    // offset 4 already has the plain colour.
    for (const QPoint& edge : {cell2.topLeft(), cell2.topLeft() + QPoint(3, 3), cell2.bottomRight()})
        EXPECT_EQ(painted.pixelColor(edge), QColor(255, 0, 0));
    EXPECT_EQ(painted.pixelColor(cell2.topLeft() + QPoint(4, 4)), QColor(128, 128, 255));
    EXPECT_NE(painted.pixelColor(cell0.topLeft()), QColor(255, 0, 0));

    // A new thumbnail of the same entry shows at the next paint.
    Entry(0).m_Thumbnail = TestJpeg(QColor(0, 0, 200));
    // The entry is the same and nothing told the grid of the new bytes. A picture kept by entry or
    // row alone would still be green here.
    EXPECT_TRUE(near(Painted().pixelColor(cell0.center()), QColor(0, 0, 200)));
}

TEST_F(ThumbnailPaneTest, BrokenThumbnailIsReportedOnce)
{
    FloatPane(QSize(300, 400));
    BoxAnswerer answerer(u"OK"_s);
    // Both entries are broken before the first paint, so that one box can name them together.
    Entry(1).m_Thumbnail = QByteArray("no picture at all");
    Entry(4).m_Thumbnail = QByteArray("\xff\xd8\xff\xe0 broken", 12);
    const QImage painted = Painted();
    EXPECT_EQ(painted.pixelColor(CellCentre(1)), QColor(128, 128, 255));
    EXPECT_EQ(painted.pixelColor(CellCentre(4)), QColor(128, 128, 255));
    // The box comes up from the event loop after painting, so the test waits for it instead of
    // expecting it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.m_Seen.size() == 1; }));
    for (int i = 0; i < 3; ++i)
        Painted();
    // A size change decodes again, but known broken bytes stay reported.
    Frame().Ribbon().SetThumbnailSizePosition(3);
    Frame().Commands().Execute(kThumbnailSize);
    Painted();
    // That no second box comes can only be seen by giving it time to appear.
    QTest::qWait(100);
    ASSERT_EQ(answerer.m_Seen.size(), 1);
    EXPECT_TRUE(answerer.m_Seen[0].text.startsWith(u"Fehler 1"_s));
    EXPECT_TRUE(answerer.m_Seen[0].text.contains(u"film1.mp4"_s));
    EXPECT_TRUE(answerer.m_Seen[0].text.contains(u"film4.mp4"_s));

    // Other broken bytes in the same entry are news.
    Entry(1).m_Thumbnail = QByteArray("still no picture");
    Painted();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answerer.m_Seen.size() == 2; }));
}

TEST_F(ThumbnailPaneTest, StatusBarShowsThePathUnderTheMouse)
{
    FloatPane(QSize(300, 400));
    const auto move = [&](QPoint point) {
        // The event is sent straight to the grid, with no button held, so the test does not depend
        // on where the real pointer is.
        QMouseEvent event(QEvent::MouseMove, point, Grid().mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                          {});
        QApplication::sendEvent(&Grid(), &event);
    };
    move(CellCentre(3));
    EXPECT_EQ(Frame().Status().Path(), Entry(3).GetFullPath(&Frame().Document()));
    move(QPoint(2, 2));
    // The point (2, 2) lies in the margin, where there is no cell, and the path shown before has
    // to go.
    EXPECT_EQ(Frame().Status().Path(), QString());
}

TEST_F(ThumbnailPaneTest, DragCarriesTheMarkedFilesAndPressesKeepThePaneDocked)
{
    FloatPane(QSize(300, 400));
    ClickCell(1);
    ClickCell(3, Qt::ControlModifier);
    // The caller owns the data, here through the unique_ptr. The files come in the order of the
    // rows.
    std::unique_ptr<QMimeData> data(Grid().MakeDragData());
    QList<QUrl> urls = data->urls();
    ASSERT_EQ(urls.size(), 2);
    EXPECT_EQ(urls[0].toLocalFile(), Entry(1).GetFullPath(&Frame().Document()));
    EXPECT_EQ(urls[1].toLocalFile(), Entry(3).GetFullPath(&Frame().Document()));

    // While the button is down on a cell the pane must not float, so that pulling files out does
    // not move the pane; the release has to allow floating again. Press and release are at the
    // same point, so no drag begins between them.
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, CellCentre(3));
    EXPECT_FALSE(Pane().MayFloat());
    EXPECT_FALSE(Pane().features() & QDockWidget::DockWidgetFloatable);
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, CellCentre(3));
    EXPECT_TRUE(Pane().MayFloat());
    EXPECT_TRUE(Pane().features() & QDockWidget::DockWidgetFloatable);
}

TEST_F(ThumbnailPaneTest, ScreenReaderFindsAListOfNamedMarkedItems)
{
    FloatPane(QSize(300, 100));
    ClickCell(2);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&Grid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::List);
    EXPECT_EQ(grid->text(QAccessible::Name), u"Miniaturfenster"_s);
    // Cells that are scrolled out count as children too. Two rows of three are shown, so items 6
    // to 9 exist but report themselves invisible.
    ASSERT_EQ(grid->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        QAccessibleInterface* item = grid->child(i);
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), u"film%1.mp4"_s.arg(i));
        EXPECT_EQ(item->state().selected, i == 2);
        EXPECT_EQ(item->state().invisible, i >= 6);
        EXPECT_EQ(grid->indexOfChild(item), i);
        EXPECT_EQ(item->parent(), grid);
    }
    // Asked twice, the grid gives the same object, as a comparison by pointer like that of
    // indexOfChild or parent needs.
    EXPECT_EQ(grid->child(3), grid->child(3));
    // childAt takes screen coordinates, so the centre of the cell is mapped from the grid to the
    // screen.
    const QPoint centre = Grid().mapToGlobal(CellCentre(4));
    QAccessibleInterface* under = grid->childAt(centre.x(), centre.y());
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->text(QAccessible::Name), u"film4.mp4"_s);
}

} // namespace

// A screen reader marks through the items as clicks do, and hears each change of the marks as a
// change of the grid's selection.
TEST_F(ThumbnailPaneTest, ItemActionsMarkRowsAndMarkChangesAreToldOnTheItems)
{
    FloatPane(QSize(300, 100));
    auto* grid = dynamic_cast<ThumbnailGridAccessible*>(QAccessible::queryAccessibleInterface(&Grid()));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->state().multiSelectable);
    struct Told
    {
        QAccessible::Event type;
        int child;
        bool operator==(const Told&) const = default;
    };
    QList<Told> told;
    // Takes the place of the sending, so the events land in a list where their number and order
    // can be compared.
    grid->Events().m_Send = [&told](QAccessibleEvent& event) {
        told.append({event.type(), event.child()});
    };
    // Child -1 means the grid itself and not one of its items; this event closes each group of
    // changes.
    const Told within{QAccessible::SelectionWithin, -1};

    QAccessibleActionInterface* item = grid->child(4)->actionInterface();
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->actionNames(), (QStringList{QAccessibleActionInterface::toggleAction(),
                                                QAccessibleActionInterface::pressAction()}));
    item->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{4}));
    EXPECT_EQ(Grid().CurrentCell(), 4);
    EXPECT_TRUE(grid->child(4)->state().selected);
    EXPECT_EQ(told, (QList<Told>{{QAccessible::Selection, 4}, within}));
    told.clear();

    // Press marks like a plain click, toggle like one with Ctrl. Item 7 is out of sight at this
    // size and can be toggled all the same. Although 7 comes first here, the removal of 4 is told
    // first.
    grid->child(7)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    grid->child(4)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(View().MarkedRows(), (QList<qsizetype>{7}));
    EXPECT_EQ(told, (QList<Told>{{QAccessible::SelectionRemove, 4}, {QAccessible::Selection, 7}, within}))
        << "the changes of one turn of the event loop are told together";
    told.clear();

    // Row 7 is still marked, so nine rows are new; with the closing event that makes ten.
    grid->doAction(CatalogueViewAccessible::SelectAllAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(View().MarkedCount(), 10);
    Frame().Commands().UpdateCommandUI();
    EXPECT_EQ(Frame().Status().Marked(), u"10"_s);
    EXPECT_EQ(told.size(), 10) << "nine rows added, then the change within";
    told.clear();
    grid->doAction(CatalogueViewAccessible::ClearSelectionAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(View().MarkedCount(), 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(grid->child(i)->state().selected) << i;
}
