// Knob steps of the sliding switch.
#include "controls/SwitchSlide.h"

#include <cstdint>

namespace controls {

int SwitchEndPosition(int canvasWidth, int canvasHeight) {
    return int(int64_t(canvasWidth) - canvasHeight);
}

SlideTick SlideStep(bool value, int position, int endPosition, int canvasHeight) {
    if (value) {
        if (position >= endPosition) return {true, position};
        // At a remaining distance equal to the height the knob still takes a 10-pixel step.
        if (int64_t(endPosition) - position < canvasHeight) return {false, endPosition};
        return {false, position + 10};
    }
    if (position <= 0) return {true, position};
    // On the way back a position equal to the height already jumps home.
    if (position > canvasHeight) return {false, position - 10};
    return {false, 0};
}

}  // namespace controls
