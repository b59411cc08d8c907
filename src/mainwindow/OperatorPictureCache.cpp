#include "mainwindow/OperatorPictureCache.h"

#include "platform/io/FolderItem.h"
#include "platform/ui/Picture.h"

namespace mainwindow {

using platform::FolderItem;
using platform::Picture;
using platform::Ref;

Ref<Picture> OperatorPictureCache::Open(const Ref<FolderItem>& file) {
    const FolderItem& f = *file;  // a Nil item raises here, as opening it would
    std::string path = f.NativePath();
    auto modified = f.ModificationDateTime();
    if (!modified || f.IsFolder()) {
        held_ = false;
        picture_.Reset();
        ++decodes_;
        return Picture::Open(file);  // raises for a missing file or a folder
    }
    int64_t length = f.Length();
    int64_t stamp = modified->UnixMicroseconds();
    if (held_ && path == path_ && stamp == modified_ && length == length_) return picture_;
    held_ = false;
    ++decodes_;
    Ref<Picture> p = Picture::Open(file);
    path_ = std::move(path);
    modified_ = stamp;
    length_ = length;
    picture_ = p;
    held_ = true;
    return p;
}

}  // namespace mainwindow
