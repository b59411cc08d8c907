// The now-playing lookup: the started pick's cover, title and artist for the spinning CD, found
// by the pick's catalog id, with the catalog's fallback cover and then the built-in one when the
// track has no usable cover.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class FolderItem;
class Picture;
class XmlDocument;
}  // namespace platform

namespace player {

struct NowPlaying {
    platform::Ref<platform::Picture> cover;
    std::string title, artist;
};

// doc: the catalog (Nil before it was loaded); fallbackFile: "Catalog/zvc.jpg"; builtIn: the
// named picture zvc. A found cover comes with title and artist; every fallback with empty ones.
// Never raises.
NowPlaying LookUpNowPlaying(const platform::Ref<platform::XmlDocument>& doc,
                            const std::string& trackId, const std::string& title,
                            const std::string& artist,
                            const platform::Ref<platform::FolderItem>& fallbackFile,
                            const std::function<platform::Ref<platform::Picture>()>& builtIn);

}  // namespace player
