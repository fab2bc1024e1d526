#pragma once

#include <QtGlobal>
#include <utility>

class CatalogueEntry;

// A change of a group of fields kept as a whole, old and new: for groups whose parts change together
// (media properties and date, camera and geo data, the thumbnail). `Fields` has Of, ApplyTo, SameAs
// and Cost.
template <typename Fields> struct WholeFieldsChange
{
    CatalogueEntry* m_Entry;
    Fields m_Old;
    Fields m_New;

    void Undo() const { m_Old.ApplyTo(*m_Entry); }
    void Redo() const { m_New.ApplyTo(*m_Entry); }
    qsizetype Cost() const { return qsizetype(sizeof(CatalogueEntry*)) + m_Old.Cost() + m_New.Cost(); }

    template <typename List>
    static void Compare(CatalogueEntry* entry, Fields& before, Fields& after, List& changes)
    {
        if (!before.SameAs(after))
            changes.append({entry, std::move(before), std::move(after)});
    }
};
