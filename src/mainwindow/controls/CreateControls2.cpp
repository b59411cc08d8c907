// The third control group: the home-style status labels and the background-music menu,
// hours, days and genres pages (controls 61 to 90).
#include "app/NamedPictures.h"
#include "bgm/BgmClock.h"
#include "controls/FlatToggleButton.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/DesignParts.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopListBox.h"

using namespace design;
using namespace design::parts;
using platform::DesktopCanvas;
using platform::DesktopLabel;
using platform::DesktopListBox;
using platform::DesktopUIControl;
using W = MainWindow;

namespace {

using Paint = void (W::*)(DesktopCanvas*, platform::Graphics&, const platform::PaintAreas&);
using Press = bool (W::*)(DesktopUIControl*, int, int);
using Toggled = void (W::*)(FlatToggleButton*);
using NamedPicture = platform::Ref<platform::Picture> (*)();

// The flags of this group's labels and canvases, as the group's baseline gives them.
constexpr Flags LabelFlags(int tabIndex, bool tabStop = true, bool autoDeactivate = false) {
    // Label fields that are not named here keep the defaults of Flags. LabelFlags(3, false) gives
    // tab index 3, no tab stop and no auto-deactivation, while LabelFlags(2, true, true) turns
    // both on.
    return {.tabIndex = tabIndex, .tabStop = tabStop, .allowAutoDeactivate = autoDeactivate};
}
// The two switches are adjacent bools, so swapping them still compiles. The first argument after
// the tab index is auto-deactivation and the second the focus ring, the reverse of the order in
// which the fields are filled below.
constexpr Flags CanvasFlags(int tabIndex, bool autoDeactivate = true, bool focusRing = true) {
    return {.transparent = true,
            .tabIndex = tabIndex,
            .allowFocusRing = focusRing,
            .allowAutoDeactivate = autoDeactivate};
}
// Toggles have the focus ring off in every case, so only auto-deactivation is left to the caller.
// The weekdays keep it on; AllGenresTickBox passes false.
constexpr Flags ToggleFlags(int tabIndex, bool autoDeactivate = true) {
    return {.transparent = true,
            .tabIndex = tabIndex,
            .allowFocusRing = false,
            .allowAutoDeactivate = autoDeactivate};
}

// Builds the description of a label without creating the label itself; Make<DesktopLabel> is
// stored for Build to use. The parent is given as a plain string, so a misspelt canvas name is not
// caught by the compiler.
Control<W> Label(const char* name, const char* parent, int page, Bounds b, unsigned locks,
                 Flags flags, const char* text, float size, bool bold, int alignment) {
    // The inner braces fill the base part of Control, where name, bounds, code and values live.
    // The handlers belong to the outer part and stay at their default, as these labels react to
    // nothing.
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = parent,
             .page = OnPage(page),
             .bounds = b,
             .locks = locks,
             .flags = flags,
             .code = {WhiteText()},
             .values = LabelText(text, size, bold, alignment)}};
}

// A back button in the bottom-left corner of a page.
Control<W> BackButton(const char* name, int page, int tabIndex, Paint paint, Press down) {
    // Against the 983 x 558 page area that CdBackCanvas spans, 458 + 80 = 538 leaves 20 below the
    // button, matching the 20 at its left. Locking left and bottom ties it to that corner.
    return PictureButton(name, "PagePanel1", page, {20, 458, 80, 80}, kLockLeft | kLockBottom,
                         CanvasFlags(tabIndex), paint, down);
}

