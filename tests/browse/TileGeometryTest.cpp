// Tile sizes, placement and the split of a tile into picture and caption.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "browse/TileGeometry.h"

namespace {

using namespace browse;

struct SizeCase {
    int canvasHeight, lines, height, width;
};

TEST(TileGeometry, AutomaticSizeByRows) {
    // For canvases high enough, the expected widths are the height divided by 1.1 for one row and
    // by 1.2 for more, cut to a whole number: 380 / 1.1 gives 345, 181 / 1.2 gives 150.
    const SizeCase cases[] = {
        {400, 1, 380, 345},
        {400, 2, 181, 150},
        {400, 3, 114, 95},
        {400, 4, 86, 71},
        {447, 2, 203, 169},
        {447, 1, 427, 388},
        // Row counts outside 1 to 4 are taken as 2 rows, never as 0 × 0 tiles.
        {400, 0, 181, 150},
        {400, 5, 181, 150},
        {400, -3, 181, 150},
        {400, INT_MIN, 181, 150},
        // A canvas too low for a tile still gives tiles of at least one pixel.
        {10, 1, 1, 1},
        {0, 2, 1, 1},
        {-50, 4, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.canvasHeight << " lines " << c.lines);
        TileSize s = AutoTileSize(c.canvasHeight, c.lines);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.width, c.width);
    }
}

TEST(TileGeometry, RowCountHeldToOneToFour) {
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(EffectiveTileLines(n), n);
    // The fallback is a fixed 2, not the nearest limit: 5 and 100 do not become 4, and 0 does not
    // become 1.
    for (int n : {0, 5, -1, 100, INT_MAX, INT_MIN}) EXPECT_EQ(EffectiveTileLines(n), 2) << n;
}

TEST(TileGeometry, ManualSizeAsSetButNeverEmpty) {
    TileSize s = ManualTileSize(250, 180);
    EXPECT_EQ(s.height, 250);
    EXPECT_EQ(s.width, 180);
    // Zero and negative sides are each raised to 1, so later arithmetic has a real tile to work
    // with.
    s = ManualTileSize(0, -20);
    EXPECT_EQ(s.height, 1);
    EXPECT_EQ(s.width, 1);
}

struct PlaceCase {
    int lines, index, left, top;
};

TEST(TileGeometry, PlacementFillsColumnsTopToBottom) {
    // Left is (index / lines) * (width + spacing) and top is spacing + (index % lines) * (height +
    // spacing). Index 3 in two rows gives 1 * 160 and 10 + 1 * 191 = 201. There is a gap above the
    // first row but none before the first column.
    const PlaceCase twoRows[] = {{2, 0, 0, 10}, {2, 1, 0, 201}, {2, 2, 160, 10}, {2, 3, 160, 201}};
    for (const auto& c : twoRows) {
        TilePosition p = TilePositionAt(c.index, c.lines, {181, 150}, 10);
        EXPECT_EQ(p.left, c.left) << c.index;
        EXPECT_EQ(p.top, c.top) << c.index;
    }
    const int fourTops[] = {10, 106, 202, 298};
    // Eight tiles fill two columns of four: the step across is 71 + 10 = 81, the step down 86 + 10
    // = 96.
    for (int i = 0; i < 8; ++i) {
        TilePosition p = TilePositionAt(i, 4, {86, 71}, 10);
        EXPECT_EQ(p.top, fourTops[i % 4]) << i;
        EXPECT_EQ(p.left, (i / 4) * 81) << i;
    }
    for (int i = 0; i < 4; ++i) {
        TilePosition p = TilePositionAt(i, 1, {380, 345}, 10);
        EXPECT_EQ(p.left, i * 355);
        EXPECT_EQ(p.top, 10);
    }
    // Three rows; spacing 0 makes tiles touch and the first row sits at the top.
    EXPECT_EQ(TilePositionAt(2, 3, {114, 95}, 10).top, 2 * 114 + 3 * 10);
    EXPECT_EQ(TilePositionAt(3, 3, {114, 95}, 0).left, 95);
    EXPECT_EQ(TilePositionAt(1, 3, {114, 95}, 0).top, 114);
    EXPECT_EQ(TilePositionAt(0, 3, {114, 95}, 0).top, 0);
}

TEST(TileGeometry, BadRowCountPlacesLikeTwoRows) {
    EXPECT_EQ(TilePositionAt(1, 7, {181, 150}, 10).top, 201);
    // A row count of 0 must be replaced before it divides the index; index 2 then opens the second
    // column, at 150 + 10.
    EXPECT_EQ(TilePositionAt(2, 0, {181, 150}, 10).left, 160);
}

TEST(TileGeometry, FarColumnsDoNotOverflow) {
    // With one row the column is the index itself, so left would be INT_MAX * 60000. It is held at
    // INT_MAX instead of wrapping round to a place in view.
    TilePosition p = TilePositionAt(INT_MAX, 1, {30000, 30000}, 30000);
    EXPECT_EQ(p.left, INT_MAX);
}

struct PartsCase {
    int height, captionHeight, captionTop, pictureHeight;
    float font;
};

TEST(TileGeometry, CaptionTakesTheBottomQuarter) {
    // The caption is height / 4 rounded down and the picture gets the rest, so the two add up to
    // the tile: 203 gives 50 and 153. The font is a third of the caption height, not rounded.
    // Below 4 pixels there is no caption.
    const PartsCase cases[] = {
        {181, 45, 136, 136, 15.0f}, {380, 95, 285, 285, static_cast<float>(95 / 3.0)},
        {300, 75, 225, 225, 25.0f}, {203, 50, 153, 153, static_cast<float>(50 / 3.0)},
        {3, 0, 3, 3, 0.0f},         {1, 0, 1, 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        TileParts p = TilePartsFor(c.height);
        EXPECT_EQ(p.captionHeight, c.captionHeight);
        EXPECT_EQ(p.captionTop, c.captionTop);
        EXPECT_EQ(p.pictureHeight, c.pictureHeight);
        EXPECT_FLOAT_EQ(p.fontSize, c.font);
    }
}

struct NearCase {
    int count, shift, view, margin, first, end;
};

// Tiles 90 wide with 10 between (a column every 100 pixels), two rows.
TEST(TileGeometry, TilesNearTheViewAreWholeColumnsWithinTheMargin) {
    // The range covers each column touched by -shift - margin up to -shift + view + margin. Shift
    // -450 with view 300 and no margin spans 450 to 750, columns 4 to 7, so tiles 8 to 15; end is
    // one past the last. Both bounds stay within count, so a view far beyond the tiles gives the
    // empty range 100 to 100.
    const NearCase cases[] = {
        {100, 0, 300, 0, 0, 6},         {100, 0, 300, 300, 0, 12},
        {100, -450, 300, 0, 8, 16},     {100, -450, 300, 300, 2, 22},
        {100, -4800, 300, 300, 90, 100}, {5, 0, 1000, 1000, 0, 5},
        {100, 0, 0, 0, 0, 0},           {100, -20000, 300, 300, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.shift) + " " + std::to_string(c.margin));
        const TileIndexRange r = TilesNearView(c.count, 2, {100, 90}, 10, c.shift, c.view, c.margin);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.end, c.end);
    }
}

}  // namespace
