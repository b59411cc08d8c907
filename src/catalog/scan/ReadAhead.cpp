#include "catalog/scan/ReadAhead.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace catalog {

using Steady = std::chrono::steady_clock;

struct ReadAhead::Shared {
    struct Job {
        std::size_t index;
        std::string path;
    };
    struct Done {
        std::string path;  // the path it was read from
        MediaFileReading reading;
    };

    Shared(Reader r, int w, std::chrono::milliseconds bound, int workers)
        : reader(std::move(r)),
          window(std::max(w, 1)),
          stallBound(bound),
          reading(static_cast<std::size_t>(workers)),
          exited(static_cast<std::size_t>(workers), false) {}

    void Queue(std::size_t upTo, const std::vector<std::string>& list);  // lock held
    void QueueFirst(std::size_t index, const std::string& path);         // lock held
    // Since when the entry index is being read; none when it is not. Lock held.
    std::optional<Steady::time_point> ReadingSince(std::size_t index) const;

    const Reader reader;
    const int window;
    const std::chrono::milliseconds stallBound;
    std::mutex lock;
    std::condition_variable jobQueued;    // one worker for each job; all of them to stop
    std::condition_variable readingDone;  // the reading the taker waits for is there
    std::condition_variable workerEnded;  // a worker left, or put a reading down
    std::deque<Job> jobs;
    std::map<std::size_t, Done> done;
    std::map<std::size_t, std::string> pending;  // index to path, queued or being read
    std::set<std::size_t> givenUp;               // stalled: their readings are dropped
    std::size_t queuedUpTo = 0;                  // positions below it were queued (or taken)
    std::size_t nextTake = 0;                    // the first position not taken yet
    std::size_t awaited = static_cast<std::size_t>(-1);  // what the taker waits for
    bool stopping = false;
    Wakes wakes;
    struct Reading {
        std::size_t index;
        Steady::time_point since;
    };
    std::vector<std::optional<Reading>> reading;  // per worker: what it reads now
    std::vector<bool> exited;                     // per worker
};

ReadAhead::ReadAhead(Reader reader, int workers, int window, std::chrono::milliseconds stallBound)
    : shared_(
          std::make_shared<Shared>(std::move(reader), window, stallBound, std::max(workers, 0))) {
    for (int i = 0; i < workers; ++i) {
        std::shared_ptr<Shared> shared = shared_;
        threads_.emplace_back([shared, i] { Work(shared, static_cast<std::size_t>(i)); });
    }
}

ReadAhead::~ReadAhead() {
    Stop();
    Shared& s = *shared_;
    std::vector<bool> letGo(threads_.size(), false);
    {
        std::unique_lock<std::mutex> guard(s.lock);
        for (std::size_t i = 0; i < threads_.size(); ++i) {
            for (;;) {
                if (s.exited[i]) break;
                if (!s.reading[i]) {  // between jobs: it sees the stop at once
                    s.workerEnded.wait(guard);
                    continue;
                }
                const Steady::time_point bound = s.reading[i]->since + s.stallBound;
                if (Steady::now() >= bound) {
                    letGo[i] = true;
                    break;
                }
                s.workerEnded.wait_until(guard, bound);
            }
        }
    }
    // A worker let go holds the shared state; it ends when its reading comes back.
    for (std::size_t i = 0; i < threads_.size(); ++i) {
        if (letGo[i])
            threads_[i].detach();
        else
            threads_[i].join();
    }
}

void ReadAhead::Stop() {
    {
        std::lock_guard<std::mutex> guard(shared_->lock);
        shared_->stopping = true;
        shared_->jobs.clear();
    }
    shared_->jobQueued.notify_all();
}

int ReadAhead::DefaultWorkers() {
    unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u));
}

ReadAhead::Wakes ReadAhead::WakeCounts() {
    std::lock_guard<std::mutex> guard(shared_->lock);
    return shared_->wakes;
}

