/*
 * Keeps an ordered list of entry pointers whose ownership flag decides whether removing an entry
 * also deletes it. Bulk removal compacts the list in one pass. TakeEntries hands entries out
 * undeleted with their old positions, and InsertEntries merges such a result back into the same
 * remaining rows.
 */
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
    // With unequal flags, one list would later delete entries it does not own and the other would
    // leak its own.
    Q_ASSERT(m_OwnsElements == other.m_OwnsElements);
    m_Entries.swap(other.m_Entries);
}

void EntryList::RemoveEntries(const QSet<const CatalogueEntry*>& entries)
{
    // `kept` never passes the read position, so survivors move forward in place without
    // overwriting an unread pointer.
    qsizetype kept = 0;
    for (CatalogueEntry* entry : std::as_const(m_Entries)) {
        if (!entries.contains(entry))
            m_Entries[kept++] = entry;
        else if (m_OwnsElements)
            delete entry;
    }
    m_Entries.resize(kept);
}

QList<EntryList::Placed> EntryList::TakeEntries(const QSet<const CatalogueEntry*>& entries)
{
    QList<Placed> taken;
    taken.reserve(entries.size());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_Entries.size(); ++i) {
        CatalogueEntry* entry = m_Entries.at(i);
        // The index is the one before removal, so the result ascends: taking B and D from A B C D
        // gives (1,B), (3,D).
        if (entries.contains(entry))
            taken.append({i, entry});
        else
            m_Entries[kept++] = entry;
    }
    m_Entries.resize(kept);
    return taken;
}

void EntryList::InsertEntries(const QList<Placed>& placed)
{
    if (placed.isEmpty())
        return;
    // One merge instead of an insertion per element: a hundred thousand rows come back at once.
    QList<CatalogueEntry*> merged;
    merged.reserve(m_Entries.size() + placed.size());
    qsizetype old = 0;
    for (const Placed& element : placed) {
        // Needs ascending indices in the final list: with A C left, (1,B), (3,D) yields A, B, C,
        // D. An index past the end appends.
        while (merged.size() < element.m_Index && old < m_Entries.size())
            merged.append(m_Entries.at(old++));
        merged.append(element.m_Entry);
    }
    while (old < m_Entries.size())
        merged.append(m_Entries.at(old++));
    m_Entries = std::move(merged);
}
