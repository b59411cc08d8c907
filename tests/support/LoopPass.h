// A look taken at the program once per pass of the main loop, including the passes a long job
// makes itself (its DoEvents while it scans or imports), so a test or a drive script can see
// the window and act while the job runs on the main thread.
#pragma once

#include <functional>

namespace test {

class LoopPass {
  public:
    explicit LoopPass(std::function<void()> look, const char* name = "zelvora test loop pass");
    ~LoopPass();
    LoopPass(const LoopPass&) = delete;
    LoopPass& operator=(const LoopPass&) = delete;

    struct Source;

  private:
    Source* source_;
};

// Runs passes of the main loop, each waiting for something to happen (a worker's post), until
// done() holds, then what is pending: for a job on a worker that a step started, whose end is
// posted to the loop. Nothing runs when done() holds at once. The test clock stands still.
void RunMainLoopUntil(const std::function<bool()>& done);

}  // namespace test
