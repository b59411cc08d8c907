// Queuing a guest's pick: the pick goes to the end of the play queue, a waiting background
// entry gives way to it, and background music that plays is cut so the pick starts at once.
// A pick whose file is gone or holds no audio is not queued (it then costs nothing and is not
// counted).
#pragma once

#include <string>

namespace player {

class PlayerCore;

inline constexpr char kPickQueuedMessage[] = "It's on";
inline constexpr char kTrackNotFoundMessage[] = "Track not found";

// What to do with the queue after appending the pick, from the player's state before.
struct PickPlan {
    bool removeHead = false;  // drop the waiting background entry at the head
    bool reject = false;      // then cut the background track that plays
    bool operator==(const PickPlan&) const = default;
};

// trackIsBgm and the head are looked at only while a track plays.
constexpr PickPlan PlanPick(bool trackIsPlaying, bool trackIsBgm, bool queueEmpty,
                            bool headIsBgm) noexcept {
    if (!trackIsPlaying || queueEmpty || !headIsBgm) return {};
    return {true, trackIsBgm};
}

enum class PickResult { Queued, TrackNotFound };

// Whether the pick's file is there, is no folder and holds audio. Blocks on the file (a share
// that went away stalls it): run it on a worker (Player::CheckAndQueuePick).
bool PickFileHoldsAudio(const std::string& path) noexcept;

// Appends the pick (title, artist and id joined by ",") when its file was found to hold audio
// and carries out the plan; touches no file. The caller shows the banner for the result and,
// for Queued, counts the pick.
PickResult QueuePick(PlayerCore& player, bool holdsAudio, const std::string& path,
                     const std::string& title, const std::string& artist, const std::string& id);

}  // namespace player
