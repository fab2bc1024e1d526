/*
 * Maps list rows to pixel rectangles and points back to list rows. Each result is computed from
 * the cell size, client area and scroll bar width, so those fields must be current before a call.
 * Columns() and Rows() carry the rest; a pane too narrow for one cell has zero columns, which
 * callers test before dividing.
 */
#include "core/thumbnails/ThumbnailLayout.h"

#include <algorithm>

QSize ThumbnailLayout::CellSizeFor(int position)
{
    static const double factors[] = {0.5, 0.75, 1.0, 1.5, 2.0};
    const double factor = factors[std::clamp(position, 0, 4)];
    // The sizes are cut to whole pixels: position 1 gives 60 by 33, from 33.75.
    return QSize(int(80 * factor), int(45 * factor));
}

int ThumbnailLayout::Columns() const
{
    // The extra margin is the one right of the last cell: 265 pixels without a scroll bar hold
    // (265 - 5) / 85 = 3 columns of 80.
    return std::max(0, (m_Client.width() - kMargin - m_ScrollBarWidth) / (kMargin + m_Cell.width()));
}

int ThumbnailLayout::Rows() const
{
    return std::max(0, (m_Client.height() - kMargin) / (kMargin + m_Cell.height()) + 1);
}

qsizetype ThumbnailLayout::NeededRows(qsizetype count) const
{
    const int columns = Columns();
    return columns == 0 ? 0 : (count + columns - 1) / columns;
}

qsizetype ThumbnailLayout::ScrollLimit(qsizetype count) const
{
    // Rows() includes the cut-off row, so one less is wholly visible: 10 needed rows with Rows()
    // at 4 give 7.
    return std::max<qsizetype>(0, NeededRows(count) - Rows() + 1);
}

QRect ThumbnailLayout::CellRect(qsizetype index, qsizetype position) const
{
    const int columns = Columns();
    if (columns == 0)
        return {};
    const qsizetype shown = index - FirstShown(position);
    const int column = int(shown % columns);
    const int row = int(shown / columns);
    return QRect(kMargin + (m_Cell.width() + kMargin) * column, kMargin + (m_Cell.height() + kMargin) * row,
                 m_Cell.width(), m_Cell.height());
}

qsizetype ThumbnailLayout::CellAt(QPoint point, qsizetype position, qsizetype count) const
{
    const int columns = Columns();
    if (columns == 0 || point.x() < kMargin || point.y() < kMargin)
        return -1;
    // With cells 80 wide, x from 85 to 89 still gives column 0, so the test below has to reject it
    // as margin.
    const int column = (point.x() - kMargin) / (kMargin + m_Cell.width());
    const int row = (point.y() - kMargin) / (kMargin + m_Cell.height());
    // Between two cells lies the next cell's margin.
    if (column >= columns || row >= Rows() || point.x() >= (kMargin + m_Cell.width()) * (column + 1) ||
        point.y() >= (kMargin + m_Cell.height()) * (row + 1))
        return -1;
    const qsizetype index = FirstShown(position) + qsizetype(row) * columns + column;
    return index < count ? index : -1;
}

qsizetype ThumbnailLayout::PositionShowing(qsizetype index, qsizetype position, qsizetype count) const
{
    const int columns = Columns();
    if (columns == 0 || index < 0)
        return position;
    // With 3 columns, position 2 and 4 rows, the indexes 6 to 17 count as shown.
    if (index >= FirstShown(position) && index <= qsizetype(columns) * (position + Rows()) - 1)
        return position;
    return std::min(index / columns, ScrollLimit(count));
}
