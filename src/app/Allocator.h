// The allocator's set-up at start, before the program's threads allocate.
#pragma once

namespace app {

// At most kArenas malloc arenas. Each thread that allocates otherwise gets a pool of its own, up
// to eight per core, and keeps what it freed: with a video's decoder and streaming threads made
// anew for each clip, the freed memory held in those pools grew for hours.
inline constexpr int kArenas = 2;
void BoundAllocatorArenas() noexcept;

}  // namespace app
