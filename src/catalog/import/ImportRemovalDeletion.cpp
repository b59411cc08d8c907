#include "catalog/import/ImportRemovalDeletion.h"

#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "catalog/import/ImportRemovalPlan.h"
#include "catalog/import/ImportSteps.h"
#include "platform/io/DiskFlush.h"
#include "platform/io/FolderHandle.h"
#include "platform/io/FolderRemoval.h"
#include "platform/io/PathBelow.h"

namespace catalog {

using platform::FolderHandle;
using platform::Reach;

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

    // Each item is reached from the folder holding "Imported", "Imported" included, one folder
    // at a time and never through a link: what a link leads to is not ours. What is not there
    // is already gone.
    const std::string& imported = plan.importedFolder;
    const size_t slash = imported.rfind('/');
    if (slash == std::string::npos) return d;
    const std::string holder = imported.substr(0, slash + 1);
    // Where the item is, when it can be reached; when not, it is refused or failed.
    auto reach = [&](const std::string& path, const char* how) {
        platform::ReachedEntry at = platform::ReachBelow(holder, path);
        switch (at.reach) {
            case Reach::Reached:
            case Reach::Missing: break;
            case Reach::Link: refuse(path); break;
            case Reach::Outside:
            case Reach::Failed: fail(path, how); break;
        }
        return at;
    };
    auto below = [&](const std::string& path) {
        return platform::ComponentsBelow(imported + "/", path).value_or(std::vector<std::string>{});
    };

    std::set<std::string> changed;  // the folders whose entries went
    if (!plan.wholeFolders.empty()) changed.insert(imported);
    for (const std::string& folder : plan.wholeFolders) {
        if (below(folder).size() != 1) {
            fail(folder, " whole");
            continue;
        }
        const platform::ReachedEntry at = reach(folder, " whole");
        if (at.reach != Reach::Reached) continue;
        // The album's own files one at a time first (a cut test stops between them); the
        // folder itself may be a link: only the link goes.
        if (const FolderHandle album = at.holder.Sub(at.name); album.IsOpen()) {
            int unlisted = 0;
            for (const FolderHandle::Entry& e : album.Entries(unlisted)) {
                if (e.folder) continue;
                if (album.DeleteFile(e.name) == 0) ImportStep(import_step::kRemovalDeleted);
            }
        }
        if (platform::DeleteEntireFolderIn(at.holder, at.name, true) != 0) fail(folder, " whole");
        else ImportStep(import_step::kRemovalDeleted);
    }
    for (const std::string& file : plan.singleFiles) {
        if (below(file).empty()) {
            fail(file, "");
            continue;
        }
        const platform::ReachedEntry at = reach(file, "");
        if (at.reach != Reach::Reached) continue;
        // The entry itself: a link goes as a link; anything else under the file's name that
        // cannot go (a folder that holds something) is a failure.
        const int code = at.holder.Delete(at.name);
        if (code != 0 && code != ENOENT) fail(file, "");
        else ImportStep(import_step::kRemovalDeleted);
        changed.insert(file.substr(0, file.rfind('/')));
    }
    // Gone on the disk before a journal that names them goes.
    for (const std::string& folder : changed) platform::SyncFolder(folder);
    return d;
}

}  // namespace catalog
