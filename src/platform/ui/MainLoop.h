// Handing work to the main thread from any thread: the function runs later on the main loop,
// inside the exception barrier.
#pragma once

#include <functional>

namespace platform {

void PostToMainLoop(const char* where, std::function<void()> f);

}  // namespace platform
