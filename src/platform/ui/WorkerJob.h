// One long job on one worker thread, as a music server runs its database update: the work runs
// there from start to end, hands what the window must show or ask to the main loop, and its end
// is posted to the main loop when it returns. The main thread may ask it to stop at any time;
// the work sees that at its next check. No thread per call, no polling: the main thread never
// waits for the worker, and the worker waits only for the main thread's answer to a question.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

class WorkerJob {
  public:
    explicit WorkerJob(std::string name);
    // Asks a stop, lets a worker that waits on the main thread go on, and waits for it to end;
    // its end is then not delivered.
    ~WorkerJob();
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;

    // Main thread: runs work on a new thread. ended runs on the main loop once work has
    // returned, given what work threw (nullptr when it returned normally). A job runs once.
    void Start(std::function<void()> work, std::function<void(std::exception_ptr)> ended);
    // Main thread: started, and its end not delivered yet.
    bool Running() const noexcept { return running_; }

    // Any thread.
    void RequestStop() noexcept;
    bool StopRequested() const noexcept;
    // For loops below the job (a copy between its chunks): set once a stop is asked.
    const std::atomic<bool>& StopFlag() const noexcept;

    // Worker: f runs later on the main loop, inside the barrier.
    void Post(std::function<void()> f);
    // Worker: f runs on the main loop, and the call returns once it has; what f throws is thrown
    // here. False when the job was let go (destroyed) before f could run.
    bool RunOnMain(const std::function<void()>& f);

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    bool running_ = false;
};

}  // namespace platform
