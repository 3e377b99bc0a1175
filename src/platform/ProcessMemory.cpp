#include "ProcessMemory.h"

#include <malloc.h>

namespace ProcessMemory {

bool KeepFreedMemoryForReuse()
{
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD) && defined(M_ARENA_MAX)
    // Either threshold alone would stop the adapting of the other.
    return mallopt(M_MMAP_THRESHOLD, kMappedFromBytes) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptAtTopBytes) == 1
           && mallopt(M_ARENA_MAX, kMostHeaps) == 1;
#else
    return false;
#endif
}

} // namespace ProcessMemory
