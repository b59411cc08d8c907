// The layout arithmetic at the design size, the smallest window and a larger one.
#include <gtest/gtest.h>

#include "resize/Layout.h"

using namespace resize;

// Fractions are dropped toward zero, so a negative position moves right or down, not left or up:
// -109.5 gives -109, where flooring would give -110. The centred positions expected in the later
// tests depend on this.
TEST(LayoutArithmetic, TruncatesTowardZero) {
    EXPECT_EQ(Truncate(-109.5), -109);
    EXPECT_EQ(Truncate(115.5), 115);
    // The control is wider than the space, so its position is negative: (781 - 858) / 2 is -38.5,
    // cut to -38. One pixel less gives exactly -39, with nothing to cut.
    EXPECT_EQ(Centred(781, 858), -38);
    EXPECT_EQ(Centred(780, 858), -39);
}

TEST(LayoutArithmetic, BottomBarCentredOnTheTileCanvas) {
    struct Case {
        int canvas, popular, left, back, right, search;
    };
    // Only the back button is centred by itself, and the others keep fixed distances from it. At
    // 983, (983 - 76) / 2 gives 453; left is 154 before it, right 78 after it, popular 80 before
    // left and search 156 after right.
    for (const Case& c : {Case{983, 219, 299, 453, 531, 687}, Case{1280, 368, 448, 602, 680, 836},
                          Case{780, 118, 198, 352, 430, 586}, Case{807, 131, 211, 365, 443, 599}}) {
        SCOPED_TRACE(c.canvas);
        const auto b = BottomBar(c.canvas, 152, 76, 76);
        EXPECT_EQ(b.popular, c.popular);
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.back, c.back);
        EXPECT_EQ(b.right, c.right);
        EXPECT_EQ(b.search, c.search);
    }
}

