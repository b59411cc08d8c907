// The arithmetic of the tile grid: the rows per column in use, the one tile size of a build
// (from the canvas height or from the manual settings), where each tile stands, and how a tile
// splits into its picture and its caption.
#pragma once

namespace browse {

inline constexpr int kDefaultTileLines = 2;

// The stored row count when it is 1 to 4, else 2: a bad preference never reaches the layout.
int EffectiveTileLines(int storedLines) noexcept;

struct TileSize {
    int height = 1;
    int width = 1;
};

// From the canvas height H: one row H − 20 high and trunc((H − 20) / 1.1) wide; two, three and
// four rows trunc(H / 2.2), trunc(H / 3.5) and trunc(H / 4.6) high and trunc(h / 1.2) wide.
// Lines outside 1 to 4 count as 2. Each side is at least 1 pixel.
TileSize AutoTileSize(int canvasHeight, int tileLines) noexcept;
// The manual settings as they are, each side at least 1 pixel.
TileSize ManualTileSize(int tileSize, int tileWidth) noexcept;

struct TilePosition {
    int left = 0;
    int top = 0;
};

// The place of the tile made index-th (from 0): columns of tileLines rows filled top to bottom,
// left to right; row k (from 1) at k·s + (k − 1)·h, column c (from 0) at c·(w + s).
TilePosition TilePositionAt(int index, int tileLines, TileSize size, int spacing) noexcept;

// Tiles first to end - 1 in the order they are placed.
struct TileIndexRange {
    int first = 0;
    int end = 0;
    bool Holds(int index) const noexcept { return index >= first && index < end; }
};

// The tiles of a grid of `count` whose columns reach into the view or lie within `margin`
// pixels of it: the view is `viewWidth` wide and the grid is moved `shift` pixels from where
// it was placed (negative when scrolled to the left).
TileIndexRange TilesNearView(int count, int tileLines, TileSize size, int spacing, int shift,
                             int viewWidth, int margin) noexcept;

struct TileParts {
    int captionHeight = 0;  // trunc(H × 0.25)
    int captionTop = 0;     // H − caption height
    int pictureHeight = 0;  // H − caption height
    float fontSize = 0;     // caption height ÷ 3, fraction kept
};

TileParts TilePartsFor(int tileHeight) noexcept;

}  // namespace browse
