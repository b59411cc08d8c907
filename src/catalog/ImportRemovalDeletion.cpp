#include "catalog/ImportRemovalDeletion.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "catalog/ImportRemovalPlan.h"
#include "platform/io/FolderHandle.h"
#include "platform/io/FolderRemoval.h"

namespace catalog {

using platform::FolderHandle;

namespace {

// The parts of path below folder ("a/b/c.mp3" gives a, b, c.mp3); none when it is not below.
std::vector<std::string> PartsBelow(const std::string& path, const std::string& folder) {
    std::vector<std::string> parts;
    if (path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 ||
        path[folder.size()] != '/')
        return parts;
    for (size_t at = folder.size() + 1; at <= path.size();) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        parts.emplace_back(path, at, end - at);
        at = end + 1;
    }
    return parts;
}

}  // namespace

PlannedDeletion DeletePlanned(const ImportRemovalPlan& plan) {
    PlannedDeletion d;
    auto refuse = [&](const std::string& path) {
        std::fprintf(stderr, "Zelvora: removal: %s lies beyond a link; kept\n", path.c_str());
        ++d.kept;
    };
    auto fail = [&](const std::string& path, const char* how) {
        std::fprintf(stderr, "Zelvora: removal: %s could not be deleted%s\n", path.c_str(), how);
        d.ok = false;
    };

    // "Imported" itself may not be a link: what it leads to is not ours. What is not there is
    // already gone.
    const std::string& imported = plan.importedFolder;
    const size_t slash = imported.rfind('/');
    if (slash == std::string::npos) return d;
    const FolderHandle holder = FolderHandle::Open(slash == 0 ? "/" : imported.substr(0, slash));
    const FolderHandle top = holder.IsOpen() ? holder.Sub(imported.substr(slash + 1))
                                             : FolderHandle();
    const int topError = holder.IsOpen() ? top.Error() : holder.Error();
    // Whether the item below "Imported" can be reached; when not, it is refused or failed.
    auto reachable = [&](const std::string& path, int error, const char* how) {
        if (error == 0) return true;
        if (error == ELOOP) refuse(path);
        else if (error != ENOENT) fail(path, how);
        return false;
    };

    for (const std::string& folder : plan.wholeFolders) {
        const std::vector<std::string> parts = PartsBelow(folder, imported);
        if (parts.size() != 1) {
            fail(folder, " whole");
            continue;
        }
        if (!reachable(folder, topError, " whole")) continue;
        // The folder itself may be a link: only the link goes.
        if (platform::DeleteEntireFolderIn(top, parts.front(), true) != 0) fail(folder, " whole");
    }
    for (const std::string& file : plan.singleFiles) {
        const std::vector<std::string> parts = PartsBelow(file, imported);
        if (parts.empty()) {
            fail(file, "");
            continue;
        }
        if (!reachable(file, topError, "")) continue;
        // Down to the file's own folder, each a real folder.
        FolderHandle down;
        const FolderHandle* at = &top;
        int error = 0;
        for (size_t i = 0; i + 1 < parts.size() && error == 0; ++i) {
            down = at->Sub(parts[i]);
            error = down.Error();
            at = &down;
        }
        if (!reachable(file, error, "")) continue;
        // The entry itself: a link goes as a link.
        const int code = at->Delete(parts.back());
        if (code != 0 && code != ENOENT) fail(file, "");
    }
    return d;
}

}  // namespace catalog
