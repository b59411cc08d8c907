#include "catalog/FileNames.h"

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
    // A picture is far below the bound.
    const std::string bytes = platform::ReadRegularFile(source->Path(), std::size_t{1} << 30);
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
