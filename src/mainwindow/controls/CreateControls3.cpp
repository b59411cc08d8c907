// The fourth control group: the settings menu with its button grid, the interface style
// page, the spinning-CD page, the card settings page's back button and navigation switch,
// and single controls of the genres, menu, import, menu-editor and home-style pages
// (controls 91 to 120).
#include "app/NamedPictures.h"
#include "controls/CdSpinner.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "controls/LayoutCanvas.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/DesignParts.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"

using namespace design;
using namespace design::parts;
using platform::DesktopCanvas;
using platform::DesktopContainer;
using platform::DesktopLabel;
using platform::DesktopUIControl;
using W = MainWindow;

namespace {

using Paint = void (W::*)(DesktopCanvas*, platform::Graphics&, const platform::PaintAreas&);
using Press = bool (W::*)(DesktopUIControl*, int, int);

// The values every canvas of this group shares.
constexpr Flags CanvasFlags(int tabIndex, bool visible = true) {
    // The second argument means visibility here, whereas in the third group's helper of the same
    // name it means auto-deactivation. Do not copy calls between the two files unchecked. Focus
    // ring and auto-deactivation are not named, so they keep the defaults of Flags.
    return {.visible = visible, .transparent = true, .tabIndex = tabIndex};
}

// A square of the settings menu's button grid, at its design place.
Control<W> GridButton(const char* name, int left, int top, int tabIndex, bool visible,
                      Paint paint, Press down) {
    // Parent, page 1, size and locks are fixed, so every square lands in LayoutCanvas1. Left and
    // top are page coordinates: the first square's 142 lies 12 inside the canvas, whose left edge
    // is 130.
    return PictureButton(name, "LayoutCanvas1", 1, {left, top, 120, 120}, kLockLeft | kLockTop,
                         CanvasFlags(tabIndex, visible), paint, down);
}
// An 80 x 80 button in a corner of its page.
Control<W> CornerButton(const char* name, int page, int left, int top, unsigned locks,
                        int tabIndex, Paint paint, Press down) {
    // The position and the locks are passed separately and must agree. A button drawn at the right
    // edge but locked left would not follow that edge when the page changes width.
    return PictureButton(name, "PagePanel1", page, {left, top, 80, 80}, locks,
                         CanvasFlags(tabIndex), paint, down);
}
Control<W> BackButton(const char* name, int page, int tabIndex, Paint paint, Press down) {
    // Uses the same corner and margins as the third group's back buttons, 20 from the left and 558
    // - 538 = 20 from the bottom, so the button does not jump when the user moves between pages.
    return CornerButton(name, page, 20, 458, kLockLeft | kLockBottom, tabIndex, paint, down);
}

// Differs from the third group's helper in having no bold argument: false is passed to LabelText
// for every label here. Flags are given directly by the caller, so anything a call omits falls
// back to the defaults of Flags and not to a label baseline.
Control<W> Label(const char* name, const char* parent, int page, Bounds b, unsigned locks,
                 Flags flags, const char* text, float size, int alignment) {
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = parent,
             .page = OnPage(page),
             .bounds = b,
             .locks = locks,
             .flags = flags,
             .code = {WhiteText()},
             .values = LabelText(text, size, false, alignment)}};
}

// A style toggle of the interface style page.
Control<W> StyleToggle(const char* name, int left, int tabIndex,
                       platform::Ref<platform::Picture> (*off)(),
                       platform::Ref<platform::Picture> (*on)(), bool value) {
    // The pair of toggles is centred on ModeCanvas, which spans 63 to 921: the left one starts at
    // 226, 163 in, and the right one ends at 538 + 220 = 758, 163 short of the edge. Handlers are
    // not set here because the two styles listen to different events.
    Control<W> c{{.name = name,
                  .make = Make<FlatToggleButton>,
                  .parent = "ModeCanvas",
                  .page = OnPage(15),
                  .bounds = {left, 169, 220, 220},
                  .locks = kLockLeft | kLockTop,
                  .flags = {.transparent = true,
                            .tabIndex = tabIndex,
                            .allowFocusRing = false,
                            .allowAutoDeactivate = false},
                  .code = {WhiteBackground()},
                  .values = {NoBackground(), Set(&FlatToggleButton::SetValue, value)}}};
    // Moves the picture steps in behind WhiteBackground. They are made from the two functions
    // passed in, off first and then on; exchanging the arguments would show the grey picture for
    // the chosen style.
    for (Step& s : TogglePictures(off, on)) c.code.push_back(std::move(s));
    return c;
}

