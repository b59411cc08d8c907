// The scroll bar's range, the finger drag and the left and right buttons.
#include <gtest/gtest.h>

#include <climits>

#include "browse/ScrollSteps.h"

namespace {

using namespace browse;

TEST(ScrollSteps, ValueHeldInRange) {
    EXPECT_EQ(ClampScroll(-1), 0);
    EXPECT_EQ(ClampScroll(0), 0);
    EXPECT_EQ(ClampScroll(480), 480);
    EXPECT_EQ(ClampScroll(100000), 100000);
    EXPECT_EQ(ClampScroll(100001), 100000);
    EXPECT_EQ(ClampScroll(LLONG_MIN), 0);
}

TEST(ScrollSteps, DragFollowsTheFinger) {
    EXPECT_EQ(ScrollAfterDrag(0, 500, 400), 100);  // finger 100 px to the left
    EXPECT_EQ(ScrollAfterDrag(300, 400, 500), 200);
    EXPECT_EQ(ScrollAfterDrag(0, 400, 500), 0);  // at the start the tiles stay
    EXPECT_EQ(ScrollAfterDrag(100000, 500, 400), 100000);
    EXPECT_EQ(ScrollAfterDrag(99990, INT_MAX, INT_MIN), 100000);
}

TEST(ScrollSteps, LeftAndRightButtons) {
    const struct {
        int value, left, right;
    } cases[] = {{450, 250, 650}, {200, 0, 400},          {150, 0, 350},
                 {0, 0, 200},     {99900, 99700, 100000}, {100000, 99800, 100000}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScrollAfterLeftButton(c.value, 200), c.left) << c.value;
        EXPECT_EQ(ScrollAfterRightButton(c.value, 200), c.right) << c.value;
    }
    // No "ScrollAmount" stored: the buttons move nothing.
    EXPECT_EQ(ScrollAfterLeftButton(450, 0), 450);
    EXPECT_EQ(ScrollAfterRightButton(450, 0), 450);
}

TEST(ScrollSteps, ShiftOfTheTiles) {
    EXPECT_EQ(ScrollShift(0, 480), -480);  // tiles move left
    EXPECT_EQ(ScrollShift(480, 0), 480);
    EXPECT_EQ(ScrollShift(7, 7), 0);
}

}  // namespace
