// DirTree: walks a folder and, with Recurse, every folder below it, one entry at a time:
// folders and files of every depth once each, a folder before its contents, links to folders
// reported but (unless FollowLinks) not entered. A walk that cannot start (BeginIterate false) is told apart from an
// empty folder (BeginIterate true, DoneIterating true at once); a folder further down that
// cannot be read makes AdvancePosition return false.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace platform {

class DirTree : public Object {
public:
    DirTree();
    ~DirTree() override;

    // The folder to walk; a text not starting with "/" is taken from the program folder.
    const std::string& BaseDir() const noexcept { return baseDir_; }
    void SetBaseDir(std::string path) { baseDir_ = std::move(path); }
    // Walk the folders below too (the default).
    bool Recurse() const noexcept { return recurse_; }
    void SetRecurse(bool recurse) noexcept { recurse_ = recurse; }
    // Enter links to folders too (off by default). Each real folder (device and inode) is
    // entered once, so a loop ends, and a folder that holds the base is never entered. Linked
    // folders are walked after all the others, so a folder that can be reached without a link
    // is walked under that name.
    bool FollowLinks() const noexcept { return followLinks_; }
    void SetFollowLinks(bool follow) noexcept { followLinks_ = follow; }

    // Opens the base folder and goes to its first entry. False when the base is missing, no
    // folder or cannot be read.
    bool BeginIterate();
    // No current entry: the walk has ended (or never began).
    bool DoneIterating() const noexcept;
    // The current entry is a folder (also a link to one, which is not entered).
    bool IsDirectory() const noexcept;
    // The current entry's path: the base's path joined with the names below it.
    std::string FullPath() const;
    // Goes to the next entry. False when that failed (the folder to enter or the folder being
    // read could not be read): DoneIterating is then still false and the entry stays current;
    // advancing again goes on past what could not be read.
    bool AdvancePosition();
    // The current folder is not entered: the next advance goes on past it and its contents.
    void PassOverFolder() noexcept;
    // errno of the last failure of BeginIterate or AdvancePosition; 0 when it succeeded.
    int LastErrorCode() const noexcept { return lastError_; }

private:
    struct Walk;
    std::string baseDir_;
    bool recurse_ = true;
    bool followLinks_ = false;
    int lastError_ = 0;
    std::unique_ptr<Walk> walk_;
};

namespace Chilkat {
using DirTree = platform::DirTree;  // the name the catalog code knows it by
}

}  // namespace platform
