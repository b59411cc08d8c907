// The movie player's volume scale: an integer from 0 (silent) to 256 (full level), linear.
#pragma once

namespace platform {

constexpr int kMaxMovieVolume = 256;

// Below 0 acts as 0, above 256 as 256.
constexpr int ClampMovieVolume(int volume) noexcept {
    return volume < 0 ? 0 : (volume > kMaxMovieVolume ? kMaxMovieVolume : volume);
}

// The linear gain the pipeline is given: volume / 256 after clamping.
constexpr double MovieVolumeGain(int volume) noexcept {
    return static_cast<double>(ClampMovieVolume(volume)) / kMaxMovieVolume;
}

}  // namespace platform
