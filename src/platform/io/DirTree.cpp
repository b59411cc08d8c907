// The walk keeps one open folder stream per folder it is in, and opens each folder it enters
// through the folder that holds it, so a path longer than the system takes (PATH_MAX) is
// walked as any other. Advancing runs in stages (open the folder to enter, step past the
// current entry, settle on the next one), so that after a failure the next advance resumes
// with the stage after the one that failed.
#include "platform/io/DirTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

enum class Stage { Enter, Step, Settle };

template <class F>
auto Guard(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const fs::filesystem_error& e) {
        throw IOException(e.what(), e.code().value());
    }
}

std::string Join(const std::string& folder, const char* name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

// A folder at a path, opened a part of the path at a time when the whole is too long.
int OpenFolderPath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != ENAMETOOLONG || path.empty() || path.front() != '/') return fd;
    int at = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t start = 1; at >= 0 && start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            const bool last = path.find_first_not_of('/', end) == std::string::npos;
            const int next = ::openat(at, path.substr(start, end - start).c_str(),
                                      (last ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC);
            const int error = errno;
            ::close(at);
            errno = error;
            at = next;
            if (last) return at;
        }
        start = end + 1;
    }
    return at;
}

// One open folder and the entry it is at.
class Folder {
  public:
    // Takes the descriptor, reads the first entry; error: 0 or the errno.
    Folder(int fd, std::string path, int& error) : path_(std::move(path)) {
        dir_.reset(fd >= 0 ? ::fdopendir(fd) : nullptr);
        if (!dir_) {
            error = fd >= 0 ? errno : error;
            if (fd >= 0) ::close(fd);
            return;
        }
        error = Next();
    }
    bool AtEnd() const noexcept { return !dir_ || name_.empty(); }
    // Goes to the next entry: 0 or the errno (the folder can be read no further).
    int Next() {
        for (;;) {
            errno = 0;
            const dirent* e = ::readdir(dir_.get());
            if (!e) {
                const int error = errno;
                name_.clear();
                return error;
            }
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
            name_ = e->d_name;
            type_ = e->d_type;
            return 0;
        }
    }
    int Fd() const noexcept { return ::dirfd(dir_.get()); }
    const std::string& Name() const noexcept { return name_; }
    unsigned char Type() const noexcept { return type_; }
    std::string EntryPath() const { return Join(path_, name_.c_str()); }

  private:
    struct Close {
        void operator()(DIR* d) const noexcept { ::closedir(d); }
    };
    std::unique_ptr<DIR, Close> dir_;
    std::string path_;
    std::string name_;
    unsigned char type_ = DT_UNKNOWN;
};

}  // namespace

struct DirTree::Walk {
    std::vector<std::unique_ptr<Folder>> open;  // innermost folder last
    // Following links: the real folders entered, and the base with the folders above it.
    std::set<std::pair<dev_t, ino_t>> entered_, holdBase;
    std::unique_ptr<Folder> entered;
    // Following links: the linked folders met, walked once the folders reached without a link
    // are done, so a folder reached both ways is walked under its own name.
    std::deque<std::string> linked;
    Stage resume = Stage::Enter;
    bool done = true;
    std::string path;
    bool isDir = false;
    bool isLink = false;
    bool passOver = false;  // the current folder is not to be entered