// Returns thirty descriptions, with entry 0 as control 91 and entry 29 as control 120. Several
// name a canvas as parent, and such a canvas comes earlier in this list, except for GenresCanvas,
// which the third group declares.
std::vector<Control<W>> Group4() {
    std::vector<Control<W>> g;
    // Every entry goes through this lambda, which owns its argument and moves it on. It refers to
    // g, so it is of use only inside this function.
    auto add = [&g](Control<W> c) { g.push_back(std::move(c)); };

    // 91-92: the genres page's second caption and the background-music menu's back button.
    add(Label("GenreLabel2", "GenresCanvas", 7, {601, 91, 154, 30}, kLockTop | kLockRight,
              {.tabIndex = 9}, "Play selected genres", 16, kAlignLeft));
    // Page 10 itself is described in the third group, where BgmMenuCanvas has tab index 0 on
    // PagePanel1. This button therefore takes 1.
    add(BackButton("Backbtn4", 10, 1, &W::Backbtn4_Paint, &W::Backbtn4_MouseDown));

    // 93-103: the settings menu's button grid and its ten squares.
    add({{.name = "LayoutCanvas1",
          .make = Make<LayoutCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(1),
          .bounds = {130, 20, 724, 505},
          .locks = kLockAll,
          .flags = CanvasFlags(46),
          .values = {Set(&LayoutCanvas::SetButtonSpacing, 14),
                     Set(&LayoutCanvas::SetButtonsPerLine, 5),
                     Set(&LayoutCanvas::SetAutoSpacing, true),
                     Set(&LayoutCanvas::SetAutoSpaceValue, 50)}}});
    // The first three squares start hidden, but they are still described with bounds, tab index
    // and handlers, so showing one needs no further setup. Their tab indices 0 to 2 stay reserved,
    // and the visible squares begin at 3.
    add(GridButton("BgmButton", 142, 40, 0, false, &W::BgmButton_Paint, &W::BgmButton_MouseDown));
    add(GridButton("ScanButton", 286, 40, 1, false, &W::ScanButton_Paint,
                   &W::ScanButton_MouseDown));
    add(GridButton("FullscreenButton", 430, 40, 2, false, &W::FullscreenButton_Paint,
                   &W::FullscreenButton_MouseDown));
    // The columns stand at 142, 286, 430 and 573, steps of 144, 144 and 143, and the rows at 40,
    // 182 and 324, steps of 142. The bounds are written out one by one, so a new square needs its
    // own numbers.
    add(GridButton("ImportButton", 573, 40, 3, true, &W::ImportButton_Paint,
                   &W::ImportButton_MouseDown));
    add(GridButton("TitleCardsButton", 142, 182, 4, true, &W::TitleCardsButton_Paint,
                   &W::TitleCardsButton_MouseDown));
    add(GridButton("ModeButton", 286, 182, 5, true, &W::ModeButton_Paint,
                   &W::ModeButton_MouseDown));
    add(GridButton("ChangePinButton", 430, 182, 6, true, &W::ChangePinButton_Paint,
                   &W::ChangePinButton_MouseDown));
    add(GridButton("EnablePinButton", 573, 182, 7, true, &W::EnablePinButton_Paint,
                   &W::EnablePinButton_MouseDown));
    add(GridButton("EnableConfirmButton", 142, 324, 8, true, &W::EnableConfirmButton_Paint,
                   &W::EnableConfirmButton_MouseDown));
    // These design places run four to a row, giving rows of four, four and two, while
    // LayoutCanvas1 is set to five buttons per line. Neither figure is derived from the other, so
    // changing one does not update the other.
    add(GridButton("CoinOpButton", 286, 324, 9, true, &W::CoinOpButton_Paint,
                   &W::CoinOpButton_MouseDown));

    // 104-109: back buttons of the card settings, settings menu and import pages, the exit
    // button, the home-style volume bar and the menu editor's button.
    add(BackButton("Backbtn5", 3, 26, &W::Backbtn5_Paint, &W::Backbtn5_MouseDown));
    // Tab indices on the panel of this page continue from LayoutCanvas1 at 46: this button has 47,
    // ExitButton 48 and MenuEditorButton 49. The squares count from 0 separately, inside their own
    // canvas.
    add(BackButton("Backbtn6", 1, 47, &W::Backbtn6_Paint, &W::Backbtn6_MouseDown));
    add(BackButton("Backbtn7", 8, 7, &W::Backbtn7_Paint, &W::Backbtn7_MouseDown));
    // The mirror of the back button's margins: 883 + 80 = 963 leaves 20 to the right edge of the
    // 983-wide page, and the top is also 20.
    add(CornerButton("ExitButton", 1, 883, 20, kLockTop | kLockRight, 48, &W::ExitButton_Paint,
                     &W::ExitButton_MouseDown));
    add({{.name = "VolumeBar",
          .make = Make<FlatValueBar>,
          .parent = "PagePanel1",
          .page = OnPage(9),
          .bounds = {83, 255, 688, 35},
          .locks = kLockLeft | kLockTop | kLockRight,
          .flags = {.visible = false,
                    .transparent = true,
                    .tabIndex = 5,
                    .allowFocusRing = false,
                    .allowTabs = false},
          .code = {WhiteBackground()},
          .values = {NoBackground(), Set(&FlatValueBar::SetValue, 1),
                     Set(&FlatValueBar::SetMaximum, 100), Set(&FlatValueBar::SetShowValue, true),
                     Set(&FlatValueBar::SetShowValueBeforeText, true),
                     Set(&FlatValueBar::SetBarText, ""), Set(&FlatValueBar::SetBorderWidth, 0),
                     Set(&FlatValueBar::SetBorderColor, kBlack),
                     Set(&FlatValueBar::SetBackColor, kLight),
                     Set(&FlatValueBar::SetForeColor, kBlue),
                     Set(&FlatValueBar::SetTextColor, kDark)}}});
    // Shares its left edge with ExitButton and its top, 458, with the back button, so it fills the
    // corner opposite to the latter. It is locked right and bottom to match.
    add(CornerButton("MenuEditorButton", 1, 883, 458, kLockRight | kLockBottom, 49,
                     &W::MenuEditorButton_Paint, &W::MenuEditorButton_MouseDown));

    // 110-115: the interface style page.
    add({{.name = "ModeCanvas",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(15),
          .bounds = {63, 110, 858, 338},
          .locks = kLockLeft | kLockTop,
          .flags = CanvasFlags(5)}});
    {
        // Starts off, while the jukebox toggle starts on, so exactly one style is selected at
        // first. Keep the two initial values opposite if the default style changes.
        Control<W> c =
            StyleToggle("HomeToggleButton", 538, 0, &Pictures::HouseGrey800, &Pictures::House800,
                        false);
        // MouseUp is declared on the base control and MouseButtonUp on the toggle; they are
        // distinct events with a handler each. There is no ValueChanged handler here, so setting
        // this toggle's value from code does not reach MainWindow through this list.
        c.handlers = {On(&DesktopUIControl::MouseUp, &W::HomeToggleButton_MouseUp),
                      On(&FlatToggleButton::MouseButtonUp, &W::HomeToggleButton_MouseButtonUp)};
        add(std::move(c));
    }
    {
        // Stands on the left although it is added second and has tab index 1. Bounds alone decide
        // where a toggle appears, so the order of these blocks can differ from the order on
        // screen.
        Control<W> c = StyleToggle("JukeboxToggleButton", 226, 1, &Pictures::KioskGrey800,
                                   &Pictures::Kiosk800, true);
        // Unlike the home toggle, this one reports ValueChanged. Logic that must follow the value
        // itself, and not only the mouse, can be attached to this control's handler.
        c.handlers = {
            On(&FlatToggleButton::ValueChanged, &W::JukeboxToggleButton_ValueChanged),
            On(&FlatToggleButton::MouseButtonUp, &W::JukeboxToggleButton_MouseButtonUp)};
        add(std::move(c));
    }
    // Repeats the jukebox toggle's left edge and width so that the centred text sits under the
    // picture. The toggle ends at 169 + 220 = 389, and the caption begins 12 below, at 401. It is
    // not a tab stop.
    add(Label("Label14", "ModeCanvas", 15, {226, 401, 220, 27}, kLockLeft | kLockTop,
              {.tabIndex = 2, .tabStop = false, .allowAutoDeactivate = false}, "Jukebox style",
              22, kAlignCentre));
    add(Label("Label15", "ModeCanvas", 15, {538, 401, 220, 27}, kLockLeft | kLockTop,
              {.tabIndex = 3, .tabStop = false, .allowAutoDeactivate = false}, "Home style", 22,
              kAlignCentre));
    // A child of PagePanel1, not of ModeCanvas, so its tab index of 6 follows the canvas's 5 and
    // is unrelated to the 0 to 3 used inside the canvas.
    add(BackButton("Backbtn9", 15, 6, &W::Backbtn9_Paint, &W::Backbtn9_MouseDown));

    // 116: the menu editor's back button.
    add(BackButton("Backbtn10", 13, 2, &W::Backbtn10_Paint, &W::Backbtn10_MouseDown));

    // 117-118: the spinning-CD page.
    add(PictureButton("CdBackCanvas", "PagePanel1", 12, {0, 0, 983, 558}, kLockAll,
                      CanvasFlags(1), &W::CdBackCanvas_Paint, &W::CdBackCanvas_MouseDown));
    // The parent is the picture button that covers the whole page, so CdBackCanvas has to come
    // first. The spinner is centred on it: 209 at the left, 983 - 775 = 208 at the right, and 20
    // above and below.
    add({{.name = "CdSpinner1",
          .make = Make<CdSpinner>,
          .parent = "CdBackCanvas",
          .page = OnPage(12),
          .bounds = {209, 20, 566, 518},
          .locks = kLockAll,
          .flags = {.transparent = true,
                    .allowFocusRing = false,
                    .allowTabs = false,
                    .allowAutoDeactivate = false},
          .code = {WhiteBackground(), Do<CdSpinner>([](CdSpinner& s) {
                       // Hands over the addresses of the picture functions, not pictures, so
                       // building the table loads nothing. A lambda is used because this call
                       // takes a list, where the Set steps pass a single value.
                       s.SetPictures({&Pictures::folder, &Pictures::Back1});
                   })},
          .values = {NoBackground(), Set(&CdSpinner::SetPerspective, 150),
                     Set(&CdSpinner::SetIsRunning, false), Set(&CdSpinner::SetControlWidth, 300),
                     Set(&CdSpinner::SetControlHeight, 300), Set(&CdSpinner::SetTrackTitle, ""),
                     Set(&CdSpinner::SetTrackArtist, "")}}});

    // 119-120: the card settings page's navigation switch and its caption, both hidden.
    add({{.name = "NavToggleButton",
          .make = Make<FlatToggleSwitch>,
          .parent = "PagePanel1",
          .page = OnPage(3),
          .bounds = {852, 488, 111, 50},
          .locks = kLockRight | kLockBottom,
          .flags = {.visible = false,
                    .transparent = true,
                    .tabIndex = 27,
                    .allowFocusRing = false,
                    .allowTabs = true},
          .code = {WhiteBackground()},
          .values = {NoBackground(), Set(&FlatToggleSwitch::SetTextTrue, "Album"),
                     Set(&FlatToggleSwitch::SetTextFalse, "Track"),
                     Set(&FlatToggleSwitch::SetTextPadding, 6),
                     Set(&FlatToggleSwitch::SetFontSize, 14),
                     Set(&FlatToggleSwitch::SetValue, false),
                     Set(&FlatToggleSwitch::SetTextColor, kDark),
                     Set(&FlatToggleSwitch::SetButtonColor, kBlue),
                     Set(&FlatToggleSwitch::SetButtonBorderColor, kBlack),
                     Set(&FlatToggleSwitch::SetBorderColor, kBlack),
                     Set(&FlatToggleSwitch::SetBackColor, kLight)}},
         {On(&FlatToggleSwitch::ValueChanged, &W::NavToggleButton_ValueChanged)}});
    // Lines up with the switch it describes: both end at 963 on the right, and the caption's
    // bottom at 454 + 30 = 484 is 4 above the switch at 488. Both have the same locks and both
    // start hidden, so show or move them as a pair.
    add(Label("Label8", "PagePanel1", 3, {864, 454, 99, 30}, kLockRight | kLockBottom,
              {.visible = false, .tabIndex = 28, .allowAutoDeactivate = false}, "Navigate by",
              18, kAlignCentre));
    return g;
}

}  // namespace

void MainWindow::_CreateControls3() {
    // Built once, on the first call, and const afterwards, so a later call for another window
    // starts from the same descriptions. Edits to a live control do not belong here; they would
    // have no effect on windows already made.
    static const std::vector<Control<W>> group = Group4();
    // GenreLabel2 names GenresCanvas from the third group as its parent, so this call belongs
    // after _CreateControls2 on the same window.
    design::Build(*this, group);
}
