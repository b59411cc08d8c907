// The thread that makes one pipeline's state changes and seeks, in order. A source whose open
// or read stalls (a share that went away) then holds this thread alone, never the main loop;
// the next movie gets a pipeline and a thread of its own.
#pragma once

#include <functional>
#include <memory>

namespace platform::media_internal {

class PipelineWorker {
  public:
    PipelineWorker();
    // Finish must have been called: the thread outlives this object until its last job is done.
    ~PipelineWorker();
    PipelineWorker(const PipelineWorker&) = delete;
    PipelineWorker& operator=(const PipelineWorker&) = delete;

    // Any thread; runs after every job posted before it.
    void Post(std::function<void()> job);
    // Jobs not begun yet are dropped; last runs once the running one has returned, and the
    // thread ends. Never waits.
    void Finish(std::function<void()> last);

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform::media_internal
