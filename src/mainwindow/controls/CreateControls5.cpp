// The sixth control group: the menu editor's confirm and coin-op switches with two captions,
// the confirm page, and the coin-op page's panel, rows 1 and 2 and the captions and mode labels
// of inputs 3 to 6 (controls 151 to 180).
#include "controls/FlatToggleSwitch.h"
#include "controls/LayoutCanvas.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/SettingsPageDesigns.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"

using namespace design;
using namespace design::pages;
using platform::DesktopCanvas;
using platform::DesktopLabel;
using platform::DesktopUIControl;
using W = MainWindow;

namespace {

using PaintHandler = void (W::*)(DesktopCanvas*, platform::Graphics&, const platform::PaintAreas&);
using DownHandler = bool (W::*)(DesktopUIControl*, int, int);
using SwitchHandler = void (W::*)(FlatToggleSwitch*);

// The menu editor is page 13 here and a bare 13 in the group before, and the later groups declare
// their own copies of these numbers. Renumbering a page means changing each of them.
constexpr int kMenuEditor = 13, kConfirm = 16, kCoinOp = 17;

// A show/hide switch of the menu editor's grid.
Control<W> MenuSwitch(const char* name, int left, int top, int tabIndex, SwitchHandler changed) {
    // Size, parent and page match the switches of the group before, since both sets share one
    // grid. Unlike ShowHideSwitch there, no start value is passed here.
    return {{.name = name,
             .make = Make<FlatToggleSwitch>,
             .parent = "Canvas3",
             .page = OnPage(kMenuEditor),
             .bounds = {left, top, 88, 35},
             .locks = kLockLeft | kLockTop,
             .flags = SwitchFlags(tabIndex),
             .code = {WhiteSwitchBackground()},
             .values = SwitchValues("Show", "Hide", 12)},
            {On(&FlatToggleSwitch::ValueChanged, changed)}};
}

// A caption of the menu editor page (18 px, white).
Control<W> MenuCaption(const char* name, const char* parent, Bounds b, unsigned locks, int tabIndex,
                       const char* text, int alignment) {
    // The parent is an argument because Label27 stands directly on PagePanel1, outside the grid's
    // panel. WhiteText here is not the one from design::parts, which returns a single Step; this
    // one fills .code without braces.
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = parent,
             .page = OnPage(kMenuEditor),
             .bounds = b,
             .locks = locks,
             .flags = {.tabIndex = tabIndex, .tabStop = false, .allowAutoDeactivate = false},
             .code = WhiteText(),
             .values = CaptionValues(text, 18, alignment)}};
}

// A canvas of the confirm page, drawn by its Paint handler.
Control<W> ConfirmCanvas(const char* name, Bounds b, unsigned locks, Flags flags,
                         std::vector<Binding<W>> handlers) {
    // The handlers are taken by value and moved on, which saves a copy at this point. They are an
    // argument because the two buttons need Paint and MouseDown, while TrackImageCanvas has only
    // Paint.
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "LayoutCanvas2",
             .page = OnPage(kConfirm),
             .bounds = b,
             .locks = locks,
             .flags = flags},
            std::move(handlers)};
}

// A caption, value or mode label of a coin-op row (22 px, white).
Control<W> CoinLabel(const char* name, Bounds b, int tabIndex, const char* text, int alignment) {
    // The tabStop flag is left at its default here, unlike in MenuCaption. Labels are 35 high
    // beside buttons of 50, so a top 8 lower than the button's, as 64 against 56 in row 1, centres
    // them to within half a pixel.
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = "CoinOpCanvas",
             .page = OnPage(kCoinOp),
             .bounds = b,
             .locks = kLockLeft | kLockTop,
             .flags = {.tabIndex = tabIndex},
             .code = WhiteText(),
             .values = CaptionValues(text, 22, alignment)}};
}

// A 50 x 50 picture button of a coin-op row: the press first, then the face.
Control<W> CoinButton(const char* name, int left, int top, int tabIndex, DownHandler down,
                      PaintHandler paint) {
    // The press handler receives the control as a DesktopUIControl pointer, the paint handler as a
    // DesktopCanvas pointer. The two types differ, so passing the handlers in the wrong order does
    // not compile.
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "CoinOpCanvas",
             .page = OnPage(kCoinOp),
             .bounds = {left, top, 50, 50},
             .locks = kLockLeft | kLockTop,
             .flags = CanvasFlags(tabIndex)},
            {On(&DesktopUIControl::MouseDown, down), On(&DesktopCanvas::Paint, paint)}};
}

// One constant serves the six PercentLabel entries, so their wording can't drift apart.
constexpr const char* kPercentText = "Percent of one credit";

