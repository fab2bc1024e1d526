#pragma once

#include "core/export/TableSource.h"

#include <QList>
#include <QStringList>

class DriveProvider;
class EntryList;

// The catalogue list as a table: the given entries (normally the displayed list) as rows and the
// list columns in the order they stand on screen, followed, with `ownTexts`, by what the user wrote:
// description, persons, places, origin and the scenes as one text.
class ListColumnsSource : public TableSource
{
public:
    // `order[i]` is the list column at display position i; `drives` re-bases the folders and may be
    // null. The entries must outlive the source.
    ListColumnsSource(const EntryList& entries, DriveProvider* drives, QList<int> order = DefaultOrder(),
                      bool ownTexts = false);

    // All thirteen columns in their original order.
    static QList<int> DefaultOrder();

    // The headers of the own texts' columns.
    static const QStringList& OwnTextHeaders();

    int ColumnCount() const override
    {
        return int(m_Order.size() + (m_OwnTexts ? OwnTextHeaders().size() : 0));
    }
    QString Header(int column) const override;
    qsizetype RowCount() const override;
    QString CellText(qsizetype row, int column) const override;

private:
    const EntryList& m_Entries;
    DriveProvider* m_Drives;
    QList<int> m_Order;
    bool m_OwnTexts;
};
