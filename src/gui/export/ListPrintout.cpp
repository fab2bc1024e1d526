/*
 * Draws a page of diagnostic text inside a frame, with all measures derived from the resolution.
 * The page function taking only a painter asks the device for size and dpi and passes them to the
 * other one, which computes sizes, then the frame, then draws. Nothing is kept between pages.
 */
#include "gui/export/ListPrintout.h"

#include "core/platform/TextForms.h"

#include <algorithm>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kMmPerInch = 25.4;
constexpr qreal kSmallest = 0.1;

QFont HeadingFont(qreal pixelSize)
{
    QFont font;
    font.setFamilies({u"Arial"_s});
    // Without Arial the font matcher falls back to the system's sans-serif face.
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    // Qt accepts only pixel sizes above zero, so tiny values are rounded and raised to 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

// The diagnostic lines are kept short: at a sixth of an inch the font fits about 75 characters
// between the margins of an A4 page.
QStringList PageLines(const QRect& drawRect, QSize dpi, int page, const ListPrintout::Sizes& sizes)
{
    // The rectangle as left, top, right and bottom, right and bottom just outside it.
    const QString rect = u"%1, %2, %3, %4"_s.arg(drawRect.left())
                             .arg(drawRect.top())
                             .arg(drawRect.left() + drawRect.width())
                             .arg(drawRect.top() + drawRect.height());
    return {
        u"Testbeispiel"_s,
        u"Seite %1 – %2 × %3 dpi – Rechteck %4"_s.arg(page).arg(dpi.width()).arg(dpi.height()).arg(rect),
        u"Schriftgröße %1 Pixel"_s.arg(FormatDecimal(sizes.m_FontSize, 2)),
    };
}

} // namespace

ListPrintout::Sizes ListPrintout::SizesFor(int horizontalDpi)
{
    const qreal r = horizontalDpi;
    Sizes sizes;
    sizes.m_FontSize = std::max(r / 6, kSmallest);
    sizes.m_LineHeight = 2 * sizes.m_FontSize;
    sizes.m_PenWidth = std::max(r / 300, kSmallest);
    sizes.m_LeftMargin = 15 * r / kMmPerInch;
    sizes.m_TopMargin = 10 * r / kMmPerInch;
    sizes.m_RightMargin = sizes.m_TopMargin;
    sizes.m_BottomMargin = sizes.m_TopMargin;
    return sizes;
}

// At 600 dpi a rectangle of 4800 × 6800 pixels leaves a frame of about 4209.4 × 6327.6.
QRectF ListPrintout::MarginRect(const QRect& drawRect, const Sizes& sizes)
{
    return QRectF(drawRect.left() + sizes.m_LeftMargin, drawRect.top() + sizes.m_TopMargin,
                  drawRect.width() - sizes.m_LeftMargin - sizes.m_RightMargin,
                  drawRect.height() - sizes.m_TopMargin - sizes.m_BottomMargin);
}

void ListPrintout::PrintPage(QPainter& painter, const QRect& drawRect, QSize dpi, int page) const
{
    // Only the horizontal resolution sets the sizes; the vertical one just appears in the text.
    const Sizes sizes = SizesFor(dpi.width());
    const QRectF frame = MarginRect(drawRect, sizes);
    painter.save();
    painter.setFont(HeadingFont(sizes.m_FontSize));
    painter.setPen(Qt::black);
    // The band is one line high and moves down by its own height after each line, so at 600 dpi
    // the lines start 0, 200 and 400 pixels below the frame's top.
    QRectF band(frame.left(), frame.top(), frame.width(), sizes.m_LineHeight);
    for (const QString& line : PageLines(drawRect, dpi, page, sizes)) {
        painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop, line);
        band.translate(0, sizes.m_LineHeight);
    }
    QPen pen(Qt::black);
    pen.setWidthF(sizes.m_PenWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The frame is drawn after the text, so a filled rectangle would cover it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    // Gives the caller back its font, pen and brush, so each page starts from the same state.
    painter.restore();
}

void ListPrintout::PrintPage(QPainter& painter, int page) const
{
    const QPaintDevice* device = painter.device();
    // The rectangle starts at 0, 0 because the painter's coordinates begin at the device's
    // drawable area.
    PrintPage(painter, QRect(0, 0, device->width(), device->height()),
              QSize(device->logicalDpiX(), device->logicalDpiY()), page);
}
