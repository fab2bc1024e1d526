/*
 * Maps private anonymous memory, aligned for huge pages once it is large enough to hold one.
 * Memory from Map must go back through Unmap with the same size, because munmap() needs the
 * length.
 */
#include "core/platform/HugePageMemory.h"

#include <new>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace HugePageMemory {

#ifdef Q_OS_LINUX

void AdviseHuge(void* memory, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto begin = reinterpret_cast<quintptr>(memory);
    // Rounds the start up and the end down to 2 MiB: a region from 3 to 7 MiB is advised from 4 to
    // 6 MiB. A region without a whole huge page gives first >= last and is left alone.
    const quintptr first = (begin + kHugePageBytes - 1) & ~quintptr(kHugePageBytes - 1);
    const quintptr last = (begin + bytes) & ~quintptr(kHugePageBytes - 1);
    if (first < last)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(memory);
    Q_UNUSED(bytes);
#endif
}

char* Map(std::size_t bytes)
{
    if (bytes < kHugePageBytes) {
        void* memory =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<char*>(memory);
    }
    // One huge page more than asked for, then the unaligned ends given back.
    void* mapped =
        mmap(nullptr, bytes + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char* const begin = static_cast<char*>(mapped);
    const auto offset = reinterpret_cast<quintptr>(begin) & (kHugePageBytes - 1);
    char* const aligned = offset ? begin + (kHugePageBytes - offset) : begin;
    if (aligned > begin)
        munmap(begin, std::size_t(aligned - begin));
    // For 4 MiB mapped at 5 MiB, the mapping ends at 11, aligned is 6, and the pieces 5 to 6 and
    // 10 to 11 are returned.
    munmap(aligned + bytes, std::size_t(begin + kHugePageBytes - aligned));
    AdviseHuge(aligned, bytes);
    return aligned;
}

void Unmap(char* memory, std::size_t bytes)
{
    munmap(memory, bytes);
}

#else

void AdviseHuge(void*, std::size_t) {}

char* Map(std::size_t bytes)
{
    return new char[bytes];
}

void Unmap(char* memory, std::size_t)
{
    delete[] memory;
}

#endif

} // namespace HugePageMemory
