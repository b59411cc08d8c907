// FolderItem over POSIX calls: stat at every query, nothing cached but a folder's listing.
#include "platform/io/FolderItem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"
#include "platform/io/internal/FileDescriptor.h"
#include "platform/io/internal/PathText.h"
#include "platform/io/internal/TempFile.h"

namespace platform {
namespace {

// Takes the code as a value, so building the message cannot alter what the exception carries.
[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path, int err) {
    throw IOException(what + " \"" + path + "\": " + std::strerror(err), err);
}

// Copies from an open file into a new temporary file beside target, then renames it over
// target. Returns 0 or errno; on failure nothing is left behind.
int CopyReplacing(int from, mode_t mode, const std::string& target) {
    std::string tmpl;
    // The temporary file sits beside the target because rename works only within one file system.
    internal::FileDescriptor to(internal::CreateTempBeside(target, tmpl));
    if (!to) return errno;
    // Callers pass errno in as an argument, so the close and unlink here cannot change the code
    // returned.
    auto fail = [&](int err) {
        to.Close();
        ::unlink(tmpl.c_str());
        return err;
    };
    if (int err = internal::CopyAll(from, to.Get(), 1 << 20)) return fail(err);
    // Plain permission bits only: a set-user-ID file from a drive must not become one of ours.
    if (::fchmod(to.Get(), mode & 0777) != 0) return fail(errno);
    // Some write errors show up only at close, so its result has to be checked before the rename
    // puts the copy in place.
    if (to.Close() != 0) return fail(errno);
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        return err;
    }
    return 0;
}

}  // namespace

// Every item starts from a tidied path: no doubled "/" and none at the end, except for "/" itself.
// Name, Parent and the joins rely on this.
FolderItem::FolderItem(std::string absolutePath, bool trueItem)
    : path_(pathtext::Tidy(absolutePath)), trueItem_(trueItem) {}

Ref<FolderItem> FolderItem::FromPath(const std::string& path) {
    // System calls read the path through c_str() and would stop at the NUL, acting on a shorter
    // path than the one given.
    if (path.find('\0') != std::string::npos)
        throw IOException("A path may not contain a NUL character.", EINVAL);
    if (!path.empty() && path.front() == '/') return New<FolderItem>(path, false);
    Ref<FolderItem> base = ProgramFolder();
    return New<FolderItem>(pathtext::Join(base->path_, path), false);
}

Ref<FolderItem> FolderItem::TryFromPath(const std::string& path) noexcept {
    try {
        return FromPath(path);
    } catch (...) {
        return nullptr;
    }
}

std::string FolderItem::NativePath() const {
    if (path_ == "/") return path_;
    // The ending comes from the disk at this call: a missing folder is given without "/", and the
    // same item gains it once the folder exists.
    return IsFolder() ? path_ + "/" : path_;
}

std::string FolderItem::Name() const { return pathtext::LastComponent(path_); }

bool FolderItem::Exists() const noexcept {
    struct stat st;
    // stat follows links, so a link whose target is gone does not exist for an ordinary item. A
    // true item gets a second look at the link itself.
    if (::stat(path_.c_str(), &st) == 0) return true;
    return trueItem_ && ::lstat(path_.c_str(), &st) == 0;
}

bool FolderItem::IsFolder() const noexcept {
    struct stat st;
    int rc = trueItem_ ? ::lstat(path_.c_str(), &st) : ::stat(path_.c_str(), &st);
    return rc == 0 && S_ISDIR(st.st_mode);
}

