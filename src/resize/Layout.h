// The window's layout arithmetic: plain functions from sizes to positions, so the numbers are
// tested without a window. Halves are computed in double and truncated toward zero.
#pragma once

namespace resize {

// Truncates a double toward zero, as every halved or divided position is stored.
constexpr int Truncate(double v) { return static_cast<int>(v); }

// The origin that centres a control of size inner in a span of size outer: outer/2 - inner/2.
constexpr int Centred(int outer, int inner) { return Truncate(outer * 0.5 + inner * -0.5); }
// The same from an origin: origin + outer/2 - inner/2, truncated once.
constexpr int CentredFrom(int origin, int outer, int inner) {
    return Truncate(origin + outer * 0.5 - inner * 0.5);
}

// The five buttons of the jukebox bottom bar, centred on the tile canvas's middle line.
struct BottomBarLefts {
    int popular, left, back, right, search;
};
BottomBarLefts BottomBar(int canvasWidth, int rightButtonWidth, int backButtonWidth,
                         int popularButtonWidth);

// The home style's right panel is one fifth of the page width; the tile canvas has the rest.
constexpr int RightPanelWidth(int pageWidth) { return Truncate(pageWidth / 5.0); }
constexpr int HomeCanvasWidth(int pageWidth) { return pageWidth - RightPanelWidth(pageWidth); }

// The home style's right panel: one fifth of the page width, six equal rows.
struct RightPanelLayout {
    int left, width, rowHeight;
    // Top of row k (0 to 5): k rows and k one-pixel gaps below a one-pixel margin.
    int RowTop(int k) const { return k * (rowHeight + 1) + 1; }
};
RightPanelLayout RightPanelRows(int pageWidth, int panelHeight);

// The two volume buttons share the volume row: each gets the truncated half of its width.
constexpr int VolumeHalf(int rowWidth) { return Truncate(rowWidth * 0.5); }

// The home style's status line, packed against the right panel's left edge.
struct StatusLineLayout {
    int credLeft, creditLeft, trackWidth;
};
StatusLineLayout StatusLine(int rightPanelLeft, int credWidth, int creditWidth, int trackLeft);

// The volume bar: vertically centred on the page, 90 pixels in from both ends of the strip.
struct VolumeBarLayout {
    int left, top, width;
};
VolumeBarLayout VolumeBarPlace(int pageHeight, int barHeight, int rightPanelLeft);

// The search page's keyboard: a third of its full width high, but no higher than leaves the
// search row and its 20-pixel gap on the page above it (and as much below); then 3 times as
// wide as that height, centred in its full width. Where it fits, it keeps its full width.
struct KeyboardFit {
    int left, width, height;  // left from the start of the full width
};
KeyboardFit FitKeyboard(int fullWidth, int pageHeight, int searchRectHeight);
// The keyboard's full width on the search page: the page less the design margin on its right.
constexpr int KeyboardFullWidth(int pageWidth) { return pageWidth - 1; }

// The search page: the keyboard fitted and centred on the page's height, the search row 20
// pixels above it, the error label left of the search frame.
struct SearchLayout {
    int keyboardHeight, keyboardTop, rowTop, errorLeft;
    int keyboardLeft, keyboardWidth;
};
SearchLayout SearchPage(int keyboardFullWidth, int canvasHeight, int searchRectHeight,
                        int searchRectLeft, int errorLabelWidth);

}  // namespace resize
