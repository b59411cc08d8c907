// Reading one media file for the catalog: its tags through the read-only tag reader, the
// genre rule and the tag picture. A pure function of the file, so files ahead can be read on
// worker threads while the scan records them in order.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "catalog/CatalogDocument.h"

namespace catalog {

struct MediaFileReading {
    std::string path;
    // False when the file cannot be recorded: it holds no audio, the reader gives no tag or a
    // value cannot be read. Nothing of such a file is kept.
    bool ok = false;
    TagValues tags;
    // The tag's pictures in the order a cover is taken from them, until the scan has made its
    // cover; empty when there is none.
    std::vector<std::string> pictures;
    bool coverUnreadable = false;  // tag pictures were there, and none could be decoded
    std::string stagedCover;  // the cover's name in the scan's staging place, once written
    bool coverWaiting = false;  // the picture was being worked on for another file
    std::string failure;      // why not ok, for logs and tests
    bool notRegular = false;  // a FIFO, device or socket (or a link to one): never opened
    bool stalled = false;     // its reading did not come back in time (a share gone away)
};

// Never throws. stop, when given: once it is set, nothing more of the file is read, and what
// the reading gives is of no use.
MediaFileReading ReadMediaFile(const std::string& path,
                               const std::atomic<bool>* stop = nullptr) noexcept;

}  // namespace catalog
