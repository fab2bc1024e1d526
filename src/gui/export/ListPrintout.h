#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

class QPainter;

// The list view's printout: a fixed test layout of three pages, each with a frame inside the margins,
// the heading "Testbeispiel" and two lines about the page and the device. The list's rows and marks
// play no part.
class ListPrintout
{
public:
    static constexpr int kPageCount = 3;

    // Sizes in device pixels, all derived from the device's horizontal resolution.
    struct Sizes
    {
        qreal m_FontSize = 0;
        qreal m_LineHeight = 0;
        qreal m_PenWidth = 0;
        qreal m_LeftMargin = 0;
        qreal m_TopMargin = 0;
        qreal m_RightMargin = 0;
        qreal m_BottomMargin = 0;
    };

    static Sizes SizesFor(int horizontalDpi);
    // The frame: the drawing rectangle less the margins.
    static QRectF MarginRect(const QRect& drawRect, const Sizes& sizes);

    // Paints page `page` (counted from 1). `drawRect` is the page's drawing rectangle in device pixels,
    // `dpi` the device's horizontal and vertical resolution.
    void PrintPage(QPainter& painter, const QRect& drawRect, QSize dpi, int page) const;
    // The same with the whole of the painter's device and its resolution.
    void PrintPage(QPainter& painter, int page) const;
};
