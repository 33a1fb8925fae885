#include "platform/system/Heap.h"

#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

void PrepareHeapForLargeJobs()
{
    constexpr int kNeverTrim = -1;
    if (mallopt(M_MMAP_MAX, 0) != 1 || mallopt(M_TRIM_THRESHOLD, kNeverTrim) != 1)
        return;
    // Small blocks that are freed are joined at once, while they are in the cache, not all together later.
    mallopt(M_MXFAST, 0);

    // Only addresses are taken here. They stay in the heap with their advice, and get memory when they are first used.
    constexpr std::size_t kRoom = std::size_t{1} << 30, kHugePage = std::size_t{2} << 20;
    const std::unique_ptr<void, decltype(&std::free)> room(std::aligned_alloc(kHugePage, kRoom), std::free);
    if (room)
        madvise(room.get(), kRoom, MADV_HUGEPAGE);
}
