// The keyboard's layout arithmetic and the built-in key set, as plain values.
#include <gtest/gtest.h>

#include "keyboard/KeyLayout.h"
#include "keyboard/KeySet.h"

namespace {

using keyboard::KeyTop;
using keyboard::MeasureKeyboard;

TEST(KeyLayout, MetricsForContainerSizes) {
    struct Case {
        int height, width, previous;
        int rowHeight, keySize, leftEdge;
    };
    const Case cases[] = {
        {317, 950, 77, 79, 69, 10},     // design size
        {327, 982, 77, 81, 71, 14},     // the search page at the window's design size
        {327, 982, 72, 81, 71, 14},     // any previous height above 71
        {600, 2000, 77, 150, 77, 487},  // wide: capped by the previous row height
        {120, 950, 77, 30, 69, 10},     // shrunk: still capped by the old rows
        {120, 950, 30, 30, 30, 244},    // the next layout at the same size
        {317, 1045, 77, 79, 77, 10},    // q exactly the previous height gives that height
        {317, 132, 77, 79, 0, 15},      // too narrow for a key
        {317, 110, 77, 79, 0, 4},
        {317, 109, 77, 79, -1, 10},  // negative key size, the edge still by the formula
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " after " << c.previous);
        const auto m = MeasureKeyboard(c.height, c.width, c.previous);
        EXPECT_EQ(m.rowHeight, c.rowHeight);
        EXPECT_EQ(m.keySize, c.keySize);
        EXPECT_EQ(m.wideWidth, 2 * c.keySize);
        EXPECT_EQ(m.leftEdge, c.leftEdge);
    }
}

TEST(KeyLayout, KeysCentredOnTheirRowTruncatedTowardZero) {
    struct Case {
        int rowTop, rowHeight, keySize, top;
    };
    const Case cases[] = {{0, 79, 69, 5},   {79, 79, 69, 84},   {237, 79, 69, 242},
                          {0, 81, 71, 5},   {243, 81, 71, 248}, {0, 150, 77, 36},
                          {0, 30, 69, -19}, {30, 30, 69, 10},   {90, 30, 69, 70},
                          {0, 30, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rowTop << " " << c.rowHeight << " " << c.keySize);
        EXPECT_EQ(KeyTop(c.rowTop, c.rowHeight, c.keySize), c.top);
    }
}

TEST(KeyLayout, LabelCentredOnTheFaceWithItsBaselineBelowTheTop) {
    const auto a = keyboard::PlaceLabel(77, 69, 20.5, 30, 24);
    EXPECT_DOUBLE_EQ(a.x, 28.25);
    EXPECT_DOUBLE_EQ(a.y, 43.5);
    // Wider than the face: overflows both sides equally.
    const auto b = keyboard::PlaceLabel(77, 69, 100, 30, 24);
    EXPECT_DOUBLE_EQ(b.x, -11.5);
}

TEST(KeySet, BuiltInEnglishSet) {
    const auto& set = keyboard::BuiltInKeySet();
    ASSERT_EQ(set.size(), 44u);
    std::string layout;
    for (const auto& e : set) layout += e.value.size() == 1 ? e.value : "[" + e.value + "]";
    EXPECT_EQ(layout,
              "1234567890[backspace]QWERTYUIOP[space][hide]ASDFGHJKL[search][hide][hide]"
              "ZXCVBNM[hide][exit]");
    struct Special {
        int index;
        const char* label;
        int size;
    };
    for (const Special& s : {Special{10, "\u2190", 52}, Special{21, "Space", 35},
                             Special{32, "Search", 34}, Special{43, "Exit", 35},
                             Special{22, "", 37}, Special{0, "1", 37}, Special{35, "Z", 37}}) {
        EXPECT_EQ(set[s.index].label, s.label) << s.index;
        EXPECT_EQ(set[s.index].size, s.size) << s.index;
    }
}

}  // namespace
