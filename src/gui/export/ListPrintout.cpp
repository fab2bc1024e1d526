/*
 * Measures and paints the pages of a printed table. LayoutFor turns font heights and millimetre
 * sizes on a device into the metrics from which ListPrintLayout works out columns, rows and pages;
 * PrintPage then paints one page at the places that layout gives. Both take fonts and spacings
 * from LookFor, so a layout fits only a device of the same size and resolution, and only while
 * thumbnails stay switched on or off as they were.
 */
#include "gui/export/ListPrintout.h"

#include "core/export/TableSource.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kMmPerInch = 25.4;
constexpr qreal kTextPoints = 8;
// Many wide columns are printed smaller, down to this size, before their texts are cut off.
constexpr qreal kSmallestTextPoints = 6;
constexpr qreal kHeaderPoints = 9;
constexpr qreal kThumbnailWidthMm = 16;
constexpr qreal kThumbnailHeightMm = 12;
const QColor kRuleColour(0xb0, 0xb0, 0xb0);

// The horizontal resolution serves heights too. At 600 dpi, 16 mm are 16 * 600 / 25.4, about 378
// pixels.
qreal Millimetres(const QPaintDevice& device, qreal mm)
{
    return mm * device.logicalDpiX() / kMmPerInch;
}

// A cell shows one line: line breaks and tabs of a text become blanks.
QString OneLine(QString text)
{
    // Characters are replaced one for one, so "\r\n" gives two blanks.
    for (QChar& c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    }
    return text;
}

// `text` cut off with "…" where it is wider than `width`.
QString Fitted(const QFontMetricsF& metrics, const QString& text, qreal width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void DrawRule(QPainter& painter, qreal left, qreal right, qreal y, const QColor& colour, qreal width)
{
    QPen pen(colour);
    pen.setWidthF(width);
    painter.setPen(pen);
    painter.drawLine(QPointF(left, y), QPointF(right, y));
}

} // namespace

// The screen text height is raised to at least 1 because Scale divides by it.
ListPrintout::ListPrintout(const TableSource& table, QList<ScreenColumn> columns, qreal screenTextHeight,
                           QString projectName, QDate date)
    : m_Table(table), m_Columns(std::move(columns)), m_ScreenTextHeight(std::max<qreal>(1, screenTextHeight)),
      m_ProjectName(std::move(projectName)), m_Date(date)
{}

QFont ListPrintout::TextFont(qreal points)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    // Without shaping Latin texts get no ligatures, so that the text of a PDF file reads back as
    // written ("fi", not its ligature), and long lists print faster.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

qreal ListPrintout::Scale(const QPaintDevice& device) const
{
    return QFontMetricsF(TextFont(kTextPoints), &device).height() / m_ScreenTextHeight;
}

qreal ListPrintout::LeadingWidth(const QPaintDevice& device) const
{
    // The 2 mm are the 1 mm padding on either side of the picture.
    return HasThumbnails() ? Millimetres(device, kThumbnailWidthMm + 2) : 0;
}

ListPrintout::Look ListPrintout::LookFor(const QPaintDevice& device) const
{
    Look look;
    // The last argument is the floor as a ratio, 6 / 8 = 0.75. Only the text and bold fonts take
    // the shrink; the header line stays at 9 points.
    const qreal shrink = ListPrintLayout::TextShrink(ScreenWidths(), Scale(device), LeadingWidth(device),
                                                     device.width(), kSmallestTextPoints / kTextPoints);
    look.m_Fonts.m_Text = TextFont(kTextPoints * shrink);
    look.m_Fonts.m_Bold = look.m_Fonts.m_Text;
    look.m_Fonts.m_Bold.setBold(true);
    look.m_Fonts.m_Header = TextFont(kHeaderPoints);
    look.m_Fonts.m_Header.setBold(true);
    look.m_Padding = Millimetres(device, 1);
    // Without thumbnails both sizes stay 0, so the text alone decides the row height in LayoutFor.
    if (HasThumbnails()) {
        look.m_ThumbnailWidth = Millimetres(device, kThumbnailWidthMm);
        look.m_ThumbnailHeight = Millimetres(device, kThumbnailHeightMm);
    }
    return look;
}

QList<int> ListPrintout::ScreenWidths() const
{
    QList<int> widths;
    widths.reserve(m_Columns.size());
    for (const ScreenColumn& column : m_Columns)
        widths.append(column.m_Width);
    return widths;
}

bool ListPrintout::NeedsLandscape(const QPageLayout& pageLayout, const QPaintDevice& device) const
{
    // The question is put to an upright copy, so the answer does not depend on how the page lies
    // now. Its width is taken at the device's resolution to be comparable with the scaled columns.
    QPageLayout upright = pageLayout;
    upright.setOrientation(QPageLayout::Portrait);
    const qreal portraitWidth = upright.paintRectPixels(device.logicalDpiX()).width();
    return ListPrintLayout::UseLandscape(
        false, ListPrintLayout::NaturalWidth(ScreenWidths(), Scale(device), LeadingWidth(device)),
        portraitWidth);
}

