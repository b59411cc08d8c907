// The seventh control group: the rest of the coin-op settings page, a few controls of the
// settings menu, import and menu editor pages, and the display options page's panel, exit
// switches and first captions (controls 181 to 210).
#include "controls/FlatToggleSwitch.h"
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

constexpr int kSettingsMenu = 1, kImport = 8, kMenuEditor = 13, kCoinOp = 17, kDisplayOptions = 18;

// A white label; design values after the colour set in code.
Control<W> Caption(const char* name, const char* parent, int page, Bounds b, unsigned locks,
                   Flags flags, const char* text, float size, int alignment) {
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = parent,
             .page = OnPage(page),
             .bounds = b,
             .locks = locks,
             .flags = flags,
             .code = WhiteText(),
             .values = CaptionValues(text, size, alignment)}};
}

// The value label of a coin input: 58 x 35, centred, its design text the input's number.
Control<W> ValueLabel(const char* name, int top, int tabIndex, const char* text) {
    return Caption(name, "CoinOpCanvas", kCoinOp, {455, top, 58, 35}, kLockLeft | kLockTop,
                   {.tabIndex = tabIndex}, text, 22, kAlignCentre);
}

// A 50 x 50 picture button of a coin-op row: the press first, then the face.
Control<W> CoinButton(const char* name, int left, int top, int tabIndex, DownHandler down,
                      PaintHandler paint) {
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "CoinOpCanvas",
             .page = OnPage(kCoinOp),
             .bounds = {left, top, 50, 50},
             .locks = kLockLeft | kLockTop,
             .flags = CanvasFlags(tabIndex)},
            {On(&DesktopUIControl::MouseDown, down), On(&DesktopCanvas::Paint, paint)}};
}

// An 80 x 80 picture button directly on a page: the face first, then the press.
Control<W> PageButton(const char* name, int page, int left, int top, unsigned locks, Flags flags,
                      PaintHandler paint, DownHandler down) {
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "PagePanel1",
             .page = OnPage(page),
             .bounds = {left, top, 80, 80},
             .locks = locks,
             .flags = flags},
            {On(&DesktopCanvas::Paint, paint), On(&DesktopUIControl::MouseDown, down)}};
}

// A switch of the coin-op or display options page; its colours come with its design values.
Control<W> PageSwitch(const char* name, const char* parent, int page, Bounds b, unsigned locks,
                      int tabIndex, const char* on, const char* off, int fontSize,
                      SwitchHandler changed) {
    return {{.name = name,
             .make = Make<FlatToggleSwitch>,
             .parent = parent,
             .page = OnPage(page),
             .bounds = b,
             .locks = locks,
             .flags = SwitchFlags(tabIndex),
             .values = SwitchValues(on, off, fontSize)},
            {On(&FlatToggleSwitch::ValueChanged, changed)}};
}

// A right-aligned row caption of the display options page (18 px, no tab stop).
Control<W> RowCaption(const char* name, int top, int tabIndex, const char* text) {
    return Caption(name, "Canvas4", kDisplayOptions, {134, top, 172, 27}, kLockLeft | kLockTop,
                   {.tabIndex = tabIndex, .tabStop = false}, text, 18, kAlignRight);
}

