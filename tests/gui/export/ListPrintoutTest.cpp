// The printed list painted into PDF files read back with pdftotext, and into pictures: rows in order
// on their pages, the header line and the column headers on every page, texts cut off within their
// column, and the thumbnails before the rows.
#include "gui/export/ListPrintout.h"

#include "core/export/TableSource.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Readable texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A table held as texts.
class TextTable : public TableSource
{
public:
    // Both lists are taken by value and moved into the members, so the table owns its texts and a
    // test can build it from temporaries.
    TextTable(QStringList headers, QList<QStringList> rows)
        : m_Headers(std::move(headers)), m_Rows(std::move(rows))
    {}

    int ColumnCount() const override { return int(m_Headers.size()); }
    QString Header(int column) const override { return m_Headers.value(column); }
    qsizetype RowCount() const override { return m_Rows.size(); }
    // Both lookups go through value(), so a row or column outside the table reads as an empty text
    // instead of stopping the program; a row shorter than the headers simply has empty cells at
    // its end.
    QString CellText(qsizetype row, int column) const override { return m_Rows.value(row).value(column); }

private:
    QStringList m_Headers;
    QList<QStringList> m_Rows;
};

// With a fixed date the header line can be compared with the literal "24.12.2026" on whatever day
// the test runs.
const QDate kDate(2026, 12, 24);

QList<QStringList> NumberedRows(int count)
{
    QList<QStringList> rows;
    // Names count from 1 and are padded to four digits, which the pattern film-\d{4} relies on.
    // The minutes wrap at 60: row 75 is film-0075.mp4 with 00:15:00, so durations repeat while the
    // names stay different.
    for (int i = 1; i <= count; ++i)
        rows.append({u"film-%1.mp4"_s.arg(i, 4, 10, QChar(u'0')),
                     u"00:%1:00"_s.arg(i % 60, 2, 10, QChar(u'0')), u"Urlaub"_s});
    return rows;
}

QList<ListPrintout::ScreenColumn> Columns(const QList<int>& widths)
{
    QList<ListPrintout::ScreenColumn> columns;
    for (int width : widths)
        columns.append({width, false});
    return columns;
}

// Prints every page of `printout` into an A4 PDF file, upright unless `landscape`.
int PrintToPdf(const ListPrintout& printout, const QString& path, bool landscape = false)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    // Resolution and page have to be set before LayoutFor measures the writer; changed afterwards,
    // the layout would belong to another page than the one painted on.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(15, 10, 10, 10), QPageLayout::Millimeter));
    const ListPrintLayout layout = printout.LayoutFor(writer);
    QPainter painter(&writer);
    for (int page = 1; page <= layout.PageCount(); ++page) {
        // The writer is already on its first page when painting begins. A newPage() before page 1
        // would put a blank page in front, and the file would have one page more than the layout.
        if (page > 1)
            writer.newPage();
        printout.PrintPage(painter, layout, page);
    }
    // The painter was declared after the writer, so it is destroyed first and ends the painting
    // while its device still exists. The PDF is complete before the caller has it read back.
    return layout.PageCount();
}

QStringList PdfPages(const QString& path)
{
    QProcess process;
    // -layout keeps the cells of a row side by side on one text line, which the row patterns need;
    // "-" sends the text to standard output.
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // A program that cannot be started ends up here too, since waitForFinished() then returns
    // false. The failure is recorded and the list stays empty, so the caller's check of the page
    // count stops the test before it indexes a page.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext: " << process.readAllStandardError().toStdString();
        return {};
    }
    // Each page ends with a form feed, so two pages split into three parts, the last one empty.
    // Just that one part is dropped; a blank last page would still be counted.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList found;
    // Matches come from left to right without overlapping, so the result keeps the order of the
    // text and can stand for the order of the rows.
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found.append(match.captured());
    return found;
}

class ListPrintoutPdf : public ::testing::Test
{
protected:
    QString Path(const QString& name) const { return m_Dir.filePath(name); }
    // Each test gets a fixture of its own and with it a new directory, which is deleted together
    // with its PDF files when the test ends.
    QTemporaryDir m_Dir;
};

} // namespace

