#include "core/undo/EntryProperties.h"

#include "core/catalogue/CatalogueEntry.h"

EntryProperties EntryProperties::Of(const CatalogueEntry& entry)
{
    return {entry.m_Media, entry.m_Datum};
}

void EntryProperties::ApplyTo(CatalogueEntry& entry) const
{
    entry.m_Media = m_Media;
    entry.m_Datum = m_Datum;
}

qsizetype EntryProperties::Cost() const
{
    // A decoded record holds some twenty texts of a few dozen characters.
    constexpr qsizetype kDecodedRecord = 2048;
    return qsizetype(sizeof(EntryProperties)) + (m_Media.Stored().isEmpty() && m_Media ? kDecodedRecord : 0);
}
