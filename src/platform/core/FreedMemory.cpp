/*
 * Trims glibc's heap; does nothing with other C libraries.
 */
#include "platform/core/FreedMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

// Pad 0 keeps minimal spare heap top.
void ReturnFreedMemory() noexcept {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace platform
