// Temporary file, fsync, rename, then fsync of the folder so the rename itself is on disk.
#include "platform/io/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/core/Exceptions.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/FolderItem.h"
#include "platform/io/internal/FileDescriptor.h"
#include "platform/io/internal/PathText.h"
#include "platform/io/internal/TempFile.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " \"" + path + "\": " + std::strerror(err), err);
}

// The umask without changing it (umask(2) would race with other threads creating files).
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string key;
    // Reads the first word of each line and skips the rest. The value is octal text, so "0022"
    // gives 022 and a new file gets 0666 & ~022 = 0644.
    while (status >> key) {
        if (key == "Umask:") {
            unsigned mask = 022;
            status >> std::oct >> mask;
            return static_cast<mode_t>(mask & 0777);
        }
        status.ignore(4096, '\n');
    }
    return 022;
}

mode_t ModeFor(const std::string& path, int requested) {
    if (requested >= 0) return static_cast<mode_t>(requested & 0777);
    struct stat st;
    // Asked just before the rename, while the old file is still there to give its permission bits.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 0777;
    return 0666 & ~CurrentUmask();
}

}  // namespace

AtomicFile::AtomicFile(std::string path, int mode)
    : path_(std::move(path)), target_(internal::FollowLinks(path_)), mode_(mode) {
    struct stat st;
    // A file cannot be renamed over a folder, so this is refused before any bytes are written.
    if (::stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        Fail("Cannot write", path_, EISDIR);
    // Beside a link's target, so the rename replaces the target and the link stays.
    fd_ = internal::CreateTempBeside(target_, tmpPath_);
    if (fd_ < 0) Fail("Cannot create a file beside", path_, errno);
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) Fail("Cannot write", path_, EBADF);
    if (failed_) Fail("Cannot write", path_, failed_);
    if (int err = internal::WriteAll(fd_, bytes.data(), bytes.size())) {
        // Kept so that later calls of Write and Commit fail with the same errno: a partly written
        // file must never reach the rename.
        failed_ = err;
        Fail("Cannot write", path_, err);
    }
}

void AtomicFile::Commit() {
    if (fd_ < 0) Fail("Cannot write", path_, EBADF);
    int err = failed_;
    // The order matters: the mode is set before the flush, and the flush comes before the rename,
    // so the target's name never leads to bytes not yet flushed. The first error skips every later
    // step.
    if (!err && ::fchmod(fd_, ModeFor(target_, mode_)) != 0) err = errno;
    if (!err) err = internal::FlushToDisk(fd_, target_);
    if (!err) {
        int fd = fd_;
        // Given up before close, so that Discard cannot close the same number again when close
        // fails; another thread may have it by then.
        fd_ = -1;
        if (::close(fd) != 0) err = errno;
    }
    if (!err && ::rename(tmpPath_.c_str(), target_.c_str()) != 0) err = errno;
    if (err) {
        Discard();
        Fail("Cannot write", path_, err);
    }
    // With no temporary path and no descriptor left, the destructor's Discard does nothing, and a
    // second Commit fails with EBADF. The folder's sync result is not used, as the target is
    // already replaced.
    tmpPath_.clear();
    SyncFolder(pathtext::ParentPath(pathtext::Tidy(target_)));
}

void AtomicFile::Discard() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tmpPath_.empty()) {
        ::unlink(tmpPath_.c_str());
        tmpPath_.clear();
    }
}

void RemoveLeftoverTemporaries(const Ref<FolderItem>& file) {
    internal::RemoveTempsBeside(internal::FollowLinks(file->Path()));
}

void WriteFileAtomically(const Ref<FolderItem>& file, std::string_view bytes, int mode) {
    AtomicFile out(file->Path(), mode);
    // If this throws, the destructor of out removes the temporary file.
    out.Write(bytes);
    out.Commit();
}

}  // namespace platform
