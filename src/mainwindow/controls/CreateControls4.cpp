// The fifth control group: the menu editor's panel, its column heads and row labels and the
// first seventeen of its Show/Hide switches (controls 121 to 150).
#include "controls/FlatToggleSwitch.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "mainwindow/controls/DesignParts.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"

using namespace design;
using namespace design::parts;
using platform::DesktopCanvas;
using platform::DesktopLabel;
using W = MainWindow;

namespace {

using Switched = void (W::*)(FlatToggleSwitch*);

// The grid's columns of switches and its rows (a row label stands a little lower).
constexpr int kHomeColumn = 375, kJukeboxColumn = 569;

// A Show/Hide switch in the panel, 88 x 35; tab positions follow the creation order.
Control<W> Switch(const char* name, int left, int top, int tabIndex, bool value,
                  Switched changed) {
    // The first inner brace is the design, the second the handler list. C++ wants designated
    // fields in the order the struct declares them, so a new field has to go in its declared
    // place.
    return {{.name = name,
             .make = Make<FlatToggleSwitch>,
             .parent = "Canvas3",
             .page = OnPage(13),
             .bounds = {left, top, 88, 35},
             .locks = kLockLeft | kLockTop,
             .flags = {.transparent = true,
                       .tabIndex = tabIndex,
                       .allowFocusRing = false,
                       .allowTabs = true},
             .code = {WhiteBackground()},
             .values = ShowHideSwitch(value)},
            {On(&FlatToggleSwitch::ValueChanged, changed)}};
}

// Size, page and parent are fixed here, so RowLabel and Head differ only in position, font size
// and alignment. Labels have a tab index but are no tab stops.
Control<W> PanelLabel(const char* name, int left, int top, int tabIndex, const char* text,
                      float size, int alignment) {
    return {{.name = name,
             .make = Make<DesktopLabel>,
             .parent = "Canvas3",
             .page = OnPage(13),
             .bounds = {left, top, 165, 27},
             .locks = kLockLeft | kLockTop,
             .flags = {.tabIndex = tabIndex, .tabStop = false, .allowAutoDeactivate = false},
             .code = {WhiteText()},
             .values = LabelText(text, size, false, alignment)}};
}
// The label of a row of the grid, right-aligned against the home column.
Control<W> RowLabel(const char* name, int top, int tabIndex, const char* text) {
    // With left 144 and width 165 the text ends at 309, which leaves 66 before the switches at
    // 375.
    return PanelLabel(name, 144, top, tabIndex, text, 18, kAlignRight);
}
// A column head, centred over its column.
Control<W> Head(const char* name, int left, int tabIndex, const char* text) {
    // The box is 165 wide and a switch 88, so left 335 puts the home head's middle at 417.5, close
    // to the switches' middle at 375 + 44 = 419.
    return PanelLabel(name, left, 48, tabIndex, text, 22, kAlignCentre);
}

std::vector<Control<W>> Group5() {
    std::vector<Control<W>> g;
    auto add = [&g](Control<W> c) { g.push_back(std::move(c)); };

    // Each later entry of this group names Canvas3 as its parent by string, as does MenuSwitch in
    // the next group, so a rename must reach them all. Child positions read in the panel's own
    // frame: a jukebox switch ends at 569 + 88 = 657, past the width of 646 but inside the span
    // 134 to 780.
    add({{.name = "Canvas3",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = OnPage(13),
          .bounds = {134, 43, 646, 472},
          .locks = kLockLeft | kLockTop,
          .flags = {.transparent = true, .tabIndex = 4}}});

    // Rows are 42 apart. The tab index climbs the jukebox column from the bottom row (0) to the
    // top (5), then goes down the home column from 6 to 11.
    add(Switch("ShowJukeboxModeButton", kJukeboxColumn, 297, 0, true,
               &W::ShowJukeboxModeButton_ValueChanged));
    add(Switch("ShowJukeboxTitleCardsButton", kJukeboxColumn, 255, 1, true,
               &W::ShowJukeboxTitleCardsButton_ValueChanged));
    add(Switch("ShowJukeboxImportButton", kJukeboxColumn, 213, 2, true,
               &W::ShowJukeboxImportButton_ValueChanged));
    add(Switch("ShowJukeboxFullscreenButton", kJukeboxColumn, 171, 3, true,
               &W::ShowJukeboxFullscreenButton_ValueChanged));
    add(Switch("ShowJukeboxScanButton", kJukeboxColumn, 129, 4, true,
               &W::ShowJukeboxScanButton_ValueChanged));
    add(Switch("ShowJukeboxBgmButton", kJukeboxColumn, 87, 5, true,
               &W::ShowJukeboxBgmButton_ValueChanged));
    add(Switch("ShowHomeBgmButton", kHomeColumn, 87, 6, true,
               &W::ShowHomeBgmButton_ValueChanged));
    add(Switch("ShowHomeScanButton", kHomeColumn, 129, 7, true,
               &W::ShowHomeScanButton_ValueChanged));
    // This switch and the next two start as false, the Hide side of ShowHideSwitch; the other
    // fourteen start as true.
    add(Switch("ShowHomeFullscreenButton", kHomeColumn, 171, 8, false,
               &W::ShowHomeFullscreenButton_ValueChanged));
    add(Switch("ShowHomeImportButton", kHomeColumn, 213, 9, false,
               &W::ShowHomeImportButton_ValueChanged));
    add(Switch("ShowHomeTitleCardsButton", kHomeColumn, 255, 10, false,
               &W::ShowHomeTitleCardsButton_ValueChanged));
    add(Switch("ShowHomeModeButton", kHomeColumn, 297, 11, true,
               &W::ShowHomeModeButton_ValueChanged));

    add(RowLabel("Label21", 302, 12, "Interface style"));
    add(RowLabel("Label20", 260, 13, "Title cards"));
    add(RowLabel("Label19", 219, 14, "Import"));
    add(RowLabel("Label18", 177, 15, "Full screen"));
    add(RowLabel("Label17", 136, 16, "Scan music"));
    add(RowLabel("Label16", 93, 17, "Background music"));
    add(Head("Label22", 335, 18, "Home menu"));
    add(Head("Label23", 527, 19, "Jukebox menu"));
    add(Head("Label24", 148, 20, "Button function"));

    // From here each row is added whole, label before switches, keeping the step of 42: 339, 381,
    // 423. The jukebox switch of the last row opens the next group with tab index 29.
    add(RowLabel("Label25", 346, 21, "Change pin"));
    add(Switch("ShowHomePinButton", kHomeColumn, 339, 22, true,
               &W::ShowHomePinButton_ValueChanged));
    add(Switch("ShowJukeboxPinButton", kJukeboxColumn, 339, 23, true,
               &W::ShowJukeboxPinButton_ValueChanged));
    add(RowLabel("Label26", 388, 24, "Enable pin"));
    add(Switch("ShowHomeEnablePinButton", kHomeColumn, 381, 25, true,
               &W::ShowHomeEnablePinButton_ValueChanged));
    add(Switch("ShowJukeboxEnablePinButton", kJukeboxColumn, 381, 26, true,
               &W::ShowJukeboxEnablePinButton_ValueChanged));
    add(RowLabel("Label28", 430, 27, "Enable confirm"));
    add(Switch("ShowHomeEnableConfirmButton", kHomeColumn, 423, 28, true,
               &W::ShowHomeEnableConfirmButton_ValueChanged));
    return g;
}

}  // namespace

void MainWindow::_CreateControls4() {
    // Built on the first call and then kept. The table can serve more than one window because it
    // holds member function pointers, not bound objects; the window comes in separately as *this.
    static const std::vector<Control<W>> group = Group5();
    design::Build(*this, group);
}
