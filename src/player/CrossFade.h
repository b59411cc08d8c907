// The cross-fade's arithmetic: one mix value walks from one end of 0..255 to the other, one step
// per timer period, and splits the playback volume between the two movie players. Pure and
// noexcept, so the numbers are tested without any player.
#pragma once

namespace player {

// The mix value's ends: 0 = only the first player sounds, 255 = only the second.
inline constexpr int kMixFirst = 0;
inline constexpr int kMixSecond = 255;

struct CrossFadeSettings {
    int steps = kMixSecond - kMixFirst;  // one step of the mix value per period
    int stepMilliseconds = 10;

    // The length of a whole fade at the nominal period.
    constexpr int DurationMilliseconds() const noexcept { return steps * stepMilliseconds; }
};

struct MixVolumes {
    int first = 0;   // Wmp1
    int second = 0;  // Wmp2
    bool operator==(const MixVolumes&) const = default;
};

// (255 - mix) / 255 and mix / 255 of volume, each quotient formed first in double precision,
// then multiplied by volume and truncated toward zero (so the two need not add up to volume).
MixVolumes MixVolumesFor(int mix, int volume) noexcept;

// The page that shows the louder player: 1 (the second) above 128, else 0.
constexpr int ShownPageForMix(int mix) noexcept { return mix > 128 ? 1 : 0; }

// The mix value kept inside its range.
constexpr int ClampMix(int mix) noexcept {
    return mix < kMixFirst ? kMixFirst : (mix > kMixSecond ? kMixSecond : mix);
}

// One fade step towards target (255 up, 0 down, anything else stays), held to the range.
constexpr int StepMix(int mix, int target) noexcept {
    if (target == kMixSecond) return ClampMix(mix + 1);
    if (target == kMixFirst) return ClampMix(mix - 1);
    return mix;
}

// The end a new fade moves to: a fade from the first end goes to the second and back.
constexpr int NextFadeTarget(int target) noexcept {
    return target == kMixFirst ? kMixSecond : kMixFirst;
}

// The mix value at which a player rests when it carries the current track.
constexpr int RestMixFor(int playerIndex) noexcept {
    return playerIndex == 0 ? kMixFirst : kMixSecond;
}

}  // namespace player
