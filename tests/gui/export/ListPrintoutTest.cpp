// The printed test page: sizes from the resolution, the frame inside the margins, three centred lines
// in their bands; read back from the pixels of an image and as text from a PDF.
#include "gui/export/ListPrintout.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDpi = 600;

// About an A5 page in landscape at 600 dpi, whose drawing rectangle does not start at the corner.
const QRect kDrawRect(40, 30, 4880, 3400);

// Hands PrintPage the rectangle and resolution itself, so no print device is needed. The image is
// 4919 + 41 = 4960 by 3429 + 31 = 3460 pixels, which leaves a 40 pixel strip left and right of the
// rectangle and 30 above and below it.
QImage PaintedPage(int page)
{
    QImage image(kDrawRect.right() + 41, kDrawRect.bottom() + 31, QImage::Format_Grayscale8);
    // A new QImage holds undefined pixels, which would count as ink if they were not cleared
    // first.
    image.fill(Qt::white);
    QPainter painter(&image);
    ListPrintout().PrintPage(painter, kDrawRect, QSize(kDpi, kDpi), page);
    return image;
}

// Relies on Format_Grayscale8, where one byte is one pixel, and calls anything darker than
// mid-grey ink. Coordinates are not checked, so callers must stay inside the image.
bool IsInk(const QImage& image, int x, int y)
{
    return image.constScanLine(y)[x] < 128;
}

// The bounding box of the ink within `area`.
QRect InkBox(const QImage& image, const QRect& area)
{
    // Starts out null. Uniting a null rectangle with a pixel gives that pixel, and without any ink
    // the box stays null, so isEmpty() means "no ink".
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsInk(image, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Scans from left to right, so first() and last() of the result are the outermost inked columns.
QList<int> InkColumns(const QImage& image, int y)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (IsInk(image, x, y))
            columns.append(x);
    }
    return columns;
}

} // namespace

TEST(ListPrintout, SizesFollowTheResolution)
{
    // `left` stands apart because the left margin is 15 mm wide, while `other` is the 10 mm of the
    // remaining three sides.
    struct Case
    {
        int dpi;
        qreal font, line, pen, left, other;
    };
    // Worked through for 600 dpi: font 600 / 6 = 100, line twice that, pen 600 / 300 = 2, left
    // margin 15 / 25.4 * 600 = 354.33, the others 10 / 25.4 * 600 = 236.22.
    const Case cases[] = {
        {600, 100, 200, 2, 354.33, 236.22},
        {300, 50, 100, 1, 177.17, 118.11},
        {96, 16, 32, 0.32, 56.69, 37.80},
        {0, 0.1, 0.2, 0.1, 0, 0}, // a device that reports no resolution still gets a visible pen
    };
    for (const Case& c : cases) {
        const ListPrintout::Sizes sizes = ListPrintout::SizesFor(c.dpi);
        EXPECT_NEAR(sizes.m_FontSize, c.font, 0.01) << c.dpi;
        EXPECT_NEAR(sizes.m_LineHeight, c.line, 0.01) << c.dpi;
        EXPECT_NEAR(sizes.m_PenWidth, c.pen, 0.01) << c.dpi;
        EXPECT_NEAR(sizes.m_LeftMargin, c.left, 0.01) << c.dpi;
        EXPECT_NEAR(sizes.m_TopMargin, c.other, 0.01) << c.dpi;
        EXPECT_NEAR(sizes.m_RightMargin, c.other, 0.01) << c.dpi;
        EXPECT_NEAR(sizes.m_BottomMargin, c.other, 0.01) << c.dpi;
    }
    EXPECT_EQ(ListPrintout::kPageCount, 3);
}

TEST(ListPrintout, FrameSitsInsideTheMargins)
{
    const QImage image = PaintedPage(1);
    // Computed from the same rectangle and resolution as PaintedPage uses, so its coordinates can
    // be compared with pixels of the image directly.
    const QRectF frame = ListPrintout::MarginRect(kDrawRect, ListPrintout::SizesFor(kDpi));
    EXPECT_NEAR(frame.left(), 40 + 354.33, 0.01);
    EXPECT_NEAR(frame.top(), 30 + 236.22, 0.01);
    // QRectF::right() is left plus width, without the minus one of QRect, hence 40 + 4880 less the
    // margin.
    EXPECT_NEAR(frame.right(), 40 + 4880 - 236.22, 0.01);
    EXPECT_NEAR(frame.bottom(), 30 + 3400 - 236.22, 0.01);

    // Below the three text bands a row crosses only the frame's two sides, each about 2 pixels wide.
    const QList<int> ink = InkColumns(image, qRound(frame.bottom()) - 100);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.first(), frame.left(), 2);
    EXPECT_NEAR(ink.last(), frame.right(), 2);
    // Two lines of about 2 pixels, with room for a third, partly covered column on each side.
    EXPECT_LE(ink.size(), 6);
    // This column may also run through the letters of the centred text. That does no harm, as only
    // the first and last rows are used.
    const QList<int> topAndBottom = [&] {
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            if (IsInk(image, qRound(frame.center().x()), y))
                rows.append(y);
        }
        return rows;
    }();
    ASSERT_FALSE(topAndBottom.isEmpty());
    EXPECT_NEAR(topAndBottom.first(), frame.top(), 2);
    EXPECT_NEAR(topAndBottom.last(), frame.bottom(), 2);

    // Nothing lands in the margins.
    const QRect outer = frame.toAlignedRect().adjusted(-3, -3, 3, 3);
    // Full-width strips above and below, full-height strips left and right; the corners are looked
    // at twice. QRect's right() and bottom() are the last pixels inside, hence the + 1.
    for (const QRect& margin :
         {QRect(0, 0, image.width(), outer.top()),
          QRect(0, outer.bottom() + 1, image.width(), image.height() - outer.bottom() - 1),
          QRect(0, 0, outer.left(), image.height()),
          QRect(outer.right() + 1, 0, image.width() - outer.right() - 1, image.height())})
        EXPECT_TRUE(InkBox(image, margin).isEmpty()) << margin.x() << ',' << margin.y();
}

