#include "core/catalogue/SlabArena.h"

#include <algorithm>

namespace {

constexpr qsizetype kFirstSlab = 4 * 1024; // small for a single entry read alone
constexpr qsizetype kMaxSlab = 32 * 1024 * 1024;

} // namespace

SlabArena::SlabArena(std::shared_ptr<const StoredPieces> pieces)
    : m_Pieces(std::move(pieces)), m_NextSlab(kFirstSlab)
{}

char* SlabArena::Place(qsizetype size)
{
    if (char* place = m_Open ? m_Open->Take(size) : nullptr)
        return place;
    // Slabs grow with the project; a piece larger than the next slab gets one of its own size.
    auto slab = std::make_shared<StoredSlab>(std::max(size, m_NextSlab), m_Pieces);
    m_Open = slab.get();
    m_Slab = std::move(slab);
    m_NextSlab = std::min(2 * m_NextSlab, kMaxSlab);
    return m_Open->Take(size);
}
