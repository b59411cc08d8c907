/*
 * Forwards the request to the application runtime, keeping no state here.
 */
#include "platform/ui/ClosedControlsMemory.h"

#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

void ReturnMemoryOfClosedControls() { internal::ReturnFreedMemoryWhenReleased(); }

}  // namespace platform
