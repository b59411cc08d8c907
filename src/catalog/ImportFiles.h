// Every file and folder an import run makes goes through here: the copies and their temporary
// names (which the run chooses itself), the cover thumbnails, the album cover and new album
// folders. Each path is announced before the item is made, so that a journal can note it on
// the disk first, and recorded once made, so that a run that cannot finish takes back exactly
// what it made and never a file that was there before it.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/PlainFileCopy.h"

namespace catalog {

class ImportFiles {
  public:
    // Told each full path just before it is made; what it throws refuses the item.
    using Announce = std::function<void(const std::string& path)>;
    explicit ImportFiles(Announce announce = {});

    // Makes the folder (one level). 0 when made now, EEXIST when something is there already
    // (not this run's), else errno.
    int MakeFolder(const std::string& path);
    // Copies source into a new temporary file beside target, named by the run; its path, or ""
    // with the copy's error in result.
    std::string CopyToTemporary(const std::string& source, const std::string& target,
                                const std::atomic<bool>* stop, platform::PlainCopyResult& result);
    // Writes bytes into a new temporary file beside target; its path, or "" with errno in error.
    std::string WriteTemporary(const std::string& target, std::string_view bytes, int& error);
    // Gives a temporary file of this run its final name; without Replace never over a file
    // there (EEXIST, the temporary stays). 0 or errno.
    int Place(const std::string& temporary, const std::string& target, platform::CopyOver over);
    // Removes a temporary file of this run that is not wanted.
    void Discard(const std::string& temporary);

    // Everything recorded goes, newest first (files, then the folders they were in).
    void TakeBack();
    // What the run has made and still stands, oldest first.
    const std::vector<std::string>& Made() const noexcept { return made_; }

  private:
    std::string TemporaryNameFor(const std::string& target);
    void Forget(const std::string& path);

    Announce announce_;
    std::vector<std::string> made_;
    unsigned serial_ = 0;
};

}  // namespace catalog