void ReadAhead::Work(const std::shared_ptr<Shared>& shared, std::size_t worker) {
    Shared& s = *shared;
    std::unique_lock<std::mutex> guard(s.lock);
    for (;;) {
        while (!s.stopping && s.jobs.empty()) {
            s.jobQueued.wait(guard);
            ++s.wakes.workers;
        }
        if (s.stopping) break;
        Shared::Job job = std::move(s.jobs.front());
        s.jobs.pop_front();
        s.reading[worker] = Shared::Reading{job.index, Steady::now()};
        guard.unlock();
        MediaFileReading reading = s.reader(job.index, job.path);
        guard.lock();
        s.reading[worker].reset();
        if (s.givenUp.erase(job.index) == 0) {
            s.pending.erase(job.index);
            s.done[job.index] = Shared::Done{std::move(job.path), std::move(reading)};
            if (job.index == s.awaited) s.readingDone.notify_one();
        }
        s.workerEnded.notify_all();
    }
    s.exited[worker] = true;
    s.workerEnded.notify_all();
}

void ReadAhead::Shared::Queue(std::size_t upTo, const std::vector<std::string>& list) {
    upTo = std::min(upTo, list.size());
    for (; queuedUpTo < upTo; ++queuedUpTo) {
        jobs.push_back({queuedUpTo, list[queuedUpTo]});
        pending[queuedUpTo] = list[queuedUpTo];
        jobQueued.notify_one();
    }
}

std::optional<Steady::time_point> ReadAhead::Shared::ReadingSince(std::size_t index) const {
    for (const std::optional<Reading>& r : reading)
        if (r && r->index == index) return r->since;
    return std::nullopt;
}

void ReadAhead::Offer(const std::vector<std::string>& list) {
    if (threads_.empty()) return;
    std::lock_guard<std::mutex> guard(shared_->lock);
    shared_->Queue(shared_->nextTake + static_cast<std::size_t>(shared_->window), list);
}

void ReadAhead::Shared::QueueFirst(std::size_t index, const std::string& path) {
    pending[index] = path;
    auto job =
        std::find_if(jobs.begin(), jobs.end(), [&](const Job& j) { return j.index == index; });
    const bool wasQueued = job != jobs.end();
    if (wasQueued) jobs.erase(job);
    jobs.push_front({index, path});
    if (!wasQueued) jobQueued.notify_one();  // else its worker was woken when it was queued
}

std::optional<MediaFileReading> ReadAhead::Take(std::size_t index,
                                                const std::vector<std::string>& list,
                                                std::chrono::milliseconds wait) {
    const std::string& path = list[index];
    Shared& s = *shared_;
    if (threads_.empty()) return s.reader(index, path);
    const auto deadline = Steady::now() + wait;
    std::unique_lock<std::mutex> guard(s.lock);
    s.queuedUpTo = std::max(s.queuedUpTo, index);  // positions skipped over are not read ahead
    s.nextTake = index + 1;
    s.Queue(s.nextTake + static_cast<std::size_t>(s.window), list);
    s.awaited = index;
    for (bool first = true;; first = false) {
        if (auto done = s.done.find(index); done != s.done.end()) {
            if (done->second.path == path) {
                MediaFileReading reading = std::move(done->second.reading);
                s.done.erase(done);
                s.awaited = static_cast<std::size_t>(-1);
                return reading;
            }
            // The list changed under the reading (it never does while the scan holds the long
            // work): the file it names now is read.
            s.done.erase(done);
            s.QueueFirst(index, path);
        } else if (auto queued = s.pending.find(index); queued == s.pending.end()) {
            s.QueueFirst(index, path);  // taken before
        } else if (auto since = s.ReadingSince(index);
                   since && Steady::now() - *since >= s.stallBound) {
            // Being read for too long: given up, whatever its reading brings later.
            s.pending.erase(index);
            s.givenUp.insert(index);
            s.awaited = static_cast<std::size_t>(-1);
            MediaFileReading stalled;
            stalled.path = path;
            stalled.stalled = true;
            stalled.failure = "its reading did not come back within " +
                              std::to_string(s.stallBound.count() / 1000) + " s";
            return stalled;
        } else {
            // Not started yet: next, and the path it names now. Being read: its reading waited for.
            auto job = std::find_if(s.jobs.begin(), s.jobs.end(),
                                    [&](const Shared::Job& j) { return j.index == index; });
            if (job != s.jobs.end() && (first || job->path != path)) s.QueueFirst(index, path);
        }
        if (Steady::now() >= deadline) break;
        if (s.readingDone.wait_until(guard, deadline) == std::cv_status::no_timeout)
            ++s.wakes.taker;
    }
    s.awaited = static_cast<std::size_t>(-1);
    return std::nullopt;
}

}  // namespace catalog
