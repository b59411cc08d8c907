// The eighth control group: the rest of the display options page, the arrows between it and
// the menu editor, the window's timers and the message banner (controls 211 to 234).
#include "controls/FlatToggleSwitch.h"
#include "controls/MessageContainer.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/SettingsPageDesigns.h"
#include "platform/ui/DesktopButton.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/Timer.h"

using namespace design;
using namespace design::pages;
using platform::DesktopButton;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Timer;
using W = MainWindow;

namespace {

using PaintHandler = void (W::*)(DesktopCanvas*, platform::Graphics&, const platform::PaintAreas&);
using DownHandler = bool (W::*)(DesktopUIControl*, int, int);

// These numbers are repeated in each file: 18 must stay equal to the page that the group before
// gives Canvas4, and 13 to that of the menu editor's panel.
constexpr int kMenuEditor = 13, kDisplayOptions = 18;
constexpr unsigned kLeftTop = kLockLeft | kLockTop;

// A show/hide switch of the display options page, at Left 340.
Control<W> OptionSwitch(const char* name, int top, int tabIndex,
                        void (W::*changed)(FlatToggleSwitch*)) {
    // Left 340 and the size 88 x 40 match the two exit switches of the group before, so the column
    // lines up across both groups. The background colour goes through .code here, while PageSwitch
    // there leaves .code out.
    return {{.name = name,
             .make = Make<FlatToggleSwitch>,
             .parent = "Canvas4",
             .page = OnPage(kDisplayOptions),
             .bounds = {340, top, 88, 40},
             .locks = kLeftTop,
             .flags = SwitchFlags(tabIndex),
             .code = {WhiteSwitchBackground()},
             .values = SwitchValues("Show", "Hide", 14)},
            {On(&FlatToggleSwitch::ValueChanged, changed)}};
}

// A right-aligned row caption of the display options page.
Control<W> RowCaption(const char* name, int top, int tabIndex, const char* text) {
    // The geometry repeats the RowCaption of the group before, so a change to one has to be made
    // in the other. The caption ends at 134 + 172 = 306, 34 short of the switches. Its top is 6
    // below its switch's, as 305 against 299, which centres 27 in 40 to within a pixel.
    return {{.name = name,
             .make = Make<platform::DesktopLabel>,
             .parent = "Canvas4",
             .page = OnPage(kDisplayOptions),
             .bounds = {134, top, 172, 27},
             .locks = kLeftTop,
             .flags = {.tabIndex = tabIndex, .tabStop = false},
             .code = WhiteText(),
             .values = CaptionValues(text, 18, kAlignRight)}};
}

// A "Select" push button that chooses a picture file.
Control<W> SelectButton(const char* name, int top, int tabIndex,
                        void (W::*pressed)(DesktopButton*)) {
    // The button shares its top with the switch of its row. That switch ends at 340 + 88 = 428, so
    // left 440 leaves a gap of 12.
    return {
        {.name = name,
         .make = Make<DesktopButton>,
         .parent = "Canvas4",
         .page = OnPage(kDisplayOptions),
         .bounds = {440, top, 80, 40},
         .locks = kLeftTop,
         .flags = {.tabIndex = tabIndex},
         .values = {Set(&DesktopButton::SetCaption, "Select"),
                    Set(&DesktopButton::SetFontName, "System"),
                    Set(&DesktopButton::SetFontSize, 0.0f), Set(&DesktopButton::SetBold, false),
                    Set(&DesktopButton::SetItalic, false), Set(&DesktopButton::SetUnderline, false),
                    Set(&DesktopButton::SetDefault, false), Set(&DesktopButton::SetCancel, false)}},
        {On(&DesktopButton::Pressed, pressed)}};
}

// An arrow between the menu editor and the display options page.
Control<W> Arrow(const char* name, int page, int left, unsigned locks, int tabIndex,
                 PaintHandler paint, DownHandler down) {
    // The top and the size are fixed, so both arrows stand at the same height. Side and lock go
    // together: left 874 comes with kLockRight, left 20 with kLockLeft, and both add kLockBottom.
    return {{.name = name,
             .make = Make<DesktopCanvas>,
             .parent = "PagePanel1",
             .page = OnPage(page),
             .bounds = {left, 458, 80, 80},
             .locks = locks,
             .flags = CanvasFlags(tabIndex)},
            {On(&DesktopCanvas::Paint, paint), On(&DesktopUIControl::MouseDown, down)}};
}

// Six of the eleven timers are described as Timer::Off, so this table alone does not set them
// going; other code has to. Four are Timer::Multiple and J5eJTOlPy8 is Timer::Single, and the
// handlers of these five can't count on other code having switched them on first.
std::vector<Control<W>> Group8() {
    // The captions of the first two switches, at 198 and 252, are in the group before, which is
    // why five switches have only three captions here. Tab indexes 8 to 17 go on from that group's
    // 7 inside Canvas4. MessageContainer1 leaves out .parent and .page, unlike the page controls,
    // and starts hidden.
    return {
        // 211-220: rows 3 to 7 of the display options page.
        OptionSwitch("ShowRejectButton", 193, 8, &W::ShowRejectButton_ValueChanged),
        OptionSwitch("ShowAdsButton", 246, 9, &W::ShowAdsButton_ValueChanged),
        OptionSwitch("ShowVideoButton", 299, 10, &W::ShowVideoButton_ValueChanged),
        RowCaption("Label41", 305, 11, "Show videos"),
        OptionSwitch("ShowBackImageButton", 351, 12, &W::ShowBackImageButton_ValueChanged),
        RowCaption("Label42", 357, 13, "Show back image"),
        SelectButton("SelectBackImageButton", 351, 14, &W::SelectBackImageButton_Pressed),
        OptionSwitch("ShowLogoButton", 403, 15, &W::ShowLogoButton_ValueChanged),
        RowCaption("Label43", 409, 16, "Show logo"),
        SelectButton("SelectLogoImageButton", 403, 17, &W::SelectLogoImageButton_Pressed),

        // 221-222: forward from the menu editor, back from the display options.
        Arrow("Backbtn12", kMenuEditor, 874, kLockRight | kLockBottom, 7, &W::Backbtn12_Paint,
              &W::Backbtn12_MouseDown),
        Arrow("Backbtn13", kDisplayOptions, 20, kLockLeft | kLockBottom, 1, &W::Backbtn13_Paint,
              &W::Backbtn13_MouseDown),

        // 223-233: the timers, counting from here.
        TimerDesign<W>("BrowsingTimer", Timer::Off, 100, &W::BrowsingTimer_Action),
        TimerDesign<W>("AttractTimer", Timer::Multiple, 300, &W::AttractTimer_Action),
        TimerDesign<W>("VideoTimer", Timer::Multiple, 500, &W::VideoTimer_Action),
        TimerDesign<W>("AdTimer", Timer::Off, 15000, &W::AdTimer_Action),
        TimerDesign<W>("SearchTimeOut", Timer::Off, 45000, &W::SearchTimeOut_Action),
        TimerDesign<W>("ErrorTimer", Timer::Off, 800, &W::ErrorTimer_Action),
        TimerDesign<W>("Gx0nSFauaN", Timer::Multiple, 700, &W::Gx0nSFauaN_Action),
        TimerDesign<W>("UpdateTimer", Timer::Multiple, 1000, &W::UpdateTimer_Action),
        TimerDesign<W>("VolRepeatTimer", Timer::Off, 80, &W::VolRepeatTimer_Action),
        TimerDesign<W>("Qinm42PtTo", Timer::Off, 700, &W::Qinm42PtTo_Action),
        TimerDesign<W>("J5eJTOlPy8", Timer::Single, 15000, &W::J5eJTOlPy8_Action),

        // 234: the message banner, on the window itself and so above every page.
        {{.name = "MessageContainer1",
          .make = Make<MessageContainer>,
          .bounds = {166, 165, 650, 116},
          .locks = kLeftTop,
          .flags = {.visible = false,
                    .transparent = true,
                    .tabIndex = 14,
                    .allowFocusRing = false,
                    .allowAutoDeactivate = false},
          .code = {Set(&platform::DesktopContainer::SetBackgroundColor,
                       platform::ColorGroup(0xDE2D25u))},
          .values = {Set(&platform::DesktopContainer::SetHasBackgroundColor, true),
                     Set(&MessageContainer::SetMessage, "")}}},
    };
}

}  // namespace

// Ten entries have Canvas4 as their parent, which is described in the group that _CreateControls6
// builds, so this call belongs after that one.
void MainWindow::_CreateControls7() {
    // Later calls reuse this table, and const keeps the building of one window from altering it
    // for the next.
    static const std::vector<Control<W>> group = Group8();
    design::Build(*this, group);
}