TEST(LayoutArithmetic, RightPanelRows) {
    struct Case {
        int w, h, left, width, row;
        int tops[6];
    };
    // The panel takes a fifth of the width, cut to whole pixels, and ends at the right edge: 983 /
    // 5 gives 196, so left is 787. Row height is (h - 12) / 6 rounded up: 788 / 6 gives 132 at
    // height 800. Tops start at 1 and step by the row height plus 1, so the last row there ends at
    // 666 + 132 = 798, still inside the page.
    for (const Case& c : {Case{983, 558, 787, 196, 91, {1, 93, 185, 277, 369, 461}},
                          Case{780, 420, 624, 156, 68, {1, 70, 139, 208, 277, 346}},
                          Case{1280, 800, 1024, 256, 132, {1, 134, 267, 400, 533, 666}},
                          Case{1920, 1080, 1536, 384, 178, {1, 180, 359, 538, 717, 896}},
                          Case{987, 12, 790, 197, 0, {1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(c.w);
        const auto r = RightPanelRows(c.w, c.h);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.rowHeight, c.row);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(r.RowTop(k), c.tops[k]) << k;
    }
    // One pixel above the height that gives empty rows, 1 / 6 already rounds up to 1; truncation
    // would keep it at 0.
    EXPECT_EQ(RightPanelRows(983, 13).rowHeight, 1);
    // Volume halves; an odd row leaves its last column uncovered.
    EXPECT_EQ(VolumeHalf(190), 95);
    EXPECT_EQ(VolumeHalf(150), 75);
    EXPECT_EQ(VolumeHalf(191), 95);
}

TEST(LayoutArithmetic, StatusLineAndVolumeBar) {
    struct Case {
        int pageHeight, panelLeft, credLeft, creditLeft, trackWidth, barTop, barWidth;
    };
    // Everything on the status line is measured back from the panel's left edge: 787 - 135 = 652,
    // then 652 + 57 + 12 = 721, and the track width is 652 - 30 = 622. The volume bar leaves 90
    // pixels on both sides, 787 - 180 = 607, and is centred in height.
    for (const Case& c :
         {Case{558, 787, 652, 721, 622, 261, 607}, Case{420, 624, 489, 558, 459, 192, 444},
          Case{800, 1024, 889, 958, 859, 382, 844}, Case{600, 820, 685, 754, 655, 282, 640}}) {
        SCOPED_TRACE(c.panelLeft);
        const auto s = StatusLine(c.panelLeft, 57, 48, 20);
        EXPECT_EQ(s.credLeft, c.credLeft);
        EXPECT_EQ(s.creditLeft, c.creditLeft);
        EXPECT_EQ(s.trackWidth, c.trackWidth);
        const auto v = VolumeBarPlace(c.pageHeight, 35, c.panelLeft);
        EXPECT_EQ(v.left, 90);
        EXPECT_EQ(v.top, c.barTop);
        EXPECT_EQ(v.width, c.barWidth);
    }
    // An even remainder, (559 - 35) / 2 = 262, beside the 261.5 that is cut to 261 at height 558.
    EXPECT_EQ(VolumeBarPlace(559, 35, 787).top, 262);
}

// The keyboard is a third of its full width high, but never so high that the search row and
// its 20-pixel gaps leave the page: then it is 3 times as wide as that height, centred.
TEST(LayoutArithmetic, SearchPage) {
    struct Case {
        int fullWidth, canvasHeight, height, top, row, left, width;
    };
    // Uncapped, 982 / 3 gives height 327, (558 - 327) / 2 gives top 115, and the row sits at 115 -
    // 20 - 42 = 53. The cap at canvas height 420 is 420 - 2 * 62 = 296, which makes the width 888
    // and the left (982 - 888) / 2 = 47.
    for (const Case& c : {Case{982, 558, 327, 115, 53, 0, 982}, Case{1279, 800, 426, 187, 125, 0, 1279},
                          Case{779, 420, 259, 80, 18, 0, 779}, Case{799, 479, 266, 106, 44, 0, 799},
                          Case{1919, 1080, 639, 220, 158, 0, 1919},
                          // capped: the search row's top is 0 (it was -16, -65 and -171)
                          Case{982, 420, 296, 62, 0, 47, 888}, Case{1279, 420, 296, 62, 0, 195, 888},
                          Case{1919, 420, 296, 62, 0, 515, 888},
                          // exactly at the cap: unchanged
                          Case{888, 420, 296, 62, 0, 0, 888}}) {
        // Both sizes are named because several cases share a width or a height.
        SCOPED_TRACE(::testing::Message() << c.fullWidth << " x " << c.canvasHeight);
        const auto s = SearchPage(c.fullWidth, c.canvasHeight, 42, 242, 220);
        EXPECT_EQ(s.keyboardHeight, c.height);
        EXPECT_EQ(s.keyboardTop, c.top);
        EXPECT_EQ(s.rowTop, c.row);
        EXPECT_EQ(s.keyboardLeft, c.left);
        EXPECT_EQ(s.keyboardWidth, c.width);
        // The same value is expected for every size, so it must not depend on the window or on the
        // cap.
        EXPECT_EQ(s.errorLeft, 12);
    }
}

TEST(LayoutArithmetic, CentredPages) {
    struct Size {
        int w, h;
    };
    struct Case {
        // The last Size holds a position: its w is the expected left and its h the expected top.
        Size page, control, at;
    };
    const Size mode{858, 338}, clock{786, 325}, genres{564, 419}, confirm{913, 468},
        editor{646, 472}, coinOp{690, 525};
    // Both axes are centred independently, and a control larger than the page is not clamped to 0:
    // confirm on 780 x 420 lands at (780 - 913) / 2 = -66 and (420 - 468) / 2 = -24, overhanging
    // both sides.
    for (const Case& c : {
             Case{{983, 558}, mode, {62, 110}},     Case{{983, 558}, clock, {98, 116}},
             Case{{983, 558}, genres, {209, 69}},   Case{{983, 558}, confirm, {35, 45}},
             Case{{983, 558}, editor, {168, 43}},   Case{{983, 558}, coinOp, {146, 16}},
             Case{{1280, 800}, mode, {211, 231}},   Case{{1280, 800}, clock, {247, 237}},
             Case{{1280, 800}, genres, {358, 190}}, Case{{1280, 800}, confirm, {183, 166}},
             Case{{1280, 800}, editor, {317, 164}}, Case{{1280, 800}, coinOp, {295, 137}},
             Case{{780, 420}, mode, {-39, 41}},     Case{{780, 420}, clock, {-3, 47}},
             Case{{780, 420}, genres, {108, 0}},    Case{{780, 420}, confirm, {-66, -24}},
             Case{{780, 420}, editor, {67, -26}},   Case{{780, 420}, coinOp, {45, -52}},
             Case{{781, 421}, mode, {-38, 41}},     Case{{781, 421}, clock, {-2, 48}},
         }) {
        SCOPED_TRACE(::testing::Message() << c.page.w << "x" << c.page.h << " " << c.control.w);
        EXPECT_EQ(Centred(c.page.w, c.control.w), c.at.w);
        EXPECT_EQ(Centred(c.page.h, c.control.h), c.at.h);
    }
    // The card-settings panel, from the page panel's origin.
    EXPECT_EQ(CentredFrom(0, 983, 653), 165);
    EXPECT_EQ(CentredFrom(0, 558, 376), 91);
    EXPECT_EQ(CentredFrom(0, 1280, 653), 313);
    EXPECT_EQ(CentredFrom(0, 800, 376), 212);
    EXPECT_EQ(CentredFrom(0, 780, 653), 63);
    EXPECT_EQ(CentredFrom(0, 420, 376), 22);
    // 331 / 2 is cut to 165, the same position as at width 983.
    EXPECT_EQ(CentredFrom(0, 984, 653), 165);
}
