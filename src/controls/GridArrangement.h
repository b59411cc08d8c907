// The button grid's arithmetic: equal squares, a fixed number to a row, separated by a gap,
// inside the width of the canvas they lie over.
#pragma once

#include <vector>

namespace controls {

struct GridSettings {
    int buttonSpacing = 5;
    int buttonsPerLine = 5;
    bool autoSpacing = false;
    int autoSpaceValue = 15;
};

struct GridSquare {
    int left, top, size;
};

struct GridArrangement {
    // False when the settings allow no grid (no buttons per line, or an automatic gap with a
    // divisor of 0): nothing moves and the spacing stays as it was.
    bool arranged = false;
    int spacing = 0;  // the gap used, recomputed from the width when autoSpacing is on
    int size = 0;     // the side of every square
    std::vector<GridSquare> squares;  // one per visible button, in order
};

// Squares for count buttons over a canvas at left, top, width pixels wide. Positions are in
// the same coordinates as the canvas's own.
GridArrangement ArrangeGrid(int canvasLeft, int canvasTop, int canvasWidth, int count,
                            const GridSettings& settings);

}  // namespace controls
