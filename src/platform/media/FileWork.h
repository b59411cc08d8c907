// Work on a music file, which may stall for as long as the share it lies on does: it runs on a
// thread of its own, so that a stalled file holds that thread alone, and its result is handed
// to the main loop. The main thread never waits for it.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

// work runs on a new thread; the function it returns then runs on the main loop, inside the
// barrier (where names it). What work throws is dropped, and nothing runs on the main loop.
void RunFileWork(const char* where, std::function<std::function<void()>()> work);

// How many file works have not yet run their result on the main loop, of those begun less than
// fresh ago (tests wait for these; older ones count as stalled).
int FreshFileWork(std::chrono::milliseconds fresh);

}  // namespace platform
