#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the thumbnail grid: cells in list order, row by row, each with a margin to its
// left and above; the scroll position counts rows of cells. The last row may be cut off at the
// bottom and still counts as shown.
struct ThumbnailLayout
{
    static constexpr int kMargin = 5;

    QSize m_Cell{80, 45};
    QSize m_Client; // the pane's client area, scroll bar included
    int m_ScrollBarWidth = 0;

    // The cell size for a position of the size slider (0 to 4; others are clamped).
    static QSize CellSizeFor(int position);

    int Columns() const;
    // Rows of cells that fit, the cut-off one included.
    int Rows() const;
    // Rows of cells that `count` list rows need.
    qsizetype NeededRows(qsizetype count) const;
    // The highest scroll position: the last row of cells at the top of a page.
    qsizetype ScrollLimit(qsizetype count) const;
    qsizetype FirstShown(qsizetype position) const { return position * Columns(); }
    // The cell of list row `index` while the grid is scrolled to `position`.
    QRect CellRect(qsizetype index, qsizetype position) const;
    // The list row under `point`, or -1.
    qsizetype CellAt(QPoint point, qsizetype position, qsizetype count) const;
    // The scroll position that shows `index`: `position` when it is shown already.
    qsizetype PositionShowing(qsizetype index, qsizetype position, qsizetype count) const;
};
