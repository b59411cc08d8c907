// Segment widths, caption places, the frame and the hit-test of the four-segment selector.
#include <gtest/gtest.h>

#include "controls/SelectorGeometry.h"

namespace {

using namespace controls;

TEST(SelectorGeometry, SegmentWidthTruncates) {
    EXPECT_EQ(SelectorSegmentWidth(840), 200);
    EXPECT_EQ(SelectorSegmentWidth(218), 44);  // 44.5
    EXPECT_EQ(SelectorSegmentWidth(43), 0);    // 0.75
    EXPECT_EQ(SelectorSegmentWidth(30), -2);   // -2.5 toward zero
}

TEST(SelectorGeometry, DesignSizeAndTheMainWindowInstance) {
    // 840 x 240: canvases 200 wide at 20, 220, 420, 620; captions 200 x 50 at y 95.
    int w = SelectorSegmentWidth(840);
    const int left840[] = {20, 220, 420, 620};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(SelectorSegmentLeft(n, w), left840[n - 1]);
        EXPECT_EQ(SelectorCentred(SelectorSegmentLeft(n, w), w, 200), left840[n - 1]);
    }
    EXPECT_EQ(SelectorCentred(20, 200, 50), 95);
    auto frame = SelectorFrame(20, 20, 200, 200, 2);
    EXPECT_EQ(frame.left, 18);
    EXPECT_EQ(frame.top, 18);
    EXPECT_EQ(frame.width, 804);
    EXPECT_EQ(frame.height, 204);

    // 218 x 87: 44 wide at 20, 64, 108, 152, the row ending at 196.
    w = SelectorSegmentWidth(218);
    const int left218[] = {20, 64, 108, 152};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(SelectorSegmentLeft(n, w), left218[n - 1]);
    EXPECT_EQ(SelectorSegmentLeft(4, w) + w, 196);
    auto none = SelectorFrame(20, 20, 44, 47, 0);
    EXPECT_EQ(none.width, 176);
    EXPECT_EQ(none.height, 47);
    // A caption taller than its canvas is placed above it (fractions dropped toward zero).
    EXPECT_EQ(SelectorCentred(20, 47, 50), 18);
}

struct HitCase {
    int x, y, width, height, segment;
};

TEST(SelectorGeometry, HitTest) {
    const HitCase cases[] = {
        {20, 20, 840, 240, 1},  {219, 219, 840, 240, 1}, {220, 100, 840, 240, 2},
        {419, 100, 840, 240, 2}, {420, 100, 840, 240, 3}, {620, 100, 840, 240, 4},
        {819, 100, 840, 240, 4}, {820, 100, 840, 240, 0}, {19, 100, 840, 240, 0},
        {100, 19, 840, 240, 0},  {100, 220, 840, 240, 0}, {63, 30, 218, 87, 1},
        {64, 30, 218, 87, 2},    {195, 66, 218, 87, 4},   {196, 30, 218, 87, 0},
        {100, 67, 218, 87, 0},   {25, 30, 43, 87, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " in " << c.width << " x "
                                        << c.height);
        EXPECT_EQ(SelectorSegmentAt(c.x, c.y, c.width, c.height), c.segment);
    }
}

}  // namespace
