// Removing one file or one empty folder that a program made, or putting back a file it moved
// aside, where outside text (a journal) names it: only below a root folder of the program's,
// reached from the root one folder at a time and never through a link (PathBelow.h). The
// entry itself is never followed either.
#pragma once

#include <string>

namespace platform {

enum class EntryKind { File, Folder };

struct EntryChange {
    enum class Outcome {
        Changed,  // removed, or put back
        Left,     // nothing of the kind named is there to change: missing, a folder where a file
                  // was named, a folder that holds something, anything no folder where a folder
                  // was named, no folder on the way
        Outside,  // relative, or not below the root once made lexically normal (for a
                  // put-back: the two names not in one folder)
        Link,     // a link in place of a folder on the way, or of the file to put back
        Failed,   // the change or a step on the way failed: error
    };
    Outcome outcome = Outcome::Failed;
    int error = 0;  // Failed: errno (EACCES, EROFS, EBUSY, EIO, ...)

    // Passed over because of where it lies, not because the disk refused.
    bool Skipped() const noexcept {
        return outcome == Outcome::Outside || outcome == Outcome::Link;
    }
};

// Removes the entry at path, below root, when it is of that kind: a file (or a link, or
// anything that is no folder) for File, an empty folder for Folder.
EntryChange RemoveEntry(const std::string& root, const std::string& path, EntryKind kind) noexcept;

// Puts the regular file at from back under the name to, in the same folder below root,
// replacing what is at to: an original moved aside by a program that is taking its own file
// back. Left when from is missing or no regular file.
EntryChange PutBackEntry(const std::string& root, const std::string& from,
                         const std::string& to) noexcept;

}  // namespace platform
