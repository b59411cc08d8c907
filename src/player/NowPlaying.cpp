#include "player/NowPlaying.h"

#include "catalog/CatalogDocument.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNode.h"
#include "platform/data/XmlNodeList.h"
#include "platform/io/FolderItem.h"
#include "platform/ui/Picture.h"

namespace player {

using platform::FolderItem;
using platform::Picture;
using platform::Ref;

namespace {

// Opening a missing file raises, so look first; an unreadable one counts as no picture.
Ref<Picture> OpenIfThere(const Ref<FolderItem>& file) {
    if (!file || !file->Exists()) return nullptr;
    try {
        return Picture::Open(file);
    } catch (platform::IOException&) {
        return nullptr;
    }
}

Ref<Picture> BuiltIn(const std::function<Ref<Picture>()>& builtIn) {
    try {
        return builtIn ? builtIn() : nullptr;
    } catch (platform::RuntimeException&) {
        return nullptr;
    }
}

}  // namespace

// The paths are compared here rather than in a query, since a path may hold any quote.
std::string CoverPathFor(const platform::XmlDocument& doc, const std::string& path) noexcept {
    try {
        if (path.empty()) return "";
        Ref<platform::XmlNodeList> tracks = doc.Xql("//Track");
        for (int i = 0; i < tracks->Length(); ++i) {
            Ref<platform::XmlNode> track = tracks->Item(i);
            if (catalog::TrackFilePath(*track) == path) return track->GetAttribute("TrackImage");
        }
    } catch (...) {
        // An unreadable catalog: no cover of its own.
    }
    return "";
}

CoverLoad LoadCover(const std::string& coverPath, const Ref<FolderItem>& fallbackFile) noexcept {
    try {
        if (!coverPath.empty())
            if (Ref<Picture> cover = OpenIfThere(FolderItem::TryFromPath(coverPath)))
                return {cover, false};
        if (fallbackFile && fallbackFile->Exists()) return {OpenIfThere(fallbackFile), false};
    } catch (...) {
        // An unreadable fallback: the built-in picture.
    }
    return {nullptr, true};
}

NowPlaying LookUpNowPlaying(const Ref<platform::XmlDocument>& doc, const std::string& path,
                            const std::string& title, const std::string& artist,
                            const Ref<FolderItem>& fallbackFile,
                            const std::function<Ref<Picture>()>& builtIn) {
    if (!doc) return {BuiltIn(builtIn), title, artist};  // no catalog loaded yet
    const CoverLoad load = LoadCover(CoverPathFor(*doc, path), fallbackFile);
    return {load.builtIn ? BuiltIn(builtIn) : load.cover, title, artist};
}

}  // namespace player