TEST(ListPrintout, ThreeCentredLinesInTheirBands)
{
    const ListPrintout::Sizes sizes = ListPrintout::SizesFor(kDpi);
    const QRectF frame = ListPrintout::MarginRect(kDrawRect, sizes);
    const QImage pages[] = {PaintedPage(1), PaintedPage(2), PaintedPage(3)};
    // Inside the frame's sides, one line height per band.
    const auto band = [&](int i) {
        // The inset of 4 keeps the frame's own lines out of the box. Band 0 starts at about 266 +
        // 4 = 270 and is 196 pixels high; index 3 gives the empty strip under the text.
        return QRectF(frame.left() + 4, frame.top() + 4 + i * sizes.m_LineHeight, frame.width() - 8,
                      sizes.m_LineHeight - 4)
            .toRect();
    };
    for (int i = 0; i < 3; ++i) {
        const QRect ink = InkBox(pages[0], band(i));
        ASSERT_FALSE(ink.isEmpty()) << "band " << i;
        EXPECT_GT(ink.left(), band(i).left() + 20) << "band " << i << " fits between the frame's sides";
        EXPECT_LT(ink.right(), band(i).right() - 20) << "band " << i << " fits between the frame's sides";
        // The ink box follows the shapes of the letters, not their advance widths, so its centre
        // may be a few pixels off.
        EXPECT_NEAR(ink.center().x(), frame.center().x(), 12) << "band " << i << " is centred";
        // With the 100 pixel font the ink has to be between 50 and 130 pixels high.
        EXPECT_GT(ink.height(), sizes.m_FontSize / 2) << "band " << i << " is written in the large font";
        EXPECT_LT(ink.height(), sizes.m_FontSize * 1.3) << "band " << i;
    }
    EXPECT_TRUE(InkBox(pages[0], band(3)).isEmpty()) << "nothing below the third band";

    // Only the line with the page number differs between the pages.
    for (int page = 1; page < 3; ++page) {
        // The comparison is pixel by pixel. Index 0 is page 1, so `page` here is one less than the
        // printed number.
        EXPECT_EQ(pages[0].copy(band(0)), pages[page].copy(band(0)));
        EXPECT_NE(pages[0].copy(band(1)), pages[page].copy(band(1)));
        EXPECT_EQ(pages[0].copy(band(2)), pages[page].copy(band(2)));
    }
}

TEST(ListPrintout, PdfHoldsTheHeadingAndTheDiagnosticLines)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"druck.pdf"_s);
    QSize pageSize;
    {
        // The inner scope destroys the painter and then the writer, which completes the file
        // before pdftotext reads it.
        QPdfWriter writer(pdf);
        writer.setResolution(kDpi);
        // Without margins the writer's area is the whole sheet, so pdftotext's coordinates count
        // from the same corner as the drawing rectangle.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pageSize = QSize(writer.width(), writer.height());
        QPainter painter(&writer);
        for (int page = 1; page <= ListPrintout::kPageCount; ++page) {
            // The writer begins with a page already open; calling newPage() before the first one
            // would leave an empty sheet in front.
            if (page > 1)
                writer.newPage();
            ListPrintout().PrintPage(painter, page);
        }
    }
    QProcess pdftotext;
    // With -bbox the output is markup giving each word its box in points, measured from the top
    // left; "-" sends it to standard output.
    pdftotext.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    ASSERT_TRUE(pdftotext.waitForFinished(60'000)) << pdftotext.errorString().toStdString();
    ASSERT_EQ(pdftotext.exitCode(), 0);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());

    // The piece before the first page tag is the document's head and is dropped.
    const QStringList pages = html.split(u"<page "_s).mid(1);
    ASSERT_EQ(pages.size(), 3);
    // Captures 1 to 4 are the box, 5 is the word. The raw string needs its own delimiter because
    // the pattern itself contains a bracket followed by a quote.
    const QRegularExpression wordPattern(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (int page = 1; page <= 3; ++page) {
        QStringList words;
        QRectF heading;
        for (const QRegularExpressionMatch& m : wordPattern.globalMatch(pages[page - 1])) {
            words.append(m.captured(5));
            if (m.captured(5) == u"Testbeispiel"_s)
                heading = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        }
        // Joining with single spaces removes the line breaks, so one comparison covers all three
        // printed lines.
        const QString text = words.join(u' ');
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text,
                  u"Testbeispiel Seite %1 – 600 × 600 dpi – Rechteck 0, 0, %2, %3 Schriftgröße 100,00 Pixel"_s
                      .arg(page)
                      .arg(pageSize.width())
                      .arg(pageSize.height()));

        // In points: 15 mm left margin, 10 mm elsewhere, the heading's band 200 pixels high.
        const qreal mm = 72 / 25.4;
        const qreal pageWidth = pageSize.width() * 72.0 / kDpi;
        ASSERT_FALSE(heading.isNull());
        // The middle of the frame, not of the sheet: on A4 about 42.5 + (595.3 - 70.9) / 2 = 304.7
        // points.
        EXPECT_NEAR(heading.center().x(), 15 * mm + (pageWidth - 25 * mm) / 2, 3);
        EXPECT_GE(heading.top(), 10 * mm);
        EXPECT_LE(heading.bottom(), 10 * mm + 200 * 72.0 / kDpi + 1);
    }
}
