// Where a video frame goes in the player's rectangle: scaled to fit, aspect kept, centred.
#pragma once

namespace platform {

struct FitRect {
    double x, y, width, height;
};

// An empty frame or rectangle gives an empty result.
inline FitRect AspectFit(double frameWidth, double frameHeight, double width, double height) {
    if (frameWidth <= 0 || frameHeight <= 0 || width <= 0 || height <= 0) return {0, 0, 0, 0};
    double scale =
        width / frameWidth < height / frameHeight ? width / frameWidth : height / frameHeight;
    double w = frameWidth * scale, h = frameHeight * scale;
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace platform
