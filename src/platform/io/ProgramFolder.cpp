// The program folder from /proc/self/exe, and the resources folder found once beside it.
#include "platform/io/ProgramFolder.h"

#include <unistd.h>

#include <climits>
#include <mutex>
#include <optional>

#include "platform/io/FolderItem.h"
#include "platform/io/internal/PathText.h"

namespace platform {
namespace {

// Guards the two values below. It is not recursive, so nothing may call ProgramFolder while
// holding it: ProgramFolderPath takes it too.
std::mutex gMutex;
std::string gProgramFolderOverride;
std::optional<Ref<FolderItem>> gResources;  // empty: not looked up yet

std::string ExecutablePath() {
    char buf[PATH_MAX + 1];
    // readlink adds no terminating NUL, so the string is built from the returned count.
    ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return "/";
    return std::string(buf, static_cast<size_t>(n));
}

std::string ProgramFolderPath() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gProgramFolderOverride.empty()) return gProgramFolderOverride;
    std::string parent = pathtext::ParentPath(pathtext::Tidy(ExecutablePath()));
    return parent.empty() ? "/" : parent;
}

}  // namespace

Ref<FolderItem> ProgramFolder() { return New<FolderItem>(ProgramFolderPath(), false); }

Ref<FolderItem> ExecutableFile() { return New<FolderItem>(ExecutablePath(), false); }

void SetProgramFolder(const std::string& path) {
    std::lock_guard<std::mutex> lock(gMutex);
    gProgramFolderOverride = path.empty() ? std::string() : pathtext::Tidy(path);
    // A folder found beside the former program folder must not be handed out for the new one.
    gResources.reset();
}

Ref<FolderItem> ResourcesFolder() {
    {
        std::lock_guard<std::mutex> lock(gMutex);
        if (gResources) return *gResources;
    }
    // The lock is released by now, because ProgramFolder takes it again.
    Ref<FolderItem> folder = ProgramFolder();
    std::string exeName = pathtext::LastComponent(pathtext::Tidy(ExecutablePath()));
    auto dot = exeName.rfind('.');
    // Only the last extension goes: "tool.bin" gives "tool", while ".tool" keeps its name because
    // its dot is at position 0.
    if (dot != std::string::npos && dot > 0) exeName.erase(dot);

    Ref<FolderItem> found;
    for (const std::string& name : {exeName + " Resources", std::string("Resources")}) {
        Ref<FolderItem> candidate = folder->Child(name);
        if (candidate->IsFolder()) {
            found = candidate;
            break;
        }
    }
    std::lock_guard<std::mutex> lock(gMutex);
    // A nil result is stored too, so a failed search also counts as done and is not repeated until
    // a reset.
    gResources = found;
    return found;
}

void ResetResourcesFolder() {
    std::lock_guard<std::mutex> lock(gMutex);
    gResources.reset();
}

}  // namespace platform
