// The first control group: the page panel, the advert canvas, the tile canvas, the search
// page, the player and the card settings page (controls 1 to 30).
#include "app/NamedPictures.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Pages.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/DesignParts.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "player/Player.h"

using namespace design;
using platform::DesktopCanvas;
using platform::DesktopContainer;
using platform::DesktopLabel;
using platform::DesktopPagePanel;
using platform::DesktopRectangle;
using platform::DesktopUIControl;
using W = MainWindow;

namespace {

using design::parts::kBlack;
using design::parts::kBlue;
using design::parts::kDark;
using design::parts::kLight;
using design::parts::kWhite;
using design::parts::LabelText;
using design::parts::OnPage;

constexpr int kLabelCentre = design::parts::kAlignCentre, kLabelRight = design::parts::kAlignRight;
// kRim is also a text colour: the keyboard and the labels of the two search buttons use it.
constexpr auto kRim = Hex(0xE5E5E5), kRed = Hex(0xDE2D25), kSilver = Hex(0xC0C0C0);

// A single-line label with its text colour as a layout value.
std::vector<Step> LabelValues(const char* text, int size, bool bold, int alignment,
                              platform::Color color) {
    // Steps run in list order, so the colour added after those of LabelText is the one that
    // remains.
    std::vector<Step> v = LabelText(text, size, bold, alignment);
    v.push_back(Set(&DesktopLabel::SetTextColor, color));
    return v;
}
// A caption of the card settings page: white text set in code.
std::vector<Step> CaptionCode() { return {Set(&DesktopLabel::SetTextColor, kWhite)}; }

// A search-page rectangle: fill, then a 2-pixel rim with rounded corners.
std::vector<Step> RectangleValues(platform::Color fill) {
    // The fill is the one value that varies: white behind the search text, blue and red for the
    // two buttons beside it.
    return {Set(&DesktopRectangle::SetFillColor, fill),
            Set(&DesktopRectangle::SetBorderColor, kRim),
            Set(&DesktopRectangle::SetBorderThickness, 2.0),
            Set(&DesktopRectangle::SetCornerSize, 16.0)};
}

// The background colour every touch control of the card settings page gets in code.
Step WhiteBackground() {
    // Belongs in a record's code list. Build runs that list before the values, so the colour is
    // set first and NoBackground, from the values, then switches its painting off.
    return Set(&DesktopContainer::SetBackgroundColor, platform::ColorGroup(kWhite));
}
// Their own fill is off, so that white is not painted.
Step NoBackground() { return Set(&DesktopContainer::SetHasBackgroundColor, false); }

// A value bar of the card settings page.
std::vector<Step> BarValues(int value, int maximum) {
    // The value is applied before the maximum: BarValues(178, 1000) calls SetValue(178) while the
    // bar still has the maximum it was created with, then SetMaximum(1000). The record's
    // ValueChenged handler is bound after these steps, so the starting value is not reported to
    // the window.
    return {NoBackground(),
            Set(&FlatValueBar::SetValue, value),
            Set(&FlatValueBar::SetMaximum, maximum),
            Set(&FlatValueBar::SetBarText, "Px"),
            Set(&FlatValueBar::SetShowValue, true),
            Set(&FlatValueBar::SetShowValueBeforeText, true),
            Set(&FlatValueBar::SetForeColor, kBlue),
            Set(&FlatValueBar::SetBackColor, kLight),
            Set(&FlatValueBar::SetTextColor, kDark),
            Set(&FlatValueBar::SetBorderColor, kBlack),
            Set(&FlatValueBar::SetBorderWidth, 0)};
}

// The flags of the touch controls of the card settings page, and of its captions.
constexpr Flags TouchControlFlags(int tabIndex) {
    // Flags not named here keep the defaults of Flags, so these controls stay visible, enabled and
    // tab stops.
    return {.transparent = true, .tabIndex = tabIndex, .allowFocusRing = false, .allowTabs = true};
}
constexpr Flags CaptionFlags(int tabIndex) {
    // Captions keep the default focus ring and tab stop; they differ from a default control in
    // their tab index and in not deactivating automatically.
    return {.tabIndex = tabIndex, .allowAutoDeactivate = false};
}
constexpr Flags StepButtonFlags(int tabIndex) {
    // Unlike the touch controls, the step buttons keep the focus ring and do not allow tabs.
    // CenterCanvas1, the frame they lie on, takes its flags from here as well.
    return {.transparent = true, .tabIndex = tabIndex};
}

// A plus or minus step button: paint, press, release.
Control<W> StepButton(const char* name, Bounds b, int tabIndex,
                      void (W::*paint)(DesktopCanvas*, platform::Graphics&,
                                       const platform::PaintAreas&),
                      bool (W::*down)(DesktopUIControl*, int, int),
                      void (W::*up)(DesktopUIControl*, int, int)) {
    // The bounds are in window coordinates although the button lies on CenterCanvas1. With the
    // frame at 165, 91, a button at left 187 stands 22 pixels inside it. The top and left locks
    // hold that offset, so the button travels with the frame and keeps its size.
    Control<W> c;
    c.name = name;
    c.make = Make<DesktopCanvas>;
    c.parent = "CenterCanvas1";
    c.page = OnPage(3);
    c.bounds = b;
    c.locks = kLockTop | kLockLeft;
    c.flags = StepButtonFlags(tabIndex);
    // Press and release are bound as a pair, so the window hears both the start and the end of a
    // touch on the button.
    c.handlers = {On(&DesktopCanvas::Paint, paint), On(&DesktopUIControl::MouseDown, down),
                  On(&DesktopUIControl::MouseUp, up)};
    return c;
}

// Order matters in this table: ApplyLayout looks the parent up by name among the controls already
// built, so a record must come after the one its parent names. PagePanel1 is first because it has
// no parent in the table, and Canvas2, SearchRect and CenterCanvas1 each precede what lies on
// them.
std::vector<Control<W>> Group1() {
    std::vector<Control<W>> g;
    // A record is an aggregate of two parts: the first inner braces fill the Design base, the
    // second list the handlers. A record without the second part, such as SearchRect, binds none.
    auto add = [&g](Control<W> c) { g.push_back(std::move(c)); };

    // 1-3: the page panel, the advert canvas and the tile canvas.
    add({{.name = "PagePanel1",
          .make = Make<DesktopPagePanel>,
          .bounds = {0, 0, 983, 558},
          .locks = kLockAll,
          .flags = {.tabIndex = 13, .tabStop = false, .allowAutoDeactivate = false},
          .values = {Set(&DesktopPagePanel::SetPanelCount, mainwindow::kPageCount),
                     Set(&DesktopPagePanel::SetDesignPanelIndex, 0)}},
         {On(&DesktopPagePanel::PanelChanged, &W::PagePanel1_PanelChanged)}});
    // The canvas is 20 pixels shorter than the page panel (538 against 558), and its four locks
    // keep that strip below it when the panel grows. The backdrop is a code step, so it is set
    // before the canvas gets its parent and bounds.
    add({{.name = "AdCanvas",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(5),
          .bounds = {0, 0, 983, 538},
          .locks = kLockAll,
          .flags = {.allowFocusRing = false, .allowAutoDeactivate = false},
          .code = {SetPicture(&DesktopCanvas::SetBackdrop, &Pictures::Advert1)}},
         {On(&DesktopCanvas::Paint, &W::AdCanvas_Paint),
          On(&DesktopUIControl::MouseDown, &W::AdCanvas_MouseDown)}});
    // These bounds and page 0 are a starting point: SetNavStyle later replaces the height, the
    // width and the page with those of the chosen style. Resized is bound after the bounds are
    // applied, so placing the canvas here does not call Canvas1_Resized, whereas a later size
    // change can.
    add({{.name = "Canvas1",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(0),
          .bounds = {0, -1, 983, 447},
          .locks = kLockAll,
          .flags = {.transparent = true, .allowFocusRing = false}},
         {On(&DesktopUIControl::MouseDown, &W::Canvas1_MouseDown),
          On(&DesktopUIControl::MouseDrag, &W::Canvas1_MouseDrag),
          On(&DesktopCanvas::Paint, &W::Canvas1_Paint),
          On(&DesktopUIControl::MouseUp, &W::Canvas1_MouseUp),
          On(&DesktopUIControl::Resized, &W::Canvas1_Resized)}});

    // 4-12: the search page.
    add({{.name = "Canvas2",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(4),
          .bounds = {0, 0, 983, 558},
          .locks = kLockAll,
          .flags = {.transparent = true, .tabIndex = 27}},
         {On(&DesktopCanvas::Paint, &W::Canvas2_Paint)}});
    // The keyboard starts 12 pixels below the search row, which ends at 30 + 42 = 72. Its four
    // locks stretch it with Canvas2, keeping 84 pixels free above it and 83 below. The background
    // colour is stored but not painted, since the last step turns it off.
    add({{.name = "Keyboard1",
          .make = Make<Keyboard>,
          .parent = "Canvas2",
          .page = OnPage(4),
          .bounds = {0, 84, 982, 391},
          .locks = kLockAll,
          .flags = {.transparent = true, .allowFocusRing = false, .allowTabs = true},
          .values = {Set(&Keyboard::SetKeyValue, ""), Set(&Keyboard::SetTextColor, kRim),
                     Set(&Keyboard::SetBackColor, kBlue), Set(&Keyboard::SetBorderColor, kLight),
                     Set(&DesktopContainer::SetBackgroundColor,
                         platform::ColorGroup(Hex(0x800000))),
                     Set(&DesktopContainer::SetHasBackgroundColor, false)}},
         {On(&Keyboard::KeyPressed, &W::Keyboard1_KeyPressed)}});
    // Locked left and right, the field takes up the whole change in width. If the window widens by
    // 100, it grows from 500 to 600 and its right edge goes from 742 to 842; ArtistButton, locked
    // right, moves from 754 to 854, so the gap of 12 remains.
    add({{.name = "SearchRect",
          .make = Make<DesktopRectangle>,
          .parent = "Canvas2",
          .page = OnPage(4),
          .bounds = {242, 30, 500, 42},
          .locks = kLockLeft | kLockTop | kLockRight,
          .flags = {.tabIndex = 1},
          .values = RectangleValues(kWhite)}});
    // Inset by 20 pixels at the sides and 2 at top and bottom, the latter matching the rectangle's
    // rim thickness. The four locks make the text area stretch with SearchRect, so the centred
    // text stays in the middle of the field.
    add({{.name = "SearchText",
          .make = Make<DesktopLabel>,
          .parent = "SearchRect",
          .page = OnPage(4),
          .bounds = {262, 32, 460, 38},
          .locks = kLockAll,
          .flags = {.tabStop = false},
          .values = LabelValues("", 22, true, kLabelCentre, kBlack)}});
    // Without a left lock the button keeps its width of 84 and follows the right edge. It ends at
    // 838, 12 pixels before TitleButton, which has the same locks, so the two move together.
    add({{.name = "ArtistButton",
          .make = Make<DesktopRectangle>,
          .parent = "Canvas2",
          .page = OnPage(4),
          .bounds = {754, 30, 84, 42},
          .locks = kLockTop | kLockRight,
          .flags = {.tabIndex = 2, .allowAutoDeactivate = false},
          .values = RectangleValues(kBlue)}});
    // The label leaves 4 pixels of the button showing on each side. Left and top locks are enough
    // here, because the button moves but does not change size under its own locks.
    add({{.name = "ArtistLabel",
          .make = Make<DesktopLabel>,
          .parent = "ArtistButton",
          .page = OnPage(4),
          .bounds = {758, 34, 76, 34},
          .locks = kLockLeft | kLockTop,
          .flags = {.allowAutoDeactivate = false},
          .values = LabelValues("Artist", 20, true, kLabelCentre, kRim)},
         {On(&DesktopUIControl::MouseDown, &W::ArtistLabel_MouseDown)}});
    // Both this rectangle and the label over it bind a press, to separate handlers:
    // TitleButton_MouseDown serves the 4-pixel border that the label leaves free,
    // TitleLabel_MouseDown the area inside. A change to what a press does has to consider both.
    add({{.name = "TitleButton",
          .make = Make<DesktopRectangle>,
          .parent = "Canvas2",
          .page = OnPage(4),
          .bounds = {850, 30, 84, 42},
          .locks = kLockTop | kLockRight,
          .flags = {.tabIndex = 3, .allowAutoDeactivate = false},
          .values = RectangleValues(kRed)},
         {On(&DesktopUIControl::MouseDown, &W::TitleButton_MouseDown)}});
    // Has the same inset and locks as ArtistLabel, measured from its own button: 854 - 850 = 4.
    add({{.name = "TitleLabel",
          .make = Make<DesktopLabel>,
          .parent = "TitleButton",
          .page = OnPage(4),
          .bounds = {854, 34, 76, 34},
          .locks = kLockLeft | kLockTop,
          .flags = {.allowAutoDeactivate = false},
          .values = LabelValues("Title", 20, true, kLabelCentre, kRim)},
         {On(&DesktopUIControl::MouseDown, &W::TitleLabel_MouseDown)}});
    // Right-aligned, so a message ends beside the search field: the label's right edge is 10 + 220
    // = 230, and SearchRect starts at 242. Neither of these edges moves when the window widens.
    // The text is empty until something sets it.
    add({{.name = "SearchErrorLabel",
          .make = Make<DesktopLabel>,
          .parent = "Canvas2",
          .page = OnPage(4),
          .bounds = {10, 30, 220, 42},
          .locks = kLockLeft | kLockTop,
          .flags = {.transparent = true, .tabIndex = 4, .allowAutoDeactivate = false},
          .values = LabelValues("", 22, true, kLabelRight, kWhite)}});

    // 13: the player.
    add({{.name = "Player1",
          .make = Make<Player>,
          .parent = "PagePanel1",
          .page = OnPage(2),
          .bounds = {0, 0, 983, 558},
          .locks = kLockAll,
          .flags = {.allowFocusRing = false, .allowAutoDeactivate = false},
          .code = {Set(&DesktopContainer::SetBackgroundColor, platform::ColorGroup(kBlack))},
          .values = {Set(&DesktopContainer::SetHasBackgroundColor, true),
                     Set(&Player::SetVolume, 150), Set(&Player::SetCrossFadeSeconds, 20)}},
         {On(&Player::TrackChanged, &W::Player1_TrackChanged)}});

    // 14-23: the card settings frame, its step buttons and the bars' captions.
    add({{.name = "CenterCanvas1",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(3),
          .bounds = {165, 91, 653, 376},
          .locks = kLockTop | kLockRight,
          .flags = StepButtonFlags(18)}});
    // The three rows of the page share one pattern: the down button at 187 to 247, the bar at 259
    // to 723 and the up button at 735 to 795, with 12 pixels between them. Moving one column means
    // changing the matching numbers in all three rows.
    add(StepButton("TrackHeightUpButton", {735, 204, 60, 60}, 0, &W::TrackHeightUpButton_Paint,
                   &W::TrackHeightUpButton_MouseDown, &W::TrackHeightUpButton_MouseUp));
    // The caption ends at 182 + 30 = 212, 5 pixels above trackHeightBar, and starts 15 pixels in
    // from the bar's left edge.
    add({{.name = "Label3",
          .make = Make<DesktopLabel>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {274, 182, 85, 30},
          .locks = kLockTop | kLockLeft,
          .flags = CaptionFlags(2),
          .code = CaptionCode(),
          .values = LabelText("Height", 18, false, 0)}});
    // Shares top 204 and height 60 with its partner, so their middle, 234, lies level with the
    // middle of trackHeightBar.
    add(StepButton("TrackHeightDownButton", {187, 204, 60, 60}, 3, &W::TrackHeightDownButton_Paint,
                   &W::TrackHeightDownButton_MouseDown, &W::TrackHeightDownButton_MouseUp));
    // The width row sits 72 pixels below the height row (276 - 204), which leaves 12 pixels
    // between the 60-pixel buttons.
    add(StepButton("TrackWidthUpButton", {735, 276, 60, 60}, 4, &W::TrackWidthUpButton_Paint,
                   &W::TrackWidthUpButton_MouseDown, &W::TrackWidthUpButton_MouseUp));
    // Only 20 pixels high, because it must fit between the height bar, which ends at 252, and the
    // width bar, which starts at 286.
    add({{.name = "Label4",
          .make = Make<DesktopLabel>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {274, 264, 85, 20},
          .locks = kLockTop | kLockLeft,
          .flags = CaptionFlags(6),
          .code = CaptionCode(),
          .values = LabelText("Width", 18, false, 0)}});
    // Paired with TrackWidthUpButton through the same top, 276; each button still has its own
    // three handlers.
    add(StepButton("TrackWidthDownButton", {187, 276, 60, 60}, 7, &W::TrackWidthDownButton_Paint,
                   &W::TrackWidthDownButton_MouseDown, &W::TrackWidthDownButton_MouseUp));
    // This button and TrackSpacingDownButton form one row in spite of their different prefixes:
    // both have top 349 and stand on either side of TileSpacingBar.
    add(StepButton("TileSpacingUpButton", {735, 349, 60, 60}, 8, &W::TileSpacingUpButton_Paint,
                   &W::TileSpacingUpButton_MouseDown, &W::TileSpacingUpButton_MouseUp));
    // The name is the key in the registry, so it has to stay as spelled wherever the control is
    // looked up, even though the bar beside it is called TileSpacingBar.
    add(StepButton("TrackSpacingDownButton", {187, 349, 60, 60}, 10,
                   &W::TrackSpacingDownButton_Paint, &W::TrackSpacingDownButton_MouseDown,
                   &W::TrackSpacingDownButton_MouseUp));
    // Ends at 326 + 34 = 360, one pixel above TileSpacingBar, so a taller caption would run into
    // the bar.
    add({{.name = "Label5",
          .make = Make<DesktopLabel>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {274, 326, 85, 34},
          .locks = kLockTop | kLockLeft,
          .flags = CaptionFlags(11),
          .code = CaptionCode(),
          .values = LabelText("Spacing", 18, false, 0)}});

    // 24-30: the value bars, the rows selector, the auto switch and their captions.
    add({{.name = "trackHeightBar",
          .make = Make<FlatValueBar>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {259, 217, 464, 35},
          .locks = kLockTop | kLockLeft,
          .flags = TouchControlFlags(12),
          .code = {WhiteBackground()},
          .values = BarValues(178, 1000)},
         {On(&FlatValueBar::ValueChenged, &W::trackHeightBar_ValueChenged)}});
    // The value bars' event is spelled ValueChenged, and so are the window's handlers for it. The
    // selector and the switch below use ValueChanged, so a record copied from one kind to the
    // other needs the name adjusted.
    add({{.name = "TrackWidthBar",
          .make = Make<FlatValueBar>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {259, 286, 464, 35},
          .locks = kLockTop | kLockLeft,
          .flags = TouchControlFlags(13),
          .code = {WhiteBackground()},
          .values = BarValues(10, 1000)},
         {On(&FlatValueBar::ValueChenged, &W::TrackWidthBar_ValueChenged)}});
    // This bar's maximum is 100, where the height and width bars run to 1000.
    add({{.name = "TileSpacingBar",
          .make = Make<FlatValueBar>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {259, 361, 464, 35},
          .locks = kLockTop | kLockLeft,
          .flags = TouchControlFlags(14),
          .code = {WhiteBackground()},
          .values = BarValues(1, 100)},
         {On(&FlatValueBar::ValueChenged, &W::TileSpacingBar_ValueChenged)}});
    // Do calls SetValue from a lambda, an ordinary call in which the compiler picks the overload
    // and fills in default arguments; a member pointer given to Set allows neither. The control is
    // locked right instead of left, which gives the same place as long as CenterCanvas1 keeps its
    // width of 653, as its own locks make it do.
    add({{.name = "TileRowsButton",
          .make = Make<FlatSelectionButton>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {382, 110, 218, 87},
          .locks = kLockTop | kLockRight,
          .flags = TouchControlFlags(15),
          .code = {WhiteBackground()},
          .values = {NoBackground(),
                     Do<FlatSelectionButton>([](FlatSelectionButton& b) { b.SetValue(1); }),
                     Set(&FlatSelectionButton::SetText1, "1"),
                     Set(&FlatSelectionButton::SetText2, "2"),
                     Set(&FlatSelectionButton::SetText3, "3"),
                     Set(&FlatSelectionButton::SetText4, "4"),
                     Set(&FlatSelectionButton::SetOnColor, kBlue),
                     Set(&FlatSelectionButton::SetOffColor, kWhite),
                     Set(&FlatSelectionButton::SetTextOnColor, kDark),
                     Set(&FlatSelectionButton::SetTextOffColor, kSilver),
                     Set(&FlatSelectionButton::SetBorderColor, kBlack),
                     Set(&FlatSelectionButton::SetBorderWidth, 0),
                     Set(&FlatSelectionButton::SetFontSize, 15)}},
         {On(&FlatSelectionButton::ValueChanged, &W::TileRowsButton_ValueChanged)}});
    // Centred over the selector: 431 + 120 / 2 and 382 + 218 / 2 both give 491. Its box reaches
    // down to 125, 15 pixels into the selector's, which starts at 110.
    add({{.name = "Label7",
          .make = Make<DesktopLabel>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {431, 95, 120, 30},
          .locks = kLockTop | kLockRight,
          .flags = CaptionFlags(16),
          .code = CaptionCode(),
          .values = LabelText("Rows of cards", 18, false, kLabelCentre)}});
    // Starts as false, the state labelled "Manual". The switch ends at 612 + 111 = 723, flush with
    // the right end of the value bars, and begins 12 pixels after the rows selector.
    add({{.name = "AutoManToggleButton",
          .make = Make<FlatToggleSwitch>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {612, 129, 111, 50},
          .locks = kLockTop | kLockRight,
          .flags = TouchControlFlags(19),
          .code = {WhiteBackground()},
          .values = {NoBackground(), Set(&FlatToggleSwitch::SetValue, false),
                     Set(&FlatToggleSwitch::SetTextTrue, "Auto"),
                     Set(&FlatToggleSwitch::SetTextFalse, "Manual"),
                     Set(&FlatToggleSwitch::SetTextPadding, 20),
                     Set(&FlatToggleSwitch::SetFontSize, 14),
                     Set(&FlatToggleSwitch::SetTextColor, kDark),
                     Set(&FlatToggleSwitch::SetButtonColor, kBlue),
                     Set(&FlatToggleSwitch::SetBackColor, kLight),
                     Set(&FlatToggleSwitch::SetButtonBorderColor, kBlack),
                     Set(&FlatToggleSwitch::SetBorderColor, kBlack)}},
         {On(&FlatToggleSwitch::ValueChanged, &W::AutoManToggleButton_ValueChanged)}});
    // Shares its top with Label7, so the two captions form one line, and its right edge, 723, with
    // the switch below it.
    add({{.name = "Label9",
          .make = Make<DesktopLabel>,
          .parent = "CenterCanvas1",
          .page = OnPage(3),
          .bounds = {614, 95, 109, 30},
          .locks = kLockTop | kLockRight,
          .flags = CaptionFlags(20),
          .code = CaptionCode(),
          .values = LabelText("Card size", 18, false, kLabelCentre)}});
    return g;
}

}  // namespace

// Must run before _CreateControls1, whose records name PagePanel1 as a parent; otherwise
// ApplyLayout throws NilObjectException. The table is static and made on the first call. It holds
// no window: the owner is passed to Build, which binds the handlers to it.
void MainWindow::_CreateControls0() {
    static const std::vector<Control<W>> group = Group1();
    design::Build(*this, group);
}
