#pragma once

#include "core/export/TableSource.h"

#include <QList>

class DriveProvider;
class EntryList;

// The catalogue list as a table: the given entries (normally the displayed list) as rows and the
// list columns in the order they stand on screen.
class ListColumnsSource : public TableSource
{
public:
    // `order[i]` is the list column at display position i; `drives` re-bases the folders and may be
    // null. The entries must outlive the source.
    ListColumnsSource(const EntryList& entries, DriveProvider* drives, QList<int> order = DefaultOrder());

    // All thirteen columns in their original order.
    static QList<int> DefaultOrder();

    int ColumnCount() const override { return int(m_Order.size()); }
    QString Header(int column) const override;
    qsizetype RowCount() const override;
    QString CellText(qsizetype row, int column) const override;

private:
    const EntryList& m_Entries;
    DriveProvider* m_Drives;
    QList<int> m_Order;
};
