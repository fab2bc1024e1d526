// The printed list's pages: how many rows a page takes, which rows each page holds, the columns'
// places in proportion to the screen, and when the page is turned on its side.
#include "core/export/ListPrintLayout.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Checks the page arithmetic with made-up metrics, without a printer. PageOf fixes the header line
// at 30 and the column headers at 20, so rows begin at 50 and a page 1050 high has room for 100
// rows of height 10. Pages count from 1, rows and columns from 0. The tests go from rows and pages
// to the columns' places, and then to the static helpers that choose the page's direction and the
// size of the text.
ListPrintLayout::Metrics PageOf(qreal width, qreal height, qreal row, qreal leading = 0)
{
    ListPrintLayout::Metrics metrics;
    metrics.m_PageWidth = width;
    metrics.m_PageHeight = height;
    metrics.m_HeaderHeight = 30;
    metrics.m_ColumnHeaderHeight = 20;
    metrics.m_RowHeight = row;
    metrics.m_LeadingWidth = leading;
    return metrics;
}

} // namespace

TEST(ListPrintLayout, RowsAreBrokenIntoPages)
{
    struct Case
    {
        const char* name;
        qreal height;
        qreal row;
        qsizetype rows;
        // Whole rows only, and at least one, even where none fits.
        qsizetype perPage;
        int pages;
        qsizetype onLastPage;
    };
    // 50 of the height go to the header line and the column headers.
    const Case cases[] = {
        {"two full pages", 1050, 10, 200, 100, 2, 100},
        {"one row over", 1050, 10, 201, 100, 3, 1},
        {"a part of a row left over", 1055, 10, 150, 100, 2, 50},
        {"one row", 1050, 10, 1, 100, 1, 1},
        {"no rows: the headers alone", 1050, 10, 0, 100, 1, 0},
        {"a page too small for a row", 55, 10, 3, 1, 3, 1},
        {"no row height", 1050, 0, 4, 1, 4, 1},
    };
    // With a height of 1055, 1005 remain for rows of 10: 100 whole rows, so 150 rows give two
    // pages with 50 on the last. A height of 55 leaves only 5, less than a row, and a row height
    // of 0 gives no usable quotient; both still put one row on each page, so the page count stays
    // finite.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListPrintLayout layout({100}, PageOf(800, c.height, c.row), c.rows);
        EXPECT_EQ(layout.RowsPerPage(), c.perPage);
        // Stops here on a mismatch, as the page count is used as a page number and as the loop's
        // end below.
        ASSERT_EQ(layout.PageCount(), c.pages);
        EXPECT_EQ(layout.RowCountOn(c.pages), c.onLastPage);
        // Every row is on exactly one page, in order.
        qsizetype next = 0;
        for (int page = 1; page <= layout.PageCount(); ++page) {
            EXPECT_EQ(layout.FirstRow(page), next) << page;
            next += layout.RowCountOn(page);
        }
        // The sum over the pages gives back all rows, so none is lost at a page break.
        EXPECT_EQ(next, c.rows);
    }
}

TEST(ListPrintLayout, PagesOutsideThePrintoutHoldNoRows)
{
    const ListPrintLayout layout({100}, PageOf(800, 1050, 10), 150);
    // 150 rows fill pages 1 and 2, so 0 is just before the first page and 3 just after the last.
    for (int page : {0, -1, 3, 1000}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(layout.RowCountOn(page), 0);
    }
}

TEST(ListPrintLayout, RowsStandBelowTheHeaders)
{
    const ListPrintLayout layout({100}, PageOf(800, 1050, 10), 150);
    EXPECT_EQ(layout.ColumnHeaderTop(), 30);
    EXPECT_EQ(layout.RowTop(0), 50);
    // Row 99 is the last of a full page: it begins at 1040 and ends at 1050, exactly the page's
    // height.
    EXPECT_EQ(layout.RowTop(99), 50 + 99 * 10);
    EXPECT_LE(layout.RowTop(99) + 10, 1050) << "the last row of a page ends on it";
}

