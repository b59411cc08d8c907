/*
 * Runs one function on a worker thread and carries its calls back to the main loop. Start, Post
 * and RunOnMain each queue a closure that holds Shared by shared_ptr, so it can still test
 * abandoned after the job object is gone. The destructor sets abandoned before it joins: that
 * releases a worker waiting in RunOnMain and makes the closures still queued do nothing.
 */
#include "platform/ui/WorkerJob.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/ui/MainLoop.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

// What the worker and the main loop share; outlives the job while posts are queued.
struct WorkerJob::Shared {
    std::string name, postWhere, endWhere;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable answered;
    bool abandoned = false;  // the job was destroyed: nothing more runs on the main thread
    uint64_t asked = 0, done = 0;
    std::exception_ptr askError;
};

WorkerJob::WorkerJob(std::string name) : shared_(std::make_shared<Shared>()) {
    shared_->name = std::move(name);
    shared_->postWhere = shared_->name + ".Post";
    shared_->endWhere = shared_->name + ".End";
}

WorkerJob::~WorkerJob() {
    {
        // RunOnMain tests abandoned under this same mutex. Set without it, the flag and the
        // notification could fall between that test and the sleep, and the join below would wait
        // forever.
        std::lock_guard lock(shared_->mutex);
        shared_->abandoned = true;
    }
    shared_->stop.store(true);
    shared_->answered.notify_all();
    if (thread_.joinable()) thread_.join();
}

void WorkerJob::Start(std::function<void()> work, std::function<void(std::exception_ptr)> ended) {
    internal::CheckMainThread();
    if (running_ || thread_.joinable())
        throw ThreadAlreadyRunningException("The job " + shared_->name + " has run already.");
    running_ = true;
    std::shared_ptr<Shared> shared = shared_;
    thread_ = std::thread([this, shared, work = std::move(work), ended = std::move(ended)] {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        PostToMainLoop(shared->endWhere.c_str(), [this, shared, ended, error] {
            {
                std::lock_guard lock(shared->mutex);
                if (shared->abandoned) return;
            }
            // Joined and marked as ended before the callback, so ended sees Running() false;
            // nothing touches the job after ended returns.
            if (thread_.joinable()) thread_.join();
            running_ = false;
            if (ended) ended(error);
        });
    });
}

void WorkerJob::RequestStop() noexcept { shared_->stop.store(true); }

bool WorkerJob::StopRequested() const noexcept { return shared_->stop.load(); }

const std::atomic<bool>& WorkerJob::StopFlag() const noexcept { return shared_->stop; }

void WorkerJob::Post(std::function<void()> f) {
    std::shared_ptr<Shared> shared = shared_;
    PostToMainLoop(shared->postWhere.c_str(), [shared, f = std::move(f)] {
        {
            std::lock_guard lock(shared->mutex);
            if (shared->abandoned) return;
        }
        f();
    });
}

bool WorkerJob::RunOnMain(const std::function<void()>& f) {
    std::shared_ptr<Shared> shared = shared_;
    uint64_t ticket;
    {
        std::lock_guard lock(shared->mutex);
        if (shared->abandoned) return false;
        // Each question gets the next number, and its answer sets done to it, so a waiter can tell
        // its own answer from an earlier one.
        ticket = ++shared->asked;
    }
    // f lives on this thread's stack until the answer comes, or the job is let go.
    const std::function<void()>* asked = &f;
    PostToMainLoop(shared->postWhere.c_str(), [shared, asked, ticket] {
        std::exception_ptr error;
        {
            std::lock_guard lock(shared->mutex);
            // Tested before asked is used: once the job is abandoned the waiter may have returned,
            // and the pointer would lead to a dead stack frame.
            if (shared->abandoned) return;
        }
        try {
            (*asked)();
        } catch (...) {
            error = std::current_exception();
        }
        {
            std::lock_guard lock(shared->mutex);
            // Stored under the same lock as done, so a waiter that sees its number also sees the
            // error.
            shared->askError = error;
            shared->done = ticket;
        }
        shared->answered.notify_all();
    });
    std::unique_lock lock(shared->mutex);
    shared->answered.wait(lock, [&] { return shared->done >= ticket || shared->abandoned; });
    // An answer counts even if the job was let go meanwhile: false means only that none came.
    if (shared->done < ticket) return false;
    if (std::exception_ptr error = std::exchange(shared->askError, nullptr))
        std::rethrow_exception(error);
    return true;
}

}  // namespace platform
