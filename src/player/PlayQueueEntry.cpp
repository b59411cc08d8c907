/*
 * Builds play-queue entries as text pairs and reads them back, with the marker test deciding
 * whether a right side is background music or a pick's fields.
 */
#include "player/PlayQueueEntry.h"

#include "platform/core/Text.h"

namespace player {

using platform::New;
using platform::Pair;
using platform::Ref;

Ref<Pair> MakePickEntry(const std::string& path, const std::string& title,
                        const std::string& artist, const std::string& id) {
    return New<Pair>(path, title + "," + artist + "," + id);
}

Ref<Pair> MakeBgmEntry(const std::string& path) { return New<Pair>(path, std::string(kBgmMarker)); }

std::string EntryPath(const Pair& entry) { return entry.Left().StringValue(); }
std::string EntryRight(const Pair& entry) { return entry.Right().StringValue(); }

// The whole text is compared, so "BGM" counts as the marker while "bgm,x,1" is read as a pick
// titled "bgm".
bool IsBgmRight(const std::string& right) { return platform::EqualsIgnoreCase(right, kBgmMarker); }
bool IsBgmEntry(const Pair& entry) { return IsBgmRight(EntryRight(entry)); }

void ReadEntryRight(const std::string& right, EntryTitles& titles) {
    if (IsBgmRight(right)) {
        titles.isBgm = true;
        return;
    }
    titles.isBgm = false;
    platform::Array<std::string> fields = platform::Split(right, ",");
    titles.title = fields[0];
    titles.artist = fields[1];
    titles.id = fields[2];
}

}  // namespace player