    void Settle() {
        passOver = false;
        while (!open.empty() && open.back()->AtEnd()) open.pop_back();
        while (open.empty() && !linked.empty()) OpenLinked();
        done = open.empty();
        if (done) {
            path.clear();
            isDir = isLink = false;
            return;
        }
        const Folder& f = *open.back();
        path = f.EntryPath();
        struct stat st;
        isLink = f.Type() == DT_LNK;
        isDir = f.Type() == DT_DIR;
        if (f.Type() == DT_UNKNOWN &&
            ::fstatat(f.Fd(), f.Name().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            isLink = S_ISLNK(st.st_mode);
            isDir = S_ISDIR(st.st_mode);
        }
        // A link counts as what it leads to; a dangling one is no folder.
        if (isLink) isDir = ::fstatat(f.Fd(), f.Name().c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode);
    }

    // The next linked folder, unless its real folder was entered meanwhile; one that cannot be
    // read now (it could when met) is passed over.
    void OpenLinked() {
        const std::string link = std::move(linked.front());
        linked.pop_front();
        const int fd = OpenFolderPath(link);
        struct stat st;
        if (fd < 0) return;
        if (::fstat(fd, &st) != 0 || !entered_.insert({st.st_dev, st.st_ino}).second) {
            ::close(fd);
            return;
        }
        int error = 0;
        auto inner = std::make_unique<Folder>(fd, link, error);
        if (error == 0 && !inner->AtEnd()) open.push_back(std::move(inner));
    }

    // The current entry opened as a folder (a link followed): 0 or the errno.
    int OpenCurrent(std::unique_ptr<Folder>& into, bool follow) const {
        const Folder& f = *open.back();
        const int fd = ::openat(f.Fd(), f.Name().c_str(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
        int error = fd < 0 ? errno : 0;
        if (fd < 0) return error;
        into = std::make_unique<Folder>(fd, path, error);
        return error;
    }

    void PushEntered() {
        if (entered && !entered->AtEnd()) open.push_back(std::move(entered));
        entered.reset();
    }
};

DirTree::DirTree() = default;
DirTree::~DirTree() = default;

bool DirTree::BeginIterate() {
    return Guard([&] {
        walk_ = std::make_unique<Walk>();
        lastError_ = 0;
        Ref<FolderItem> base = FolderItem::TryFromPath(baseDir_);
        if (baseDir_.empty() || !base) {
            lastError_ = ENOENT;
            return false;
        }
        // Keep the text as given, so paths below it read as the caller wrote the base.
        std::string start = baseDir_.front() == '/' ? baseDir_ : base->Path();
        const int fd = OpenFolderPath(start);
        int error = fd < 0 ? errno : 0;
        if (fd < 0) {
            lastError_ = error;
            return false;
        }
        struct stat st;
        const bool known = ::fstat(fd, &st) == 0;
        auto first = std::make_unique<Folder>(fd, start, error);
        if (error != 0) {
            lastError_ = error;
            return false;
        }
        walk_->open.push_back(std::move(first));
        if (followLinks_) {
            // The base and every folder above it: a link to one of them would walk the base
            // again.
            if (known) walk_->holdBase.insert({st.st_dev, st.st_ino});
            std::error_code ec;
            fs::path up = fs::canonical(start, ec);
            for (; !ec && !up.empty(); up = up.parent_path()) {
                if (::stat(up.c_str(), &st) == 0) walk_->holdBase.insert({st.st_dev, st.st_ino});
                if (up == up.root_path()) break;
            }
            walk_->entered_ = walk_->holdBase;
        }
        walk_->Settle();
        return true;
    });
}

bool DirTree::DoneIterating() const noexcept { return !walk_ || walk_->done; }

bool DirTree::IsDirectory() const noexcept { return walk_ && !walk_->done && walk_->isDir; }

std::string DirTree::FullPath() const { return DoneIterating() ? std::string() : walk_->path; }

void DirTree::PassOverFolder() noexcept {
    if (walk_) walk_->passOver = true;
}

bool DirTree::AdvancePosition() {
    return Guard([&] {
        if (DoneIterating()) return false;
        Walk& w = *walk_;
        lastError_ = 0;
        if (w.resume == Stage::Enter) {
            bool enter = recurse_ && w.isDir && (!w.isLink || followLinks_) && !w.passOver;
            if (enter && followLinks_) {
                // One that cannot be looked at is tried all the same, so its failure is told.
                const Folder& f = *w.open.back();
                struct stat st;
                const bool known = ::fstatat(f.Fd(), f.Name().c_str(), &st, 0) == 0;
                const bool seen = known && w.entered_.count({st.st_dev, st.st_ino}) != 0;
                if (seen) {
                    enter = false;
                } else if (w.isLink) {
                    // Tried now, so that a failure is told at the link; walked later.
                    std::unique_ptr<Folder> probe;
                    if (int error = w.OpenCurrent(probe, true)) {
                        lastError_ = error;
                        w.resume = Stage::Step;
                        return false;
                    }
                    w.linked.push_back(w.path);
                    enter = false;
                } else if (known) {
                    w.entered_.insert({st.st_dev, st.st_ino});
                }
            }
            if (enter) {
                if (int error = w.OpenCurrent(w.entered, followLinks_)) {
                    w.entered.reset();
                    lastError_ = error;
                    w.resume = Stage::Step;  // next time: pass over this folder
                    return false;
                }
            }
            w.resume = Stage::Step;
        }
        if (w.resume == Stage::Step) {
            if (int error = w.open.back()->Next()) {
                // The rest of this folder cannot be read; go on with the folders around it.
                lastError_ = error;
                w.open.pop_back();
                w.PushEntered();
                w.resume = Stage::Settle;
                return false;
            }
            w.PushEntered();
        }
        w.resume = Stage::Enter;
        w.Settle();
        return true;
    });
}

}  // namespace platform
