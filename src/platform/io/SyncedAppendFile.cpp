/*
 * Creates a new file and appends records to it, each written in full and then flushed before the
 * call returns. The constructor also flushes the parent folder, because flushing a file need not
 * cover its directory entry. Every failure is thrown as an IOException carrying the errno value.
 */
#include "platform/io/SyncedAppendFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/internal/PathText.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path, int err) {
    throw IOException(std::string(what) + " \"" + path + "\": " + std::strerror(err), err);
}

}  // namespace

SyncedAppendFile::SyncedAppendFile(const std::string& path)
    : path_(path),
      fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW,
                 0600)) {
    if (!fd_) Fail("Cannot create", path_, errno);
    SyncFolder(pathtext::ParentPath(pathtext::Tidy(path_)));
}

void SyncedAppendFile::Append(std::string_view bytes) {
    if (int err = internal::WriteAll(fd_.Get(), bytes.data(), bytes.size()))
        Fail("Cannot write to", path_, err);
    if (int err = internal::FlushToDisk(fd_.Get(), path_)) Fail("Cannot flush", path_, err);
}

}  // namespace platform
