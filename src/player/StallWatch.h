// The stall rule: a track or clip whose position has not moved for kStallMilliseconds while it
// was playing is stalled (its source stopped answering: a share gone away, reads held). A
// paused deck is never stalled, and its pause does not count towards a stall.
#pragma once

#include <cstdint>

namespace player {

inline constexpr int64_t kStallMilliseconds = 15000;

class StallWatch {
  public:
    // One look at a deck at nowMs (a monotonic clock): whether it plays (and is not paused),
    // and its position in seconds. True when it has played without moving for the whole
    // kStallMilliseconds.
    constexpr bool Sample(int64_t nowMs, bool playing, double position) noexcept {
        if (!playing) {
            watching_ = false;
            return false;
        }
        if (!watching_ || position != position_) {
            watching_ = true;
            since_ = nowMs;
            position_ = position;
            return false;
        }
        return nowMs - since_ >= kStallMilliseconds;
    }
    // A new track: nothing seen of it yet.
    constexpr void Reset() noexcept { watching_ = false; }

  private:
    bool watching_ = false;
    int64_t since_ = 0;
    double position_ = 0;
};

}  // namespace player
