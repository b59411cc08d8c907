// The button grid's squares: size with its intermediate truncation, rows, automatic gap, and
// the settings that allow no grid.
#include <gtest/gtest.h>

#include <vector>

#include "controls/GridArrangement.h"

namespace {

using controls::ArrangeGrid;
using controls::GridSettings;

// Holds only the corner, since all squares of a grid share one size.
struct Expected {
    int left, top;
};

void ExpectSquares(const controls::GridArrangement& a, int size, const std::vector<Expected>& e) {
    // Stops this helper before the loop could index past the shorter list; the calling test itself
    // carries on.
    ASSERT_EQ(a.squares.size(), e.size());
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "square " << i);
        EXPECT_EQ(a.squares[i].left, e[i].left);
        EXPECT_EQ(a.squares[i].top, e[i].top);
        EXPECT_EQ(a.squares[i].size, size);
    }
}

TEST(GridArrangement, SettingsMenuWithAutomaticGap) {
    // In order: gap, buttons per line, automatic gap on, and the divisor of the width that gives
    // that gap.
    GridSettings s{14, 5, true, 50};
    auto a = ArrangeGrid(130, 20, 724, 7, s);
    EXPECT_TRUE(a.arranged);
    EXPECT_EQ(a.spacing, 14);  // 724 / 50 = 14.48
    EXPECT_EQ(a.size, 127);    // 128 without the intermediate truncation
    // The first square is one gap in from 130, 20. Each step is 127 + 14 = 141, and the sixth
    // square starts a second row at 34 + 141 = 175.
    ExpectSquares(a, 127,
                  {{144, 34}, {285, 34}, {426, 34}, {567, 34}, {708, 34}, {144, 175}, {285, 175}});
}

TEST(GridArrangement, ClassDefaultsAndLeftOverPixels) {
    auto a = ArrangeGrid(35, 34, 913, 6, GridSettings{});
    EXPECT_EQ(a.size, 176);
    ExpectSquares(a, 176, {{40, 39}, {221, 39}, {402, 39}, {583, 39}, {764, 39}, {40, 220}});

    // 724 wide, gap 5: 138 pixels; the 4 left over stay empty at the right.
    auto b = ArrangeGrid(0, 0, 724, 5, GridSettings{5, 5, false, 15});
    EXPECT_EQ(b.size, 138);
    // The last square's right edge is 715; with the closing gap of 5 that makes 720 of 724.
    EXPECT_EQ(b.squares.back().left + b.size, 5 * 138 + 5 * 5);
}

TEST(GridArrangement, RowsBreakAfterExactlyNButtons) {
    auto a = ArrangeGrid(0, 0, 400, 4, GridSettings{10, 3, false, 15});
    ASSERT_EQ(a.squares.size(), 4u);
    EXPECT_EQ(a.squares[2].top, a.squares[0].top);
    // The fourth button, index 3, goes back to the left gap, while index 2 is still on the first
    // row.
    EXPECT_EQ(a.squares[3].left, 10);
    EXPECT_EQ(a.squares[3].top, 10 + a.size + 10);
}

TEST(GridArrangement, NoButtonsStillRecomputesTheGap) {
    // The given gap of 3 is replaced by 724 / 50 = 14. The arranged flag says that the settings
    // allow a grid, not that it holds squares.
    auto a = ArrangeGrid(0, 0, 724, 0, GridSettings{3, 5, true, 50});
    EXPECT_TRUE(a.arranged);
    EXPECT_EQ(a.spacing, 14);
    EXPECT_TRUE(a.squares.empty());
}

TEST(GridArrangement, ZeroDivisorsArrangeNothing) {
    auto perLine = ArrangeGrid(0, 0, 724, 3, GridSettings{14, 0, false, 15});
    EXPECT_FALSE(perLine.arranged);
    EXPECT_TRUE(perLine.squares.empty());
    // When nothing is arranged, the gap comes back as it was given.
    EXPECT_EQ(perLine.spacing, 14);

    auto gap = ArrangeGrid(0, 0, 724, 3, GridSettings{14, 5, true, 0});
    EXPECT_FALSE(gap.arranged);
    EXPECT_EQ(gap.spacing, 14);

    // A zero divisor with the automatic gap off is never used.
    EXPECT_TRUE(ArrangeGrid(0, 0, 724, 3, GridSettings{14, 5, false, 0}).arranged);
    // A zero gap divides nothing: squares touch.
    auto touching = ArrangeGrid(0, 0, 500, 2, GridSettings{0, 5, false, 15});
    EXPECT_EQ(touching.size, 100);
    EXPECT_EQ(touching.squares[1].left, 100);
}

TEST(GridArrangement, NarrowCanvasGivesSizesBelowOne) {
    // Six gaps of 14 need 84 of only 40 pixels, so the size falls below 1. Both squares are still
    // returned, and users of the result must expect such sizes.
    auto a = ArrangeGrid(0, 0, 40, 2, GridSettings{14, 5, false, 15});
    EXPECT_LE(a.size, 0);
    EXPECT_EQ(a.squares.size(), 2u);
}

}  // namespace
