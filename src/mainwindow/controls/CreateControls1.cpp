// The second control group: the import page, the jukebox-style bottom bar, the home-style
// right panel and the hidden scroll bar of the tiles (controls 31 to 60).
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/DesignParts.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopListBox.h"
#include "platform/ui/DesktopScrollbar.h"

using namespace design;
using namespace design::parts;
using platform::DesktopCanvas;
using platform::DesktopLabel;
using platform::DesktopListBox;
using platform::DesktopScrollbar;
using platform::DesktopUIControl;
using W = MainWindow;

namespace {

using Paint = void (W::*)(DesktopCanvas*, platform::Graphics&, const platform::PaintAreas&);
using Press = bool (W::*)(DesktopUIControl*, int, int);
using Release = void (W::*)(DesktopUIControl*, int, int);

// A picture button of the import page: 80 x 80 on page 8, painted and pressed.
Control<W> ImportButton(const char* name, int left, int top, unsigned locks, int tabIndex,
                        Paint paint, Press down) {
    // Lies directly on PagePanel1, so the locks refer to the whole page: a button with right and
    // bottom locks keeps its distance to that corner. Just the press is bound, so the action
    // cannot wait for a release.
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "PagePanel1",
             .page = OnPage(8),
             .bounds = {left, top, 80, 80},
             .locks = locks,
             .flags = {.transparent = true,
                       .tabIndex = tabIndex,
                       .allowFocusRing = false,
                       .allowAutoDeactivate = false}},
            {On(&DesktopCanvas::Paint, paint), On(&DesktopUIControl::MouseDown, down)}};
}

// A picture button of the bottom bar on page 0; `pressFirst` binds MouseDown before Paint.
Control<W> BarButton(const char* name, Bounds b, unsigned locks, Flags flags, bool pressFirst,
                     Paint paint, Press down) {
    // This first part fills the Design base alone; the handlers are added below, once their order
    // is known.
    Control<W> c{{.name = name,
                  .make = Make<DesktopCanvas>,
                  .parent = "BottomPanel",
                  .page = OnPage(0),
                  .bounds = b,
                  .locks = locks,
                  .flags = flags}};
    // Both branches bind the same two handlers to the same two events, so the flag changes the
    // order of binding and not what a touch or a repaint calls.
    if (pressFirst)
        c.handlers = {On(&DesktopUIControl::MouseDown, down), On(&DesktopCanvas::Paint, paint)};
    else
        c.handlers = {On(&DesktopCanvas::Paint, paint), On(&DesktopUIControl::MouseDown, down)};
    return c;
}
constexpr Flags BarButtonFlags(int tabIndex, bool tabStop, bool transparent = true) {
    // Transparent unless the caller says otherwise, which SearchButton alone does. Unlike the
    // import buttons, these keep automatic deactivation.
    return {.transparent = transparent,
            .tabIndex = tabIndex,
            .tabStop = tabStop,
            .allowFocusRing = false};
}

// A label of the bottom bar: white text set in code.
Control<W> BarLabel(const char* name, Bounds b, unsigned locks, Flags flags, const char* text,
                    float size, int alignment) {
    // No handlers are bound: these labels show text that other code sets. The white is a code
    // step, so it is applied before the steps of LabelText.
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = "BottomPanel",
             .page = OnPage(0),
             .bounds = b,
             .locks = locks,
             .flags = flags,
             .code = {WhiteText()},
             .values = LabelText(text, size, false, alignment)}};
}

// A slot of the right panel on page 9: a canvas painted in one flat colour.
Control<W> Slot(const char* name, int top, int tabIndex, Paint paint) {
    // The slot leaves 3 pixels of RightPanel free on each side: 810 - 807 and 983 - 980. Locked
    // left and right, it keeps these margins if the panel's width changes; without a bottom lock,
    // its height stays 90.
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "RightPanel",
             .page = OnPage(9),
             .bounds = {810, top, 170, 90},
             .locks = kLockLeft | kLockTop | kLockRight,
             .flags = {.transparent = true,
                       .tabIndex = tabIndex,
                       .allowFocusRing = false,
                       .allowAutoDeactivate = false}},
            {On(&DesktopCanvas::Paint, paint)}};
}
// The caption over a slot: covers it exactly and takes the slot's touch.
Control<W> Caption(const char* name, const char* slot, int top, const char* text,
                   bool autoDeactivate, Press down) {
    // `top` must equal the top of the slot named by `slot`, since bounds are window coordinates
    // and nothing derives one from the other. From then on the four locks keep the caption over
    // the slot.
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = slot,
             .page = OnPage(9),
             .bounds = {810, top, 170, 90},
             .locks = kLockAll,
             .flags = {.allowFocusRing = false, .allowAutoDeactivate = autoDeactivate},
             .code = {WhiteText()},
             .values = LabelText(text, 22, true, kAlignCentre)},
            {On(&DesktopUIControl::MouseDown, down)}};
}
// A volume button: a picture, pressed and released.
Control<W> VolumeButton(const char* name, int left, unsigned locks, int tabIndex, Paint paint,
                        Press down, Release up) {
    // Half of VolumeCanvas: two buttons of 85 fill its width of 170, and the fixed top of 463 is
    // the canvas's own, so the three have to be moved together.
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "VolumeCanvas",
             .page = OnPage(9),
             .bounds = {left, 463, 85, 90},
             .locks = locks,
             .flags = {.tabIndex = tabIndex, .allowFocusRing = false, .allowAutoDeactivate = false}},
            {On(&DesktopCanvas::Paint, paint), On(&DesktopUIControl::MouseDown, down),
             On(&DesktopUIControl::MouseUp, up)}};
}

