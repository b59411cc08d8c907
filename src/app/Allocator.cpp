#include "app/Allocator.h"

#include <malloc.h>

namespace app {

void BoundAllocatorArenas() noexcept {
    // Before the ninth arena glibc fixes its limit from the core count: called first in the
    // start, this one holds.
    mallopt(M_ARENA_MAX, kArenas);
}

}  // namespace app
