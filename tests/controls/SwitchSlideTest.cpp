// The switch's knob positions tick by tick, for every switch size the program uses.
#include <gtest/gtest.h>

#include <vector>

#include "controls/SwitchSlide.h"

namespace {

using controls::SlideStep;
using controls::SwitchEndPosition;

// Positions after each repainting tick until the tick that stops the timer.
std::vector<int> Slide(bool value, int start, int end, int height) {
    std::vector<int> positions;
    int position = start;
    for (int guard = 0; guard < 1000; ++guard) {
        auto tick = SlideStep(value, position, end, height);
        if (tick.stop) {
            EXPECT_EQ(tick.position, position) << "a stopping tick does not move the knob";
            return positions;
        }
        position = tick.position;
        positions.push_back(position);
    }
    ADD_FAILURE() << "the slide never stops";
    return positions;
}

struct SlideCase {
    int width, height, end;
    std::vector<int> right, left;
};

TEST(SwitchSlide, PositionsForEverySwitchSize) {
    const SlideCase cases[] = {
        {124, 48, 76, {10, 20, 30, 76}, {66, 56, 46, 0}},
        {111, 50, 61, {10, 20, 61}, {51, 41, 0}},
        {88, 40, 48, {10, 48}, {38, 0}},
        {88, 35, 53, {10, 20, 53}, {43, 33, 0}},
        {80, 40, 40, {10, 40}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        int end = SwitchEndPosition(c.width, c.height);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(Slide(true, 0, end, c.height), c.right);
        EXPECT_EQ(Slide(false, end, end, c.height), c.left);
    }
}

TEST(SwitchSlide, ThresholdsDifferAtEquality) {
    // Right: a remaining distance equal to the height still steps 10.
    EXPECT_EQ(SlideStep(true, 28, 76, 48).position, 38);
    EXPECT_EQ(SlideStep(true, 29, 76, 48).position, 76);
    // Left: a position equal to the height jumps home.
    EXPECT_EQ(SlideStep(false, 48, 76, 48).position, 0);
    EXPECT_EQ(SlideStep(false, 49, 76, 48).position, 39);
}

TEST(SwitchSlide, MidSlideReversalAndNarrowSwitch) {
    // After 10 and 20 a tap sends the knob straight home, and the next tick stops.
    EXPECT_EQ(Slide(false, 20, 76, 48), std::vector<int>{0});
    // Not wider than tall: the end is at or left of 0 and every slide stops at once.
    EXPECT_LE(SwitchEndPosition(40, 40), 0);
    EXPECT_TRUE(SlideStep(true, 0, SwitchEndPosition(40, 40), 40).stop);
    EXPECT_TRUE(SlideStep(true, 0, SwitchEndPosition(30, 40), 40).stop);
    EXPECT_TRUE(SlideStep(false, 0, SwitchEndPosition(30, 40), 40).stop);
}

}  // namespace
