#pragma once

#include "core/catalogue/CatalogueEntry.h"

#include <memory>
#include <QList>
#include <QSet>

// An ordered list of entries. An owning list (the master list) deletes its entries when they are
// removed or the list is emptied; a non-owning one (the displayed list) only forgets the pointers.
class EntryList
{
public:
    // An element with the position it had or is to have.
    struct Placed
    {
        qsizetype m_Index;
        CatalogueEntry* m_Entry;
    };

    explicit EntryList(bool ownsElements) : m_OwnsElements(ownsElements) {}
    ~EntryList() { RemoveAll(); }
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;

    bool OwnsElements() const { return m_OwnsElements; }
    qsizetype GetSize() const { return m_Entries.size(); }
    bool IsEmpty() const { return m_Entries.isEmpty(); }
    CatalogueEntry* GetAt(qsizetype i) const { return m_Entries.at(i); }
    CatalogueEntry* operator[](qsizetype i) const { return m_Entries.at(i); }
    qsizetype IndexOf(const CatalogueEntry* entry) const;

    // An owning list takes over the entry.
    void Add(std::unique_ptr<CatalogueEntry> entry);
    // A non-owning list only points to it.
    void Add(CatalogueEntry* entry);
    void Reserve(qsizetype count) { m_Entries.reserve(count); }

    // Removes element i; an owning list deletes it.
    void RemoveAt(qsizetype i);
    void RemoveAll();
    // Removes every element in `entries`, keeping the order of the others; an owning list deletes
    // them.
    void RemoveEntries(const QSet<const CatalogueEntry*>& entries);
    // Takes every element in `entries` out, keeping the order of the others, and returns them with
    // their positions, ascending. An owning list hands them over to the caller.
    QList<Placed> TakeEntries(const QSet<const CatalogueEntry*>& entries);
    // Puts elements back where TakeEntries found them (positions ascending, past the end appended);
    // an owning list takes them over.
    void InsertEntries(const QList<Placed>& placed);
    // Replaces the pointers of a non-owning list.
    void Assign(QList<CatalogueEntry*> entries);
    // Exchanges the entries of two lists of the same kind, in one step however many they are.
    void Swap(EntryList& other);

    QList<CatalogueEntry*>::const_iterator begin() const { return m_Entries.cbegin(); }
    QList<CatalogueEntry*>::const_iterator end() const { return m_Entries.cend(); }

private:
    QList<CatalogueEntry*> m_Entries;
    bool m_OwnsElements;
};