// A picture toggle: white background, its two pictures, its value, its handlers.
Control<W> Toggle(const char* name, const char* parent, int page, Bounds b, Flags flags,
                  NamedPicture off, NamedPicture on, bool value) {
    // The handlers are left out on purpose: callers receive the finished description and assign
    // their own before adding it to the group. The value passed in becomes an ordinary SetValue
    // step, placed after NoBackground.
    Control<W> c{{.name = name,
                  .make = Make<FlatToggleButton>,
                  .parent = parent,
                  .page = OnPage(page),
                  .bounds = b,
                  .locks = kLockLeft | kLockTop,
                  .flags = flags,
                  .code = {WhiteBackground()},
                  .values = {NoBackground(), Set(&FlatToggleButton::SetValue, value)}}};
    // TogglePictures yields several steps, which cannot be spliced into the braces above, so they
    // are appended here. They therefore stand after WhiteBackground in the code list.
    for (Step& s : TogglePictures(off, on)) c.code.push_back(std::move(s));
    return c;
}
// A weekday of the days page: 100 x 100 in the row at top 229.
Control<W> Weekday(const char* name, int left, int tabIndex, NamedPicture off, NamedPicture on,
                   Toggled changed) {
    // All seven days start switched on, through the final true. The canvas name and page 6 are
    // fixed here, so a weekday cannot be placed on another page without changing this helper.
    Control<W> c = Toggle(name, "BgmDaysCanvas", 6, {left, 229, 100, 100}, ToggleFlags(tabIndex),
                          off, on, true);
    // This replaces the whole handler list, which Toggle left empty. A day listens to ValueChanged
    // alone, unlike the tick boxes of the genres page, which also take MouseButtonUp.
    c.handlers = {On(&FlatToggleButton::ValueChanged, changed)};
    return c;
}

// A genre list: no border, no tab stop, no greying, no focus ring.
Control<W> GenreList(const char* name, int left, int tabIndex) {
    // Only the left edge, the tab index and the name differ between the two lists. Both run from
    // 139 to 139 + 343 = 482, just inside the bottom of GenresCanvas at 69 + 419 = 488.
    return {{.name = name,
             .make = Make<DesktopListBox>,
             .parent = "GenresCanvas",
             .page = OnPage(7),
             .bounds = {left, 139, 210, 343},
             .locks = kLockLeft | kLockTop | kLockBottom,
             .flags = {.tabIndex = tabIndex,
                       .tabStop = false,
                       .allowFocusRing = false,
                       .allowAutoDeactivate = false},
             .values = ListBoxSettings(false)}};
}

