// Reads the media files ahead of the one being recorded on worker threads, so tag reading,
// cover scaling and staging the cover overlap; the scan still takes the readings one by one,
// in its own order, on its own thread. Files can be offered while the work list still grows
// (the walk), so reading starts before the first one is taken. A take waits a bounded time
// and, with workers, never reads a file itself: the scan takes on the window's thread, which
// must go on serving its events however long a file takes. With no workers (tests,
// benchmarks) every file is read when it is taken. Each file queued wakes one worker, and a
// reading done wakes the taking thread only when it waits for that one. A file whose reading
// has not come back within the stall bound (a share that went away) is given up: its take
// gives a stalled reading, and its worker is let go. What the workers use is shared with
// them, so a worker let go ends on its own whenever its reading comes back.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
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

    static constexpr std::chrono::milliseconds kStallBound{15000};

    // workers: threads (0: read on the taking thread); window: files read ahead at most, past
    // the next one to be taken; stallBound: how long one file's reading may take.
    ReadAhead(Reader reader, int workers, int window,
              std::chrono::milliseconds stallBound = kStallBound);
    // Stops (below) and waits for the files being read, each for as long as the stall bound
    // lets it be read; a worker still reading then is let go.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Queues the entries of list (the work list as it is now) that are not queued yet, within
    // the window; on the taking thread.
    void Offer(const std::vector<std::string>& list);
    // The reading of the file at position index of the work list (positions taken in
    // ascending order), or nothing when it is not done within wait: ask again for it. Its
    // file is read next when it has not been started. list: the work list as it is now; the
    // files after index are queued. A file being read for longer than the stall bound gives
    // a reading that is not ok and stalled.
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
    struct Shared;
    static void Work(const std::shared_ptr<Shared>& shared, std::size_t worker);

    std::shared_ptr<Shared> shared_;
    std::vector<std::thread> threads_;
};

}  // namespace catalog
