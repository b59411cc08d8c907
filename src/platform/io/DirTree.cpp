// The walk keeps one directory_iterator per open folder. Advancing runs in stages (open the
// folder to enter, step past the current entry, settle on the next one), so that after a
// failure the next advance resumes with the stage after the one that failed.
#include "platform/io/DirTree.h"

#include <sys/stat.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <optional>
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

}  // namespace

struct DirTree::Walk {
    std::vector<fs::directory_iterator> open;  // innermost folder last
    // Following links: the real folders entered, and the base with the folders above it.
    std::set<std::pair<dev_t, ino_t>> entered_, holdBase;
    std::optional<fs::directory_iterator> entered;
    // Following links: the linked folders met, walked once the folders reached without a link
    // are done, so a folder reached both ways is walked under its own name.
    std::deque<fs::path> linked;
    Stage resume = Stage::Enter;
    bool done = true;
    fs::path path;
    bool isDir = false;
    bool isLink = false;
    bool passOver = false;  // the current folder is not to be entered

    void Settle() {
        passOver = false;
        while (!open.empty() && open.back() == fs::directory_iterator()) open.pop_back();
        while (open.empty() && !linked.empty()) OpenLinked();
        done = open.empty();
        if (done) {
            path.clear();
            isDir = isLink = false;
            return;
        }
        const fs::directory_entry& e = *open.back();
        std::error_code ec;
        path = e.path();
        isLink = e.is_symlink(ec);
        isDir = e.is_directory(ec);  // follows a link; a dangling one is no folder
    }

    // The next linked folder, unless its real folder was entered meanwhile; one that cannot be
    // read now (it could when met) is passed over.
    void OpenLinked() {
        const fs::path link = std::move(linked.front());
        linked.pop_front();
        struct stat st;
        if (::stat(link.c_str(), &st) != 0 || !entered_.insert({st.st_dev, st.st_ino}).second)
            return;
        std::error_code ec;
        fs::directory_iterator inner(link, ec);
        if (!ec && inner != fs::directory_iterator()) open.push_back(std::move(inner));
    }

    void PushEntered() {
        if (entered && *entered != fs::directory_iterator()) open.push_back(std::move(*entered));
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
        std::error_code ec;
        fs::directory_iterator first(start, ec);
        if (ec) {
            lastError_ = ec.value();
            return false;
        }
        walk_->open.push_back(std::move(first));
        if (followLinks_) {
            // The base and every folder above it: a link to one of them would walk the base
            // again.
            fs::path up = fs::canonical(start, ec);
            for (; !ec && !up.empty(); up = up.parent_path()) {
                struct stat st;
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

std::string DirTree::FullPath() const {
    return DoneIterating() ? std::string() : walk_->path.string();
}

void DirTree::PassOverFolder() noexcept {
    if (walk_) walk_->passOver = true;
}

bool DirTree::AdvancePosition() {
    return Guard([&] {
        if (DoneIterating()) return false;
        Walk& w = *walk_;
        std::error_code ec;
        lastError_ = 0;
        if (w.resume == Stage::Enter) {
            bool enter = recurse_ && w.isDir && (!w.isLink || followLinks_) && !w.passOver;
            if (enter && followLinks_) {
                // One that cannot be looked at is tried all the same, so its failure is told.
                struct stat st;
                const bool known = ::stat(w.path.c_str(), &st) == 0;
                const bool seen = known && w.entered_.count({st.st_dev, st.st_ino}) != 0;
                if (seen) {
                    enter = false;
                } else if (w.isLink) {
                    // Tried now, so that a failure is told at the link; walked later.
                    fs::directory_iterator probe(w.path, ec);
                    if (ec) {
                        lastError_ = ec.value();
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
                fs::directory_iterator inner(w.path, ec);
                if (ec) {
                    lastError_ = ec.value();
                    w.resume = Stage::Step;  // next time: pass over this folder
                    return false;
                }
                w.entered = std::move(inner);
            }
            w.resume = Stage::Step;
        }
        if (w.resume == Stage::Step) {
            w.open.back().increment(ec);
            if (ec) {
                // The rest of this folder cannot be read; go on with the folders around it.
                lastError_ = ec.value();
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