TEST_F(ListPrintoutPdf, RowsFollowInOrderWithTheHeadersOnEveryPage)
{
    const TextTable table({u"Dateiname"_s, u"Dauer"_s, u"Orte"_s}, NumberedRows(150));
    const ListPrintout printout(table, Columns({200, 80, 120}), 16, u"Urlaub 2026"_s, kDate);
    const int pageCount = PrintToPdf(printout, Path(u"liste.pdf"_s));
    ASSERT_GE(pageCount, 2) << "150 rows take more than one page";
    const QStringList pages = PdfPages(Path(u"liste.pdf"_s));
    // The loop below indexes one text per page, so a differing count has to stop the test here.
    ASSERT_EQ(pages.size(), pageCount);
    QStringList names;
    for (int page = 1; page <= pageCount; ++page) {
        SCOPED_TRACE(page);
        const QString& text = pages[page - 1];
        // The page up to its first line feed is the header line; title, page number and date must
        // all stand on it.
        const QString header = text.section(u'\n', 0, 0);
        EXPECT_TRUE(header.contains(u"Urlaub 2026"_s)) << header.toStdString();
        EXPECT_TRUE(header.contains(u"Seite %1 von %2"_s.arg(page).arg(pageCount))) << header.toStdString();
        EXPECT_TRUE(header.contains(u"24.12.2026"_s)) << header.toStdString();
        EXPECT_EQ(Matches(text, u"Dateiname +Dauer +Orte"_s).size(), 1) << text.toStdString();
        // The names are gathered over all pages, so the comparison after the loop notices a row
        // lost, repeated or swapped where one page ends and the next begins.
        names += Matches(text, u"film-\\d{4}\\.mp4"_s);
        // Each row is one line with its cells in column order.
        EXPECT_EQ(Matches(text, u"film-\\d{4}\\.mp4 +00:\\d\\d:00 +Urlaub"_s).size(),
                  Matches(text, u"film-\\d{4}\\.mp4"_s).size());
    }
    QStringList expected;
    for (const QStringList& row : NumberedRows(150))
        expected.append(row[0]);
    EXPECT_EQ(names, expected);
}

TEST_F(ListPrintoutPdf, EmptyListPrintsOnePageOfHeaders)
{
    const TextTable table({u"Dateiname"_s, u"Dauer"_s}, {});
    const ListPrintout printout(table, Columns({200, 80}), 16, u"Leer"_s, kDate);
    // The count must be 1 and not 0: PrintToPdf loops from 1 to PageCount(), so a layout without
    // pages would paint no headers at all.
    ASSERT_EQ(PrintToPdf(printout, Path(u"leer.pdf"_s)), 1);
    const QStringList pages = PdfPages(Path(u"leer.pdf"_s));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"Seite 1 von 1"_s));
    EXPECT_EQ(Matches(pages[0], u"Dateiname +Dauer"_s).size(), 1);
}

TEST_F(ListPrintoutPdf, LongTextsAreCutOffWithinTheirColumn)
{
    // The sentence is repeated, so "noch mehr Ein sehr" occurs where one copy meets the next. Its
    // absence from the printed line shows that the text ended before the second copy got going.
    const QString longText =
        u"Ein sehr langer Dateiname, der nie in eine schmale Spalte passt, und noch mehr "_s.repeated(4);
    const TextTable table(
        {u"Dateiname"_s, u"Dauer"_s, u"Orte"_s},
        {{longText, u"00:01:00"_s, u"Rom"_s}, {u"zwei\nZeilen"_s, u"00:02:00"_s, u"Paris"_s}});
    const ListPrintout printout(table, Columns({200, 80, 120}), 16, u"Projekt"_s, kDate);
    PrintToPdf(printout, Path(u"lang.pdf"_s));
    const QStringList pages = PdfPages(Path(u"lang.pdf"_s));
    ASSERT_EQ(pages.size(), 1);
    const QStringList lines = pages[0].split(u'\n');
    const auto lineWith = [&lines](const QString& text) {
        for (const QString& line : lines) {
            if (line.contains(text))
                return line;
        }
        // The lambda's return type is deduced, so this has to be a QString like the line returned
        // above. When nothing matches, the empty text fails the checks that follow.
        return QString();
    };
    const QString first = lineWith(u"Rom"_s);
    EXPECT_TRUE(first.contains(u"…"_s)) << first.toStdString();
    EXPECT_FALSE(first.contains(u"noch mehr Ein sehr"_s)) << "the text was cut off";
    // Nothing but spaces may stand between the ellipsis and the duration, so the cut text does not
    // run into the next column.
    EXPECT_TRUE(first.contains(QRegularExpression(u"… +00:01:00 +Rom"_s))) << first.toStdString();
    // A line break in a text does not start a new printed line.
    EXPECT_TRUE(lineWith(u"Paris"_s).contains(QRegularExpression(u"zwei Zeilen +00:02:00 +Paris"_s)));
}

TEST(ListPrintout, ManyWideColumnsNeedLandscape)
{
    // The writer is only measured here; no painter is opened on it, so no page goes to the file.
    QPdfWriter writer(u"/dev/null"_s);
    writer.setResolution(300);
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 10, 10, 10),
                         QPageLayout::Millimeter);
    const TextTable table({}, {});
    struct Case
    {
        QList<int> widths;
        bool landscape;
    };
    // At 16 screen pixels a line, an A4 page upright holds about 900 screen pixels of columns.
    const Case cases[] = {{{200, 80, 120}, false}, {{150, 150, 150, 150, 150, 150, 150, 150}, true}};
    // The widths add up to 400 and to 8 × 150 = 1,200 pixels, one sum well below the 900 that fit
    // and one well above.
    for (const Case& c : cases) {
        const ListPrintout printout(table, Columns(c.widths), 16, u"Projekt"_s, kDate);
        EXPECT_EQ(printout.NeedsLandscape(a4, writer), c.landscape) << c.widths.size();
        // Whichever way the set-up turns the page, the upright width decides.
        QPageLayout turned = a4;
        // The same answer is expected from the turned page. If its own, larger width counted,
        // columns that need landscape could seem to fit and the result would flip with the set-up.
        turned.setOrientation(QPageLayout::Landscape);
        EXPECT_EQ(printout.NeedsLandscape(turned, writer), c.landscape) << c.widths.size();
    }
}

