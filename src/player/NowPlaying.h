// The now-playing lookup: the cover, title and artist of the started pick for the spinning CD.
// The cover is found by the pick's file in the current catalog (a rescan renumbers tracks, so
// the id a queued pick carries may name another track by then), with the catalog's fallback
// cover and then the built-in one; the player's title and artist are kept in every case.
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

// doc: the catalog (Nil before it was loaded); path: the pick's file as queued; fallbackFile:
// "Catalog/zvc.jpg"; builtIn: the named picture zvc. Never raises.
NowPlaying LookUpNowPlaying(const platform::Ref<platform::XmlDocument>& doc,
                            const std::string& path, const std::string& title,
                            const std::string& artist,
                            const platform::Ref<platform::FolderItem>& fallbackFile,
                            const std::function<platform::Ref<platform::Picture>()>& builtIn);

}  // namespace player
