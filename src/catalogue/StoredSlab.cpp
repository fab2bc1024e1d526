#include "catalogue/StoredSlab.h"

#include <new>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

CStoredSlab::CStoredSlab(qsizetype capacity, std::shared_ptr<const CStoredPieces> pieces)
    : m_Capacity(capacity), m_Pieces(std::move(pieces))
{
#ifdef Q_OS_LINUX
    void* memory = mmap(nullptr, size_t(capacity), PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    m_Memory = static_cast<char*>(memory);
#else
    m_Memory = new char[size_t(capacity)];
#endif
}

CStoredSlab::~CStoredSlab()
{
#ifdef Q_OS_LINUX
    munmap(m_Memory, size_t(m_Capacity));
#else
    delete[] m_Memory;
#endif
}

char* CStoredSlab::Take(qsizetype size)
{
    if (m_Capacity - m_Used < size)
        return nullptr;
    char* room = m_Memory + m_Used;
    m_Used += size;
    return room;
}
