// Band, depth and column heights of a spinning-CD frame.
#include "controls/CdFrameGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Numbers.h"

namespace controls {

using platform::TruncToInt;

// Turns face size, angle and perspective into the band that the disc covers and the height of each
// column in it.
int GetDiameter(int size, double angle) { return TruncToInt(std::fabs(std::cos(angle) * size)); }

int GetDepth(int size, double x) { return TruncToInt(size + size * x * 0.5); }

// Past a quarter turn the added 3.14 flips the sine's sign, so the taller edge changes sides. With
// size and width 300, angle 1.57 and perspective 0.3, pos 0 gives about 345.
double GetSizeOfPoint(int size, int pos, int width, double angle, double perspective) {
    double a = angle > 3.14 ? angle - 3.14 : angle;
    double phi = a > 1.57 ? a + 3.14 : a;
    return size + (width * 0.5 - pos) * size * std::sin(phi) / width * perspective;
}

std::optional<FrameBand> FrameBandFor(int faceWidth, int faceHeight, double angle,
                                      double perspective) {
    double depth = faceHeight + faceHeight * perspective * 0.5;
    // The negated test also refuses a NaN depth.
    if (!(depth >= 1 && depth < 32768)) return std::nullopt;
    FrameBand band;
    band.diameter = GetDiameter(faceWidth, angle);
    // Edge-on the diameter truncates to 0, and ColumnFacePosition divides by this width.
    band.width = std::max(1, band.diameter);
    band.left = TruncToInt(faceWidth * 0.5 - band.width * 0.5);
    band.depth = GetDepth(faceHeight, perspective);
    return band;
}

int ColumnFacePosition(int column, int faceWidth, int bandWidth) {
    return TruncToInt(double(int64_t(column) * faceWidth) / bandWidth);
}

}  // namespace controls
