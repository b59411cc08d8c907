// Asks the kernel to let the calling thread, the one that serves the window, in soon after its
// waits end: long work runs on workers while it waits a few milliseconds at a time, and a busy
// worker otherwise keeps the processor for its whole turn first.
#pragma once

namespace platform {

// For the calling thread only, not the threads it starts later; kernels without the request
// (before Linux 6.12) ignore it, and a thread given another policy or a nice level keeps them.
void AskForShortTurns() noexcept;

}  // namespace platform
