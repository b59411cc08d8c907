// Finding the media files below a folder: the recursive walk appends every ".mp3" and ".mp4"
// file (any letter case; not "._" twins) to the work list in the walker's order, tells the count found so far,
// serves the event loop after every entry and closes the progress window when the walk has
// gone through. A walk that cannot start or cannot read a folder on the way fails, which is
// not the same as a folder without media files.
#pragma once

#include <string>

#include "catalog/ScanHooks.h"
#include "platform/core/Array.h"
#include "platform/io/DirTree.h"

namespace catalog {

// A walked entry that is a media file by its name (a Mac's "._" twin is not).
bool IsMediaFile(const std::string& fullPath, bool isDirectory);

class FileDiscovery {
  public:
    enum class State { NotStarted, Walking, Completed, Failed };

    // The paths found are appended to list, which must outlive the discovery.
    // followLinks: linked folders are walked too, each real folder once.
    FileDiscovery(std::string folderPath, platform::Array<std::string>& list,
                  const ScanHooks& hooks, bool followLinks = false);

    // One step: starts the walk, or takes the current entry and moves past it. Returns the
    // state after the step; Completed and Failed are final.
    State Step();
    // Steps to the end.
    State Run();

    State CurrentState() const noexcept { return state_; }
    int Found() const noexcept { return found_; }
    // errno of the failure (0 when none was given).
    int FailureCode() const noexcept { return failureCode_; }
    // The folder whose reading failed ("" when the base could not be opened).
    const std::string& FailedAt() const noexcept { return failedAt_; }

  private:
    platform::DirTree walk_;
    platform::Array<std::string>& list_;
    const ScanHooks& hooks_;
    State state_ = State::NotStarted;
    int found_ = 0;
    int failureCode_ = 0;
    std::string failedAt_;
};

}  // namespace catalog
