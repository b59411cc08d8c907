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

// The cover file named by the first Track whose Path is path; "" when none. The paths are
// compared here rather than in a query, since a path may hold any quote.
std::string CoverPathOf(const platform::XmlDocument& doc, const std::string& path) {
    if (path.empty()) return "";
    Ref<platform::XmlNodeList> tracks = doc.Xql("//Track");
    for (int i = 0; i < tracks->Length(); ++i) {
        Ref<platform::XmlNode> track = tracks->Item(i);
        if (catalog::TrackFilePath(*track) == path) return track->GetAttribute("TrackImage");
    }
    return "";
}

}  // namespace

NowPlaying LookUpNowPlaying(const Ref<platform::XmlDocument>& doc, const std::string& path,
                            const std::string& title, const std::string& artist,
                            const Ref<FolderItem>& fallbackFile,
                            const std::function<Ref<Picture>()>& builtIn) {
    try {
        if (!doc) return {BuiltIn(builtIn), title, artist};  // no catalog loaded yet
        const std::string coverPath = CoverPathOf(*doc, path);
        if (!coverPath.empty())
            if (Ref<Picture> cover = OpenIfThere(FolderItem::TryFromPath(coverPath)))
                return {cover, title, artist};
        if (fallbackFile && fallbackFile->Exists())
            return {OpenIfThere(fallbackFile), title, artist};
    } catch (platform::RuntimeException&) {
        // An unreadable catalog or fallback: the built-in picture.
    }
    return {BuiltIn(builtIn), title, artist};
}

}  // namespace player
