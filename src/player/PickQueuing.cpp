/*
 * Checks a pick's file and queues the pick in two separate steps, so the blocking file check can
 * run apart from the queue change, which takes only its result.
 */
#include "player/PickQueuing.h"

#include "platform/io/FolderItem.h"
#include "platform/tags/TagReader.h"
#include "player/PlayQueueEntry.h"
#include "player/PlayerCore.h"

namespace player {

bool PickFileHoldsAudio(const std::string& path) noexcept {
    platform::Ref<platform::FolderItem> file = platform::FolderItem::TryFromPath(path);
    return file && file->Exists() && !file->IsFolder() && platform::FileHoldsAudio(file->Path());
}

PickResult QueuePick(PlayerCore& player, bool holdsAudio, const std::string& path,
                     const std::string& title, const std::string& artist, const std::string& id) {
    if (!holdsAudio) return PickResult::TrackNotFound;

    const bool playing = player.TrackIsPlaying();
    const bool bgmPlays = playing && player.TrackIsBgm();
    PlayerCore::Queue& queue = player.TrackList();
    const bool empty = queue.Count() == 0;
    // The empty test comes first, because queue[0] needs an entry.
    const bool headIsBgm = playing && !empty && IsBgmEntry(*queue[0]);
    const PickPlan plan = PlanPick(playing, bgmPlays, empty, headIsBgm);

    queue.Add(MakePickEntry(path, title, artist, id));
    // The pick was appended, so index 0 is still the old head: [bgm, A] becomes [A, pick]. The cut
    // comes last, once the queue is in its final order.
    if (plan.removeHead) queue.RemoveAt(0);
    if (plan.reject) player.RejectForPick();
    return PickResult::Queued;
}

}  // namespace player
