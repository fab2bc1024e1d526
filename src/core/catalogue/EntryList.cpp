#include "core/catalogue/EntryList.h"

qsizetype EntryList::IndexOf(const CatalogueEntry* entry) const
{
    return m_Entries.indexOf(entry);
}

void EntryList::Add(std::unique_ptr<CatalogueEntry> entry)
{
    Q_ASSERT(m_OwnsElements);
    m_Entries.append(entry.release());
}

void EntryList::Add(CatalogueEntry* entry)
{
    Q_ASSERT(!m_OwnsElements);
    m_Entries.append(entry);
}

void EntryList::RemoveAt(qsizetype i)
{
    if (m_OwnsElements)
        delete m_Entries.at(i);
    m_Entries.removeAt(i);
}

void EntryList::RemoveAll()
{
    if (m_OwnsElements)
        qDeleteAll(m_Entries);
    m_Entries.clear();
}

void EntryList::Assign(QList<CatalogueEntry*> entries)
{
    Q_ASSERT(!m_OwnsElements);
    m_Entries = std::move(entries);
}

void EntryList::Swap(EntryList& other)
{
    Q_ASSERT(m_OwnsElements == other.m_OwnsElements);
    m_Entries.swap(other.m_Entries);
}

void EntryList::RemoveEntries(const QSet<const CatalogueEntry*>& entries)
{
    qsizetype kept = 0;
    for (CatalogueEntry* entry : std::as_const(m_Entries)) {
        if (!entries.contains(entry))
            m_Entries[kept++] = entry;
        else if (m_OwnsElements)
            delete entry;
    }
    m_Entries.resize(kept);
}
