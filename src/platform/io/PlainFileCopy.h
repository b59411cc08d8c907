// Copying a file that comes from outside (a removable drive) into a folder of ours: only a
// regular file is read (a link is not followed, a FIFO or device is never opened in a way
// that blocks), in chunks of at most 64 KiB with a call back between chunks so the caller can
// serve its event loop, into a temporary file beside the target that is removed on failure.
// A copy made is on the disk when the call returns: the file and its folder are synced.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class CopyOver { Replace, Never };

struct PlainCopyResult {
    // 0 when the copy is made, else errno: ELOOP or EINVAL when the source is a link or not a
    // regular file, EEXIST when the target is taken and CopyOver::Never, ENOSPC, EFBIG, EDQUOT
    // or EIO when a write failed.
    int error = 0;
    bool NotRegular() const noexcept;
    bool TargetTaken() const noexcept;
    // The target's file system took no more: copying further files is of no use.
    bool OutOfRoom() const noexcept;
};

constexpr size_t kPlainCopyChunk = 64 * 1024;

// betweenChunks: called after each chunk written (may be empty).
PlainCopyResult CopyPlainFile(const std::string& source, const std::string& target,
                              CopyOver over, const std::function<void()>& betweenChunks);

// The same copy on a worker thread, so that no read or write that waits on the disk holds the
// calling thread: whileWaiting runs on the calling thread every few milliseconds (at most
// kPlainCopyWaitMs apart, plus its own time) until the copy is done, and at least once while
// a copy that writes anything is under way.
constexpr int kPlainCopyWaitMs = 2;
PlainCopyResult CopyPlainFileAside(const std::string& source, const std::string& target,
                                   CopyOver over, const std::function<void()>& whileWaiting);

// The file's bytes reach the disk (after a write in place, as a tag write-back); false when the
// file cannot be opened or synced.
bool SyncFileToDisk(const std::string& path);

// Both are regular files (a link is not followed) that hold the same bytes. Reads on the
// calling thread.
bool SameFileBytes(const std::string& a, const std::string& b);

}  // namespace platform
