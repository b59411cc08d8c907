// The card settings page: the plus and minus buttons of the three size bars (press steps and
// holds, release stops), the bars' write-backs, the rows selector and the card size switch.
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopCanvas.h"

using mainwindow::DrawFace;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

namespace {

PreferencesModule::Prefs& Store() { return *PreferencesModule::Preferences(); }

// Finds the bar by its control name at each use. The names are plain text that the compiler does
// not check, so renaming a bar means changing the strings passed in below, including the small "t"
// of "trackHeightBar".
platform::Ref<FlatValueBar> Bar(MainWindow& w, const char* name) {
    return w.Lookup<FlatValueBar>(name);
}

// Starts a step up or down on the named bar and returns true, which the MouseDown handlers pass on
// as their own result.
bool Press(MainWindow& w, const char* bar, bool up) {
    auto b = Bar(w, bar);
    up ? b->PlusButtonDown() : b->MinusButtonDown();
    return true;
}

// Must get the same bar and direction as the Press before it: the bar has separate releases for
// plus and minus, and the wrong one would leave the held button unanswered.
void Release(MainWindow& w, const char* bar, bool up) {
    auto b = Bar(w, bar);
    up ? b->PlusButtonUp() : b->MinusButtonUp();
}

}  // namespace

void MainWindow::TrackHeightUpButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::PlusFlatBlue());
}
bool MainWindow::TrackHeightUpButton_MouseDown(DesktopUIControl*, int, int) {
    return Press(*this, "trackHeightBar", true);
}
void MainWindow::TrackHeightUpButton_MouseUp(DesktopUIControl*, int, int) {
    Release(*this, "trackHeightBar", true);
}
void MainWindow::TrackHeightDownButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::MinusFlatBlue());
}
bool MainWindow::TrackHeightDownButton_MouseDown(DesktopUIControl*, int, int) {
    return Press(*this, "trackHeightBar", false);
}
void MainWindow::TrackHeightDownButton_MouseUp(DesktopUIControl*, int, int) {
    Release(*this, "trackHeightBar", false);
}
void MainWindow::TrackWidthUpButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::PlusFlatBlue());
}
bool MainWindow::TrackWidthUpButton_MouseDown(DesktopUIControl*, int, int) {
    return Press(*this, "TrackWidthBar", true);
}
void MainWindow::TrackWidthUpButton_MouseUp(DesktopUIControl*, int, int) {
    Release(*this, "TrackWidthBar", true);
}
void MainWindow::TrackWidthDownButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::MinusFlatBlue());
}
bool MainWindow::TrackWidthDownButton_MouseDown(DesktopUIControl*, int, int) {
    return Press(*this, "TrackWidthBar", false);
}
void MainWindow::TrackWidthDownButton_MouseUp(DesktopUIControl*, int, int) {
    Release(*this, "TrackWidthBar", false);
}
void MainWindow::TileSpacingUpButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::PlusFlatBlue());
}
bool MainWindow::TileSpacingUpButton_MouseDown(DesktopUIControl*, int, int) {
    return Press(*this, "TileSpacingBar", true);
}
void MainWindow::TileSpacingUpButton_MouseUp(DesktopUIControl*, int, int) {
    Release(*this, "TileSpacingBar", true);
}
// Despite its name this button works on TileSpacingBar, as the partner of TileSpacingUpButton.
void MainWindow::TrackSpacingDownButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::MinusFlatBlue());
}
bool MainWindow::TrackSpacingDownButton_MouseDown(DesktopUIControl*, int, int) {
    return Press(*this, "TileSpacingBar", false);
}
void MainWindow::TrackSpacingDownButton_MouseUp(DesktopUIControl*, int, int) {
    Release(*this, "TileSpacingBar", false);
}

// Stored as "TileSize", the key ApplyStyleAndCards reads for the height. It also runs when the
// start sets the bar, so a stored 1500, held to 1000, is replaced by 1000.
void MainWindow::trackHeightBar_ValueChenged(FlatValueBar* sender) {
    Store()["TileSize"] = sender->Value();
}
void MainWindow::TrackWidthBar_ValueChenged(FlatValueBar* sender) {
    Store()["TileWidth"] = sender->Value();
}
// The spacing has a shorter range than the other two bars: at start a stored 250 reaches the bar,
// and then the store, as 100.
void MainWindow::TileSpacingBar_ValueChenged(FlatValueBar* sender) {
    Store()["TileSpacing"] = sender->Value();
}

// Stores first and then takes TileLines from the store, so the member and the setting hold the
// same number of rows. The start holds that number to 1..4.
void MainWindow::TileRowsButton_ValueChanged(FlatSelectionButton* sender) {
    Store()["Lines"] = sender->Value();
    TileLines = Store()["Lines"].IntegerValue();
}
// Stores both positions, though the start acts only on a stored true, since the switch is built
// off.
void MainWindow::AutoManToggleButton_ValueChanged(FlatToggleSwitch* sender) {
    Store()["AutoTitleCards"] = sender->Value();
}
