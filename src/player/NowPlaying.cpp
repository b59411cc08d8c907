#include "player/NowPlaying.h"

#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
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

NowPlaying LookUpNowPlaying(const Ref<platform::XmlDocument>& doc, const std::string& trackId,
                            const std::string& title, const std::string& artist,
                            const Ref<FolderItem>& fallbackFile,
                            const std::function<Ref<Picture>()>& builtIn) {
    try {
        Ref<platform::XmlNodeList> found = doc->Xql("//Track[@TrackId='" + trackId + "']");
        if (found->Length() > 0) {
            const std::string coverPath = found->Item(0)->GetAttribute("TrackImage");
            Ref<Picture> cover = OpenIfThere(FolderItem::TryFromPath(coverPath));
            if (cover) return {cover, title, artist};
        }
        if (fallbackFile && fallbackFile->Exists()) return {OpenIfThere(fallbackFile), "", ""};
        return {BuiltIn(builtIn), "", ""};
    } catch (platform::RuntimeException&) {
        // No catalog yet, or an id the query cannot take.
        return {BuiltIn(builtIn), "", ""};
    }
}

}  // namespace player
