// Reads the media files ahead of the one being recorded on worker threads, so tag reading,
// cover scaling and staging the cover overlap; the scan still takes the readings one by one,
// in its own order, on its own thread. Files can be offered while the work list still grows
// (the walk), so reading starts before the first one is taken. A take waits a bounded time
// and, with workers, never reads a file itself: the scan takes on the window's thread, which
// must go on serving its events however long a file takes. With no workers (tests,
// benchmarks) every file is read when it is taken. Each file queued wakes one worker, and a
// reading done wakes the taking thread only when it waits for that one.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalog/scan/MediaFileReading.h"

namespace catalog {

class ReadAhead {
  public:
    // Reads the work list's entry index; runs on any thread.
    using Reader = std::function<MediaFileReading(std::size_t index, const std::string& path)>;

    // workers: threads (0: read on the taking thread); window: files read ahead at most, past
    // the next one to be taken.
    ReadAhead(Reader reader, int workers, int window);
    // Stops (below) and waits for the files being read.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Queues the entries of list (the work list as it is now) that are not queued yet, within
    // the window; on the taking thread.
    void Offer(const std::vector<std::string>& list);
    // The reading of the file at position index of the work list (positions taken in
    // ascending order), or nothing when it is not done within wait: ask again for it. Its
    // file is read next when it has not been started. list: the work list as it is now; the
    // files after index are queued.
    std::optional<MediaFileReading> Take(std::size_t index, const std::vector<std::string>& list,
                                         std::chrono::milliseconds wait);
    // No file not started yet is read any more; those being read are finished meanwhile.
    // Nothing may be taken afterwards.
    void Stop();

    // A sensible worker count for this machine.
    static int DefaultWorkers();

    // How often a thread waiting in here was woken, so far.
    struct Wakes {
        std::size_t workers = 0;  // a worker waiting for a job
        std::size_t taker = 0;    // the taking thread waiting for a reading (not timed out)
    };
    Wakes WakeCounts();

  private:
    struct Job {
        std::size_t index;
        std::string path;
    };
    void Work();
    void Queue(std::size_t upTo, const std::vector<std::string>& list);  // lock_ held
    void QueueFirst(std::size_t index, const std::string& path);         // lock_ held

    const Reader reader_;
    const int window_;
    std::mutex lock_;
    std::condition_variable jobQueued_;    // one worker for each job; all of them to stop
    std::condition_variable readingDone_;  // the reading the taker waits for is there
    std::deque<Job> jobs_;
    struct Done {
        std::string path;  // the path it was read from
        MediaFileReading reading;
    };
    std::map<std::size_t, Done> done_;
    std::map<std::size_t, std::string> pending_;  // index to path, queued or being read
    std::size_t queuedUpTo_ = 0;                  // positions below it were queued (or taken)
    std::size_t nextTake_ = 0;                    // the first position not taken yet
    std::size_t awaited_ = static_cast<std::size_t>(-1);  // what the taker waits for
    bool stopping_ = false;
    Wakes wakes_;
    std::vector<std::thread> threads_;
};

}  // namespace catalog
