/*
 * Reads an entry's thumbnail into a snapshot and writes such a snapshot back.
 */
#include "core/undo/EntryThumbnail.h"

#include "core/catalogue/CatalogueEntry.h"

EntryThumbnail EntryThumbnail::Of(const CatalogueEntry& entry)
{
    return {entry.m_Thumbnail};
}

void EntryThumbnail::ApplyTo(CatalogueEntry& entry) const
{
    entry.m_Thumbnail = m_Thumbnail;
}
