#include "ProcessMemory.h"

#include <malloc.h>

namespace ProcessMemory {

namespace {
// The largest threshold the allocator's adapting reaches, and the trim it sets beside it.
constexpr int kMappedFromBytes = 32 * 1024 * 1024;
constexpr int kKeptAtTopBytes = 2 * kMappedFromBytes;
} // namespace

bool KeepFreedMemoryForReuse()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
    // Either setting alone would stop the adapting of the other.
    return mallopt(M_MMAP_THRESHOLD, kMappedFromBytes) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptAtTopBytes) == 1;
#else
    return false;
#endif
}

} // namespace ProcessMemory
