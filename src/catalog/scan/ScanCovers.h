// The covers of one scan, each distinct tag picture decoded and encoded once: the ten tracks
// of an album nearly always carry the same picture, byte for byte. Pictures are keyed by a
// digest and their length, and a key that matches stands for the same picture only when the
// bytes are equal too, so a collision never gives a track another picture's cover. A later
// track with the same picture adopts the first one's staged cover file, which the swap gives
// it under its own number (CatalogStaging::AdoptCover), never a second decode and encode.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace catalog {

class CatalogStaging;

// How a tag picture becomes a cover; steps left empty are the scan's own (ScanCoverJpeg, and
// the standard library's hash of the bytes).
struct CoverSteps {
    // The cover file's bytes; empty when the picture cannot be read.
    std::function<std::string(const std::string& picture)> encode;
    std::function<std::uint64_t(std::string_view picture)> digest;
};

// What a track's tag picture gave.
struct StagedCover {
    std::string name;         // the staged cover file (another file's too); empty when none
    bool unreadable = false;  // no picture could be read: the track shows the fallback
    bool waiting = false;     // the same picture is being worked on for another file: Settle
};

class ScanCovers {
  public:
    // Pictures kept for the comparison, at most about this many bytes of them (the newest
    // are kept): a picture met again after more than that is worked on again, to the same
    // cover.
    static constexpr std::size_t kKeptBytes = 32u << 20;

    ScanCovers(const CatalogStaging& staging, CoverSteps steps, std::size_t keptBytes = kKeptBytes);
    ScanCovers(const ScanCovers&) = delete;
    ScanCovers& operator=(const ScanCovers&) = delete;

    // The cover of the work list's entry index, whose tags carry picture; any thread. When the
    // same picture is being worked on for another entry it returns at once, waiting. Failure
    // (a cover that cannot be written, no memory): the exception, nothing staged for index.
    StagedCover Stage(std::size_t index, std::string picture);
    // The same for the pictures of its tags in their order: the first that can be read gives
    // the cover. Waiting on one, the pictures after it are kept for Settle.
    StagedCover Stage(std::size_t index, std::vector<std::string> pictures);
    // The cover of an entry that came back waiting, once its picture is done (or, when that
    // one cannot be read, the next of its pictures that can); on the thread that takes the
    // readings. Failure: as Stage.
    StagedCover Settle(std::size_t index);

  private:
    using Key = std::pair<std::uint64_t, std::size_t>;  // digest, length
    struct Picture {
        Key key;
        std::string bytes;
        bool done = false;
        bool failed = false;  // its work threw: each file with it is worked on again
        std::string jpeg;     // the cover file's bytes; empty: unreadable
        std::string staged;   // the first file's staged cover; empty when it was not written
    };
    StagedCover StageOne(std::size_t index, std::string bytes);
    StagedCover SettleOne(std::size_t index);
    StagedCover Share(const Picture& picture, std::size_t index);
    void Publish(const std::shared_ptr<Picture>& picture, std::string jpeg, std::string staged,
                 bool failed);
    void Forget(std::shared_ptr<Picture> picture);  // with lock_ held

    const CatalogStaging& staging_;
    CoverSteps steps_;
    const std::size_t keptBytes_;
    std::mutex lock_;
    std::condition_variable done_;
    std::multimap<Key, std::shared_ptr<Picture>> pictures_;
    std::deque<std::shared_ptr<Picture>> order_;  // oldest first, for the bound
    std::size_t bytes_ = 0;
    std::map<std::size_t, std::shared_ptr<Picture>> waiting_;  // entry index to its picture
    std::map<std::size_t, std::vector<std::string>> rest_;  // a waiting entry's next pictures
};

}  // namespace catalog
