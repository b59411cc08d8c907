// Replacing a file the program keeps (preferences, catalog, covers) in one step: the bytes go
// to a temporary file beside it, which is flushed to disk and then renamed over the old file.
// A write that fails or is abandoned leaves the old file whole. A path that is a symbolic link
// is written through it: the link's target is replaced and the link stays.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

class FolderItem;

class AtomicFile {
public:
    // Mode for a file that is replaced: keep the old file's permission bits, or for a new file
    // take 0666 less the process's umask.
    static constexpr int kKeepMode = -1;

    // Opens the temporary file beside path. Failure: IOException with errno.
    explicit AtomicFile(std::string path, int mode = kKeepMode);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Abandons the temporary file unless Commit succeeded.
    ~AtomicFile();

    // Appends bytes. Failure: IOException; the file can then only be discarded.
    void Write(std::string_view bytes);
    // Flushes, sets the mode and renames over the target. Failure: IOException, the temporary
    // file is removed and the old file is untouched.
    void Commit();
    // Drops the temporary file; the target is not touched.
    void Discard() noexcept;

    bool IsOpen() const noexcept { return fd_ >= 0; }
    const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
    std::string target_;  // path_ with its links followed
    std::string tmpPath_;
    int mode_;
    int fd_ = -1;
    int failed_ = 0;  // errno of a failed write
};

// Removes the temporary files that writes of file were killed in the middle of (beside the
// link's target for a link). Failures are ignored.
void RemoveLeftoverTemporaries(const Ref<FolderItem>& file);

// Writes bytes to file through an AtomicFile. Nil file: NilObjectException; failure:
// IOException.
void WriteFileAtomically(const Ref<FolderItem>& file, std::string_view bytes,
                         int mode = AtomicFile::kKeepMode);

}  // namespace platform
