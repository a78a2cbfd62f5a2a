#include "platform/MemoryReuse.h"

#include <malloc.h>

namespace tavrix::platform {

namespace {
// Blocks from 4 MiB up (a 1024 x 1024 frame) are mapped and unmapped on their own; up to
// 32 MiB of free memory stays in the heap.
constexpr int kLargestHeapBlock = 4 << 20;
constexpr int kKeptFreeMemory = 32 << 20;
} // namespace

void keepFreedMemoryForReuse() {
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    ::mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
#endif
}

} // namespace tavrix::platform
