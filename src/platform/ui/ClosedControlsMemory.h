// Closed controls are destroyed once the event that closed them has been handled; this hands
// the memory they took back to the system then, after a grid of thousands of tiles, say.
#pragma once

namespace platform {

void ReturnMemoryOfClosedControls();

}  // namespace platform
