// Copying a file that comes from outside (a removable drive) into a folder of ours: only a
// regular file is read (a link is not followed, a FIFO or device is never opened in a way
// that blocks), in chunks of at most 64 KiB, so a stop asked meanwhile is seen between two
// chunks. A copy made is on the disk when the call returns: the file and its folder are synced.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class CopyOver { Replace, Never };

struct PlainCopyResult {
    // 0 when the copy is made, else errno: ELOOP or EINVAL when the source is a link or not a
    // regular file, EEXIST when the target is taken and CopyOver::Never, ENOSPC, EFBIG, EDQUOT
    // or EIO when a write failed, ECANCELED when a stop was asked.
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

// Copies source into a new file at path, which must not be there yet: the caller names it (a
// temporary name of its own, given its final name later with PlaceFile). Its permission bits
// are the source's plain ones, and it is on the disk when the call returns. A stop seen
// between two chunks ends the copy with ECANCELED. On any failure the new file is removed.
PlainCopyResult CopyPlainFileAs(const std::string& source, const std::string& path,
                                const std::atomic<bool>* stop = nullptr);

// Writes bytes into a new file at path (not there yet), mode 0644 less the umask, flushed to
// the disk; 0 or errno, the file removed on failure.
int WriteNewFile(const std::string& path, std::string_view bytes);

// Gives the file at from the name to: over a file there only with CopyOver::Replace (EEXIST
// otherwise, from left as it is). The folder's entries are flushed. 0 or errno.
int PlaceFile(const std::string& from, const std::string& to, CopyOver over);

// The file's bytes reach the disk (after a write in place, as a tag write-back); false when the
// file cannot be opened or synced.
bool SyncFileToDisk(const std::string& path);

// Both are regular files (a link is not followed) that hold the same bytes. Reads on the
// calling thread.
bool SameFileBytes(const std::string& a, const std::string& b);

}  // namespace platform
