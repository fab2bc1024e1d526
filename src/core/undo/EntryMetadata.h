#pragma once

#include "core/catalogue/MetadataBlock.h"
#include "core/undo/WholeFieldsChange.h"

class CatalogueEntry;

// An entry's camera and geo data, as "Kameradaten aktualisieren" and "Geodaten aktualisieren"
// replace them.
struct EntryMetadata
{
    using Change = WholeFieldsChange<EntryMetadata>;

    MetadataBlock m_Kameradaten{MetadataBlock::kamera};
    MetadataBlock m_Geodaten{MetadataBlock::geo};

    static EntryMetadata Of(const CatalogueEntry& entry);
    void ApplyTo(CatalogueEntry& entry) const;
    // Every entry the refresh ran over counts as changed: comparing would decode both blocks.
    bool SameAs(const EntryMetadata&) const { return false; }
    qsizetype Cost() const;
};
