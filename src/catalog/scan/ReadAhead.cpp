#include "catalog/scan/ReadAhead.h"

#include <algorithm>

namespace catalog {

ReadAhead::ReadAhead(Reader reader, int workers, int window)
    : reader_(std::move(reader)), window_(std::max(window, 1)) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

ReadAhead::~ReadAhead() {
    Stop();
    for (std::thread& t : threads_) t.join();
}

void ReadAhead::Stop() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
        jobs_.clear();
    }
    jobQueued_.notify_all();
}

int ReadAhead::DefaultWorkers() {
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u));
}

ReadAhead::Wakes ReadAhead::WakeCounts() {
    std::lock_guard<std::mutex> guard(lock_);
    return wakes_;
}

void ReadAhead::Work() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
        while (!stopping_ && jobs_.empty()) {
            jobQueued_.wait(guard);
            ++wakes_.workers;
        }
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        guard.unlock();
        MediaFileReading reading = reader_(job.index, job.path);
        guard.lock();
        pending_.erase(job.index);
        done_[job.index] = Done{std::move(job.path), std::move(reading)};
        if (job.index == awaited_) readingDone_.notify_one();
    }
}

void ReadAhead::Queue(std::size_t upTo, const std::vector<std::string>& list) {
    upTo = std::min(upTo, list.size());
    for (; queuedUpTo_ < upTo; ++queuedUpTo_) {
        jobs_.push_back({queuedUpTo_, list[queuedUpTo_]});
        pending_[queuedUpTo_] = list[queuedUpTo_];
        jobQueued_.notify_one();
    }
}

void ReadAhead::Offer(const std::vector<std::string>& list) {
    if (threads_.empty()) return;
    std::lock_guard<std::mutex> guard(lock_);
    Queue(nextTake_ + static_cast<std::size_t>(window_), list);
}

void ReadAhead::QueueFirst(std::size_t index, const std::string& path) {
    pending_[index] = path;
    auto job =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.index == index; });
    const bool wasQueued = job != jobs_.end();
    if (wasQueued) jobs_.erase(job);
    jobs_.push_front({index, path});
    if (!wasQueued) jobQueued_.notify_one();  // else its worker was woken when it was queued
}

std::optional<MediaFileReading> ReadAhead::Take(std::size_t index,
                                                const std::vector<std::string>& list,
                                                std::chrono::milliseconds wait) {
    const std::string& path = list[index];
    if (threads_.empty()) return reader_(index, path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::unique_lock<std::mutex> guard(lock_);
    queuedUpTo_ = std::max(queuedUpTo_, index);  // positions skipped over are not read ahead
    nextTake_ = index + 1;
    Queue(nextTake_ + static_cast<std::size_t>(window_), list);
    awaited_ = index;
    for (bool first = true;; first = false) {
        if (auto done = done_.find(index); done != done_.end()) {
            if (done->second.path == path) {
                MediaFileReading reading = std::move(done->second.reading);
                done_.erase(done);
                awaited_ = static_cast<std::size_t>(-1);
                return reading;
            }
            // The list changed under the reading (it never does while the scan holds the long
            // work): the file it names now is read.
            done_.erase(done);
            QueueFirst(index, path);
        } else if (auto queued = pending_.find(index); queued == pending_.end()) {
            QueueFirst(index, path);  // taken before
        } else {
            // Not started yet: next, and the path it names now. Being read: its reading waited for.
            auto job = std::find_if(jobs_.begin(), jobs_.end(),
                                    [&](const Job& j) { return j.index == index; });
            if (job != jobs_.end() && (first || job->path != path)) QueueFirst(index, path);
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        if (readingDone_.wait_until(guard, deadline) == std::cv_status::no_timeout)
            ++wakes_.taker;
    }
    awaited_ = static_cast<std::size_t>(-1);
    return std::nullopt;
}

}  // namespace catalog
