/*
 * Finds the picture for a tile by walking the chain of its kind, and stretches it to the tile's
 * size. ChooseTilePicture picks the order, while the loader opens files through a small list of
 * recently used ones. Failures are returned as Nil or an empty path, which is what moves a chain
 * to its next step.
 */
#include "browse/TilePictures.h"

#include <exception>

#include "app/NamedPictures.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Picture.h"

namespace browse {

using platform::FolderItem;
using platform::Picture;
using platform::Ref;

std::string StockPicturePath(int n) { return "Genre Images/default" + platform::Str(n) + ".jpg"; }

Ref<Picture> TilePictureLoader::OpenFile(const std::string& path) {
    if (path.empty()) return nullptr;
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if (it->first != path) continue;
        // Moving the entry to the front keeps the list in order of last use. splice relinks the
        // node without copying it, so the iterator is still valid for the return.
        recent_.splice(recent_.begin(), recent_, it);
        return it->second;
    }
    Ref<Picture> p = DecodeFile(path);
    // Failed files are not remembered and are tried again on the next request. With 8 kept files,
    // a ninth distinct one pushes out the least recently used.
    if (p && kept_ > 0) {
        recent_.emplace_front(path, p);
        if (recent_.size() > kept_) recent_.pop_back();
    }
    return p;
}

Ref<Picture> TilePictureLoader::DecodeFile(const std::string& path) {
    try {
        Ref<FolderItem> f = FolderItem::TryFromPath(path);
        if (!f || !f->Exists() || f->IsFolder()) return nullptr;
        return Picture::Open(f);
    } catch (const std::exception&) {
        return nullptr;  // unreadable: the next source of the chain
    }
}

Ref<Picture> TilePictureLoader::Builtin() {
    try {
        return Pictures::zvc();
    } catch (const std::exception&) {
        return nullptr;
    }
}

int TilePictureLoader::DrawStockNumber() {
    return platform::Random().InRange(1, kStockPictureCount);
}

Ref<Picture> ChooseTilePicture(TilePictureSource& source, TilePictureLoader& loader) {
    Ref<Picture> p;
    switch (source.kind) {
        case TilePictureKind::None:
            return nullptr;
        case TilePictureKind::Given:
            return source.picture;
        case TilePictureKind::TrackCover:
            p = loader.OpenFile(source.path);
            if (!p) p = loader.OpenFile(kFallbackCoverPath);
            break;
        case TilePictureKind::AlbumFolder:
            p = loader.OpenFile(source.path);
            if (!p && !source.settled) {
                std::string stock = StockPicturePath(loader.DrawStockNumber());
                p = loader.OpenFile(stock);
                // Recording the drawn file, or an empty path when it could not be opened, makes a
                // later call repeat this result: OpenFile gives Nil for the empty path and the
                // built-in picture follows without a new draw.
                source.path = p ? stock : std::string();
            }
            source.settled = true;
            break;
    }
    return p ? p : loader.Builtin();
}

Ref<Picture> FitPicture(const Ref<Picture>& source, int width, int height) {
    if (!source) return nullptr;
    if (width < 1 || height < 1 || width > 32767 || height > 32767) return nullptr;
    return Picture::Stretched(source, width, height);
}

std::string FirstJpegIn(const std::string& folderPath) {
    try {
        Ref<FolderItem> folder = FolderItem::TryFromPath(folderPath);
        if (!folder) return {};
        const int n = folder->Count();
        // Folder items are numbered from 1, so the loop includes n.
        for (int i = 1; i <= n; ++i) {
            Ref<FolderItem> entry = folder->Item(i);
            if (!entry) continue;
            std::string path = entry->NativePath();
            if (platform::EndsWithIgnoreCase(path, ".jpg")) return path;
        }
    } catch (const std::exception&) {
    }
    return {};
}

}  // namespace browse
