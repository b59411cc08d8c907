// Hands memory the program has freed back to the system, so that the resident size falls
// again after a large passing need (a grid of thousands of search results, for one).
#pragma once

namespace platform {

void ReturnFreedMemory() noexcept;

}  // namespace platform