TEST(ListPrintLayout, ColumnsFillTheWidthInProportionToTheScreen)
{
    struct Case
    {
        const char* name;
        QList<int> screen;
        qreal leading;
        // Places in the screen's list, not among the printed columns: a column left out leaves a
        // gap, as in 0, 2, 4.
        QList<int> printed; // indexes
        QList<qreal> widths;
    };
    const Case cases[] = {
        {"in proportion", {100, 300, 200, 200}, 0, {0, 1, 2, 3}, {100, 300, 200, 200}},
        {"narrow columns widened", {10, 30, 20, 20}, 0, {0, 1, 2, 3}, {100, 300, 200, 200}},
        {"wide columns narrowed", {1000, 3000, 2000, 2000}, 0, {0, 1, 2, 3}, {100, 300, 200, 200}},
        {"columns of no width left out", {100, 0, 300, -5, 400}, 0, {0, 2, 4}, {100, 300, 400}},
        {"after a leading column", {100, 300}, 400, {0, 1}, {100, 300}},
    };
    // The page is 800 wide. Screen widths 10, 30, 20 and 20 add up to 80, so each is multiplied by
    // 10. Widths of 0 or less count neither as columns nor in the sum. A leading width of 400 is
    // taken off first, which leaves 400 for the columns and puts the first one at 400.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListPrintLayout layout(c.screen, PageOf(800, 1050, 10, c.leading), 10);
        const QList<ListPrintLayout::Column>& columns = layout.Columns();
        ASSERT_EQ(columns.size(), c.printed.size());
        qreal left = c.leading;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(columns[i].m_Index, c.printed[i]);
            EXPECT_DOUBLE_EQ(columns[i].m_Left, left);
            EXPECT_DOUBLE_EQ(columns[i].m_Width, c.widths[i]);
            left += columns[i].m_Width;
        }
        EXPECT_DOUBLE_EQ(left, 800) << "the columns end at the right margin";
    }
}

TEST(ListPrintLayout, NoColumnsWithoutWidths)
{
    // Without a positive width there is no sum to share the page by, so the result is an empty
    // list.
    EXPECT_TRUE(ListPrintLayout({}, PageOf(800, 1050, 10), 10).Columns().isEmpty());
    EXPECT_TRUE(ListPrintLayout({0, 0}, PageOf(800, 1050, 10), 10).Columns().isEmpty());
}

TEST(ListPrintLayout, LandscapeWhenTheColumnsNeedIt)
{
    struct Case
    {
        const char* name;
        // True if the page was already set to landscape; it then stays so, however narrow the
        // columns are.
        bool setUp;
        QList<int> screen;
        qreal scale;
        qreal leading;
        bool landscape;
    };
    // The upright page is 1000 wide.
    const Case cases[] = {
        {"narrow columns stay upright", false, {300, 300}, 1.0, 0, false},
        {"exactly the width stays upright", false, {500, 500}, 1.0, 0, false},
        {"wider than the page", false, {500, 501}, 1.0, 0, true},
        {"wide only at the printer's text size", false, {400, 400}, 1.5, 0, true},
        {"narrow at the printer's text size", false, {1200, 800}, 0.5, 0, false},
        {"the leading column tips it", false, {500, 400}, 1.0, 101, true},
        {"set up on its side stays so", true, {10}, 1.0, 0, true},
    };
    // Two columns of 400 at scale 1.5 need 1200 and turn the page. With a leading width of 101,
    // columns of 500 and 400 need 1001, one more than there is. Exactly 1000 still fits upright.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qreal natural = ListPrintLayout::NaturalWidth(c.screen, c.scale, c.leading);
        // The scale applies to the columns only; the leading width is added as it is.
        EXPECT_DOUBLE_EQ(natural, std::accumulate(c.screen.begin(), c.screen.end(), 0) * c.scale + c.leading);
        EXPECT_EQ(ListPrintLayout::UseLandscape(c.setUp, natural, 1000), c.landscape);
    }
}

TEST(ListPrintLayout, TextShrinksUntilTheColumnsFit)
{
    struct Case
    {
        const char* name;
        QList<int> screen;
        qreal scale;
        qreal leading;
        qreal shrink;
    };
    // The page is 1000 wide; the text shrinks to three quarters at the most.
    const Case cases[] = {
        {"fitting columns keep the size", {400, 400}, 1.0, 0, 1.0},
        {"exactly fitting", {500, 500}, 1.0, 0, 1.0},
        {"a fifth too wide", {600, 600}, 1.0, 0, 1000.0 / 1200},
        {"wide at the printer's text size", {400, 400}, 1.5, 0, 1000.0 / 1200},
        {"the leading column keeps its width", {450, 450}, 1.0, 100, 1.0},
        {"the leading column leaves less room", {450, 450}, 1.0, 280, 720.0 / 900},
        {"far too wide: the smallest size", {2000, 2000}, 1.0, 0, 0.75},
        {"no columns", {}, 1.0, 0, 1.0},
    };
    // Only the columns shrink, into the room the leading column leaves: with 280 taken, 720 remain
    // for 900, a factor of 0.8. Columns of 2000 and 2000 would need 0.25 and are held at 0.75. The
    // factor never goes above 1, so narrow columns do not enlarge the text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(ListPrintLayout::TextShrink(c.screen, c.scale, c.leading, 1000, 0.75), c.shrink);
    }
}

TEST(ListPrintLayout, PageNumberText)
{
    EXPECT_EQ(ListPrintLayout::PageNumberText(2, 7), u"Seite 2 von 7"_s);
    EXPECT_EQ(ListPrintLayout::PageNumberText(1, 1), u"Seite 1 von 1"_s);
}
