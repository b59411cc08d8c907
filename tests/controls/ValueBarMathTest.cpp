// The value bar's fill widths, captions and steps.
#include <gtest/gtest.h>

#include <climits>

#include "controls/ValueBarMath.h"

namespace {

using controls::BarDirection;
using controls::ValueBarCaption;
using controls::ValueBarDrawsFill;
using controls::ValueBarFillWidth;
using controls::ValueBarStep;

// The maximum comes before the value here, while ValueBarFillWidth takes the value first; the call
// below names the fields to swap them.
struct FillCase {
    int width, maximum, value, fill;
    bool drawn;
};

TEST(ValueBarMath, FillWidths) {
    // The widths fit width * value / maximum - 4, rounded up: 464 * 50 / 1000 - 4 is 19.2 and
    // gives 20, and 688 * -5 / 100 - 4 is -38.4 and gives -38. Fills of 3 and less are not drawn,
    // those of 10 and more are.
    const FillCase cases[] = {
        {688, 100, 0, -4, false},    {688, 100, 1, 3, false},    {688, 100, 2, 10, true},
        {688, 100, 10, 65, true},    {688, 100, 50, 340, true},  {688, 100, 100, 684, true},
        {464, 1000, 10, 1, false},   {464, 1000, 50, 20, true},  {464, 1000, 178, 79, true},
        {464, 1000, 1000, 460, true},
        // Above the maximum the fill runs past the end; a negative value has none.
        {688, 100, 150, 1028, true}, {688, 100, -5, -38, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " / " << c.maximum << " at " << c.value);
        EXPECT_EQ(ValueBarFillWidth(c.width, c.value, c.maximum), c.fill);
        EXPECT_EQ(ValueBarDrawsFill(c.fill), c.drawn);
    }
}

// A maximum of 0 must not lead to a division. A value of 0 or more counts as a full bar, 688 - 4 =
// 684, and a negative one gives 0. The full fill of a bar without width is 0 - 4 = -4.
TEST(ValueBarMath, MaximumZeroGivesFullFillOrNone) {
    EXPECT_EQ(ValueBarFillWidth(688, 0, 0), 684);
    EXPECT_EQ(ValueBarFillWidth(688, 7, 0), 684);
    EXPECT_EQ(ValueBarFillWidth(688, INT_MAX, 0), 684);
    EXPECT_EQ(ValueBarFillWidth(688, -1, 0), 0);
    EXPECT_EQ(ValueBarFillWidth(0, 0, 0), -4);
}

TEST(ValueBarMath, HugeValuesStayInRange) {
    // 688 * INT_MAX does not fit an int, so the result is held at the limit instead of wrapping to
    // a negative width.
    EXPECT_EQ(ValueBarFillWidth(688, INT_MAX, 1), INT_MAX);
    EXPECT_LT(ValueBarFillWidth(688, INT_MIN, 1), 0);
}

// The first flag decides whether the number appears, the last whether the text follows or precedes
// it. Without the number the last flag changes nothing.
TEST(ValueBarMath, Captions) {
    EXPECT_EQ(ValueBarCaption(10, true, "%", true), "10%");
    EXPECT_EQ(ValueBarCaption(10, true, "%", false), "%10");
    EXPECT_EQ(ValueBarCaption(10, false, "%", true), "%");
    EXPECT_EQ(ValueBarCaption(10, false, "%", false), "%");
    EXPECT_EQ(ValueBarCaption(42, true, "", true), "42");
    EXPECT_EQ(ValueBarCaption(-5, true, "Px", true), "-5Px");
    EXPECT_EQ(ValueBarCaption(1000, true, "Px", true), "1000Px");
    EXPECT_EQ(ValueBarCaption(3, false, "", true), "");
}

// nullopt means that no step is made. A value already outside the range is not pulled back to the
// bound: 150 going up to 100 gives nullopt, not 100.
TEST(ValueBarMath, StepsStopAtTheBounds) {
    EXPECT_EQ(ValueBarStep(BarDirection::Up, 10, 100), 11);
    EXPECT_EQ(ValueBarStep(BarDirection::Up, 99, 100), 100);
    EXPECT_EQ(ValueBarStep(BarDirection::Up, 100, 100), std::nullopt);
    EXPECT_EQ(ValueBarStep(BarDirection::Up, 150, 100), std::nullopt);
    EXPECT_EQ(ValueBarStep(BarDirection::Down, 1, 100), 0);
    EXPECT_EQ(ValueBarStep(BarDirection::Down, 0, 100), std::nullopt);
    EXPECT_EQ(ValueBarStep(BarDirection::Down, -3, 100), std::nullopt);
    EXPECT_EQ(ValueBarStep(BarDirection::None, 10, 100), std::nullopt);
    // The bound has to be compared before adding, since INT_MAX + 1 would overflow.
    EXPECT_EQ(ValueBarStep(BarDirection::Up, INT_MAX, INT_MAX), std::nullopt);
}

}  // namespace
