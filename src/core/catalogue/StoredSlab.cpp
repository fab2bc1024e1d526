/*
 * Hands out consecutive stretches of one mapped region, which never grows and is unmapped as a
 * whole.
 */
#include "core/catalogue/StoredSlab.h"

#include "core/platform/HugePageMemory.h"

StoredSlab::StoredSlab(qsizetype capacity, std::shared_ptr<const StoredPieces> pieces)
    : m_Memory(HugePageMemory::Map(size_t(capacity))), m_Capacity(capacity), m_Pieces(std::move(pieces))
{}

StoredSlab::~StoredSlab()
{
    HugePageMemory::Unmap(m_Memory, size_t(m_Capacity));
}

char* StoredSlab::Take(qsizetype size)
{
    // Subtracting avoids the overflow that m_Used + size could run into.
    if (m_Capacity - m_Used < size)
        return nullptr;
    char* room = m_Memory + m_Used;
    m_Used += size;
    return room;
}
