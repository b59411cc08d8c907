/*
 * Pins down the arithmetic behind scrolling, list rows, range controls and column widths with
 * plain numbers, so no window or driver is needed. Offsets turn into thumb spans and back, and
 * values turn into positions and back, so a change to one direction has to be matched in the
 * other. Much of it covers the edges: content that fits, empty or inverted ranges, zero sizes and
 * input that is out of range or not a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/ScrollMath.h"

using namespace platform;

namespace {

TEST(ScrollMath, OffsetsStayInRange) {
    EXPECT_EQ(ClampScrollOffset(-5, 1000, 300), 0);
    // Content of 1000 in a view of 300 can scroll by 700 at most.
    EXPECT_EQ(ClampScrollOffset(900, 1000, 300), 700);
    EXPECT_EQ(ClampScrollOffset(50, 200, 300), 0);  // everything fits
    EXPECT_EQ(ClampScrollOffset(std::nan(""), 1000, 300), 0);
}

TEST(ScrollMath, ThumbShowsTheVisibleShareAndInvertsBack) {
    ThumbSpan all = ThumbFor(0, 200, 300, 100, 10);
    EXPECT_EQ(all.start, 0);
    EXPECT_EQ(all.length, 100);
    // The view shows 250 of 1000, so the thumb takes a quarter of the 100 long track. At the last
    // offset, 750, it starts at 75 and ends flush with the track.
    ThumbSpan top = ThumbFor(0, 1000, 250, 100, 10);
    EXPECT_DOUBLE_EQ(top.length, 25);
    ThumbSpan bottom = ThumbFor(750, 1000, 250, 100, 10);
    EXPECT_DOUBLE_EQ(bottom.start, 75);
    ThumbSpan tiny = ThumbFor(0, 1e6, 10, 100, 12);  // held at its minimum length
    EXPECT_DOUBLE_EQ(tiny.length, 12);
    // The thumb can travel 100 - 25 = 75 while the offset runs to 750, so each unit of track is
    // worth 10. Positions off the track are held at the ends.
    EXPECT_DOUBLE_EQ(OffsetForThumb(37.5, 1000, 250, 100, 10), 375);
    EXPECT_DOUBLE_EQ(OffsetForThumb(500, 1000, 250, 100, 10), 750);
    EXPECT_DOUBLE_EQ(OffsetForThumb(-3, 1000, 250, 100, 10), 0);
}

TEST(ScrollMath, RowSlotsUnderPointsAndInView) {
    EXPECT_EQ(RowSlotAt(0, 0, 32), 0);
    EXPECT_EQ(RowSlotAt(31.9, 0, 32), 0);
    EXPECT_EQ(RowSlotAt(32, 0, 32), 1);
    // The scroll offset is added first: 10 + 40 = 50, which lies in the second row, 32 to 64.
    EXPECT_EQ(RowSlotAt(10, 40, 32), 1);
    EXPECT_EQ(RowSlotAt(-1, 0, 32), -1);
    // A row height of zero gives no row instead of a division by zero.
    EXPECT_EQ(RowSlotAt(10, 0, 0), -1);
    RowSlots s = VisibleRowSlots(40, 100, 32);  // 40..140: rows 1 to 4
    EXPECT_EQ(s.first, 1);
    EXPECT_EQ(s.last, 4);
    // The view ends exactly at 64, where row 2 begins, so row 2 is not counted.
    RowSlots exact = VisibleRowSlots(0, 64, 32);
    EXPECT_EQ(exact.last, 1);
    RowSlots none = VisibleRowSlots(0, 0, 32);
    // An empty view is told by last lying before first, so a loop from first to last does not run.
    EXPECT_LT(none.last, none.first);
}

TEST(ScrollMath, RangeValues) {
    EXPECT_EQ(ClampToRange(-5, 0, 100000), 0);
    EXPECT_EQ(ClampToRange(100200, 0, 100000), 100000);
    EXPECT_EQ(ClampToRange(7, 10, 5), 10);  // inverted range holds at the minimum
    // 127.5 rounds up to 128.
    EXPECT_EQ(ValueAtPosition(50, 100, 0, 255), 128);
    EXPECT_EQ(ValueAtPosition(-10, 100, 0, 255), 0);
    EXPECT_EQ(ValueAtPosition(500, 100, 0, 255), 255);
    // A track without length gives the minimum.
    EXPECT_EQ(ValueAtPosition(50, 0, 3, 255), 3);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // hi - lo is 4294967295, more than an int can hold.
    EXPECT_EQ(ValueAtPosition(100, 100, lo, hi), hi);  // the full range does not overflow
    EXPECT_EQ(ValueAtPosition(0, 100, lo, hi), lo);
    EXPECT_DOUBLE_EQ(PositionOfValue(255, 100, 0, 255), 100);
    EXPECT_DOUBLE_EQ(PositionOfValue(0, 100, 0, 0), 0);
}

TEST(ScrollMath, FreeStandingThumbFollowsTheValue) {
    ThumbSpan t = RangeThumb(0, 0, 100, 20, 120, 10);
    EXPECT_DOUBLE_EQ(t.length, 20);  // 120 * 20 / (100 + 20)
    EXPECT_DOUBLE_EQ(t.start, 0);
    EXPECT_DOUBLE_EQ(RangeThumb(100, 0, 100, 20, 120, 10).start, 100);
    // The thumb's travel is 120 - 20 = 100 for 100 values, so here its start equals the value.
    EXPECT_DOUBLE_EQ(RangeThumb(50, 0, 100, 20, 120, 10).start, 50);
    EXPECT_EQ(RangeValueForThumb(50, 0, 100, 20, 120, 10), 50);
    EXPECT_EQ(RangeValueForThumb(1000, 0, 100, 20, 120, 10), 100);
    // A wide range keeps a thumb that can be grabbed.
    EXPECT_DOUBLE_EQ(RangeThumb(0, 0, 100000, 20, 97, 16).length, 16);
    // With minimum and maximum equal there is nowhere to go, and the thumb fills the track.
    EXPECT_DOUBLE_EQ(RangeThumb(5, 5, 5, 20, 97, 16).length, 97);
}

TEST(ScrollMath, ColumnWidths) {
    struct Case {
        const char* spec;
        int columns;
        std::vector<double> expected;
    };
    // All cases share a width of 210. Columns without an entry share what is left, and stars
    // divide the rest by weight: "2*,*" gives 140 and 70. Entries that cannot be read or are
    // negative give 0.
    const Case cases[] = {
        {"", 1, {210}},
        {"", 3, {70, 70, 70}},
        {"60", 2, {60, 150}},
        {"50%, *", 2, {105, 105}},
        {"2*,*", 2, {140, 70}},
        {"300,*", 2, {300, 0}},  // wider than the list: the rest gets nothing
        {"abc,-4", 2, {0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<double> w = ResolveColumnWidths(c.spec, c.columns, 210);
        // Asserted, not just expected, because the loop below indexes both vectors by this size.
        ASSERT_EQ(w.size(), c.expected.size()) << c.spec;
        for (size_t i = 0; i < w.size(); ++i) EXPECT_DOUBLE_EQ(w[i], c.expected[i]) << c.spec;
    }
}

}  // namespace
