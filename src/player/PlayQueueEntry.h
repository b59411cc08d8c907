// The play-queue entry: a pair whose left side is the media file's full path and whose right
// side is "bgm" for background music, or a pick's title, artist and catalog id joined by ",".
#pragma once

#include <string>

#include "platform/core/Pair.h"
#include "platform/core/Ref.h"

namespace player {

inline constexpr char kBgmMarker[] = "bgm";

// A pick's entry: right side title + "," + artist + "," + id, joined as they are.
platform::Ref<platform::Pair> MakePickEntry(const std::string& path, const std::string& title,
                                            const std::string& artist, const std::string& id);
// A background-music entry.
platform::Ref<platform::Pair> MakeBgmEntry(const std::string& path);

// The left and right sides as text.
std::string EntryPath(const platform::Pair& entry);
std::string EntryRight(const platform::Pair& entry);

// The whole right side is "bgm" in any letter case.
bool IsBgmRight(const std::string& right);
bool IsBgmEntry(const platform::Pair& entry);

// What starting an entry tells the player about its track.
struct EntryTitles {
    bool isBgm = false;
    std::string title, artist, id;
    std::string path;  // the file of the pick these titles came with
};

// Reads a right side into titles that start as `before`: "bgm" keeps the titles and sets isBgm;
// anything else clears isBgm and takes the first three ","-separated fields, in order (fields
// after the third are ignored). A right side of fewer than three fields raises
// OutOfBoundsException after the fields it has were taken into `titles`.
void ReadEntryRight(const std::string& right, EntryTitles& titles);

}  // namespace player