ListPrintLayout ListPrintout::LayoutFor(const QPaintDevice& device) const
{
    const Look look = LookFor(device);
    const qreal text = QFontMetricsF(look.m_Fonts.m_Text, &device).height();
    ListPrintLayout::Metrics metrics;
    metrics.m_PageWidth = device.width();
    metrics.m_PageHeight = device.height();
    metrics.m_HeaderHeight = QFontMetricsF(look.m_Fonts.m_Header, &device).height() + 3 * look.m_Padding;
    metrics.m_ColumnHeaderHeight = QFontMetricsF(look.m_Fonts.m_Bold, &device).height() + look.m_Padding;
    // The taller of text and picture box counts, even for rows without a picture, so all rows are
    // equally high. At 254 dpi a 120 pixel box and 10 of padding give at least 130.
    metrics.m_RowHeight = std::max(text, look.m_ThumbnailHeight) + look.m_Padding;
    metrics.m_LeadingWidth = LeadingWidth(device);
    return ListPrintLayout(ScreenWidths(), metrics, m_Table.RowCount());
}

void ListPrintout::PrintPage(QPainter& painter, const ListPrintLayout& layout, int page) const
{
    const Look look = LookFor(*painter.device());
    painter.save();
    PaintHeaderLine(painter, look, layout, page);
    PaintColumnHeaders(painter, look, layout);
    // Set here once for all rows: PaintColumnHeaders leaves the bold font behind, and PaintRow
    // sets none.
    painter.setFont(look.m_Fonts.m_Text);
    const qsizetype first = layout.FirstRow(page);
    const qsizetype count = layout.RowCountOn(page);
    for (qsizetype index = 0; index < count; ++index)
        PaintRow(painter, look, layout, first + index, layout.RowTop(index));
    painter.restore();
}

void ListPrintout::PaintHeaderLine(QPainter& painter, const Look& look, const ListPrintLayout& layout,
                                   int page) const
{
    const qreal width = layout.PageMetrics().m_PageWidth;
    painter.setFont(look.m_Fonts.m_Header);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(look.m_Fonts.m_Header, painter.device());
    const QRectF band(0, 0, width, metrics.height());
    // The name takes what the page number and the date leave free.
    const QString number = ListPrintLayout::PageNumberText(page, layout.PageCount());
    const QString date = m_Date.toString(u"dd.MM.yyyy"_s);
    // The number is centred, so the name may use the left half up to two paddings before it. With
    // a width of 1000, a number 100 wide and a padding of 10, that is 500 - 50 - 20 = 430.
    const qreal side = width / 2 - metrics.horizontalAdvance(number) / 2 - 2 * look.m_Padding;
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, Fitted(metrics, OneLine(m_ProjectName), side));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, number);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, date);
    DrawRule(painter, 0, width, band.bottom() + look.m_Padding, Qt::black, look.m_Padding / 4);
}

void ListPrintout::PaintColumnHeaders(QPainter& painter, const Look& look,
                                      const ListPrintLayout& layout) const
{
    painter.setFont(look.m_Fonts.m_Bold);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(look.m_Fonts.m_Bold, painter.device());
    const qreal top = layout.ColumnHeaderTop();
    const qreal height = layout.PageMetrics().m_ColumnHeaderHeight;
    for (const ListPrintLayout::Column& column : layout.Columns()) {
        const QRectF cell(column.m_Left + look.m_Padding, top, column.m_Width - 2 * look.m_Padding, height);
        // Columns of width 0 are left out of the layout, so `m_Index`, not the position in
        // Columns(), leads to the column's settings and texts.
        const Qt::Alignment side = m_Columns[column.m_Index].m_RightAligned ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(cell, side | Qt::AlignVCenter,
                         Fitted(metrics, m_Table.Header(column.m_Index), cell.width()));
    }
    DrawRule(painter, 0, layout.PageMetrics().m_PageWidth, top + height, Qt::black, look.m_Padding / 4);
}

void ListPrintout::PaintRow(QPainter& painter, const Look& look, const ListPrintLayout& layout, qsizetype row,
                            qreal top) const
{
    const qreal height = layout.PageMetrics().m_RowHeight;
    if (HasThumbnails())
        PaintThumbnail(painter, look, row, top);
    // Needed for each row, since the rule under the row before has left its grey pen on the
    // painter.
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(look.m_Fonts.m_Text, painter.device());
    for (const ListPrintLayout::Column& column : layout.Columns()) {
        const QRectF cell(column.m_Left + look.m_Padding, top, column.m_Width - 2 * look.m_Padding, height);
        const Qt::Alignment side = m_Columns[column.m_Index].m_RightAligned ? Qt::AlignRight : Qt::AlignLeft;
        const QString text = OneLine(m_Table.CellText(row, column.m_Index));
        painter.drawText(cell, side | Qt::AlignVCenter, Fitted(metrics, text, cell.width()));
    }
    DrawRule(painter, 0, layout.PageMetrics().m_PageWidth, top + height, kRuleColour, look.m_Padding / 8);
}

void ListPrintout::PaintThumbnail(QPainter& painter, const Look& look, qsizetype row, qreal top) const
{
    // Called only when HasThumbnails() holds, as an empty std::function would throw. A row without
    // a readable picture keeps its blank box and still prints its texts.
    const QByteArray bytes = m_Thumbnails(row);
    if (bytes.isEmpty())
        return;
    QImage image;
    if (!image.loadFromData(bytes) || image.isNull())
        return;
    const QSizeF box(look.m_ThumbnailWidth, look.m_ThumbnailHeight);
    const QSizeF size = QSizeF(image.size()).scaled(box, Qt::KeepAspectRatio);
    // Centres the picture in its box, half the row's padding below `top`. A square picture in a
    // 160 by 120 box becomes 120 by 120 and moves (160 - 120) / 2 = 20 to the right.
    const QRectF target(look.m_Padding + (box.width() - size.width()) / 2,
                        top + look.m_Padding / 2 + (box.height() - size.height()) / 2, size.width(),
                        size.height());
    painter.drawImage(target, image);
}
