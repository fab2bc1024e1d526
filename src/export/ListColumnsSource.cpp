/*
 * Presents the catalogue's entries as a table for the export: a position in the given order is
 * mapped to a list column, whose header and cell texts come from ListColumns.
 */
#include "export/ListColumnsSource.h"

#include "catalogue/ListColumns.h"
#include "catalogue/ListDataArray.h"

CListColumnsSource::CListColumnsSource(const CListDataArray& entries, CDriveProvider* drives,
                                       QList<int> order)
    : m_Entries(entries), m_Drives(drives), m_Order(std::move(order))
{}

QList<int> CListColumnsSource::DefaultOrder()
{
    QList<int> order;
    for (int column = 0; column < ListColumns::kCount; ++column)
        order.append(column);
    return order;
}

QString CListColumnsSource::Header(int column) const
{
    // A position outside the order becomes column -1 instead of an out-of-range access.
    return ListColumns::Header(m_Order.value(column, -1));
}

qsizetype CListColumnsSource::RowCount() const
{
    return m_Entries.GetSize();
}

QString CListColumnsSource::CellText(qsizetype row, int column) const
{
    return ListColumns::CellText(*m_Entries.GetAt(row), m_Order.value(column, -1), m_Drives);
}
