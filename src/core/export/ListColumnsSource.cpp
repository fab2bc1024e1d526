#include "core/export/ListColumnsSource.h"

#include "core/catalogue/EntryList.h"
#include "core/catalogue/ListColumns.h"

ListColumnsSource::ListColumnsSource(const EntryList& entries, DriveProvider* drives, QList<int> order)
    : m_Entries(entries), m_Drives(drives), m_Order(std::move(order))
{}

QList<int> ListColumnsSource::DefaultOrder()
{
    QList<int> order;
    for (int column = 0; column < ListColumns::kCount; ++column)
        order.append(column);
    return order;
}

QString ListColumnsSource::Header(int column) const
{
    return ListColumns::Header(m_Order.value(column, -1));
}

qsizetype ListColumnsSource::RowCount() const
{
    return m_Entries.GetSize();
}

QString ListColumnsSource::CellText(qsizetype row, int column) const
{
    return ListColumns::CellText(*m_Entries.GetAt(row), m_Order.value(column, -1), m_Drives);
}
