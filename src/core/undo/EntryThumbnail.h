/*
 * Holds one entry's thumbnail bytes as a value that can be taken, compared and written back.
 */
#pragma once

#include "core/undo/WholeFieldsChange.h"

#include <QByteArray>

class CatalogueEntry;

// An entry's thumbnail picture, as making thumbnails replaces it.
struct EntryThumbnail
{
    using Change = WholeFieldsChange<EntryThumbnail>;

    QByteArray m_Thumbnail;

    static EntryThumbnail Of(const CatalogueEntry& entry);
    void ApplyTo(CatalogueEntry& entry) const;
    // Compares content, so a picture made anew with identical bytes is the same.
    bool SameAs(const EntryThumbnail& other) const { return m_Thumbnail == other.m_Thumbnail; }
    qsizetype Cost() const { return qsizetype(sizeof(EntryThumbnail)) + m_Thumbnail.size(); }
};
