/*
 * Removes or renames one entry below a root and sorts the result into an outcome the caller can
 * act on. Both operations first resolve the path with ReachBelow, then act by bare name through
 * the holder it returns, rather than by the full path again. A path that cannot be reached is
 * turned into an outcome by NotReached, and nothing is changed.
 */
#include "platform/io/EntryRemoval.h"

#include <algorithm>
#include <cerrno>

#include "platform/io/PathBelow.h"

namespace platform {
namespace {

using Outcome = EntryChange::Outcome;

// The change when the way to the entry is no way at all.
EntryChange NotReached(const ReachedEntry& at) {
    switch (at.reach) {
        case Reach::Missing:
            return {Outcome::Left, 0};
        case Reach::Outside:
            return {Outcome::Outside, EXDEV};
        case Reach::Link:
            return {Outcome::Link, ELOOP};
        default:
            return {Outcome::Failed, at.error};
    }
}

}  // namespace

EntryChange RemoveEntry(const std::string& root, const std::string& path, EntryKind kind) noexcept {
    const ReachedEntry at = ReachBelow(root, path);
    if (at.reach != Reach::Reached) return NotReached(at);
    // unlinkat keeps to the kind: a file's removal refuses a folder, a folder's anything else.
    const int err = kind == EntryKind::Folder ? at.holder.DeleteEmptyFolder(at.name)
                                              : at.holder.DeleteFile(at.name);
    // These codes mean the entry is missing, of the other kind or a folder still in use, which is
    // an expected result and carries error 0. Others, such as EACCES, are failures.
    switch (err) {
        case 0:
            return {Outcome::Changed, 0};
        case ENOENT:
        case EISDIR:
        case ENOTDIR:
        case ENOTEMPTY:
        case EEXIST:
            return {Outcome::Left, 0};
        default:
            return {Outcome::Failed, err};
    }
}

EntryChange PutBackEntry(const std::string& root, const std::string& from,
                         const std::string& to) noexcept {
    const ReachedEntry at = ReachBelow(root, from);
    if (at.reach != Reach::Reached) return NotReached(at);
    const ReachedEntry into = ReachBelow(root, to);
    if (into.reach != Reach::Reached) return NotReached(into);
    const auto fromFolder = ComponentsBelow(root, from), toFolder = ComponentsBelow(root, to);
    // The rename below uses only the holder of from, so both names must lie in one folder: all
    // components but the last are compared. Below /r, a/x.old and a/x agree on "a"; a/x.old and
    // b/x do not and give EINVAL.
    if (!fromFolder || !toFolder || fromFolder->size() != toFolder->size() ||
        !std::equal(fromFolder->begin(), fromFolder->end() - 1, toFolder->begin(),
                    toFolder->end() - 1))
        return {Outcome::Outside, EINVAL};
    switch (const int err = at.holder.RenameRegularFile(at.name, into.name)) {
        case 0:
            return {Outcome::Changed, 0};
        case ENOENT:
        case EINVAL:
            return {Outcome::Left, 0};
        case ELOOP:
            return {Outcome::Link, ELOOP};
        default:
            return {Outcome::Failed, err};
    }
}

}  // namespace platform