// Returns thirty descriptions in the order of the control numbers, so entry 0 is control 61 and
// entry 29 is control 90. Each canvas is listed ahead of the controls that name it as parent; keep
// that order when inserting, since Build is handed the list as it stands.
std::vector<Control<W>> Group3() {
    std::vector<Control<W>> g;
    // Takes the description by value and moves it into the list, so a braced temporary and a moved
    // local both work. After std::move(c) the local must not be read again.
    auto add = [&g](Control<W> c) { g.push_back(std::move(c)); };

    // 61-63: the status labels of the home-style browse page.
    add(Label("TrackInfoLabel2", "PagePanel1", 9, {20, 527, 650, 23},
              kLockLeft | kLockRight | kLockBottom, LabelFlags(1), "Untitled", 18, false,
              kAlignLeft));
    // This label shows the number and CredLabel the word before it. The word ends at 683 + 57 =
    // 740, which leaves 12 before the number at 752; both have the same locks, so that spacing is
    // meant to survive a resize.
    add(Label("CreditLabel2", "PagePanel1", 9, {752, 527, 48, 23}, kLockRight | kLockBottom,
              LabelFlags(2, true, true), "0", 20, true, kAlignDefault));
    add(Label("CredLabel", "PagePanel1", 9, {683, 527, 57, 23}, kLockRight | kLockBottom,
              LabelFlags(3, true, true), "Credit", 20, true, kAlignDefault));

    // 64-70: the background-music menu.
    add({{.name = "BgmMenuCanvas",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(10),
          .bounds = {63, 110, 858, 338},
          .locks = kLockLeft | kLockTop,
          .flags = CanvasFlags(0)}});
    // Child bounds are in the page's coordinates, not the canvas's. The row runs from 110 to 654 +
    // 220 = 874 and the canvas from 63 to 63 + 858 = 921, which gives 47 on either side. Moving
    // the canvas in the design means moving its children's numbers too.
    add(PictureButton("BgmDaysButton", "BgmMenuCanvas", 10, {110, 150, 220, 220},
                      kLockLeft | kLockTop, CanvasFlags(0), &W::BgmDaysButton_Paint,
                      &W::BgmDaysButton_MouseDown));
    add(PictureButton("MenuButton11", "BgmMenuCanvas", 10, {382, 150, 220, 220},
                      kLockLeft | kLockTop, CanvasFlags(1), &W::MenuButton11_Paint,
                      &W::MenuButton11_MouseDown));
    add(PictureButton("MenuButton12", "BgmMenuCanvas", 10, {654, 150, 220, 220},
                      kLockLeft | kLockTop, CanvasFlags(2), &W::MenuButton12_Paint,
                      &W::MenuButton12_MouseDown));
    // The captions share left and width with the buttons above them, so centring the text centres
    // it under the picture. The buttons end at 150 + 220 = 370, and the text starts 12 lower. Tab
    // stop is off because a caption takes no input.
    add(Label("Label10", "BgmMenuCanvas", 10, {110, 382, 220, 27}, kLockLeft | kLockTop,
              LabelFlags(3, false), "Days", 22, false, kAlignCentre));
    add(Label("Label11", "BgmMenuCanvas", 10, {382, 382, 220, 27}, kLockLeft | kLockTop,
              LabelFlags(4, false), "Hours", 22, false, kAlignCentre));
    add(Label("Label12", "BgmMenuCanvas", 10, {654, 382, 220, 27}, kLockLeft | kLockTop,
              LabelFlags(5, false), "Genre's", 22, false, kAlignCentre));

    // 71: the hour schedule.
    add({{.name = "BgmClock1",
          .make = Make<BgmClock>,
          .parent = "PagePanel1",
          .page = OnPage(11),
          .bounds = {98, 116, 786, 325},
          .locks = kLockLeft | kLockTop,
          .flags = {.transparent = true,
                    .allowFocusRing = false,
                    .allowTabs = true,
                    .allowAutoDeactivate = false},
          .code = {WhiteBackground()},
          .values = {NoBackground(), Set(&BgmClock::SetItsBgmTime, false),
                     Set(&BgmClock::SetButtonOffColor, kBlack),
                     Set(&BgmClock::SetButtonOnColor, kBlack), Set(&BgmClock::SetBackColor, kBlack),
                     Set(&BgmClock::SetBorderColor, kBlack)}}});

    // 72-79: the days page, Saturday (rightmost) first.
    add({{.name = "BgmDaysCanvas",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(6),
          .bounds = {63, 110, 858, 338},
          .locks = kLockLeft | kLockTop,
          .flags = CanvasFlags(2)}});
    // The tab index counts up from right to left, following the order of the list and not the
    // reading order. Lefts step down by 108, except for 107 between this day and Friday, which
    // leaves gaps of 8 or 7 between the 100-wide squares.
    add(Weekday("SaturdayToggleButton", 765, 0, &Pictures::saturdayoff, &Pictures::saturday,
                &W::SaturdayToggleButton_ValueChanged));
    add(Weekday("FridayToggleButton", 658, 1, &Pictures::fridayoff, &Pictures::friday,
                &W::FridayToggleButton_ValueChanged));
    add(Weekday("ThursdayToggleButton", 550, 2, &Pictures::thursdayoff, &Pictures::thursday,
                &W::ThursdayToggleButton_ValueChanged));
    add(Weekday("WednesdayToggleButton", 442, 3, &Pictures::wednesdayoff, &Pictures::wednesday,
                &W::WednesdayToggleButton_ValueChanged));
    add(Weekday("TuesdayToggleButton", 334, 4, &Pictures::tuesdayoff, &Pictures::tuesday,
                &W::TuesdayToggleButton_ValueChanged));
    add(Weekday("MondayToggleButton", 226, 5, &Pictures::mondayoff, &Pictures::monday,
                &W::MondayToggleButton_ValueChanged));
    add(Weekday("SundayToggleButton", 118, 6, &Pictures::sundayoff, &Pictures::sunday,
                &W::SundayToggleButton_ValueChanged));

    // 80-82: the back buttons of the hours, days and genres pages.
    add(BackButton("Backbtn1", 11, 1, &W::Backbtn1_Paint, &W::Backbtn1_MouseDown));
    // The back buttons are children of PagePanel1, not of the page's canvas. Their tab index is
    // therefore chosen among the panel's controls: BgmDaysCanvas has 2 on this page, so the button
    // takes 3.
    add(BackButton("Backbtn2", 6, 3, &W::Backbtn2_Paint, &W::Backbtn2_MouseDown));
    add(BackButton("Backbtn3", 7, 12, &W::Backbtn3_Paint, &W::Backbtn3_MouseDown));

    // 83-90: the genres page.
    add({{.name = "GenresCanvas",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(7),
          .bounds = {200, 69, 564, 419},
          .locks = kLockLeft | kLockTop,
          .flags = CanvasFlags(15, false, false)}});
    {
        // This box starts on and SelectedGenresTickBox starts off, so the page opens with one of
        // the two choices ticked. Change both initial values together.
        Control<W> c = Toggle("AllGenresTickBox", "GenresCanvas", 7, {204, 73, 60, 60},
                              ToggleFlags(0, false), &Pictures::tickno, &Pictures::tickyes, true);
        // Two separate events are wired: one for a change of value and one for the release of the
        // mouse button over the box. Dropping either leaves its MainWindow method without a caller
        // from this control.
        c.handlers = {On(&FlatToggleButton::ValueChanged, &W::AllGenresTickBox_ValueChanged),
                      On(&FlatToggleButton::MouseButtonUp, &W::AllGenresTickBox_MouseButtonUp)};
        add(std::move(c));
    }
    // Sits between the lists: the left one ends at 204 + 210 = 414 and the right one starts at
    // 537, so a 60-wide button at 446 has 32 and 31 beside it.
    add(PictureButton("AddGenreButton", "GenresCanvas", 7, {446, 149, 60, 60},
                      kLockTop | kLockRight, CanvasFlags(2, false, false),
                      &W::AddGenreButton_Paint, &W::AddGenreButton_MouseDown));
    {
        // This is the right-hand list, although it is added first. GenreList leaves the handlers
        // empty because each list has its own pair of cell painting methods.
        Control<W> c = GenreList("BgmListBox", 537, 3);
        c.handlers = {On(&DesktopListBox::PaintCellText, &W::BgmListBox_PaintCellText),
                      On(&DesktopListBox::PaintCellBackground,
                         &W::BgmListBox_PaintCellBackground)};
        add(std::move(c));
    }
    {
        Control<W> c = GenreList("AllBgmListBox", 204, 4);
        // The two painting handlers are bound to different events, so check the event name as well
        // as the method when editing. Here the background comes first in the list, the reverse of
        // BgmListBox.
        c.handlers = {On(&DesktopListBox::PaintCellBackground,
                         &W::AllBgmListBox_PaintCellBackground),
                      On(&DesktopListBox::PaintCellText, &W::AllBgmListBox_PaintCellText)};
        add(std::move(c));
    }
    add(Label("GenreLabel1", "GenresCanvas", 7, {269, 91, 179, 24}, kLockLeft | kLockTop,
              LabelFlags(5, true, true), "Play all genres", 16, false, kAlignLeft));
    {
        // ToggleFlags gets no second argument here, so auto-deactivation stays on for this box,
        // while AllGenresTickBox has it off.
        Control<W> c = Toggle("SelectedGenresTickBox", "GenresCanvas", 7, {537, 73, 60, 60},
                              ToggleFlags(7), &Pictures::tickno, &Pictures::tickyes, false);
        c.handlers = {
            On(&FlatToggleButton::ValueChanged, &W::SelectedGenresTickBox_ValueChanged),
            On(&FlatToggleButton::MouseButtonUp, &W::SelectedGenresTickBox_MouseButtonUp)};
        add(std::move(c));
    }
    // Placed directly below AddGenreButton with the same left edge and locks: 149 + 60 = 209, and
    // 12 more gives 221.
    add(PictureButton("RemoveGenreButton", "GenresCanvas", 7, {446, 221, 60, 60},
                      kLockTop | kLockRight, CanvasFlags(8, false, false),
                      &W::RemoveGenreButton_Paint, &W::RemoveGenreButton_MouseDown));
    return g;
}

}  // namespace

void MainWindow::_CreateControls2() {
    // The table is built on the first call and kept until the program ends. It holds names,
    // numbers, function pointers and member pointers but no window, which is why one copy can
    // serve any MainWindow instance.
    static const std::vector<Control<W>> group = Group3();
    // The window is supplied only here, so this is where the stored member pointers such as
    // &W::Backbtn1_Paint get an object to be called on.
    design::Build(*this, group);
}
