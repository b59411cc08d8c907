// The window's layout arithmetic.
#include "resize/Layout.h"

namespace resize {

BottomBarLefts BottomBar(int canvasWidth, int rightButtonWidth, int backButtonWidth,
                         int popularButtonWidth) {
    BottomBarLefts b{};
    b.right = Truncate(40 + canvasWidth * 0.5);
    b.left = Truncate(canvasWidth * 0.5 - rightButtonWidth - 40);
    b.back = Truncate(canvasWidth * 0.5 - backButtonWidth * 0.5);
    // Measured from the truncated left, so the 4-pixel gap stays exact whatever the canvas width.
    b.popular = b.left - 4 - popularButtonWidth;
    b.search = b.right + 156;
    return b;
}

RightPanelLayout RightPanelRows(int pageWidth, int panelHeight) {
    RightPanelLayout r{};
    // The 7 is the top margin, five gaps and one pixel at the bottom: a height of 607 gives rows
    // of 100, the last ending at 606.
    r.rowHeight = Truncate((panelHeight - 7) / 6.0);
    r.width = RightPanelWidth(pageWidth);
    r.left = pageWidth - r.width;
    return r;
}

StatusLineLayout StatusLine(int rightPanelLeft, int credWidth, int creditWidth, int trackLeft) {
    StatusLineLayout s{};
    // Of the 30 pixels, 12 part the two labels and 18 remain before the right panel.
    s.credLeft = rightPanelLeft - 30 - credWidth - creditWidth;
    s.creditLeft = s.credLeft + credWidth + 12;
    s.trackWidth = s.credLeft - 10 - trackLeft;
    return s;
}

VolumeBarLayout VolumeBarPlace(int pageHeight, int barHeight, int rightPanelLeft) {
    return {90, Centred(pageHeight, barHeight), rightPanelLeft - 180};
}

KeyboardFit FitKeyboard(int fullWidth, int pageHeight, int searchRectHeight) {
    const int height = Truncate(fullWidth / 3.0);
    // For width 1200, page 500 and search row 50, height 400 exceeds the cap of 360, so the result
    // is left 60, width 1080, height 360.
    const int cap = pageHeight - 2 * (20 + searchRectHeight);
    if (height <= cap) return {0, fullWidth, height};
    // A page too short for both reserves gives a keyboard of zero size, not a negative one.
    const int capped = cap > 0 ? cap : 0;
    return {Centred(fullWidth, 3 * capped), 3 * capped, capped};
}

SearchLayout SearchPage(int keyboardFullWidth, int canvasHeight, int searchRectHeight,
                        int searchRectLeft, int errorLabelWidth) {
    SearchLayout s{};
    const KeyboardFit fit = FitKeyboard(keyboardFullWidth, canvasHeight, searchRectHeight);
    s.keyboardHeight = fit.height;
    s.keyboardLeft = fit.left;
    s.keyboardWidth = fit.width;
    s.keyboardTop = Centred(canvasHeight, s.keyboardHeight);
    // Not above the page while FitKeyboard's cap is positive: in the same example the keyboard's
    // top is 70 and the row's top 0.
    s.rowTop = s.keyboardTop - 20 - searchRectHeight;
    s.errorLeft = searchRectLeft - 10 - errorLabelWidth;
    return s;
}

}  // namespace resize
