// Reads the media files ahead of the one being recorded on worker threads, so tag reading,
// cover scaling and staging the cover overlap; the scan still takes the readings one by one,
// in its own order, on its own thread. With no workers every file is read when it is taken.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalog/MediaFileReading.h"

namespace catalog {

class ReadAhead {
  public:
    // Reads the work list's entry index; runs on any thread.
    using Reader = std::function<MediaFileReading(std::size_t index, const std::string& path)>;

    // workers: threads (0: read on the taking thread); window: files read ahead at most.
    ReadAhead(Reader reader, int workers, int window);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The reading of the file at position index of the work list (positions taken in
    // ascending order). list: the work list as it is now; the files after index are queued.
    MediaFileReading Take(std::size_t index, const std::vector<std::string>& list);

    // A sensible worker count for this machine.
    static int DefaultWorkers();

  private:
    struct Job {
        std::size_t index;
        std::string path;
    };
    void Work();
    void Queue(std::size_t upTo, const std::vector<std::string>& list);

    const Reader reader_;
    const int window_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::map<std::size_t, MediaFileReading> done_;
    std::map<std::size_t, std::string> pending_;  // index to path, queued or being read
    std::size_t queuedUpTo_ = 0;                  // positions below it were queued (or taken)
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace catalog
