// The playback volume's rules: steps of the volume buttons and keys, held to the movie player's
// scale, and the 0..100 figure the volume bar shows.
#pragma once

#include "platform/media/MediaVolume.h"

namespace player {

inline constexpr int kVolumeStep = 5;

// volume + delta, held to 0..256.
constexpr int SteppedVolume(int volume, int delta) noexcept {
    return platform::ClampMovieVolume(volume + delta);
}

// The bar shows volume * 100 / 255, the remainder dropped (255 gives 100, 256 too).
constexpr int VolumeBarValue(int volume) noexcept { return volume * 100 / 255; }

}  // namespace player
