/*
 * Splits a playback volume between two players by the mix value.
 */
#include "player/CrossFade.h"

namespace player {

MixVolumes MixVolumesFor(int mix, int volume) noexcept {
    const double level = static_cast<double>(volume);
    const double toFirst = static_cast<double>(kMixSecond - mix) / 255.0;
    const double toSecond = static_cast<double>(mix) / 255.0;
    // Mix 100 at volume 200 gives 121 and 78.
    return {static_cast<int>(toFirst * level), static_cast<int>(toSecond * level)};
}

}  // namespace player
