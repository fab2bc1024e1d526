#include "core/platform/HugeHeapReserve.h"

#include "core/platform/HugePageMemory.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// glibc's defaults for the two thresholds changed here.
constexpr int kDefaultThreshold = 128 * 1024;
// glibc takes blocks from the heap itself up to this size when told so (its limit is 32 MiB).
constexpr qint64 kBlockBytes = 30 << 20;
constexpr qint64 kMaxReserve = qint64(1) << 30;

// Blocks that follow each other in the heap are separated only by the allocator's few bytes of
// bookkeeping; each run of them is advised whole, so that no huge page is lost at their seams.
void AdviseRuns(const std::vector<char*>& blocks)
{
    constexpr qint64 kSeam = 64;
    for (size_t first = 0; first < blocks.size();) {
        size_t last = first;
        while (last + 1 < blocks.size() && blocks[last + 1] > blocks[last] &&
               blocks[last + 1] - (blocks[last] + kBlockBytes) <= kSeam)
            ++last;
        HugePageMemory::AdviseHuge(blocks[first], size_t(blocks[last] + kBlockBytes - blocks[first]));
        first = last + 1;
    }
}

} // namespace

HugeHeapReserve::HugeHeapReserve(qint64 bytes)
{
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
    bytes = std::min(bytes, kMaxReserve);
    if (bytes < qint64(4 * HugePageMemory::kHugePageBytes))
        return;
    // The heap grows by blocks taken and given back at once: given back they lie at its top, where
    // the following small allocations are cut from. Trimming is held off until the object ends.
    m_Reserved = true;
    if (!mallopt(M_TRIM_THRESHOLD, int(bytes + kBlockBytes)) ||
        !mallopt(M_MMAP_THRESHOLD, int(kBlockBytes + 4096)))
        return;
    std::vector<char*> blocks;
    for (qint64 taken = 0; taken < bytes; taken += kBlockBytes) {
        auto* block = static_cast<char*>(std::malloc(size_t(kBlockBytes)));
        if (!block)
            break;
        blocks.push_back(block);
    }
    AdviseRuns(blocks);
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        std::free(*it);
#else
    Q_UNUSED(bytes);
#endif
}

HugeHeapReserve::~HugeHeapReserve()
{
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
    if (m_Reserved) {
        mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
        mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
    }
#endif
}
