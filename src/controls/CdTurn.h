// The spinning CD's turn: the frame counter, the angle and perspective the renderer gets, and
// the two frames where the disc stands edge-on and changes face.
#pragma once

namespace controls {

// 0, 2, 4, ..., 358, 360, 0, ...: 181 frames a turn, with 0 and 360 both rendered.
int NextFrameCount(int frameCount);

// The angle in radians: frameCount ÷ 360 × 6.28 (6.28, not 2π).
double TurnAngle(int frameCount);

// The factor the renderer gets: perspective ÷ 500 (150 gives 0.3).
double PerspectiveFactor(int perspective);

enum class FaceSwap { None, ToBack, ToFront };

// Frame 90 brings in the back face, frame 270 the front face again.
FaceSwap FaceSwapAt(int frameCount);

}  // namespace controls
