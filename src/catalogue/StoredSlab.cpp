/*
 * Hands out one mapped region front to back; single blocks are not given back, the destructor
 * unmaps the whole.
 */
#include "catalogue/StoredSlab.h"

#include "platform/HugePageMemory.h"

CStoredSlab::CStoredSlab(qsizetype capacity, std::shared_ptr<const CStoredPieces> pieces)
    : m_Memory(HugePageMemory::Map(size_t(capacity))), m_Capacity(capacity), m_Pieces(std::move(pieces))
{}

CStoredSlab::~CStoredSlab()
{
    HugePageMemory::Unmap(m_Memory, size_t(m_Capacity));
}

char* CStoredSlab::Take(qsizetype size)
{
    // Subtracting avoids overflow in m_Used + size. A refused request leaves m_Used unchanged.
    if (m_Capacity - m_Used < size)
        return nullptr;
    char* room = m_Memory + m_Used;
    m_Used += size;
    return room;
}