std::vector<Control<W>> Group7() {
    constexpr unsigned kLeftTop = kLockLeft | kLockTop;
    return {
        // 181-196: the value labels and buttons of inputs 3 to 6.
        ValueLabel("CreditValueLabel3", 177, 20, "3"),
        ValueLabel("CreditValueLabel4", 237, 21, "4"),
        ValueLabel("CreditValueLabel5", 290, 22, "5"),
        ValueLabel("CreditValueLabel6", 346, 23, "6"),
        CoinButton("PercentButton3", 753, 170, 24, &W::PercentButton3_MouseDown,
                   &W::PercentButton3_Paint),
        CoinButton("UpButton3", 242, 170, 25, &W::UpButton3_MouseDown, &W::UpButton3_Paint),
        CoinButton("DownButton3", 180, 170, 26, &W::DownButton3_MouseDown, &W::DownButton3_Paint),
        CoinButton("PercentButton4", 753, 227, 27, &W::PercentButton4_MouseDown,
                   &W::PercentButton4_Paint),
        CoinButton("UpButton4", 242, 227, 28, &W::UpButton4_MouseDown, &W::UpButton4_Paint),
        CoinButton("DownButton4", 180, 227, 29, &W::DownButton4_MouseDown, &W::DownButton4_Paint),
        CoinButton("PercentButton5", 753, 283, 30, &W::PercentButton5_MouseDown,
                   &W::PercentButton5_Paint),
        CoinButton("UpButton5", 242, 283, 31, &W::UpButton5_MouseDown, &W::UpButton5_Paint),
        CoinButton("DownButton5", 180, 283, 32, &W::DownButton5_MouseDown, &W::DownButton5_Paint),
        CoinButton("PercentButton6", 753, 339, 33, &W::PercentButton6_MouseDown,
                   &W::PercentButton6_Paint),
        CoinButton("UpButton6", 242, 339, 34, &W::UpButton6_MouseDown, &W::UpButton6_Paint),
        CoinButton("DownButton6", 180, 339, 35, &W::DownButton6_MouseDown, &W::DownButton6_Paint),

        // 197-199: free play and the page's back button.
        PageSwitch("FreePlayButton", "CoinOpCanvas", kCoinOp, {446, 453, 80, 40},
                   kLockTop | kLockRight, 36, "On", "Off", 14, &W::FreePlayButton_ValueChanged),
        Caption("Label37", "CoinOpCanvas", kCoinOp, {341, 454, 103, 35}, kLeftTop, {.tabIndex = 37},
                "Free play", 22, kAlignLeft),
        PageButton("Backbtn11", kCoinOp, 20, 458, kLockLeft | kLockBottom, CanvasFlags(18),
                   &W::Backbtn11_Paint, &W::Backbtn11_MouseDown),

        // 200-203: the import page's caption, the menu editor's PIN button, and the settings
        // menu's language button and version line.
        Caption("Label1", "PagePanel1", kImport, {634, 48, 245, 31}, kLockTop | kLockRight,
                {.tabIndex = 8}, "Delete imported albums", 22, kAlignLeft),
        PageButton("ChangePinButton2", kMenuEditor, 874, 49, kLockTop | kLockRight,
                   CanvasFlags(5, false), &W::ChangePinButton2_Paint,
                   &W::ChangePinButton2_MouseDown),
        PageButton("LanguageButton", kSettingsMenu, 20, 20, kLeftTop, CanvasFlags(50),
                   &W::LanguageButton_Paint, &W::LanguageButton_MouseDown),
        Caption("VersionLabel", "PagePanel1", kSettingsMenu, {130, 531, 205, 20},
                kLockLeft | kLockBottom, {.tabIndex = 51}, "V", 0, kAlignLeft),

        // 204-210: the display options panel, its exit switches and four captions.
        {{.name = "Canvas4",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(kDisplayOptions),
          .bounds = {134, 43, 646, 472},
          .locks = kLeftTop,
          .flags = CanvasFlags(0)}},
        RowCaption("Label39", 252, 0, "Show ad's"),
        PageSwitch("CloseButtonShutsdown", "Canvas4", kDisplayOptions, {340, 140, 88, 40}, kLeftTop,
                   2, "Power", "Close", 12, &W::CloseButtonShutsdown_ValueChanged),
        PageSwitch("ShowCloseButton", "Canvas4", kDisplayOptions, {340, 87, 88, 40}, kLeftTop, 3,
                   "Show", "Hide", 14, &W::ShowCloseButton_ValueChanged),
        RowCaption("Label30", 93, 4, "Exit button visible"),
        RowCaption("Label40", 147, 5, "Exit button function"),
        RowCaption("Label38", 198, 7, "Reject button visible"),
    };
}

}  // namespace

void MainWindow::_CreateControls6() {
    static const std::vector<Control<W>> group = Group7();
    design::Build(*this, group);
}
