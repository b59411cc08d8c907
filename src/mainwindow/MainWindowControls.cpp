// The control accessors: each gives the control registered under its name, as its class.
#include "controls/CdSpinner.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/Timer.h"
#include "player/Player.h"

using platform::DesktopCanvas;
using platform::Ref;
using platform::Timer;

// The # operator turns Name into a string literal, so one spelling serves as both method name and
// lookup key: ZELVORA_ACCESSOR(Timer, AdTimer) becomes Ref<Timer> MainWindow::AdTimer() const {
// return Lookup<Timer>("AdTimer"); }. Renaming an accessor therefore changes the key it asks for,
// and the control must be registered under the same new name. Each expansion defines a const
// member, which MainWindow has to declare with the same return type.
#define ZELVORA_ACCESSOR(Class, Name) \
    Ref<Class> MainWindow::Name() const { return Lookup<Class>(#Name); }

// The lines need no semicolon, as each expands to a complete function body, and their order has no
// effect. Several controls share a class, so the key alone tells them apart. Keys keep their exact
// letter case: trackHeightBar asks for "trackHeightBar", with a small t, unlike TrackWidthBar.
ZELVORA_ACCESSOR(platform::DesktopPagePanel, PagePanel1)
ZELVORA_ACCESSOR(DesktopCanvas, AdCanvas)
ZELVORA_ACCESSOR(DesktopCanvas, Canvas1)
ZELVORA_ACCESSOR(DesktopCanvas, Canvas2)
ZELVORA_ACCESSOR(Keyboard, Keyboard1)
ZELVORA_ACCESSOR(Player, Player1)
ZELVORA_ACCESSOR(DesktopCanvas, CenterCanvas1)
ZELVORA_ACCESSOR(DesktopCanvas, TrackHeightUpButton)
ZELVORA_ACCESSOR(DesktopCanvas, TrackHeightDownButton)
ZELVORA_ACCESSOR(DesktopCanvas, TrackWidthUpButton)
ZELVORA_ACCESSOR(DesktopCanvas, TrackWidthDownButton)
ZELVORA_ACCESSOR(DesktopCanvas, TileSpacingUpButton)
ZELVORA_ACCESSOR(DesktopCanvas, TrackSpacingDownButton)
ZELVORA_ACCESSOR(DesktopCanvas, BottomPanel)
ZELVORA_ACCESSOR(DesktopCanvas, RightPanel)
ZELVORA_ACCESSOR(Timer, BrowsingTimer)
ZELVORA_ACCESSOR(Timer, AttractTimer)
ZELVORA_ACCESSOR(Timer, AdTimer)
ZELVORA_ACCESSOR(Timer, SearchTimeOut)
ZELVORA_ACCESSOR(Timer, J5eJTOlPy8)
ZELVORA_ACCESSOR(platform::DesktopRectangle, SearchRect)
ZELVORA_ACCESSOR(platform::DesktopLabel, SearchText)
ZELVORA_ACCESSOR(platform::DesktopRectangle, ArtistButton)
ZELVORA_ACCESSOR(platform::DesktopLabel, ArtistLabel)
ZELVORA_ACCESSOR(platform::DesktopRectangle, TitleButton)
ZELVORA_ACCESSOR(platform::DesktopLabel, TitleLabel)
ZELVORA_ACCESSOR(platform::DesktopLabel, SearchErrorLabel)
ZELVORA_ACCESSOR(platform::DesktopLabel, Label3)
ZELVORA_ACCESSOR(platform::DesktopLabel, Label4)
ZELVORA_ACCESSOR(platform::DesktopLabel, Label5)
ZELVORA_ACCESSOR(FlatValueBar, trackHeightBar)
ZELVORA_ACCESSOR(FlatValueBar, TrackWidthBar)
ZELVORA_ACCESSOR(FlatValueBar, TileSpacingBar)
ZELVORA_ACCESSOR(FlatSelectionButton, TileRowsButton)
ZELVORA_ACCESSOR(platform::DesktopLabel, Label7)
ZELVORA_ACCESSOR(FlatToggleSwitch, AutoManToggleButton)
ZELVORA_ACCESSOR(platform::DesktopLabel, Label9)
ZELVORA_ACCESSOR(CdSpinner, CdSpinner1)
ZELVORA_ACCESSOR(platform::DesktopLabel, VersionLabel)
