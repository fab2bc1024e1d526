#pragma once

#include "core/catalogue/StoredSlab.h"

#include <memory>

// Room for what a project keeps as it was read (packed metadata blocks, media records), cut one after
// the other from slabs that grow with the project: a few large regions in huge pages instead of a
// small heap block per entry. A slab lives as long as anything placed in it.
class SlabArena
{
public:
    // The slabs carry `pieces` for what is placed in them (see StoredBlock); may be null.
    explicit SlabArena(std::shared_ptr<const StoredPieces> pieces = {});

    // Room for `size` bytes; the slab that holds it is Slab() until the next call.
    char* Place(qsizetype size);
    const std::shared_ptr<const StoredSlab>& Slab() const { return m_Slab; }

private:
    std::shared_ptr<const StoredPieces> m_Pieces;
    std::shared_ptr<const StoredSlab> m_Slab;
    StoredSlab* m_Open = nullptr; // m_Slab, to take room from
    qsizetype m_NextSlab;         // capacity of the next slab
};
