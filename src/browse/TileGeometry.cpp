/*
 * Computes the tile grid's numbers from plain integers and keeps no state: tile size, tile
 * position, the indexes near the view, and the split of a tile's height. Placement and view range
 * share one rule, columns of EffectiveTileLines rows filled downwards, so both must change
 * together.
 */
#include "browse/TileGeometry.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/Numbers.h"

namespace browse {

using platform::TruncToInt;

int EffectiveTileLines(int storedLines) noexcept {
    return storedLines >= 1 && storedLines <= 4 ? storedLines : kDefaultTileLines;
}

namespace {

TileSize AtLeastOne(int height, int width) noexcept {
    return {std::max(height, 1), std::max(width, 1)};
}

}  // namespace

// For two to four rows the width comes from the already truncated height: H = 800 with 2 lines
// gives h = 363 and w = trunc(302.5) = 302.
TileSize AutoTileSize(int canvasHeight, int tileLines) noexcept {
    const double H = canvasHeight;
    int h = 0, w = 0;
    switch (EffectiveTileLines(tileLines)) {
        case 1:
            h = TruncToInt(H - 20);
            w = TruncToInt((H - 20) / 1.1);
            break;
        case 2:
            h = TruncToInt(H / 2.2);
            w = TruncToInt(h / 1.2);
            break;
        case 3:
            h = TruncToInt(H / 3.5);
            w = TruncToInt(h / 1.2);
            break;
        default:
            h = TruncToInt(H / 4.6);
            w = TruncToInt(h / 1.2);
            break;
    }
    return AtLeastOne(h, w);
}

TileSize ManualTileSize(int tileSize, int tileWidth) noexcept {
    return AtLeastOne(tileSize, tileWidth);
}

TilePosition TilePositionAt(int index, int tileLines, TileSize size, int spacing) noexcept {
    const int lines = EffectiveTileLines(tileLines);
    // Index 5 with 2 lines, tiles 363 high and 302 wide and spacing 10 is column 2, row 1: left 2
    // × 312 = 624, top 20 + 363 = 383.
    const int64_t column = index / lines, row = index % lines;
    const int64_t left = column * (int64_t(size.width) + spacing);
    const int64_t top = (row + 1) * int64_t(spacing) + row * int64_t(size.height);
    return {platform::ClampToInt(left), platform::ClampToInt(top)};
}

TileIndexRange TilesNearView(int count, int tileLines, TileSize size, int spacing, int shift,
                             int viewWidth, int margin) noexcept {
    const int64_t lines = EffectiveTileLines(tileLines);
    const int64_t step = std::max<int64_t>(1, int64_t(size.width) + spacing);
    // Column c spans [c·step + shift, c·step + shift + width).
    const int64_t from = -int64_t(margin) - shift - size.width;  // columns ending after it
    const int64_t to = int64_t(viewWidth) + margin - shift;      // columns starting before it
    // With width 100, step 110, margin 0 and shift -330, from is 230 and the first column is 230 /
    // 110 + 1 = 3. A column ending exactly at the edge is left out.
    const int64_t firstColumn = from < 0 ? 0 : from / step + 1;
    const int64_t endColumn = to <= 0 ? 0 : (to + step - 1) / step;
    const int64_t first = std::min<int64_t>(firstColumn * lines, count);
    const int64_t end = std::min<int64_t>(endColumn * lines, count);
    return {static_cast<int>(first), static_cast<int>(std::max(first, end))};
}

TileParts TilePartsFor(int tileHeight) noexcept {
    TileParts p;
    p.captionHeight = TruncToInt(tileHeight * 0.25);
    // Taking the remainder keeps both parts summing to the tile height: 363 splits into 90 and
    // 273.
    p.captionTop = tileHeight - p.captionHeight;
    p.pictureHeight = tileHeight - p.captionHeight;
    p.fontSize = static_cast<float>(p.captionHeight / 3.0);
    return p;
}

}  // namespace browse