bool FolderItem::IsLink() const noexcept {
    struct stat st;
    return ::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool FolderItem::IsRegularFile() const noexcept {
    struct stat st;
    return ::lstat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// access judges by the real user ID, not the effective one, and follows links.
bool FolderItem::IsReadable() const noexcept { return ::access(path_.c_str(), R_OK) == 0; }

bool FolderItem::IsWriteable() const noexcept { return ::access(path_.c_str(), W_OK) == 0; }

int64_t FolderItem::Length() const noexcept {
    struct stat st;
    int rc = trueItem_ ? ::lstat(path_.c_str(), &st) : ::stat(path_.c_str(), &st);
    // A missing item and an empty file both give 0; Exists tells them apart. For a true item that
    // is a link, the size is the length of the link's text.
    return rc == 0 ? static_cast<int64_t>(st.st_size) : 0;
}

double FolderItem::ModificationTime() const noexcept {
    struct stat st;
    int rc = trueItem_ ? ::lstat(path_.c_str(), &st) : ::stat(path_.c_str(), &st);
    if (rc != 0) return 0;
    // A double near 1.7e9 has steps of about 0.24 microseconds, so the nanoseconds do not survive
    // exactly.
    return static_cast<double>(st.st_mtim.tv_sec) + st.st_mtim.tv_nsec / 1e9;
}

std::optional<DateTime> FolderItem::ModificationDateTime() const noexcept {
    struct stat st;
    int rc = trueItem_ ? ::lstat(path_.c_str(), &st) : ::stat(path_.c_str(), &st);
    if (rc != 0) return std::nullopt;
    // Widened to 64 bits before multiplying, so the product cannot overflow a narrower time type.
    // The rest is cut to whole microseconds: 1 s and 2500 ns give 1000002.
    return DateTime::FromUnixMicroseconds(static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000 +
                                          st.st_mtim.tv_nsec / 1000);
}

Ref<FolderItem> FolderItem::Child(const std::string& name) const {
    if (name.find('\0') != std::string::npos)
        throw IOException("A name may not contain a NUL character.", EINVAL);
    return New<FolderItem>(pathtext::Join(path_, name), false);
}

Ref<FolderItem> FolderItem::Parent() const {
    std::string parent = pathtext::ParentPath(path_);
    if (parent.empty()) return nullptr;
    return New<FolderItem>(parent, false);
}

std::vector<std::string> FolderItem::List() const {
    std::vector<std::string> names;
    DIR* dir = ::opendir(path_.c_str());
    // A folder that cannot be opened gives the same empty list as one without entries.
    if (!dir) return names;
    while (struct dirent* entry = ::readdir(dir)) {
        const char* n = entry->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
        names.emplace_back(n);
    }
    ::closedir(dir);
    return names;
}

int FolderItem::Count() const {
    // The listing is a mutable cache, which lets this const method replace it for later Item and
    // TrueItem calls.
    listing_ = List();
    listed_ = true;
    return static_cast<int>(listing_.size());
}

Ref<FolderItem> FolderItem::Item(int index) const {
    // Lists only on first use or after CreateFolder or MoveTo dropped the listing. Otherwise
    // indexes keep their meaning while entries come and go on disk; index 1 is listing_[0].
    if (!listed_) Count();
    if (index < 1 || index > static_cast<int>(listing_.size())) return nullptr;
    return New<FolderItem>(pathtext::Join(path_, listing_[index - 1]), false);
}

Ref<FolderItem> FolderItem::TrueItem(int index) const {
    if (!listed_) Count();
    if (index < 1 || index > static_cast<int>(listing_.size())) return nullptr;
    return New<FolderItem>(pathtext::Join(path_, listing_[index - 1]), true);
}

std::vector<Ref<FolderItem>> FolderItem::Children() const {
    // Count refreshes the listing once and the Item calls then index that same one, so no index up
    // to n is out of range.
    int n = Count();
    std::vector<Ref<FolderItem>> out;
    out.reserve(n);
    for (int i = 1; i <= n; ++i) out.push_back(Item(i));
    return out;
}

void FolderItem::CreateFolder(int mode) {
    if (::mkdir(path_.c_str(), static_cast<mode_t>(mode)) == 0) {
        lastError_ = 0;
    } else {
        int err = errno;
        // An existing folder counts as success, but a file of that name keeps EEXIST. errno was
        // saved first because IsFolder makes its own system call.
        lastError_ = (err == EEXIST && IsFolder()) ? 0 : err;
    }
    listed_ = false;
}

bool FolderItem::SetPermissions(int mode) {
    lastError_ = ::chmod(path_.c_str(), static_cast<mode_t>(mode)) == 0 ? 0 : errno;
    return lastError_ == 0;
}

void FolderItem::CopyTo(const Ref<FolderItem>& folder) const {
    const std::string target = pathtext::Join(folder->path_, Name());
    // Opening follows a link, so what gets copied is the content it points to, under the link's
    // own name.
    internal::FileDescriptor from(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!from) ThrowErrno("Cannot open", path_, errno);
    struct stat st;
    if (::fstat(from.Get(), &st) != 0) ThrowErrno("Cannot read", path_, errno);
    // Opening a folder read-only succeeds, so it has to be refused explicitly here.
    if (S_ISDIR(st.st_mode)) ThrowErrno("Cannot copy", path_, EISDIR);
    if (int err = CopyReplacing(from.Get(), st.st_mode, target))
        ThrowErrno("Cannot copy to", target, err);
}

void FolderItem::MoveTo(const Ref<FolderItem>& folder) {
    const std::string target = pathtext::Join(folder->path_, Name());
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        int err = errno;
        // rename cannot cross file systems and says EXDEV. Only then is a non-folder copied and
        // its source unlinked; a folder raises instead.
        if (err != EXDEV || IsFolder()) ThrowErrno("Cannot move to", target, err);
        // CopyTo raises on failure, so the source is unlinked only after a complete copy. If that
        // unlink fails, both files exist and the item still names the old one.
        CopyTo(folder);
        if (::unlink(path_.c_str()) != 0) ThrowErrno("Cannot remove", path_, errno);
    }
    // Reached only when the move succeeded; the cached listing goes too, as it was taken under the
    // old path.
    path_ = target;
    listed_ = false;
}

void FolderItem::Delete() noexcept {
    struct stat st;
    // lstat makes a link to a folder count as a link, so it is unlinked rather than handed to
    // rmdir.
    if (::lstat(path_.c_str(), &st) != 0) {
        lastError_ = errno;
        return;
    }
    int rc = S_ISDIR(st.st_mode) ? ::rmdir(path_.c_str()) : ::unlink(path_.c_str());
    lastError_ = rc == 0 ? 0 : errno;
}

}  // namespace platform