// A coin-op row runs from left to right as down button 180 to 230, up button 242 to 292, caption
// 312 to 446, value 455 to 513, percent label 522 to 741 and percent button 753 to 803. Row 2
// repeats this 57 lower: buttons at 56 + 57 = 113, labels at 64 + 57 = 121. The positions share
// the panel's frame, which spans 147 to 837; counted from its left edge, 803 would overrun its
// width of 690.
std::vector<Control<W>> Group6() {
    // Each panel stands ahead of the controls that name it as parent. Tab indexes count per
    // parent: CoinOpCanvas has 17 among the children of PagePanel1, while PercentButton2 has 17
    // inside CoinOpCanvas. A braced list copies its entries into the vector, so Control<W> has to
    // stay copyable.
    return {
        // 151-155: the menu editor page.
        MenuSwitch("ShowJukeboxEnableConfirmButton", 569, 423, 29,
                   &W::ShowJukeboxEnableConfirmButton_ValueChanged),
        MenuSwitch("ShowHomeCoinOpButton", 375, 465, 30, &W::ShowHomeCoinOpButton_ValueChanged),
        MenuSwitch("ShowJukeboxCoinOpButton", 569, 465, 31,
                   &W::ShowJukeboxCoinOpButton_ValueChanged),
        MenuCaption("Label29", "Canvas3", {144, 471, 165, 27}, kLockLeft | kLockTop, 32, "Coin Op",
                    kAlignRight),
        MenuCaption("Label27", "PagePanel1", {859, 15, 110, 27}, kLockTop | kLockRight, 6,
                    "Change pin", kAlignCentre),

        // 156-159: the confirm page.
        {{.name = "LayoutCanvas2",
          .make = Make<LayoutCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(kConfirm),
          .bounds = {35, 34, 913, 468},
          .locks = kLockLeft | kLockTop,
          .flags = {.transparent = true, .tabIndex = 0},
          .values = {Set(&LayoutCanvas::SetButtonSpacing, 5),
                     Set(&LayoutCanvas::SetButtonsPerLine, 5),
                     Set(&LayoutCanvas::SetAutoSpacing, false),
                     Set(&LayoutCanvas::SetAutoSpaceValue, 15)}}},
        ConfirmCanvas("ConfirmNoButton", {98, 54, 237, 428}, kLockLeft | kLockTop,
                      {.transparent = true, .tabIndex = 1},
                      {On(&DesktopCanvas::Paint, &W::ConfirmNoButton_Paint),
                       On(&DesktopUIControl::MouseDown, &W::ConfirmNoButton_MouseDown)}),
        ConfirmCanvas("TrackImageCanvas", {347, 122, 291, 291}, kLockAll,
                      {.tabIndex = 2, .allowAutoDeactivate = false},
                      {On(&DesktopCanvas::Paint, &W::TrackImageCanvas_Paint)}),
        ConfirmCanvas("ConfirmYesButton", {650, 54, 237, 428}, kLockLeft | kLockTop,
                      {.transparent = true, .tabIndex = 3},
                      {On(&DesktopCanvas::Paint, &W::ConfirmYesButton_Paint),
                       On(&DesktopUIControl::MouseDown, &W::ConfirmYesButton_MouseDown)}),

        // 160-166: the coin-op panel and row 1.
        {{.name = "CoinOpCanvas",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(kCoinOp),
          .bounds = {147, 13, 690, 525},
          .locks = kLockLeft | kLockTop,
          .flags = CanvasFlags(17)}},
        CoinButton("PercentButton1", 753, 56, 0, &W::PercentButton1_MouseDown,
                   &W::PercentButton1_Paint),
        CoinLabel("PercentLabel1", {522, 64, 219, 35}, 1, kPercentText, kAlignLeft),
        CoinLabel("CreditValueLabel1", {455, 64, 58, 35}, 2, "1", kAlignCentre),
        CoinLabel("Label31", {312, 64, 134, 35}, 3, "Input 1 gives ", kAlignLeft),
        CoinButton("UpButton1", 242, 56, 4, &W::UpButton1_MouseDown, &W::UpButton1_Paint),
        CoinButton("DownButton1", 180, 56, 5, &W::DownButton1_MouseDown, &W::DownButton1_Paint),

        // 167-176: the captions of inputs 6 to 2, then their mode labels.
        CoinLabel("Label36", {312, 346, 134, 35}, 6, "Input 6 gives ", kAlignDefault),
        CoinLabel("Label35", {312, 290, 134, 35}, 7, "Input 5 gives ", kAlignDefault),
        CoinLabel("Label34", {312, 237, 134, 35}, 8, "Input 4 gives ", kAlignDefault),
        CoinLabel("Label33", {312, 177, 134, 35}, 9, "Input 3 gives ", kAlignDefault),
        CoinLabel("Label32", {312, 121, 134, 35}, 10, "Input 2 gives ", kAlignLeft),
        CoinLabel("PercentLabel6", {522, 346, 219, 35}, 11, kPercentText, kAlignDefault),
        CoinLabel("PercentLabel5", {522, 290, 219, 35}, 12, kPercentText, kAlignDefault),
        CoinLabel("PercentLabel4", {522, 237, 219, 35}, 13, kPercentText, kAlignDefault),
        CoinLabel("PercentLabel3", {522, 177, 219, 35}, 14, kPercentText, kAlignDefault),
        CoinLabel("PercentLabel2", {522, 121, 219, 35}, 15, kPercentText, kAlignLeft),

        // 177-180: the rest of row 2.
        CoinLabel("CreditValueLabel2", {455, 121, 58, 35}, 16, "2", kAlignCentre),
        CoinButton("PercentButton2", 753, 113, 17, &W::PercentButton2_MouseDown,
                   &W::PercentButton2_Paint),
        CoinButton("UpButton2", 242, 113, 18, &W::UpButton2_MouseDown, &W::UpButton2_Paint),
        CoinButton("DownButton2", 180, 113, 19, &W::DownButton2_MouseDown, &W::DownButton2_Paint),
    };
}

}  // namespace

// Canvas3, the parent of four entries, is described in the group that _CreateControls4 builds, so
// this call belongs after that one. The next group in turn names CoinOpCanvas from here.
void MainWindow::_CreateControls5() {
    // The table is made once, on first use, and C++ guards that initialisation, so two threads
    // can't both run it.
    static const std::vector<Control<W>> group = Group6();
    design::Build(*this, group);
}
