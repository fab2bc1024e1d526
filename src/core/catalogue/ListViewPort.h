#pragma once

#include <QList>

// What the list operations need of the list control: its marked (selected) rows, which index the
// displayed list, and its redraws. The list view implements it; tests and the command line use
// PlainListView.
class ListViewPort
{
public:
    virtual ~ListViewPort() = default;

    virtual bool IsMarked(qsizetype row) const = 0;
    // Marks or unmarks one row without the per-row selection notifications.
    virtual void SetMarked(qsizetype row, bool marked) = 0;
    // The marked rows in ascending order.
    virtual QList<qsizetype> MarkedRows() const = 0;
    virtual qsizetype MarkedCount() const = 0;

    // The displayed list changed to `rows` rows; marks beyond them are gone.
    virtual void SetRowCount(qsizetype rows) = 0;
    virtual void RedrawAll() {}
    virtual void RedrawRow(qsizetype) {}
    virtual void ScrollToRow(qsizetype) {}
    // Widens the columns that are narrower than the texts of the `count` rows from `first`.
    virtual void WidenColumnsFor(qsizetype /*first*/, qsizetype /*count*/) {}
    virtual void FitColumnWidths() {}
};
