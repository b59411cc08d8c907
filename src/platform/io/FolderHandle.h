// FolderHandle: a folder held open by its descriptor, for deleting below it without ever being
// led elsewhere by a link. Each step down opens one entry of the folder already held, never
// following a link, and every entry is named relative to the open folder: a folder renamed, or
// swapped for a link to another disk, after it was opened is not followed. Move-only; the
// descriptor closes with it.
#pragma once

#include <cerrno>
#include <string>
#include <vector>

namespace platform {

class FolderHandle {
public:
    FolderHandle() noexcept = default;  // holds nothing; Error() is EBADF
    FolderHandle(FolderHandle&& other) noexcept;
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle();

    // The folder at an absolute path. Links on the way to it are followed: the path is the
    // caller's own.
    static FolderHandle Open(const std::string& path) noexcept;
    // The folder entry `name` of this one; only search permission is needed, as for a path.
    // Not opened when it is a link (Error() ELOOP, whatever it points to), no folder (ENOTDIR),
    // not there (ENOENT), or not reachable (another errno).
    FolderHandle Sub(const std::string& name) const noexcept;

    bool IsOpen() const noexcept { return fd_ >= 0; }
    // 0 while open, else the errno of the failed open.
    int Error() const noexcept { return error_; }

    struct Entry {
        std::string name;
        bool folder = false;  // a real folder: a link to one is no folder here
    };
    // The direct entries in the system's order, "." and ".." left out. error: 0, or the errno
    // when the folder cannot be listed (then nothing is given).
    std::vector<Entry> Entries(int& error) const;

    // Unlinks the entry when it is no folder: a file, or a link (never what it points to).
    // 0, or the errno (EISDIR for a folder).
    int DeleteFile(const std::string& name) const noexcept;
    // Removes the entry when it is an empty folder, not a link. 0, or the errno.
    int DeleteEmptyFolder(const std::string& name) const noexcept;
    // Either, as the entry is now. 0, or the errno.
    int Delete(const std::string& name) const noexcept;
    // Gives the entry from the name to in this folder, replacing what is there, only when from
    // is a regular file. 0, ELOOP for a link, EINVAL for anything else no regular file, or the
    // errno.
    int RenameRegularFile(const std::string& from, const std::string& to) const noexcept;
    // The descriptor of the folder (opened with O_PATH), for opening an entry relative to it;
    // -1 when nothing is held.
    int Descriptor() const noexcept { return fd_; }

private:
    FolderHandle(int fd, int error) noexcept : fd_(fd), error_(error) {}

    int fd_ = -1;
    int error_ = EBADF;
};

}  // namespace platform
