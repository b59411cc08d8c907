/*
 * Walks a folder tree one entry per Step, as a small state machine, and collects the paths that
 * pass the name test. The first Step only opens the walk; each later one tests the current entry,
 * moves on and yields. Run repeats Step until a final state. The hooks, like the list, are held by
 * reference and must outlive the object.
 */
#include "catalog/FileDiscovery.h"

#include "platform/core/Text.h"

namespace catalog {

bool IsMediaFile(const std::string& fullPath, bool isDirectory) {
    if (isDirectory) return false;
    // A Mac copies each file's resource twin beside it as "._" and the name.
    const std::size_t slash = fullPath.rfind('/');
    // For "/m/._a.mp3" the slash is at 2, so the two characters from 3 are compared.
    if (fullPath.compare(slash == std::string::npos ? 0 : slash + 1, 2, "._") == 0) return false;
    return platform::EndsWithIgnoreCase(fullPath, ".mp3") ||
           platform::EndsWithIgnoreCase(fullPath, ".mp4");
}

FileDiscovery::FileDiscovery(std::string folderPath, platform::Array<std::string>& list,
                             const ScanHooks& hooks, bool followLinks)
    : list_(list), hooks_(hooks) {
    walk_.SetBaseDir(std::move(folderPath));
    walk_.SetRecurse(true);
    walk_.SetFollowLinks(followLinks);
}

FileDiscovery::State FileDiscovery::Step() {
    switch (state_) {
        case State::NotStarted:
            if (!walk_.BeginIterate()) {
                failureCode_ = walk_.LastErrorCode();
                return state_ = State::Failed;
            }
            if (walk_.DoneIterating()) {
                hooks_.CloseProgress();
                return state_ = State::Completed;
            }
            return state_ = State::Walking;
        case State::Walking: {
            std::string path = walk_.FullPath();
            bool isDirectory = walk_.IsDirectory();
            if (IsMediaFile(path, isDirectory)) {
                list_.Add(path);
                ++found_;
                hooks_.ProgressText("Discovering files " + std::to_string(found_));
            }
            // A false return can also mean the end was reached, so it counts as a failure only
            // while the walk is not done. Paths already added stay in the list.
            if (!walk_.AdvancePosition() && !walk_.DoneIterating()) {
                failureCode_ = walk_.LastErrorCode();
                failedAt_ = walk_.FullPath();
                return state_ = State::Failed;
            }
            hooks_.Yield();
            if (walk_.DoneIterating()) {
                hooks_.CloseProgress();
                return state_ = State::Completed;
            }
            return state_;
        }
        case State::Completed:
        case State::Failed:
            return state_;
    }
    return state_;
}

FileDiscovery::State FileDiscovery::Run() {
    // After a final state the loop ends at its first test, since Step then changes nothing.
    while (Step() == State::Walking) {
    }
    return state_;
}

}  // namespace catalog
