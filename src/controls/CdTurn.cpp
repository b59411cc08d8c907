// Turn position of the spinning CD.
#include "controls/CdTurn.h"

namespace controls {

// The counter moves in steps of 2 from 0 and so meets 90 and 270 exactly; an odd count would miss
// both face swaps.
int NextFrameCount(int frameCount) { return frameCount >= 360 ? 0 : frameCount + 2; }

double TurnAngle(int frameCount) { return frameCount / 360.0 * 6.28; }

double PerspectiveFactor(int perspective) { return perspective / 500.0; }

FaceSwap FaceSwapAt(int frameCount) {
    if (frameCount == 270) return FaceSwap::ToFront;
    if (frameCount == 90) return FaceSwap::ToBack;
    return FaceSwap::None;
}

}  // namespace controls
