#include "catalog/FileNames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FolderItem.h"

namespace catalog {

void CopyFileAs(const platform::Ref<platform::FolderItem>& source,
                const platform::Ref<platform::FolderItem>& target) {
    std::ifstream in(source->Path(), std::ios::binary);
    if (!in) throw platform::IOException("Cannot open " + source->Path() + " to copy it.");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw platform::IOException("Cannot read " + source->Path() + " to copy it.");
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