TEST(ListPrintout, TooWideColumnsArePrintedSmaller)
{
    QPdfWriter writer(u"/dev/null"_s);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(15, 10, 10, 10), QPageLayout::Millimeter));
    const TextTable table({}, {});
    // The row height stands for the size of the print: it shrinks when the columns are scaled
    // down, and it is copied out before the temporary printout is gone.
    const auto rowHeight = [&](const QList<int>& widths) {
        return ListPrintout(table, Columns(widths), 16, u"Projekt"_s, kDate)
            .LayoutFor(writer)
            .PageMetrics()
            .m_RowHeight;
    };
    // About 1,200 screen pixels fit across the page at the normal size.
    const qreal normal = rowHeight({300, 300});
    EXPECT_DOUBLE_EQ(rowHeight({600, 600}), normal) << "columns that fit keep the size";
    const qreal smaller = rowHeight({800, 800});
    EXPECT_LT(smaller, normal);
    const qreal smallest = rowHeight({4000, 4000});
    EXPECT_LT(smallest, smaller);
    // The widths add up to 8,000 and 16,000 pixels, yet the height is the same, so scaling has a
    // lower limit that both have reached.
    EXPECT_DOUBLE_EQ(rowHeight({8000, 8000}), smallest)
        << "below the smallest size texts are cut off instead";
}

TEST(ListPrintout, ThumbnailsStandBeforeTheRows)
{
    const TextTable table({u"Dateiname"_s}, {{u"rot.mp4"_s}, {u"ohne.mp4"_s}, {u"kaputt.mp4"_s}});
    ListPrintout printout(table, Columns({200}), 16, u"Projekt"_s, kDate);
    const QByteArray red = TestJpeg(Qt::red, QSize(160, 120));
    // The callback holds `red` by reference, so it may be called only while that array lives. Rows
    // 1 and 2 cover both ways of having no picture: no bytes, and bytes that cannot be decoded.
    printout.SetThumbnails([&red](qsizetype row) {
        return row == 0 ? red : row == 1 ? QByteArray() : QByteArray("keine JPEG-Datei");
    });
    QImage page(1200, 1700, QImage::Format_RGB32);
    // 150 dots per inch are 150 / 0.0254 ≈ 5,906 dots per metre, so 1,200 × 1,700 pixels make a
    // page of about 203 × 288 mm.
    page.setDotsPerMeterX(qRound(150 / 0.0254));
    page.setDotsPerMeterY(qRound(150 / 0.0254));
    // A new QImage holds undefined pixels; without the fill the checks for blank places would mean
    // nothing.
    page.fill(Qt::white);
    const ListPrintLayout layout = printout.LayoutFor(page);
    // The pictures do not count as a column: the table's single column is still the only one, just
    // moved to the right.
    ASSERT_EQ(layout.Columns().size(), 1);
    // 16 mm of picture and 1 mm on each side at 150 dpi.
    EXPECT_NEAR(layout.Columns()[0].m_Left, 18 * 150 / 25.4, 1);
    // A picture of 160 × 120 scaled to 16 mm across is 12 mm high, about 71 pixels at 150 dpi.
    EXPECT_GE(layout.PageMetrics().m_RowHeight, 12 * 150 / 25.4) << "a row is as high as its picture";
    {
        // The block ends the painter before any pixel of the image is read.
        QPainter painter(&page);
        printout.PrintPage(painter, layout, 1);
    }
    const auto centreOfRow = [&layout](qsizetype row) {
        return QPoint(qRound(layout.Columns()[0].m_Left / 2),
                      qRound(layout.RowTop(row) + layout.PageMetrics().m_RowHeight / 2));
    };
    const QColor picture = page.pixelColor(centreOfRow(0));
    // JPEG is lossy, so the red is checked against limits and not for an exact colour.
    EXPECT_GT(picture.red(), 200);
    EXPECT_LT(picture.green(), 60);
    // No picture, or bytes that are none, leave the place blank.
    EXPECT_EQ(page.pixelColor(centreOfRow(1)), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(centreOfRow(2)), QColor(Qt::white));

    // An empty function takes the pictures away again on the same printout; the next LayoutFor
    // must follow it.
    printout.SetThumbnails({});
    EXPECT_EQ(printout.LayoutFor(page).Columns()[0].m_Left, 0)
        << "without thumbnails the rows start at the margin";
}
