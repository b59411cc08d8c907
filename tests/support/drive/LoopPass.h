// A look the drive takes at the program once per pass of the main loop, including the passes a
// long job makes itself (its DoEvents while it scans or imports), so steps can act while it runs.
#pragma once

#include <functional>

namespace drive {

class LoopPass {
  public:
    explicit LoopPass(std::function<void()> look);
    ~LoopPass();
    LoopPass(const LoopPass&) = delete;
    LoopPass& operator=(const LoopPass&) = delete;

    struct Source;

  private:
    Source* source_;
};

}  // namespace drive
