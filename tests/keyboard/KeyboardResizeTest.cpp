// The keyboard lays its rows and keys out on every size change: at the design size, at the
// search page's size, wider than the key size allows, shrunk below the old rows and back.
#include <gtest/gtest.h>

#include <vector>

#include "KeyboardHost.h"

namespace {

using namespace keyboardtest;

struct Expect {
    int rowHeight, keySize, leftEdge;
    std::vector<int> rowTops, keyTops;
};

void ExpectLayout(Keyboard& kb, const Expect& e) {
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        EXPECT_EQ(kb.RowCanvas(r)->Top(), e.rowTops[r - 1]);
        EXPECT_EQ(kb.RowCanvas(r)->Height(), e.rowHeight);
        // Rows keep the container's width at left 0.
        EXPECT_EQ(kb.RowCanvas(r)->Left(), 0);
        EXPECT_EQ(kb.RowCanvas(r)->Width(), kb.Width());
        for (int place = 1; place <= 11; ++place) {
            const int n = (r - 1) * 11 + place;
            SCOPED_TRACE(testing::Message() << "Key" << n);
            auto k = kb.KeyCanvas(n);
            EXPECT_EQ(k->Left(), e.leftEdge + (place - 1) * (e.keySize + 10));
            EXPECT_EQ(k->Top(), e.keyTops[r - 1]);
            EXPECT_EQ(k->Width(), place == 11 ? 2 * e.keySize : e.keySize);
            EXPECT_EQ(k->Height(), e.keySize);
        }
    }
}

TEST(KeyboardResize, DesignSize) {
    Host h;
    // A size change that comes back to the design size lays the keys out for it.
    h.Kb().SetHeight(318);
    h.Kb().SetHeight(317);
    ExpectLayout(h.Kb(), {79, 69, 10, {0, 79, 158, 237}, {5, 84, 163, 242}});
    EXPECT_EQ(h.Kb().Key2()->Left(), 89);
    EXPECT_EQ(h.Kb().Key11()->Left() + h.Kb().Key11()->Width(), 938);
}

TEST(KeyboardResize, SearchPageSize) {
    Host h;
    h.Kb().SetBounds(0, 0, 982, 327);
    ExpectLayout(h.Kb(), {81, 71, 14, {0, 81, 162, 243}, {5, 86, 167, 248}});
    EXPECT_EQ(h.Kb().Key44()->Left() + h.Kb().Key44()->Width(), 966);
}

TEST(KeyboardResize, WideKeysCappedByThePreviousRowHeight) {
    Host h;
    h.Kb().SetBounds(0, 0, 2000, 600);
    ExpectLayout(h.Kb(), {150, 77, 487, {0, 150, 300, 450}, {36, 186, 336, 486}});
}

TEST(KeyboardResize, ShrunkKeysOverhangTheirRowsUntilTheNextLayout) {
    Host h;
    h.Kb().SetHeight(120);
    ExpectLayout(h.Kb(), {30, 69, 10, {0, 30, 60, 90}, {-19, 10, 40, 70}});
    h.Kb().SetWidth(951);
    h.Kb().SetWidth(950);
    ExpectLayout(h.Kb(), {30, 30, 244, {0, 30, 60, 90}, {0, 30, 60, 90}});
}

TEST(KeyboardResize, HiddenKeysArePlacedButStayHidden) {
    Host h;
    h.Render();  // the first paint hides the built-in set's empty places
    ASSERT_FALSE(h.Kb().Key23()->Visible());
    h.Kb().SetBounds(0, 0, 982, 327);
    EXPECT_FALSE(h.Kb().Key23()->Visible());
    EXPECT_EQ(h.Kb().Key23()->Left(), 14);
    EXPECT_EQ(h.Kb().Key23()->Top(), 167);
    EXPECT_EQ(h.Kb().Key23()->Width(), 71);
}

}  // namespace