// The names of parents must already be registered, PagePanel1 by the first group and the bars and
// slots by earlier records here. SetNavStyle passes the height of BottomPanel (100 at design size)
// or the width of RightPanel (176) to StyleLayoutFor, so changing either affects the room for the
// tiles.
std::vector<Control<W>> Group2() {
    std::vector<Control<W>> g;
    auto add = [&g](Control<W> c) { g.push_back(std::move(c)); };

    // 31-35: the import page.
    add({{.name = "DriveListBox",
          .make = Make<DesktopListBox>,
          .parent = "PagePanel1",
          .page = OnPage(8),
          .bounds = {112, 119, 759, 327},
          .locks = kLockAll,
          .flags = {.tabIndex = 1,
                    .tabStop = false,
                    .allowFocusRing = false,
                    .allowAutoDeactivate = false},
          .values = ListBoxSettings(true)},
         {On(&DesktopListBox::PaintCellBackground, &W::DriveListBox_PaintCellBackground),
          On(&DesktopListBox::PaintCellText, &W::DriveListBox_PaintCellText)}});
    // Placed 12 pixels below the list, which ends at 119 + 327 = 446. The list stretches downwards
    // as the window grows, and the bottom lock moves the button by the same amount.
    add(ImportButton("SelectDriveButton", 784, 458, kLockRight | kLockBottom, 2,
                     &W::SelectDriveButton_Paint, &W::SelectDriveButton_MouseDown));
    // Aligned with the list's left edge at 112 and ending at 107, 12 pixels above it; both stay
    // put when the window is resized.
    add(ImportButton("RefreshButton", 112, 27, kLockLeft | kLockTop, 3, &W::RefreshButton_Paint,
                     &W::RefreshButton_MouseDown));
    // Has the same locks as SelectDriveButton, so the 48 pixels between them (736 to 784) do not
    // change.
    add(ImportButton("ClearDriveButton", 656, 458, kLockRight | kLockBottom, 4,
                     &W::ClearDriveButton_Paint, &W::ClearDriveButton_MouseDown));
    // Starts 12 pixels to the right of the list, whose right edge is 112 + 759 = 871, and follows
    // that edge through its right lock.
    add(ImportButton("DeleteUpdatesButton", 883, 27, kLockTop | kLockRight, 5,
                     &W::DeleteUpdatesButton_Paint, &W::DeleteUpdatesButton_MouseDown));

    // 36-45: the bottom bar of the jukebox-style browse page.
    add({{.name = "BottomPanel",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(0),
          .bounds = {0, 458, 983, 100},
          .locks = kLockLeft | kLockRight | kLockBottom,
          .flags = {.transparent = true, .tabIndex = 1, .allowAutoDeactivate = false}}});
    // Keeps 20 pixels to the left edge of the bar. Its 76 pixels of height start 4 below the bar's
    // top at 458.
    add(BarButton("RejectButton", {20, 462, 76, 76}, kLockLeft | kLockBottom,
                  BarButtonFlags(0, true), false, &W::RejectButton_Paint,
                  &W::RejectButton_MouseDown));
    // From PopularButton to SearchButton the row runs with gaps of 4 pixels: 219, 299, 455, 535,
    // 691. The first three are locked left and the last two right, so by the locks alone a bar 100
    // pixels wider opens the gap between BackButton and RightButton from 4 to 104.
    add(BarButton("LeftButton", {299, 462, 152, 76}, kLockLeft | kLockBottom,
                  BarButtonFlags(2, false), true, &W::LeftButton_Paint, &W::LeftButton_MouseDown));
    add(BarButton("BackButton", {455, 462, 76, 76}, kLockLeft | kLockBottom,
                  BarButtonFlags(3, false), false, &W::BackButton_Paint, &W::BackButton_MouseDown));
    // Stands above its caption Label13, nearly on the same centre (920.5 against 920), and both
    // are locked top and right so that they stay together.
    add(BarLabel("CreditLabel", {883, 465, 75, 42}, kLockTop | kLockRight,
                 {.tabIndex = 4, .allowFocusRing = false, .allowAutoDeactivate = false}, "0", 40,
                 kAlignCentre));
    // The only bar button that is not transparent, through the third argument.
    add(BarButton("SearchButton", {691, 462, 76, 76}, kLockRight | kLockBottom,
                  BarButtonFlags(5, true, false), true, &W::SearchButton_Paint,
                  &W::SearchButton_MouseDown));
    add(BarButton("RightButton", {535, 462, 152, 76}, kLockRight | kLockBottom,
                  BarButtonFlags(6, false), true, &W::RightButton_Paint,
                  &W::RightButton_MouseDown));
    // Locked on both sides, so it stretches with the bar from 5 pixels after RejectButton.
    // "Untitled" is just the text it starts with.
    add(BarLabel("TrackInfoLabel", {101, 537, 724, 20}, kLockLeft | kLockRight | kLockBottom,
                 {.tabIndex = 8, .allowFocusRing = false, .allowAutoDeactivate = false},
                 "Untitled", 0, kAlignLeft));
    // Created late but standing left of LeftButton: the place comes from the bounds, not from the
    // order of the records.
    add(BarButton("PopularButton", {219, 462, 76, 76}, kLockLeft | kLockBottom,
                  BarButtonFlags(7, true), true, &W::PopularButton_Paint,
                  &W::PopularButton_MouseDown));
    add(BarLabel("Label13", {870, 514, 100, 25}, kLockTop | kLockRight,
                 {.tabIndex = 9, .allowFocusRing = false}, "Credit", 20, kAlignCentre));

    // 46-59: the right panel of the home-style browse page.
    add({{.name = "RightPanel",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(9),
          .bounds = {807, 0, 176, 558},
          .locks = kLockTop | kLockRight | kLockBottom,
          .flags = {.transparent = true, .allowFocusRing = false, .allowAutoDeactivate = false}}});
    // The six slots run down the panel at 4, 97, 188, 280, 371 and 463. The records are not in
    // that order, so check the tops when adding or moving one.
    add(Slot("PopularCanvas", 4, 8, &W::PopularCanvas_Paint));
    add(Caption("popularTextButton", "PopularCanvas", 4, "POPULAR", false,
                &W::popularTextButton_MouseDown));
    // The user reads "NEXT" on this slot, while the canvas, the caption and the handler are all
    // named after Reject.
    add(Slot("RejectCanvas", 97, 10, &W::RejectCanvas_Paint));
    add(Caption("RejectTextButton", "RejectCanvas", 97, "NEXT", true,
                &W::RejectTextButton_MouseDown));
    // Fourth from the top: SearchCanvas, at 188, is created later and stands above it.
    add(Slot("BackCanvas", 280, 12, &W::BackCanvas_Paint));
    add(Caption("BackTextButton", "BackCanvas", 280, "BACK", true, &W::BackTextButton_MouseDown));
    // Carries no caption; its touch area is taken up by the two volume buttons that follow.
    add(Slot("VolumeCanvas", 463, 13, &W::VolumeCanvas_Paint));
    // Locked right, and its partner left, so if VolumeCanvas became wider each would keep its 85
    // pixels and a gap would open between them.
    add(VolumeButton("VolUpCanvas", 895, kLockTop | kLockRight | kLockBottom, 1,
                     &W::VolUpCanvas_Paint, &W::VolUpCanvas_MouseDown, &W::VolUpCanvas_MouseUp));
    add(VolumeButton("VolDownCanvas", 810, kLockLeft | kLockTop | kLockBottom, 0,
                     &W::VolDownCanvas_Paint, &W::VolDownCanvas_MouseDown,
                     &W::VolDownCanvas_MouseUp));
    // Despite its name this slot is in use: it lies under the PAUSE caption.
    add(Slot("VacantCanvas", 371, 14, &W::VacantCanvas_Paint));
    add(Caption("PauseTextButton", "VacantCanvas", 371, "PAUSE", false,
                &W::PauseTextButton_MouseDown));
    // Must precede SearchTextButton, which names it as its parent, as with the other slots and
    // captions.
    add(Slot("SearchCanvas", 188, 15, &W::SearchCanvas_Paint));
    add(Caption("SearchTextButton", "SearchCanvas", 188, "SEARCH", false,
                &W::SearchTextButton_MouseDown));

    // 60: the scroll position of the tiles, never shown.
    add({{.name = "Scrollbar1",
          .make = Make<DesktopScrollbar>,
          .parent = "PagePanel1",
          .page = OnPage(1),
          .bounds = {866, 369, 97, 17},
          .locks = kLockRight | kLockBottom,
          .flags = {.visible = false, .tabIndex = 43},
          .values = {Set(&DesktopScrollbar::SetMinimumValue, 0),
                     Set(&DesktopScrollbar::SetMaximumValue, 100000),
                     Set(&DesktopScrollbar::SetValue, 0), Set(&DesktopScrollbar::SetLineStep, 1),
                     Set(&DesktopScrollbar::SetPageStep, 20),
                     Set(&DesktopScrollbar::SetAllowLiveScrolling, false)}},
         {On(&DesktopScrollbar::ValueChanged, &W::Scrollbar1_ValueChanged)}});
    return g;
}

}  // namespace

// Runs after _CreateControls0, which registers PagePanel1. If a record throws, Build stops there
// and the controls before it remain registered.
void MainWindow::_CreateControls1() {
    static const std::vector<Control<W>> group = Group2();
    design::Build(*this, group);
}
