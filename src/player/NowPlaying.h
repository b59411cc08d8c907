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

// The catalog's part, in memory (the main thread's): the cover file named by the first Track
// whose Path is path; "" when there is none. Never raises.
std::string CoverPathFor(const platform::XmlDocument& doc, const std::string& path) noexcept;

struct CoverLoad {
    platform::Ref<platform::Picture> cover;
    bool builtIn = false;  // neither file is there: the built-in picture
};

// The files' part, which reads them (a share that stalls holds it): on a worker. The cover at
// coverPath, else the fallback file (a fallback that is no picture gives no cover), else the
// built-in picture. Never raises.
CoverLoad LoadCover(const std::string& coverPath,
                    const platform::Ref<platform::FolderItem>& fallbackFile) noexcept;

// Both parts at once. doc: the catalog (Nil before it was loaded); path: the pick's file as
// queued; fallbackFile: "Catalog/zvc.jpg"; builtIn: the named picture zvc. Never raises.
NowPlaying LookUpNowPlaying(const platform::Ref<platform::XmlDocument>& doc,
                            const std::string& path, const std::string& title,
                            const std::string& artist,
                            const platform::Ref<platform::FolderItem>& fallbackFile,
                            const std::function<platform::Ref<platform::Picture>()>& builtIn);

}  // namespace player
