#include "core/undo/EntryMetadata.h"

#include "core/catalogue/CatalogueEntry.h"

EntryMetadata EntryMetadata::Of(const CatalogueEntry& entry)
{
    EntryMetadata taken;
    taken.m_Kameradaten = entry.m_Kameradaten;
    taken.m_Geodaten = entry.m_Geodaten;
    return taken;
}

void EntryMetadata::ApplyTo(CatalogueEntry& entry) const
{
    entry.m_Kameradaten = m_Kameradaten;
    entry.m_Geodaten = m_Geodaten;
}

qsizetype EntryMetadata::Cost() const
{
    // A camera record holds a few dozen names and values; a geo record six values.
    constexpr qsizetype kRecord = 160;
    return qsizetype(sizeof(EntryMetadata)) +
           (m_Kameradaten.RecordCount() + m_Geodaten.RecordCount()) * kRecord;
}
