// Centring of the message banner.
#include "controls/BannerPlacement.h"

#include "platform/core/Numbers.h"

namespace controls {

BannerOrigin CentreBanner(int windowWidth, int windowHeight, int ownWidth, int ownHeight) {
    return {platform::TruncToInt(windowWidth * 0.5 - ownWidth * 0.5),
            platform::TruncToInt(windowHeight * 0.5 - ownHeight * 0.5)};
}

}  // namespace controls
