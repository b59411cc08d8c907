// A file that grows by appended records, each on the disk before Append returns: a journal
// that must hold a name before the thing it names is made.
#pragma once

#include <string>
#include <string_view>

#include "platform/io/internal/FileDescriptor.h"

namespace platform {

class SyncedAppendFile {
  public:
    // Creates the file at path, which must not exist yet (EEXIST otherwise), and flushes its
    // folder so the name itself survives a power cut. Failure: IOException with errno.
    explicit SyncedAppendFile(const std::string& path);
    SyncedAppendFile(const SyncedAppendFile&) = delete;
    SyncedAppendFile& operator=(const SyncedAppendFile&) = delete;

    // Appends bytes and flushes them to disk. Failure: IOException with errno; what reached
    // the file stays (a reader must take a torn last record for none).
    void Append(std::string_view bytes);
    const std::string& Path() const noexcept { return path_; }

  private:
    std::string path_;
    internal::FileDescriptor fd_;
};

}  // namespace platform
