// Movie: a media file opened for a movie player. Opening checks only that the file is a regular
// file that can be read; whether it plays shows when it is played (an unplayable file reports
// stopped).
#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class FolderItem;

class Movie : public Object {
  public:
    // Nil file: NilObjectException. Missing, a folder, no regular file (a FIFO, a device) or
    // unreadable: IOException with errno. Never waits for a writer, but its stat and open wait
    // for a share that stalls: call it off the main thread (OpenMovieLater).
    static Ref<Movie> Open(const Ref<FolderItem>& file);

    // Use Open; public only so that New<Movie> can build one.
    explicit Movie(std::string path);

    // The file's absolute path.
    const std::string& NativePath() const noexcept { return path_; }
    // The file as a "file://" URI (what the media pipeline is given).
    std::string Uri() const;

  private:
    std::string path_;
};

}  // namespace platform
