// Grid squares of the button grid canvas.
#include "controls/GridArrangement.h"

#include "platform/core/Numbers.h"

namespace controls {

using platform::TruncToInt;

GridArrangement ArrangeGrid(int canvasLeft, int canvasTop, int canvasWidth, int count,
                            const GridSettings& settings) {
    GridArrangement result;
    result.spacing = settings.buttonSpacing;
    int n = settings.buttonsPerLine;
    // Both are divisors below: 0 would give an infinite square size or gap.
    if (n == 0 || (settings.autoSpacing && settings.autoSpaceValue == 0)) return result;
    result.arranged = true;

    double w = canvasWidth;
    if (settings.autoSpacing) result.spacing = TruncToInt(w / settings.autoSpaceValue);
    int s = result.spacing;
    // The intermediate truncation is part of the rule (724, 5, 14 gives 127, not 128).
    int a = TruncToInt(w / n - s);
    result.size = TruncToInt(a - double(s) / n);

    int x = canvasLeft + s, y = canvasTop + s, j = 0;
    for (int i = 0; i < count; ++i) {
        if (j == n) {
            x = canvasLeft + s;
            y = y + result.size + s;
            j = 0;
        }
        result.squares.push_back({x, y, result.size});
        x = x + result.size + s;
        ++j;
    }
    return result;
}

}  // namespace controls
