// Where the message banner goes: centred on the window's current size, half pixels dropped.
#pragma once

namespace controls {

struct BannerOrigin {
    int left, top;
};

// trunc(window × 0.5 − own × 0.5) on each axis: 1024 × 600 with 650 × 116 gives 187, 242.
BannerOrigin CentreBanner(int windowWidth, int windowHeight, int ownWidth, int ownHeight);

}  // namespace controls
