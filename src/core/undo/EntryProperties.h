#pragma once

#include "core/catalogue/MediaRecord.h"
#include "core/platform/OleDate.h"
#include "core/undo/WholeFieldsChange.h"

class CatalogueEntry;

// What refreshing an entry changes: its media properties and its date. A record still in its
// stored form is taken as those bytes, which its project slab keeps.
struct EntryProperties
{
    using Change = WholeFieldsChange<EntryProperties>;

    MediaRecord m_Media;
    OleDate m_Datum;

    static EntryProperties Of(const CatalogueEntry& entry);
    void ApplyTo(CatalogueEntry& entry) const;
    // Every refreshed entry counts as changed: comparing two records would decode them both.
    bool SameAs(const EntryProperties&) const { return false; }
    qsizetype Cost() const;
};
