// The geometry the control groups derive from their design values: where a control stands
// after its parent moved or changed size, with the numbers the layout promises.
#include <gtest/gtest.h>

#include "mainwindow/controls/AnchoredBounds.h"

using namespace design;

namespace {

struct Case {
    const char* what;
    Bounds own;
    unsigned locks;
    Bounds parentBefore, parentAfter;
    Bounds expected;
};

constexpr Bounds kPanel{0, 0, 983, 558};
constexpr Bounds Panel(int w, int h) { return {0, 0, w, h}; }

TEST(AnchoredBoundsTest, LockedEdgesKeepTheirDistances) {
    const Case cases[] = {
        // The import page at W x H: the list stretches, the buttons keep 80 x 80.
        {"DriveListBox 780x420", {112, 119, 759, 327}, kLockAll, kPanel, Panel(780, 420),
         {112, 119, 556, 189}},
        {"DriveListBox 1280x800", {112, 119, 759, 327}, kLockAll, kPanel, Panel(1280, 800),
         {112, 119, 1056, 569}},
        {"SelectDriveButton 780x420", {784, 458, 80, 80}, kLockRight | kLockBottom, kPanel,
         Panel(780, 420), {581, 320, 80, 80}},
        {"ClearDriveButton 1280x800", {656, 458, 80, 80}, kLockRight | kLockBottom, kPanel,
         Panel(1280, 800), {953, 700, 80, 80}},
        {"DeleteUpdatesButton 780x420", {883, 27, 80, 80}, kLockTop | kLockRight, kPanel,
         Panel(780, 420), {680, 27, 80, 80}},
        {"RefreshButton 1280x800", {112, 27, 80, 80}, kLockLeft | kLockTop, kPanel,
         Panel(1280, 800), {112, 27, 80, 80}},
        // The home-style status row at the minimum size.
        {"TrackInfoLabel2 780x420", {20, 527, 650, 23}, kLockLeft | kLockRight | kLockBottom,
         kPanel, Panel(780, 420), {20, 389, 447, 23}},
        {"CredLabel 780x420", {683, 527, 57, 23}, kLockRight | kLockBottom, kPanel,
         Panel(780, 420), {480, 389, 57, 23}},
        {"CreditLabel2 780x420", {752, 527, 48, 23}, kLockRight | kLockBottom, kPanel,
         Panel(780, 420), {549, 389, 48, 23}},
        // The settings menu's corners and grid at 1280 x 720 and at the minimum width.
        {"Backbtn6 1280x720", {20, 458, 80, 80}, kLockLeft | kLockBottom, kPanel,
         Panel(1280, 720), {20, 620, 80, 80}},
        {"ExitButton 1280x720", {883, 20, 80, 80}, kLockTop | kLockRight, kPanel,
         Panel(1280, 720), {1180, 20, 80, 80}},
        {"MenuEditorButton 1280x720", {883, 458, 80, 80}, kLockRight | kLockBottom, kPanel,
         Panel(1280, 720), {1180, 620, 80, 80}},
        {"LayoutCanvas1 780 wide", {130, 20, 724, 505}, kLockAll, kPanel, Panel(780, 558),
         {130, 20, 521, 505}},
        // The hidden scroll bar and the spinner follow their corners.
        {"Scrollbar1 +100x+100", {866, 369, 97, 17}, kLockRight | kLockBottom, kPanel,
         Panel(1083, 658), {966, 469, 97, 17}},
        {"CdSpinner1 +40x+30", {209, 20, 566, 518}, kLockAll, kPanel, Panel(1023, 588),
         {209, 20, 606, 548}},
        // Children inside panels that move or are widened.
        {"slot of a widened RightPanel", {810, 97, 170, 90}, kLockLeft | kLockTop | kLockRight,
         {807, 0, 176, 558}, {787, 0, 196, 558}, {790, 97, 190, 90}},
        {"caption over a widened slot", {810, 97, 170, 90}, kLockAll, {810, 97, 170, 90},
         {790, 97, 190, 94}, {790, 97, 190, 94}},
        {"VolUpCanvas of a wider slot", {895, 463, 85, 90}, kLockTop | kLockRight | kLockBottom,
         {810, 463, 170, 90}, {810, 463, 180, 96}, {905, 463, 85, 96}},
        {"VolDownCanvas of a wider slot", {810, 463, 85, 90}, kLockLeft | kLockTop | kLockBottom,
         {810, 463, 170, 90}, {810, 463, 180, 96}, {810, 463, 85, 96}},
        {"switch of a centred Canvas3", {569, 297, 88, 35}, kLockLeft | kLockTop,
         {134, 43, 646, 472}, {317, 174, 646, 472}, {752, 428, 88, 35}},
        {"GenreLabel2 of a moved GenresCanvas", {601, 91, 154, 30}, kLockTop | kLockRight,
         {200, 69, 564, 419}, {358, 190, 564, 419}, {759, 212, 154, 30}},
    };
    for (const Case& c : cases) {
        Bounds b = AnchoredBounds(c.own, c.locks, c.parentBefore, c.parentAfter);
        EXPECT_EQ(b.left, c.expected.left) << c.what;
        EXPECT_EQ(b.top, c.expected.top) << c.what;
        EXPECT_EQ(b.width, c.expected.width) << c.what;
        EXPECT_EQ(b.height, c.expected.height) << c.what;
    }
}

// The bottom bar at 1280 x 800: the panel first, then its children from the panel's move.
TEST(AnchoredBoundsTest, NestedControlsFollowTheirParentsChain) {
    Bounds panel = AnchoredBounds({0, 458, 983, 100}, kLockLeft | kLockRight | kLockBottom,
                                  kPanel, Panel(1280, 800));
    EXPECT_EQ(panel.top, 700);
    EXPECT_EQ(panel.width, 1280);
    Bounds line = AnchoredBounds({101, 537, 724, 20}, kLockLeft | kLockRight | kLockBottom,
                                 {0, 458, 983, 100}, panel);
    EXPECT_EQ(line.left, 101);
    EXPECT_EQ(line.top, 779);  // still one pixel above the window's bottom edge
    EXPECT_EQ(line.width, 1021);
    Bounds reject = AnchoredBounds({20, 462, 76, 76}, kLockLeft | kLockBottom,
                                   {0, 458, 983, 100}, panel);
    EXPECT_EQ(reject.left, 20);
    EXPECT_EQ(reject.top, 704);
    Bounds credit = AnchoredBounds({883, 465, 75, 42}, kLockTop | kLockRight,
                                   {0, 458, 983, 100}, panel);
    EXPECT_EQ(credit.left, 1180);
    EXPECT_EQ(credit.top, 707);
}

}  // namespace
