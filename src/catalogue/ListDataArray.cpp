/*
 * Keeps entry pointers in order; m_OwnsElements decides in each removing method whether the
 * entries are deleted too. Assertions tie each way of adding to the matching kind of list.
 */
#include "catalogue/ListDataArray.h"

qsizetype CListDataArray::IndexOf(const CListData* entry) const
{
    return m_Entries.indexOf(entry);
}

void CListDataArray::Add(std::unique_ptr<CListData> entry)
{
    Q_ASSERT(m_OwnsElements);
    m_Entries.append(entry.release());
}

void CListDataArray::Add(CListData* entry)
{
    Q_ASSERT(!m_OwnsElements);
    m_Entries.append(entry);
}

void CListDataArray::RemoveAt(qsizetype i)
{
    if (m_OwnsElements)
        delete m_Entries.at(i);
    m_Entries.removeAt(i);
}

void CListDataArray::RemoveAll()
{
    if (m_OwnsElements)
        qDeleteAll(m_Entries);
    m_Entries.clear();
}

void CListDataArray::Assign(QList<CListData*> entries)
{
    Q_ASSERT(!m_OwnsElements);
    m_Entries = std::move(entries);
}

void CListDataArray::RemoveEntries(const QSet<const CListData*>& entries)
{
    // Kept pointers move to the front in one pass; `kept` cannot pass the reading position, so no
    // unread pointer is overwritten.
    qsizetype kept = 0;
    for (CListData* entry : std::as_const(m_Entries)) {
        if (!entries.contains(entry))
            m_Entries[kept++] = entry;
        else if (m_OwnsElements)
            delete entry;
    }
    m_Entries.resize(kept);
}
