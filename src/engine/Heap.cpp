/*
 * Tunes glibc's allocator for the whole process; with another C library both functions do nothing.
 */
#include "engine/Heap.h"

#include <malloc.h>

namespace quimbo {

void reuseFreedMemory() {
#ifdef __GLIBC__
    ::mallopt(M_ARENA_MAX, 1);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

void returnFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace quimbo
