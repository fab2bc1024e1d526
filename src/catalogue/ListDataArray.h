#pragma once

#include "catalogue/ListData.h"

#include <memory>
#include <QList>
#include <QSet>

// An ordered list of entries. An owning list (the master list) deletes its entries when they are
// removed or the list is emptied; a non-owning one (the displayed list) only forgets the pointers.
class CListDataArray
{
public:
    explicit CListDataArray(bool ownsElements) : m_OwnsElements(ownsElements) {}
    ~CListDataArray() { RemoveAll(); }
    CListDataArray(const CListDataArray&) = delete;
    CListDataArray& operator=(const CListDataArray&) = delete;

    bool OwnsElements() const { return m_OwnsElements; }
    qsizetype GetSize() const { return m_Entries.size(); }
    bool IsEmpty() const { return m_Entries.isEmpty(); }
    CListData* GetAt(qsizetype i) const { return m_Entries.at(i); }
    CListData* operator[](qsizetype i) const { return m_Entries.at(i); }
    qsizetype IndexOf(const CListData* entry) const;

    // An owning list takes over the entry.
    void Add(std::unique_ptr<CListData> entry);
    // A non-owning list only points to it.
    void Add(CListData* entry);
    void Reserve(qsizetype count) { m_Entries.reserve(count); }

    // Removes element i; an owning list deletes it.
    void RemoveAt(qsizetype i);
    void RemoveAll();
    // Removes every element in `entries`, keeping the order of the others; an owning list deletes
    // them.
    void RemoveEntries(const QSet<const CListData*>& entries);
    // Replaces the pointers of a non-owning list.
    void Assign(QList<CListData*> entries);

    QList<CListData*>::const_iterator begin() const { return m_Entries.cbegin(); }
    QList<CListData*>::const_iterator end() const { return m_Entries.cend(); }

private:
    QList<CListData*> m_Entries;
    bool m_OwnsElements;
};
