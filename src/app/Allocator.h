// The allocator's set-up at start, before the program's threads allocate.
#pragma once

namespace app {

// At most kArenas malloc arenas. Each thread that allocates otherwise gets a pool of its own, up
// to eight per core, and keeps what it freed: with a video's decoder and streaming threads made
// anew for each clip, the freed memory held in those pools grew for hours. As many as the scan's
// readers at most: fewer make them queue on the allocator's lock (two cost the scan 40 % more CPU).
inline constexpr int kArenas = 8;
void BoundAllocatorArenas() noexcept;

}  // namespace app
