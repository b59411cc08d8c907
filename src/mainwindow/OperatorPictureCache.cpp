#include "mainwindow/OperatorPictureCache.h"

#include <optional>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/media/FileWork.h"
#include "platform/ui/Picture.h"

namespace mainwindow {

using platform::FolderItem;
using platform::Picture;
using platform::Ref;

namespace {

// What identifies one version of a file: replaced or rewritten, it has another.
struct Stamp {
    int64_t modified = 0;
    int64_t length = -1;
    bool operator==(const Stamp& o) const { return modified == o.modified && length == o.length; }
};

struct Look {
    std::optional<Stamp> stamp;  // none: no file there (missing, a folder, unreadable)
    bool decoded = false;        // false: the file is the one held, not read again
    Ref<Picture> picture;
};

// Worker: the file's stamp and, when it is not the one held, its picture.
Look LookAt(const std::string& path, const std::optional<Stamp>& held) {
    Look look;
    try {
        Ref<FolderItem> file = FolderItem::FromPath(path);
        auto modified = file->ModificationDateTime();
        if (!modified || file->IsFolder()) return look;
        look.stamp = Stamp{modified->UnixMicroseconds(), file->Length()};
        if (held && *held == *look.stamp) return look;
        look.decoded = true;
        look.picture = Picture::Open(file);
    } catch (const platform::RuntimeException&) {
        look.picture.Reset();  // as no picture: the paint falls back
    }
    return look;
}

}  // namespace

struct OperatorPictureCache::State {
    std::function<void()> changed;
    int64_t recheck = 0;
    std::string path;            // the path the paint asks for
    std::optional<Stamp> stamp;  // of the picture held for it
    Ref<Picture> picture;
    std::optional<std::string> lookingAt;  // the path of the look under way, when one is
    std::optional<int64_t> lastLook;
    int decodes = 0;
};

OperatorPictureCache::OperatorPictureCache(std::function<void()> changed,
                                           int64_t recheckMicroseconds)
    : state_(std::make_shared<State>()) {
    state_->changed = std::move(changed);
    state_->recheck = recheckMicroseconds;
}

OperatorPictureCache::~OperatorPictureCache() = default;

int OperatorPictureCache::Decodes() const noexcept { return state_->decodes; }

Ref<Picture> OperatorPictureCache::Held(const std::string& path) {
    State& s = *state_;
    if (path != s.path) {
        s.path = path;
        s.stamp.reset();
        s.picture.Reset();
        s.lastLook.reset();
    }
    const int64_t now = platform::CurrentClock().MonotonicMicroseconds();
    const bool due = !s.lastLook || now - *s.lastLook >= s.recheck;
    if (due && s.lookingAt != path) {
        s.lookingAt = path;
        s.lastLook = now;
        std::weak_ptr<State> weak = state_;
        std::optional<Stamp> held = s.stamp;
        platform::RunFileWork("OperatorPictureCache.Held", [weak, path, held] {
            Look look = LookAt(path, held);
            return std::function<void()>([weak, path, look] {
                std::shared_ptr<State> s = weak.lock();
                if (!s) return;
                if (s->lookingAt == path) s->lookingAt.reset();
                if (look.decoded) ++s->decodes;
                if (path != s->path || (!look.decoded && look.stamp)) return;
                const bool differs = s->picture.get() != look.picture.get();
                s->stamp = look.stamp;
                s->picture = look.picture;
                if (differs && s->changed) s->changed();
            });
        });
    }
    return s.picture;
}

}  // namespace mainwindow
