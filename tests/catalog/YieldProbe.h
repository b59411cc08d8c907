// Runs a test's look at the window once each time the program serves its pending events
// (DoEvents), so a test can see what the window shows while a long job runs on the main
// thread.
#pragma once

#include <functional>

namespace catalogtest {

class YieldProbe {
  public:
    explicit YieldProbe(std::function<void()> look);
    ~YieldProbe();
    YieldProbe(const YieldProbe&) = delete;
    YieldProbe& operator=(const YieldProbe&) = delete;

    struct Source;

  private:
    Source* source_;
};

}  // namespace catalogtest
