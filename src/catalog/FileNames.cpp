#include "catalog/FileNames.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"
#include "platform/io/RegularFile.h"

namespace catalog {

void CopyFileAs(const platform::Ref<platform::FolderItem>& source,
                const platform::Ref<platform::FolderItem>& target) {
    // Only a regular file: opening a FIFO would wait for a writer, and its nothing be copied.
    platform::internal::FileDescriptor in = platform::OpenRegularFile(source->Path());
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw platform::IOException("Cannot read " + source->Path() + " to copy it.", errno);
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    platform::WriteFileAtomically(target, bytes);
}

void MoveFileAs(const platform::Ref<platform::FolderItem>& source,
                const platform::Ref<platform::FolderItem>& target) {
    if (std::rename(source->Path().c_str(), target->Path().c_str()) != 0) {
        int err = errno;
        throw platform::IOException("Cannot move " + source->Path() + " to " + target->Path() +
                                        ": " + std::strerror(err) + ".",
                                    err);
    }
}

}  // namespace catalog
