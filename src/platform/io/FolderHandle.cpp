// FolderHandle over openat and unlinkat. Folders are opened with O_PATH, so that a folder the
// user may search but not list can still be passed through, as a path would be.
#include "platform/io/FolderHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// With O_PATH, O_NOFOLLOW alone would open the link itself; O_DIRECTORY makes that fail. O_CLOEXEC
// keeps the descriptor out of programs started by exec.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A name of one entry: no "/" in it, not "." or "..", not empty.
bool IsEntryName(const std::string& name) noexcept {
    // O_NOFOLLOW guards only the last component, so a name such as "a/b" could pass through a link
    // at "a", and ".." would climb out of the held folder.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

// The source is left like a default-constructed handle (-1, EBADF), so only one of the two closes
// the descriptor.
FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), error_(std::exchange(other.error_, EBADF)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep its stale number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = std::exchange(other.error_, EBADF);
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FolderHandle FolderHandle::Open(const std::string& path) noexcept {
    // The empty test must come first, because front() needs at least one character.
    if (path.empty() || path.front() != '/') return FolderHandle(-1, EINVAL);
    const int fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return fd >= 0 ? FolderHandle(fd, 0) : FolderHandle(-1, errno);
}

FolderHandle FolderHandle::Sub(const std::string& name) const noexcept {
    if (fd_ < 0) return FolderHandle(-1, EBADF);
    if (!IsEntryName(name)) return FolderHandle(-1, EINVAL);
    const int fd = ::openat(fd_, name.c_str(), kFolderFlags);
    if (fd >= 0) return FolderHandle(fd, 0);
    // Saved now, since the fstatat below may overwrite errno.
    int err = errno;
    // O_NOFOLLOW with O_DIRECTORY says ENOTDIR for a link too.
    struct stat st;
    // The second look tells a link from a plain file. If it fails, the first error, ENOTDIR, is
    // the one reported.
    if (err == ENOTDIR && ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode))
        err = ELOOP;
    return FolderHandle(-1, err);
}

std::vector<FolderHandle::Entry> FolderHandle::Entries(int& error) const {
    std::vector<Entry> entries;
    error = 0;
    if (fd_ < 0) {
        error = EBADF;
        return entries;
    }
    // "." is this very folder, whatever its path names now.
    const int listed = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // An O_PATH descriptor cannot be read, hence the separate one for listing. Once fdopendir
    // succeeds, dir owns it and closedir closes it; if fdopendir fails, it must be closed here,
    // after errno has been read.
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        error = errno;
        if (listed >= 0) ::close(listed);
        return entries;
    }
    // readdir returns null both at the end and on an error, and only errno tells them apart. It is
    // cleared again after each entry because the fstatat in the loop may have set it.
    errno = 0;
    while (struct dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
        bool folder = e->d_type == DT_DIR;
        // Some file systems do not report a type in d_type. If the extra lookup fails, the entry
        // counts as no folder.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            folder = ::fstatat(fd_, n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        entries.push_back({n, folder});
        errno = 0;
    }
    if (errno != 0) {
        // A listing broken off halfway is dropped whole, so a caller never takes part of a folder
        // for all of it.
        error = errno;
        entries.clear();
    }
    ::closedir(dir);
    return entries;
}

int FolderHandle::DeleteFile(const std::string& name) const noexcept {
    if (fd_ < 0) return EBADF;
    if (!IsEntryName(name)) return EINVAL;
    return ::unlinkat(fd_, name.c_str(), 0) == 0 ? 0 : errno;
}

int FolderHandle::DeleteEmptyFolder(const std::string& name) const noexcept {
    if (fd_ < 0) return EBADF;
    if (!IsEntryName(name)) return EINVAL;
    // AT_REMOVEDIR makes unlinkat act as rmdir, which refuses a folder with entries in it.
    return ::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

int FolderHandle::Delete(const std::string& name) const noexcept {
    if (fd_ < 0) return EBADF;
    if (!IsEntryName(name)) return EINVAL;
    struct stat st;
    // The type only chooses the call. Should the entry change kind in between, the chosen call
    // fails with an errno instead of removing the other kind.
    if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    return S_ISDIR(st.st_mode) ? DeleteEmptyFolder(name) : DeleteFile(name);
}

int FolderHandle::RenameRegularFile(const std::string& from, const std::string& to) const noexcept {
    if (fd_ < 0) return EBADF;
    if (!IsEntryName(from) || !IsEntryName(to)) return EINVAL;
    struct stat st;
    if (::fstatat(fd_, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    if (S_ISLNK(st.st_mode)) return ELOOP;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    // Both names are resolved against the held descriptor, so the entry stays in this folder even
    // if the folder's own path has changed.
    return ::renameat(fd_, from.c_str(), fd_, to.c_str()) == 0 ? 0 : errno;
}

}  // namespace platform
