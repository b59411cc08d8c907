/*
 * Puts files into a folder without a flush, then flushes the whole folder at once.
 * WriteFileUnsynced makes a new file under the name; ShareFileUnsynced tries a hard link and falls
 * back to WriteFileUnsynced with a copy. Neither waits for the disk, so SyncFolderTree must run
 * after the last of them. It asks for a sync of the file system and walks the tree only where that
 * is not offered.
 */
#include "platform/io/UnsyncedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"
#include "platform/io/internal/FileDescriptor.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " \"" + path + "\": " + std::strerror(err), err);
}

int SyncFile(const std::string& path) {
    internal::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return errno;
    return internal::FlushToDisk(fd.Get(), path);
}

// Without syncfs: every file, then every folder, deepest first so a folder's entries are on
// disk before the folder that names it.
int SyncEachIn(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> folders{root};
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Checked first, because is_directory and is_regular_file follow links and a link's target
        // may lie outside the tree.
        if (it->is_symlink(ec)) continue;
        if (it->is_directory(ec)) {
            folders.push_back(it->path().string());
        } else if (it->is_regular_file(ec)) {
            if (int err = SyncFile(it->path().string())) return err;
        }
    }
    if (ec) return ec.value();
    // Parents were added before their children, so root, root/a, root/a/b are flushed as root/a/b,
    // root/a, root.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (int err = SyncFolder(*it)) return err;
    return 0;
}

}  // namespace

void WriteFileUnsynced(const Ref<FolderItem>& file, std::string_view bytes) {
    const std::string path = file->Path();
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    internal::FileDescriptor fd(::open(path.c_str(), flags, 0666));
    // O_EXCL refuses an existing name, so the name is removed and the open tried once more. A name
    // taken again in between ends in the EEXIST error below.
    if (!fd && errno == EEXIST && ::unlink(path.c_str()) == 0)
        fd = internal::FileDescriptor(::open(path.c_str(), flags, 0666));
    if (!fd) Fail("Cannot write", path, errno);
    int err = internal::WriteAll(fd.Get(), bytes.data(), bytes.size());
    if (fd.Close() != 0 && !err) err = errno;
    if (err) {
        ::unlink(path.c_str());
        Fail("Cannot write", path, err);
    }
}

void ShareFileUnsynced(const Ref<FolderItem>& existing, const Ref<FolderItem>& file) {
    const std::string from = existing->Path();
    const std::string path = file->Path();
    int made = ::link(from.c_str(), path.c_str());
    if (made != 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
        made = ::link(from.c_str(), path.c_str());
    // Any other outcome, such as EXDEV between two file systems, goes on to the copy.
    if (made == 0) return;
    // A cover is small; a file of its kind is far below the limit.
    WriteFileUnsynced(file, ReadRegularFile(from, std::size_t{1} << 30));
}

void SyncFolderTree(const Ref<FolderItem>& folder) {
    const std::string path = folder->Path();
    internal::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) Fail("Cannot flush the folder", path, errno);
    int err = internal::FlushFileSystem(fd.Get(), path);
    if (err == 0) return;
    // Only ENOSYS leads to the walk; another error, such as EIO, is reported as it is.
    if (err == ENOSYS) err = SyncEachIn(path);
    if (err) Fail("Cannot flush the folder", path, err);
}

}  // namespace platform
