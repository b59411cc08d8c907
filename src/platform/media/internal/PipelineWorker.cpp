/*
 * Runs queued functions one at a time on a detached thread, in the order they were posted. The
 * queue, the end job and the finishing flag sit in one mutex-guarded state that the thread and the
 * object share by shared_ptr, so it outlives the object while a job still runs. Once finishing is
 * set it is never cleared, and later calls change nothing.
 */
#include "platform/media/internal/PipelineWorker.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace platform::media_internal {

struct PipelineWorker::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::function<void()> last;
    bool finishing = false;
};

namespace {

void RunJob(const std::function<void()>& job) noexcept {
    try {
        // An exception leaving the thread's function would end the process, so it stops here; an
        // empty job is skipped.
        if (job) job();
    } catch (...) {
        std::fprintf(stderr, "Zelvora: movie player: a pipeline job failed\n");
    }
}

}  // namespace

PipelineWorker::PipelineWorker() : state_(std::make_shared<State>()) {
    // Detached: the main thread never joins a thread that may be held in a file's open.
    std::thread([state = state_] {
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->wake.wait(lock, [&] { return state->finishing || !state->jobs.empty(); });
            // Tested before the queue is read, so finishing wins over jobs still waiting.
            if (state->finishing) break;
            std::function<void()> job = std::move(state->jobs.front());
            state->jobs.pop_front();
            // Jobs run unlocked, so Post and Finish need not wait for a slow one.
            lock.unlock();
            RunJob(job);
            lock.lock();
        }
        std::function<void()> last = std::move(state->last);
        state->jobs.clear();
        lock.unlock();
        RunJob(last);
    }).detach();
}

PipelineWorker::~PipelineWorker() {
    std::lock_guard lock(state_->mutex);
    if (!state_->finishing) {
        state_->finishing = true;
        state_->wake.notify_one();
    }
}

void PipelineWorker::Post(std::function<void()> job) {
    std::lock_guard lock(state_->mutex);
    if (state_->finishing) return;
    state_->jobs.push_back(std::move(job));
    state_->wake.notify_one();
}

void PipelineWorker::Finish(std::function<void()> last) {
    std::lock_guard lock(state_->mutex);
    if (state_->finishing) return;
    state_->finishing = true;
    state_->jobs.clear();
    state_->last = std::move(last);
    state_->wake.notify_one();
}

}  // namespace platform::media_internal
