// One touch on the tile canvas, from press to release, as the tap rule sees it: where and when
// it went down, whether it went down on a tile, and whether it ever strayed from that point.
#pragma once

#include <cstdint>

namespace browse {

// A tap stays within this many pixels of its down point on each axis for the whole touch...
inline constexpr int kTapSlopPixels = 10;
// ...and comes up at most this many ticks (1/60 s: 500 ms) after its press.
inline constexpr int64_t kTapTicks = 30;

struct TileTouch {
    bool onTile = false;  // the press went down on a tile
    int downX = 0, downY = 0;
    int64_t downTicks = 0;
    bool strayed = false;

    void Begin(int x, int y, int64_t ticks, bool pressedOnTile) noexcept {
        onTile = pressedOnTile;
        downX = x;
        downY = y;
        downTicks = ticks;
        strayed = false;
    }
    // A drag or the release point.
    void Move(int x, int y) noexcept {
        const int dx = x - downX, dy = y - downY;
        if (dx > kTapSlopPixels || dx < -kTapSlopPixels || dy > kTapSlopPixels ||
            dy < -kTapSlopPixels)
            strayed = true;
    }
    // Down on a tile, never strayed, and nowTicks at most kTapTicks after the press.
    bool StillTapAt(int64_t nowTicks) const noexcept {
        return onTile && !strayed && nowTicks - downTicks <= kTapTicks;
    }
};

}  // namespace browse
